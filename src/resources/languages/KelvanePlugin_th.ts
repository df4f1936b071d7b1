<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>เหลืออีกประมาณ %n วินาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>เหลืออีกประมาณ %n นาที</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>AppDownload</name>
    <message>
        <source>Downloading %1</source>
        <translation>กำลังดาวน์โหลด %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>แอปไม่มีการแก้ไข</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n สัปดาห์ที่แล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n วันที่แล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n ชั่วโมงที่แล้ว</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n นาทีที่แล้ว</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>เมื่อสักครู่</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>รายละเอียดรายการ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>ชื่อเรื่อง</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>คำอธิบาย</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>แท็ก</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>คั่นด้วยเครื่องหมายจุลภาค</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>เวอร์ชัน</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>เจ้าของ</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>ไม่มี</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>สร้างเมื่อ</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>แก้ไขเมื่อ</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>ไม่สามารถบันทึกรายละเอียดได้</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>ตัวอย่างโค้ด</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>โดย %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>สร้างเมื่อ: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>แก้ไขล่าสุด: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>รายละเอียดเพิ่มเติม</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>เจ้าของ &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
</context>
<context>
    <name>AppToolConfig</name>
    <message>
        <source>Talvik Online</source>
        <translation>Talvik Online</translation>
    </message>
</context>
<context>
    <name>AppToolWindow</name>
    <message>
        <source>No app selected</source>
        <translation>ไม่ได้เลือกแอป</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - เลือกแอป</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>เลือกแอป...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 ไม่มีอยู่ในระบบภายในเครื่องของคุณ

คุณต้องการดาวน์โหลดตอนนี้หรือไม่?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 ถูกแก้ไขภายในเครื่องแล้ว การดาวน์โหลดจะเขียนทับการเปลี่ยนแปลงภายในเครื่อง

คุณต้องการดาวน์โหลดอีกครั้งหรือไม่?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 มีอยู่ในระบบภายในเครื่องของคุณแล้ว

คุณต้องการดาวน์โหลดอีกครั้งหรือไม่?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>ดาวน์โหลดแอป</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - เลือกโฟลเดอร์แอป</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - เลือกแอป</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>คุณไม่มีสิทธิ์เข้าถึงทรัพยากรนี้หรือดำเนินการนี้</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>ไม่มีรายการนี้หรือไม่สามารถเข้าถึงได้</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>ไม่มีแอป</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ดาวน์โหลดเสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>ดาวน์โหลด %1 เสร็จสมบูรณ์</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>ข้อผิดพลาดในการดาวน์โหลด</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>โฟลเดอร์ไม่มีโปรเจกต์แอปที่ถูกต้อง</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>อัปเดตเป็น %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>มีรุ่นใหม่กว่าออกแล้ว</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>วิธีใช้</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>แอป</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>ค้นหาแอป</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>ไม่พบผลลัพธ์</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>ไม่พบแอป</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>เพิ่มเติม</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>อัปเดต</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>อัปโหลด</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>แก้ไขชื่อเรื่อง</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n นาที</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 วินาที</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>ประมาณ %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>ซ่อนรายละเอียด...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>แสดงรายละเอียด...</translation>
    </message>
</context>
<context>
    <name>Portal</name>
    <message>
        <source>Talvik Online</source>
        <translation>Talvik Online</translation>
    </message>
</context>
<context>
    <name>QuorlenActionWithTool</name>
    <message>
        <source>%1 needs an open app</source>
        <translation>%1 ต้องมีแอปที่เปิดอยู่</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>ไม่สามารถเริ่ม %1 ได้</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>ลงชื่อออก %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>ตัด</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>คัดลอก</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>วาง</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>กล่องกาเครื่องหมาย</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>ปุ่มตัวเลือก</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>ปิด</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>ไม่ได้ระบุโปรแกรมสำหรับเครื่องมือนี้</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>ไม่ทราบโฟลเดอร์ของเครื่องมือ</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>ไม่สามารถเริ่มโปรแกรม %1 ได้</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>เครื่องมือ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>เวอร์ชัน %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>ลงชื่อเข้าใช้</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>ลงชื่อเข้าใช้แล้ว</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>ลงชื่อเข้าใช้ในชื่อ %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>ลงชื่อเข้าใช้พอร์ทัลของคุณ</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>ลงชื่อออก</translation>
    </message>
</context>
</TS>
