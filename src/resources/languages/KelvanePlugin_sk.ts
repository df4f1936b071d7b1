<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Zostáva približne %n sekunda</numerusform>
            <numerusform>Zostávajú približne %n sekundy</numerusform>
            <numerusform>Zostáva približne %n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Zostáva približne %n minúta</numerusform>
            <numerusform>Zostávajú približne %n minúty</numerusform>
            <numerusform>Zostáva približne %n minút</numerusform>
        </translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>AppDownload</name>
    <message>
        <source>Downloading %1</source>
        <translation>Sťahuje sa %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplikácia bez zmien</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Pred %n týždňom</numerusform>
            <numerusform>Pred %n týždňami</numerusform>
            <numerusform>Pred %n týždňami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Pred %n dňom</numerusform>
            <numerusform>Pred %n dňami</numerusform>
            <numerusform>Pred %n dňami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Pred %n hodinou</numerusform>
            <numerusform>Pred %n hodinami</numerusform>
            <numerusform>Pred %n hodinami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Pred %n minútou</numerusform>
            <numerusform>Pred %n minútami</numerusform>
            <numerusform>Pred %n minútami</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Práve teraz</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Podrobnosti o položke</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Názov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Oddelené čiarkami</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzia</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nikto</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvorené</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmenené</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Priečinok</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Podrobnosti sa nepodarilo uložiť.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Ukážka kódu</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Vytvorené: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Naposledy zmenené: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Ďalšie podrobnosti</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vlastník &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Nie je vybratá žiadna aplikácia</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vybrať aplikáciu</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Vybrať aplikáciu...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Aplikácia %1 nie je vo vašom lokálnom systéme.

Chcete ju teraz stiahnuť?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Aplikácia %1 bola lokálne zmenená. Stiahnutím sa prepíšu lokálne zmeny.

Chcete ju stiahnuť znova?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Aplikácia %1 už je vo vašom lokálnom systéme.

Chcete ju stiahnuť znova?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Stiahnuť aplikáciu</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Vybrať priečinok aplikácie</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vybrať aplikáciu</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nemáte oprávnenie na prístup k tomuto zdroju ani na vykonanie tejto operácie.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Položka neexistuje alebo nie je prístupná.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Žiadna aplikácia</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Sťahovanie dokončené</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Sťahovanie aplikácie %1 dokončené</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Chyba sťahovania</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Priečinok neobsahuje platný projekt aplikácie</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Aktualizovať na %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>K dispozícii je novšia verzia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplikácie</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Hľadať aplikácie</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Nenašli sa žiadne výsledky</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Nenašli sa žiadne aplikácie</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Ďalšie</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovať</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stiahnuť</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrať</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Upraviť názov</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minúta</numerusform>
            <numerusform>%n minúty</numerusform>
            <numerusform>%n minút</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Odhad: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Skryť podrobnosti...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Zobraziť podrobnosti...</translation>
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
        <translation>%1 vyžaduje otvorenú aplikáciu</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nedá sa spustiť %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Odhlásiť %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prihlásiť sa</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Prihlásiť sa</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Vystrihnúť</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepiť</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Začiarkavacie políčko</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Prepínač</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Zavrieť</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Pre nástroj nie je zadaný žiadny program.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Priečinok nástrojov nie je známy.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Program %1 sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzia %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Prihlásiť sa</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Prihlásený</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prihlásený ako %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Prihlásiť sa na portál</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Odhlásiť sa</translation>
    </message>
</context>
</TS>
