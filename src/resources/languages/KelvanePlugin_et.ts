<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Jäänud umbes %n sekund</numerusform>
            <numerusform>Jäänud umbes %n sekundit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Jäänud umbes %n minut</numerusform>
            <numerusform>Jäänud umbes %n minutit</numerusform>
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
        <translation>Allalaadimine: %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Rakendust pole muudetud</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n nädal tagasi</numerusform>
            <numerusform>%n nädalat tagasi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n päev tagasi</numerusform>
            <numerusform>%n päeva tagasi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n tund tagasi</numerusform>
            <numerusform>%n tundi tagasi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n minut tagasi</numerusform>
            <numerusform>%n minutit tagasi</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Just praegu</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Üksuse üksikasjad</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pealkiri</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kirjeldus</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Komadega eraldatud</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versioon</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Omanik</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Mitte keegi</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Loodud</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Muudetud</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kaust</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Üksikasju ei saanud salvestada.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Koodinäide</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Loodud: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Viimati muudetud: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Rohkem üksikasju</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Omanik &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Rakendust pole valitud</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vali rakendus</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Vali rakendus...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Rakendust %1 pole teie kohalikus süsteemis.

Kas soovite selle kohe alla laadida?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Rakendust %1 on kohalikult muudetud. Allalaadimine kirjutab kohalikud muudatused üle.

Kas soovite selle uuesti alla laadida?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Rakendus %1 on juba teie kohalikus süsteemis.

Kas soovite selle uuesti alla laadida?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Laadi rakendus alla</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Vali rakenduse kaust</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Vali rakendus</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Teil pole õigust sellele ressursile juurde pääseda ega seda toimingut teha.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Üksust pole olemas või sellele ei pääse juurde.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Rakendus puudub</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Allalaadimine lõpetatud</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1: allalaadimine lõpetatud</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Allalaadimise tõrge</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Kaust ei sisalda sobivat rakenduse projekti</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Värskenda versioonile %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Saadaval on uuem versioon</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Rakendused</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Otsi rakendusi</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Tulemusi ei leitud</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Rakendusi ei leitud</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Rohkem</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Värskenda</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Laadi alla</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Laadi üles</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Muuda pealkirja</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minutit</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekundit</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Hinnanguliselt %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Peida üksikasjad...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Kuva üksikasjad...</translation>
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
        <translation>%1 vajab avatud rakendust</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Ei saa käivitada: %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Logi välja (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Logi sisse</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Logi sisse</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Lõika</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Kleebi</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Märkeruut</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Raadionupp</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Sulge</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Tööriistale pole programmi määratud.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Tööriistade kaust pole teada.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programmi %1 ei saanud käivitada.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Tööriistad</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versioon %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Logi sisse</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Sisse logitud</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sisse logitud kasutajana %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Logi portaali sisse</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Logi välja</translation>
    </message>
</context>
</TS>
