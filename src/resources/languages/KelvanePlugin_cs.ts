<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Zbývá přibližně %n sekunda</numerusform>
            <numerusform>Zbývají přibližně %n sekundy</numerusform>
            <numerusform>Zbývá přibližně %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Zbývá přibližně %n minuta</numerusform>
            <numerusform>Zbývají přibližně %n minuty</numerusform>
            <numerusform>Zbývá přibližně %n minut</numerusform>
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
        <translation>Stahuje se %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplikace beze změn</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Před %n týdnem</numerusform>
            <numerusform>Před %n týdny</numerusform>
            <numerusform>Před %n týdny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Před %n dnem</numerusform>
            <numerusform>Před %n dny</numerusform>
            <numerusform>Před %n dny</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Před %n hodinou</numerusform>
            <numerusform>Před %n hodinami</numerusform>
            <numerusform>Před %n hodinami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Před %n minutou</numerusform>
            <numerusform>Před %n minutami</numerusform>
            <numerusform>Před %n minutami</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Právě teď</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Podrobnosti o položce</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Oddělené čárkami</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlastník</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nikdo</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Podrobnosti se nepodařilo uložit.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Ukázka kódu</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Vytvořeno: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Naposledy změněno: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Další podrobnosti</translation>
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
        <translation>Není vybrána žádná aplikace</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vybrat aplikaci</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Vybrat aplikaci...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Aplikace %1 není ve vašem místním systému.

Chcete ji nyní stáhnout?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Aplikace %1 byla místně změněna. Stažením budou místní změny přepsány.

Chcete ji stáhnout znovu?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Aplikace %1 již je ve vašem místním systému.

Chcete ji stáhnout znovu?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Stáhnout aplikaci</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Vybrat složku aplikace</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vybrat aplikaci</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nemáte oprávnění k přístupu k tomuto prostředku ani k provedení této operace.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Položka neexistuje nebo není přístupná.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Žádná aplikace</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Stahování dokončeno</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Stahování aplikace %1 dokončeno</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Chyba stahování</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Složka neobsahuje platný projekt aplikace</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Aktualizovat na %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Je k dispozici novější verze</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplikace</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Hledat aplikace</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Nebyly nalezeny žádné výsledky</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Nebyly nalezeny žádné aplikace</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Upravit název</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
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
        <translation>Skrýt podrobnosti...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Zobrazit podrobnosti...</translation>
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
        <translation>%1 vyžaduje otevřenou aplikaci</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nelze spustit %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Odhlásit %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Zaškrtávací políčko</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Přepínač</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Pro nástroj není zadán žádný program.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Složka nástrojů není známa.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Program %1 se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Nástroje</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Přihlášen</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Přihlášen jako %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Přihlásit se k portálu</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Odhlásit se</translation>
    </message>
</context>
</TS>
