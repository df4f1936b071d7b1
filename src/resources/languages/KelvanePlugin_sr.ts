<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Још отприлике %n секунда</numerusform>
            <numerusform>Још отприлике %n секунде</numerusform>
            <numerusform>Још отприлике %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Још отприлике %n минут</numerusform>
            <numerusform>Још отприлике %n минута</numerusform>
            <numerusform>Још отприлике %n минута</numerusform>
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
        <translation>Преузимање апликације „%1“</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Апликација није мењана</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Пре %n недеље</numerusform>
            <numerusform>Пре %n недеље</numerusform>
            <numerusform>Пре %n недеља</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Пре %n дана</numerusform>
            <numerusform>Пре %n дана</numerusform>
            <numerusform>Пре %n дана</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Пре %n сата</numerusform>
            <numerusform>Пре %n сата</numerusform>
            <numerusform>Пре %n сати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Пре %n минута</numerusform>
            <numerusform>Пре %n минута</numerusform>
            <numerusform>Пре %n минута</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Управо сада</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Детаљи ставке</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Наслов</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Раздвојене зарезима</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Верзија</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Власник</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Нема</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Креирано</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Измењено</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Није могуће сачувати детаље.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Пример кода</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Верзија %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Аутор: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Креирано: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Последња измена: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Више детаља</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Власник &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Није изабрана апликација</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Избор апликације</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Изабери апликацију...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Апликација „%1“ није на вашем локалном систему.

Да ли желите да је преузмете сада?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Апликација „%1“ је локално измењена. Преузимање ће заменити локалне измене.

Да ли желите да је поново преузмете?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Апликација „%1“ је већ на вашем локалном систему.

Да ли желите да је поново преузмете?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Преузимање апликације</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Избор фасцикле апликације</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Избор апликације</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Немате дозволу да приступите овом ресурсу или извршите ову операцију.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Ставка не постоји или није доступна.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Нема апликације</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Преузимање је довршено</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Преузимање апликације „%1“ је довршено</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Грешка при преузимању</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Фасцикла не садржи исправан пројекат апликације</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Ажурирај на %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Објављена је новија верзија</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помоћ</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Апликације</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Претражи апликације</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Нема резултата</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Нема пронађених апликација</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Још</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ажурирај</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Преузми</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Отпреми</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Измени наслов</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n минут</numerusform>
            <numerusform>%n минута</numerusform>
            <numerusform>%n минута</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 сек.</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Још отприлике %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Сакриј детаље...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Прикажи детаље...</translation>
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
        <translation>За %1 је потребна отворена апликација</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Није могуће покренути %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Одјави се (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Пријави се</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Пријава</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Поље за потврду</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Радио дугме</translation>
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
        <translation>За алатку није наведен програм.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Фасцикла алатки није позната.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Није могуће покренути програм %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Алатке</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Верзија %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Пријави се</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Пријављени сте</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Пријављени сте као %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Пријава на портал</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Одјави се</translation>
    </message>
</context>
</TS>
