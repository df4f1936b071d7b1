<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Še približno %n sekunda</numerusform>
            <numerusform>Še približno %n sekundi</numerusform>
            <numerusform>Še približno %n sekunde</numerusform>
            <numerusform>Še približno %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Še približno %n minuta</numerusform>
            <numerusform>Še približno %n minuti</numerusform>
            <numerusform>Še približno %n minute</numerusform>
            <numerusform>Še približno %n minut</numerusform>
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
        <translation>Prenašanje aplikacije „%1“</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplikacija ni bila spremenjena</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Pred %n tednom</numerusform>
            <numerusform>Pred %n tednoma</numerusform>
            <numerusform>Pred %n tedni</numerusform>
            <numerusform>Pred %n tedni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Pred %n dnevom</numerusform>
            <numerusform>Pred %n dnevoma</numerusform>
            <numerusform>Pred %n dnevi</numerusform>
            <numerusform>Pred %n dnevi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Pred %n uro</numerusform>
            <numerusform>Pred %n urama</numerusform>
            <numerusform>Pred %n urami</numerusform>
            <numerusform>Pred %n urami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Pred %n minuto</numerusform>
            <numerusform>Pred %n minutama</numerusform>
            <numerusform>Pred %n minutami</numerusform>
            <numerusform>Pred %n minutami</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Pravkar</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Podrobnosti elementa</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Naslov</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Ločene z vejicami</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Različica</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Lastnik</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nihče</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Ustvarjeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Spremenjeno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Podrobnosti ni bilo mogoče shraniti.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Primer kode</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Različica %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Avtor: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Ustvarjeno: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Zadnja sprememba: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Več podrobnosti</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Lastnik &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Nobena aplikacija ni izbrana</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Izbira aplikacije</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Izberi aplikacijo...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Aplikacije „%1“ ni v vašem lokalnem sistemu.

Ali jo želite prenesti zdaj?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Aplikacija „%1“ je bila lokalno spremenjena. Prenos bo prepisal lokalne spremembe.

Ali jo želite znova prenesti?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Aplikacija „%1“ je že v vašem lokalnem sistemu.

Ali jo želite znova prenesti?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Prenos aplikacije</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Izbira mape aplikacije</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Izbira aplikacije</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nimate dovoljenja za dostop do tega vira ali za izvedbo te operacije.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Element ne obstaja ali ni dostopen.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Ni aplikacije</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Prenos je končan</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Prenos aplikacije „%1“ je končan</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Napaka pri prenosu</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Mapa ne vsebuje veljavnega projekta aplikacije</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Posodobi na %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Na voljo je novejša različica</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplikacije</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Iskanje aplikacij</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Ni rezultatov</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Ni najdenih aplikacij</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Posodobi</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Prenesi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Naloži</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Uredi naslov</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuta</numerusform>
            <numerusform>%n minuti</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Predvidoma še %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Skrij podrobnosti...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Pokaži podrobnosti...</translation>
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
        <translation>%1 potrebuje odprto aplikacijo</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Ni mogoče zagnati %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Odjava (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Prijava</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Prilepi</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Potrditveno polje</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Izbirni gumb</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Zapri</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Za orodje ni naveden noben program.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Mapa orodij ni znana.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programa %1 ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Orodja</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Različica %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Prijava</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Prijavljeni</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prijavljeni ste kot %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Prijava na portal</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Odjava</translation>
    </message>
</context>
</TS>
