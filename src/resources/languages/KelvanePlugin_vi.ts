<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Còn khoảng %n giây</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Còn khoảng %n phút</numerusform>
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
        <translation>Đang tải xuống %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Ứng dụng chưa được sửa đổi</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n tuần trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n ngày trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n giờ trước</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n phút trước</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Vừa xong</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Chi tiết mục</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tiêu đề</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Mô tả</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Thẻ</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Phân tách bằng dấu phẩy</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Phiên bản</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Chủ sở hữu</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Không có</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ngày tạo</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Ngày sửa đổi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Thư mục</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Không thể lưu chi tiết.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Mã mẫu</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Bởi %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Ngày tạo: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Sửa đổi lần cuối: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Thêm chi tiết</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Chủ sở hữu &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Chưa chọn ứng dụng</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Chọn ứng dụng</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Chọn ứng dụng...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 không có trên hệ thống cục bộ của bạn.

Bạn có muốn tải xuống ngay bây giờ không?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 đã được sửa đổi cục bộ. Việc tải xuống sẽ ghi đè các thay đổi cục bộ.

Bạn có muốn tải xuống lại không?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 đã có trên hệ thống cục bộ của bạn.

Bạn có muốn tải xuống lại không?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Tải xuống ứng dụng</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Chọn thư mục ứng dụng</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Chọn ứng dụng</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Bạn không có quyền truy cập tài nguyên này hoặc thực hiện thao tác này.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Mục không tồn tại hoặc không thể truy cập.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Không có ứng dụng</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Tải xuống hoàn tất</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Tải xuống %1 hoàn tất</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Lỗi tải xuống</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Thư mục không chứa dự án ứng dụng hợp lệ</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Cập nhật lên %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Đã có bản phát hành mới hơn</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Ứng dụng</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Tìm kiếm ứng dụng</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Không tìm thấy kết quả</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Không tìm thấy ứng dụng</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Thêm</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Tải xuống</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Tải lên</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Sửa tiêu đề</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n phút</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 giây</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Ước tính: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Ẩn chi tiết...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Hiện chi tiết...</translation>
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
        <translation>%1 cần một ứng dụng đang mở</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Không thể khởi động %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Đăng xuất %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Cắt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Sao chép</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Dán</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Hộp kiểm</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Nút radio</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Đóng</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Chưa chỉ định chương trình cho công cụ.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Không xác định được thư mục của các công cụ.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Không thể khởi động chương trình %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Công cụ</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Phiên bản %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Đăng nhập</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Đã đăng nhập</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Đã đăng nhập với tên %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Đăng nhập vào cổng thông tin của bạn</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Đăng xuất</translation>
    </message>
</context>
</TS>
