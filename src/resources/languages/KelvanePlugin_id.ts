<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Sekitar %n detik lagi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Sekitar %n menit lagi</numerusform>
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
        <translation>Mengunduh %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplikasi tidak diubah</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n minggu yang lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n hari yang lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n jam yang lalu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n menit yang lalu</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Baru saja</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Detail item</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Judul</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Dipisahkan dengan koma</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Pemilik</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Dibuat</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Diubah</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Detail tidak dapat disimpan.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Contoh kode</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Oleh %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Dibuat: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Terakhir diubah: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Detail lainnya</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pemilik &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Tidak ada aplikasi yang dipilih</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Pilih aplikasi</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Pilih aplikasi...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 tidak ada di sistem lokal Anda.

Apakah Anda ingin mengunduhnya sekarang?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 telah diubah secara lokal. Mengunduh akan menimpa perubahan lokal.

Apakah Anda ingin mengunduhnya lagi?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 sudah ada di sistem lokal Anda.

Apakah Anda ingin mengunduhnya lagi?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Unduh aplikasi</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Pilih folder aplikasi</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Pilih aplikasi</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Anda tidak memiliki izin untuk mengakses sumber daya ini atau melakukan operasi ini.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Item tidak ada atau tidak dapat diakses.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Tidak ada aplikasi</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Unduhan selesai</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Unduhan %1 selesai</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Kesalahan unduhan</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Folder tidak berisi proyek aplikasi yang valid</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Perbarui ke %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Rilis yang lebih baru sudah tersedia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cari aplikasi</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Tidak ada hasil yang ditemukan</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Tidak ada aplikasi yang ditemukan</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Unduh</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Unggah</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Edit judul</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n menit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 detik</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Perkiraan: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Sembunyikan detail...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Tampilkan detail...</translation>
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
        <translation>%1 memerlukan aplikasi yang terbuka</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Tidak dapat memulai %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Keluar dari akun %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Masuk</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Masuk</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Potong</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Tempel</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Kotak centang</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Tombol radio</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Tidak ada program yang ditentukan untuk alat ini.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Folder alat tidak diketahui.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Program %1 tidak dapat dimulai.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alat</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versi %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Sudah masuk</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Masuk sebagai %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Masuk ke portal Anda</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Keluar</translation>
    </message>
</context>
</TS>
