<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Залишилася приблизно %n секунда</numerusform>
            <numerusform>Залишилося приблизно %n секунди</numerusform>
            <numerusform>Залишилося приблизно %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Залишилася приблизно %n хвилина</numerusform>
            <numerusform>Залишилося приблизно %n хвилини</numerusform>
            <numerusform>Залишилося приблизно %n хвилин</numerusform>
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
        <translation>Завантаження «%1»</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Застосунок не змінювався</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n тиждень тому</numerusform>
            <numerusform>%n тижні тому</numerusform>
            <numerusform>%n тижнів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n день тому</numerusform>
            <numerusform>%n дні тому</numerusform>
            <numerusform>%n днів тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n годину тому</numerusform>
            <numerusform>%n години тому</numerusform>
            <numerusform>%n годин тому</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n хвилину тому</numerusform>
            <numerusform>%n хвилини тому</numerusform>
            <numerusform>%n хвилин тому</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Щойно</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Відомості про елемент</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Теги</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Через кому</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Власник</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Не вдалося зберегти відомості.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Приклад коду</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Створено: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Остання зміна: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Докладніше</translation>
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
        <translation>Застосунок не вибрано</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Вибір застосунку</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Вибрати застосунок...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Застосунку «%1» немає у вашій локальній системі.

Завантажити його зараз?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Застосунок «%1» змінено локально. Під час завантаження локальні зміни буде перезаписано.

Завантажити його знову?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Застосунок «%1» уже є у вашій локальній системі.

Завантажити його знову?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Завантаження застосунку</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Вибір папки застосунку</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Вибір застосунку</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>У вас немає дозволу на доступ до цього ресурсу або виконання цієї операції.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Елемент не існує або недоступний.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Немає застосунку</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Завантаження завершено</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Завантаження «%1» завершено</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Помилка завантаження</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Папка не містить дійсного проєкту застосунку</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Оновити до %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Вийшла нова версія</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Застосунки</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Пошук застосунків</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Нічого не знайдено</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Застосунків не знайдено</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Більше</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Змінити назву</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n хвилина</numerusform>
            <numerusform>%n хвилини</numerusform>
            <numerusform>%n хвилин</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Ще приблизно %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Приховати подробиці...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Показати подробиці...</translation>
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
        <translation>Для %1 потрібен відкритий застосунок</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Не вдалося запустити %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Вийти (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Увійти</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Вхід</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Прапорець</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Перемикач</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Для інструмента не вказано програму.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Папка інструментів невідома.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Не вдалося запустити програму %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Інструменти</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Вхід виконано</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Ви ввійшли як %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Увійти на портал</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Вийти</translation>
    </message>
</context>
</TS>
