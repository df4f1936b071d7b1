<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Atlikusi aptuveni %n sekunde</numerusform>
            <numerusform>Atlikušas aptuveni %n sekundes</numerusform>
            <numerusform>Atlikušas aptuveni %n sekundes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Atlikusi aptuveni %n minūte</numerusform>
            <numerusform>Atlikušas aptuveni %n minūtes</numerusform>
            <numerusform>Atlikušas aptuveni %n minūtes</numerusform>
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
        <translation>Notiek lejupielāde: %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Lietotne nav mainīta</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Pirms %n nedēļas</numerusform>
            <numerusform>Pirms %n nedēļām</numerusform>
            <numerusform>Pirms %n nedēļām</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Pirms %n dienas</numerusform>
            <numerusform>Pirms %n dienām</numerusform>
            <numerusform>Pirms %n dienām</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Pirms %n stundas</numerusform>
            <numerusform>Pirms %n stundām</numerusform>
            <numerusform>Pirms %n stundām</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Pirms %n minūtes</numerusform>
            <numerusform>Pirms %n minūtēm</numerusform>
            <numerusform>Pirms %n minūtēm</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Tikko</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Vienuma informācija</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Nosaukums</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Apraksts</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Atzīmes</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Atdalītas ar komatiem</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versija</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Īpašnieks</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Neviens</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Izveidots</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Mainīts</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mape</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Informāciju nevarēja saglabāt.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Koda paraugs</translation>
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
        <translation>Autors: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Izveidots: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Pēdējoreiz mainīts: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Plašāka informācija</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Īpašnieks &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Lietotne nav atlasīta</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Atlasīt lietotni</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Atlasīt lietotni...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Lietotne %1 nav jūsu lokālajā sistēmā.

Vai vēlaties to lejupielādēt tūlīt?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Lietotne %1 ir mainīta lokāli. Lejupielāde pārrakstīs lokālās izmaiņas.

Vai vēlaties to lejupielādēt vēlreiz?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Lietotne %1 jau ir jūsu lokālajā sistēmā.

Vai vēlaties to lejupielādēt vēlreiz?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Lejupielādēt lietotni</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Atlasīt lietotnes mapi</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Atlasīt lietotni</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Jums nav atļaujas piekļūt šim resursam vai veikt šo darbību.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Vienums neeksistē vai nav pieejams.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Nav lietotnes</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Lejupielāde pabeigta</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1: lejupielāde pabeigta</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Lejupielādes kļūda</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Mapē nav derīga lietotnes projekta</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Atjaunināt uz %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Pieejams jaunāks laidiens</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Lietotnes</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Meklēt lietotnes</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Rezultāti nav atrasti</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Lietotnes nav atrastas</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Vairāk</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atjaunināt</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lejupielādēt</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Augšupielādēt</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Rediģēt nosaukumu</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minūte</numerusform>
            <numerusform>%n minūtes</numerusform>
            <numerusform>%n minūtes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sek.</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Aptuveni %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Slēpt informāciju...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Rādīt informāciju...</translation>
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
        <translation>%1: nepieciešama atvērta lietotne</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nevar startēt: %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Izrakstīties (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Pierakstīties</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Pierakstīties</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Izgriezt</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Ielīmēt</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Izvēles rūtiņa</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Radiopoga</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Aizvērt</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Rīkam nav norādīta programma.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Rīku mape nav zināma.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programmu %1 nevarēja startēt.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Rīki</translation>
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
        <translation>Pierakstīties</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Pierakstījies</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Pierakstījies kā %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Pierakstīties portālā</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Izrakstīties</translation>
    </message>
</context>
</TS>
