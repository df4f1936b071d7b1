<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Még körülbelül %n másodperc</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Még körülbelül %n perc</numerusform>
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
        <translation>Letöltés: %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Az alkalmazás nem módosult</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n hete</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n napja</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n órája</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n perce</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Épp most</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Elem részletei</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Vesszővel elválasztva</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Tulajdonos</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Senki</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>A részleteket nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Kódminta</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Készítette: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Létrehozva: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Utoljára módosítva: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>További részletek</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Tulajdonos: &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Nincs kiválasztott alkalmazás</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Alkalmazás kiválasztása</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Alkalmazás kiválasztása...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 nem található a helyi rendszeren.

Szeretné most letölteni?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 helyileg módosult. A letöltés felülírja a helyi módosításokat.

Szeretné újra letölteni?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 már megtalálható a helyi rendszeren.

Szeretné újra letölteni?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Alkalmazás letöltése</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Alkalmazásmappa kiválasztása</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Alkalmazás kiválasztása</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nincs jogosultsága az erőforrás eléréséhez vagy a művelet végrehajtásához.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Az elem nem létezik, vagy nem érhető el.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Nincs alkalmazás</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Letöltés befejezve</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1 letöltése befejeződött</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Letöltési hiba</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>A mappa nem tartalmaz érvényes alkalmazásprojektet</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Frissítés erre: %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Újabb kiadás érhető el</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Alkalmazások</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Alkalmazások keresése</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Nincs találat</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Nem található alkalmazás</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Továbbiak</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Cím szerkesztése</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 másodperc</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Becsült idő: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Részletek elrejtése...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Részletek megjelenítése...</translation>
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
        <translation>%1: megnyitott alkalmazás szükséges</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nem indítható el: %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Kijelentkezés (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Jelölőnégyzet</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Választógomb</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Az eszközhöz nincs megadva program.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Az eszközök mappája nem ismert.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Nem sikerült elindítani a programot: %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eszközök</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió: %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Bejelentkezve</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Bejelentkezve %1 felhasználóként</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Bejelentkezés a portálra</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Kijelentkezés</translation>
    </message>
</context>
</TS>
