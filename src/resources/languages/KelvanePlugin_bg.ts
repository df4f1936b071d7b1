<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Остава около %n секунда</numerusform>
            <numerusform>Остават около %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Остава около %n минута</numerusform>
            <numerusform>Остават около %n минути</numerusform>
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
        <translation>Изтегляне на „%1“</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Приложението не е променяно</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Преди %n седмица</numerusform>
            <numerusform>Преди %n седмици</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Преди %n ден</numerusform>
            <numerusform>Преди %n дни</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Преди %n час</numerusform>
            <numerusform>Преди %n часа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Преди %n минута</numerusform>
            <numerusform>Преди %n минути</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Току-що</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Подробности за елемента</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заглавие</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Разделени със запетаи</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Собственик</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Няма</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Създадено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Променено</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Подробностите не можаха да бъдат записани.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Примерен код</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Създадено: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Последна промяна: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Още подробности</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Собственик &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Няма избрано приложение</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Избор на приложение</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Избери приложение...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Приложението „%1“ не е във вашата локална система.

Искате ли да го изтеглите сега?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Приложението „%1“ е променено локално. Изтеглянето ще презапише локалните промени.

Искате ли да го изтеглите отново?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Приложението „%1“ вече е във вашата локална система.

Искате ли да го изтеглите отново?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Изтегляне на приложение</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Избор на папка на приложението</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Избор на приложение</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Нямате разрешение за достъп до този ресурс или за извършване на тази операция.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Елементът не съществува или е недостъпен.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Няма приложение</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Изтеглянето завърши</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Изтеглянето на „%1“ завърши</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Грешка при изтеглянето</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Папката не съдържа валиден проект на приложение</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Актуализирай до %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Излезе по-нова версия</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Приложения</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Търсене на приложения</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Няма намерени резултати</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Няма намерени приложения</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Още</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Актуализирай</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегли</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Качи</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Редактирай заглавието</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минути</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 секунди</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Още около %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Скрий подробностите...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Покажи подробностите...</translation>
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
        <translation>%1 изисква отворено приложение</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Не може да се стартира %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Изход (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Изрежи</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Постави</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Квадратче за отметка</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Радио бутон</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Не е зададена програма за инструмента.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Папката на инструментите е неизвестна.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Програмата %1 не можа да бъде стартирана.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменти</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Вход</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Влезли сте</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Влезли сте като %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Вход в портала</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Изход</translation>
    </message>
</context>
</TS>
