<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>الوقت المتبقي حوالي %n ثانية</numerusform>
            <numerusform>الوقت المتبقي حوالي %n ثانية</numerusform>
            <numerusform>الوقت المتبقي حوالي %n ثانيتين</numerusform>
            <numerusform>الوقت المتبقي حوالي %n ثوانٍ</numerusform>
            <numerusform>الوقت المتبقي حوالي %n ثانية</numerusform>
            <numerusform>الوقت المتبقي حوالي %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>الوقت المتبقي حوالي %n دقيقة</numerusform>
            <numerusform>الوقت المتبقي حوالي %n دقيقة</numerusform>
            <numerusform>الوقت المتبقي حوالي %n دقيقتين</numerusform>
            <numerusform>الوقت المتبقي حوالي %n دقائق</numerusform>
            <numerusform>الوقت المتبقي حوالي %n دقيقة</numerusform>
            <numerusform>الوقت المتبقي حوالي %n دقيقة</numerusform>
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
        <translation>جارٍ تنزيل %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>لم يتم تعديل التطبيق</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>منذ %n أسبوع</numerusform>
            <numerusform>منذ %n أسبوع</numerusform>
            <numerusform>منذ %n أسبوعين</numerusform>
            <numerusform>منذ %n أسابيع</numerusform>
            <numerusform>منذ %n أسبوعًا</numerusform>
            <numerusform>منذ %n أسبوع</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يوم</numerusform>
            <numerusform>منذ %n يومين</numerusform>
            <numerusform>منذ %n أيام</numerusform>
            <numerusform>منذ %n يومًا</numerusform>
            <numerusform>منذ %n يوم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعتين</numerusform>
            <numerusform>منذ %n ساعات</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
            <numerusform>منذ %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقتين</numerusform>
            <numerusform>منذ %n دقائق</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
            <numerusform>منذ %n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>الآن</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>تفاصيل العنصر</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>الوصف</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>العلامات</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>مفصولة بفواصل</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>المالك</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>لا أحد</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>تاريخ الإنشاء</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>تاريخ التعديل</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>تعذّر حفظ التفاصيل.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>مثال برمجي</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>بواسطة %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>تاريخ الإنشاء: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>آخر تعديل: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>مزيد من التفاصيل</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>المالك &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>لم يتم تحديد أي تطبيق</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - تحديد تطبيق</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>تحديد تطبيق...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>التطبيق %1 غير موجود على نظامك المحلي.

هل تريد تنزيله الآن؟</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>تم تعديل التطبيق %1 محليًا. سيؤدي التنزيل إلى الكتابة فوق التغييرات المحلية.

هل تريد تنزيله مرة أخرى؟</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>التطبيق %1 موجود بالفعل على نظامك المحلي.

هل تريد تنزيله مرة أخرى؟</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>تنزيل التطبيق</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - تحديد مجلد التطبيق</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - تحديد تطبيق</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>ليس لديك إذن بالوصول إلى هذا المورد أو بتنفيذ هذه العملية.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>العنصر غير موجود أو يتعذّر الوصول إليه.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>لا يوجد تطبيق</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>اكتمل التنزيل</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>اكتمل تنزيل %1</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>خطأ في التنزيل</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>لا يحتوي المجلد على مشروع تطبيق صالح</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>التحديث إلى %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>يتوفر إصدار أحدث</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>التطبيقات</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>البحث في التطبيقات</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>لم يتم العثور على نتائج</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>لم يتم العثور على تطبيقات</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>تنزيل</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>رفع</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>تعديل العنوان</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>الوقت المقدّر: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>إخفاء التفاصيل...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>إظهار التفاصيل...</translation>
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
        <translation>يلزم فتح تطبيق لاستخدام %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>تعذّر بدء تشغيل %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>تسجيل خروج %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>قص</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>لصق</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>خانة اختيار</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>زر اختيار</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>إغلاق</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>لم يتم تحديد برنامج للأداة.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>مجلد الأدوات غير معروف.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>تعذّر بدء تشغيل البرنامج %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>الأدوات</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>الإصدار %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>تم تسجيل الدخول باسم %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>تسجيل الدخول إلى البوابة</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
</TS>
