<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Liko maždaug %n sekundė</numerusform>
            <numerusform>Liko maždaug %n sekundės</numerusform>
            <numerusform>Liko maždaug %n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Liko maždaug %n minutė</numerusform>
            <numerusform>Liko maždaug %n minutės</numerusform>
            <numerusform>Liko maždaug %n minučių</numerusform>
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
        <translation>Atsisiunčiama: %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Programėlė nekeista</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Prieš %n savaitę</numerusform>
            <numerusform>Prieš %n savaites</numerusform>
            <numerusform>Prieš %n savaičių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Prieš %n dieną</numerusform>
            <numerusform>Prieš %n dienas</numerusform>
            <numerusform>Prieš %n dienų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Prieš %n valandą</numerusform>
            <numerusform>Prieš %n valandas</numerusform>
            <numerusform>Prieš %n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Prieš %n minutę</numerusform>
            <numerusform>Prieš %n minutes</numerusform>
            <numerusform>Prieš %n minučių</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ką tik</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Elemento informacija</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Pavadinimas</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Aprašas</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Žymės</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Atskirtos kableliais</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Savininkas</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niekas</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Sukurta</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Pakeista</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Aplankas</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Informacijos įrašyti nepavyko.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Kodo pavyzdys</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Autorius: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Sukurta: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Paskutinį kartą keista: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Daugiau informacijos</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Savininkas &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Programėlė nepasirinkta</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Pasirinkti programėlę</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Pasirinkti programėlę...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Programėlės %1 jūsų vietinėje sistemoje nėra.

Ar norite ją atsisiųsti dabar?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Programėlė %1 buvo pakeista vietinėje sistemoje. Atsisiuntus vietiniai pakeitimai bus perrašyti.

Ar norite ją atsisiųsti dar kartą?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Programėlė %1 jau yra jūsų vietinėje sistemoje.

Ar norite ją atsisiųsti dar kartą?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Atsisiųsti programėlę</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Pasirinkti programėlės aplanką</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Pasirinkti programėlę</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Neturite teisių pasiekti šio ištekliaus arba atlikti šios operacijos.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Elementas neegzistuoja arba yra nepasiekiamas.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Nėra programėlės</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Atsisiuntimas baigtas</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1: atsisiuntimas baigtas</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Atsisiuntimo klaida</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Aplanke nėra tinkamo programėlės projekto</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Atnaujinti į %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Išleista naujesnė versija</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Programėlės</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Ieškoti programėlių</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Rezultatų nerasta</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Programėlių nerasta</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Daugiau</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atnaujinti</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Atsisiųsti</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Įkelti</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Redaguoti pavadinimą</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minutė</numerusform>
            <numerusform>%n minutės</numerusform>
            <numerusform>%n minučių</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Apytiksliai %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Slėpti informaciją...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Rodyti informaciją...</translation>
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
        <translation>%1: reikia atidarytos programėlės</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nepavyksta paleisti: %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Atsijungti (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prisijungti</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Prisijungti</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Iškirpti</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Įklijuoti</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Žymimasis langelis</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Parinkties mygtukas</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Uždaryti</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Įrankiui nenurodyta programa.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Įrankių aplankas nežinomas.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Nepavyko paleisti programos %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Įrankiai</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versija %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Prisijungti</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Prisijungta</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prisijungta kaip %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Prisijungti prie portalo</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Atsijungti</translation>
    </message>
</context>
</TS>
