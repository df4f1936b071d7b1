<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Još otprilike %n sekunda</numerusform>
            <numerusform>Još otprilike %n sekunde</numerusform>
            <numerusform>Još otprilike %n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Još otprilike %n minuta</numerusform>
            <numerusform>Još otprilike %n minute</numerusform>
            <numerusform>Još otprilike %n minuta</numerusform>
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
        <translation>Preuzimanje aplikacije „%1“</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplikacija nije mijenjana</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Prije %n tjedan</numerusform>
            <numerusform>Prije %n tjedna</numerusform>
            <numerusform>Prije %n tjedana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Prije %n dan</numerusform>
            <numerusform>Prije %n dana</numerusform>
            <numerusform>Prije %n dana</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Prije %n sat</numerusform>
            <numerusform>Prije %n sata</numerusform>
            <numerusform>Prije %n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Prije %n minutu</numerusform>
            <numerusform>Prije %n minute</numerusform>
            <numerusform>Prije %n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Upravo sada</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Pojedinosti o stavci</translation>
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
        <translation>Odvojene zarezima</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzija</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Vlasnik</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nema</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Stvoreno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Izmijenjeno</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Pojedinosti nije moguće spremiti.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Primjer koda</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Verzija %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Stvoreno: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Posljednja izmjena: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Više pojedinosti</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Vlasnik &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Nije odabrana aplikacija</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Odabir aplikacije</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Odaberi aplikaciju...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Aplikacija „%1“ nije na vašem lokalnom sustavu.

Želite li je sada preuzeti?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Aplikacija „%1“ lokalno je izmijenjena. Preuzimanjem će se prebrisati lokalne izmjene.

Želite li je ponovno preuzeti?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Aplikacija „%1“ već je na vašem lokalnom sustavu.

Želite li je ponovno preuzeti?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Preuzimanje aplikacije</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Odabir mape aplikacije</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Odabir aplikacije</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nemate dopuštenje za pristup ovom resursu ili izvođenje ove operacije.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Stavka ne postoji ili nije dostupna.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Nema aplikacije</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Preuzimanje je dovršeno</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Preuzimanje aplikacije „%1“ je dovršeno</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Pogreška pri preuzimanju</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Mapa ne sadrži valjani projekt aplikacije</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Ažuriraj na %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Objavljena je novija verzija</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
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
        <translation>Pretraži aplikacije</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Nema rezultata</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Nije pronađena nijedna aplikacija</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Više</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ažuriraj</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Preuzmi</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Prenesi</translation>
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
            <numerusform>%n minute</numerusform>
            <numerusform>%n minuta</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Još otprilike %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij pojedinosti...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Prikaži pojedinosti...</translation>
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
        <translation>Za %1 potrebna je otvorena aplikacija</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nije moguće pokrenuti %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Odjavi se (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Prijavi se</translation>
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
        <translation>Zalijepi</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Potvrdni okvir</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Izborni gumb</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Zatvori</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Za alat nije naveden program.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Mapa alata nije poznata.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Nije moguće pokrenuti program %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzija %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Prijavi se</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Prijavljeni ste</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Prijavljeni ste kao %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Prijava na portal</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Odjavi se</translation>
    </message>
</context>
</TS>
