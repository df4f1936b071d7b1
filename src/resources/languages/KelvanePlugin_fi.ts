<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Noin %n sekunti jäljellä</numerusform>
            <numerusform>Noin %n sekuntia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Noin %n minuutti jäljellä</numerusform>
            <numerusform>Noin %n minuuttia jäljellä</numerusform>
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
        <translation>Ladataan %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Sovellusta ei ole muokattu</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>%n viikko sitten</numerusform>
            <numerusform>%n viikkoa sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>%n päivä sitten</numerusform>
            <numerusform>%n päivää sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>%n tunti sitten</numerusform>
            <numerusform>%n tuntia sitten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>%n minuutti sitten</numerusform>
            <numerusform>%n minuuttia sitten</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Juuri nyt</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Kohteen tiedot</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Otsikko</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Kuvaus</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tunnisteet</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Pilkuilla erotettuina</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Omistaja</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Ei kukaan</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Luotu</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Tietoja ei voitu tallentaa.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Koodiesimerkki</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Tekijä: %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Luotu: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Viimeksi muokattu: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Lisätietoja</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Omistaja &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Sovellusta ei ole valittu</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Valitse sovellus</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Valitse sovellus...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Sovellusta %1 ei ole paikallisessa järjestelmässäsi.

Haluatko ladata sen nyt?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Sovellusta %1 on muokattu paikallisesti. Lataaminen korvaa paikalliset muutokset.

Haluatko ladata sen uudelleen?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Sovellus %1 on jo paikallisessa järjestelmässäsi.

Haluatko ladata sen uudelleen?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Lataa sovellus</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Valitse sovelluskansio</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Valitse sovellus</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Sinulla ei ole oikeuksia käyttää tätä resurssia tai suorittaa tätä toimintoa.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Kohdetta ei ole olemassa, tai siihen ei ole käyttöoikeutta.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Ei sovellusta</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Lataus valmis</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>%1: lataus valmis</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Latausvirhe</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Kansio ei sisällä kelvollista sovellusprojektia</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Päivitä versioon %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Uudempi versio on saatavilla</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Sovellukset</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Hae sovelluksia</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Tuloksia ei löytynyt</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Sovelluksia ei löytynyt</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Päivitä</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Lähetä</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Muokkaa otsikkoa</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minuutti</numerusform>
            <numerusform>%n minuuttia</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 sekuntia</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Arviolta %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Piilota tiedot...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Näytä tiedot...</translation>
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
        <translation>%1 tarvitsee avoimen sovelluksen</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Kohdetta %1 ei voi käynnistää</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Kirjaudu ulos (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Kirjaudu sisään</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Kirjaudu sisään</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Leikkaa</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Liitä</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Valintaruutu</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Valintanappi</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Sulje</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Työkalulle ei ole määritetty ohjelmaa.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Työkalujen kansio ei ole tiedossa.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Ohjelmaa %1 ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Työkalut</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Kirjaudu sisään</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Kirjautunut</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Kirjautunut käyttäjänä %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Kirjaudu portaaliin</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Kirjaudu ulos</translation>
    </message>
</context>
</TS>
