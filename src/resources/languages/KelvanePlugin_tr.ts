<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Yaklaşık %n saniye kaldı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Yaklaşık %n dakika kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%%1</translation>
    </message>
</context>
<context>
    <name>AppDownload</name>
    <message>
        <source>Downloading %1</source>
        <translation>%1 indiriliyor</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Uygulama değiştirilmedi</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n hafta önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n gün önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n saat önce</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n dakika önce</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Az önce</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Öğe Ayrıntıları</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Başlık</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Açıklama</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Virgülle ayrılmış</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Sahip</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Hiç kimse</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Oluşturuldu</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Değiştirildi</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Ayrıntılar kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Kod Örneği</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Hazırlayan: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Oluşturuldu: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Son değiştirilme: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Daha fazla ayrıntı</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Sahip &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Uygulama seçilmedi</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Uygulama Seç</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Uygulama Seç...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 yerel sisteminizde yok.

Şimdi indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 yerel olarak değiştirildi. İndirme işlemi yerel değişikliklerin üzerine yazacak.

Yeniden indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 zaten yerel sisteminizde var.

Yeniden indirmek ister misiniz?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Uygulamayı İndir</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Uygulama Klasörü Seç</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Uygulama Seç</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Bu kaynağa erişme veya bu işlemi gerçekleştirme izniniz yok.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Öğe mevcut değil veya erişilemiyor.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Uygulama yok</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>İndirme Tamamlandı</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1 indirme işlemi tamamlandı</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>İndirme Hatası</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Klasör geçerli bir uygulama projesi içermiyor</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>%1 sürümüne güncelle</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Daha yeni bir sürüm yayımlandı</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Uygulamalar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Uygulama ara</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Sonuç bulunamadı</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Uygulama bulunamadı</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Karşıya Yükle</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Başlığı Düzenle</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 saniye</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Tahmini süre: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Ayrıntıları Gizle...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Ayrıntıları Göster...</translation>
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
        <translation>%1 için açık bir uygulama gerekiyor</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>%1 başlatılamıyor</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>%1 oturumunu kapat</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Oturum Aç</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Oturum Aç</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Onay kutusu</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Seçenek düğmesi</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Araç için program belirtilmemiş.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Araçların klasörü bilinmiyor.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>%1 programı başlatılamadı.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Araçlar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Oturum Aç</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Oturum açık</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 olarak oturum açıldı</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Portalınızda oturum açın</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Oturumu Kapat</translation>
    </message>
</context>
</TS>
