<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Queda aproximadament %n segon</numerusform>
            <numerusform>Queden aproximadament %n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Queda aproximadament %n minut</numerusform>
            <numerusform>Queden aproximadament %n minuts</numerusform>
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
        <translation>S&apos;està baixant %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplicació sense modificar</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Fa %n setmana</numerusform>
            <numerusform>Fa %n setmanes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Fa %n dia</numerusform>
            <numerusform>Fa %n dies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Fa %n hora</numerusform>
            <numerusform>Fa %n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Fa %n minut</numerusform>
            <numerusform>Fa %n minuts</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Ara mateix</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Detalls de l&apos;element</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Títol</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetes</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Separades per comes</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versió</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propietari</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Ningú</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>No s&apos;han pogut desar els detalls.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Exemple de codi</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versió %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Per %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Creat: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Última modificació: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Més detalls</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Propietari &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>No s&apos;ha seleccionat cap aplicació</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Selecciona una aplicació</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Selecciona una aplicació...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>L&apos;aplicació %1 no és al vostre sistema local.

Voleu baixar-la ara?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>L&apos;aplicació %1 s&apos;ha modificat localment. La baixada sobreescriurà els canvis locals.

Voleu tornar a baixar-la?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>L&apos;aplicació %1 ja és al vostre sistema local.

Voleu tornar a baixar-la?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Baixa l&apos;aplicació</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Selecciona la carpeta de l&apos;aplicació</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Selecciona una aplicació</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>No teniu permís per accedir a aquest recurs ni per fer aquesta operació.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>L&apos;element no existeix o no és accessible.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Cap aplicació</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Baixada completada</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>S&apos;ha completat la baixada de %1</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de baixada</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>La carpeta no conté cap projecte d&apos;aplicació vàlid</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Actualitza a %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Hi ha una versió més nova</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplicacions</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Cerca aplicacions</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>No s&apos;ha trobat cap resultat</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>No s&apos;ha trobat cap aplicació</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Més</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixa</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Puja</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Edita el títol</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minuts</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segons</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Temps estimat: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Amaga els detalls...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Mostra els detalls...</translation>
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
        <translation>%1 necessita una aplicació oberta</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>No es pot iniciar %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Tanca la sessió de %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Inicia la sessió</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Inicia la sessió</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Retalla</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Enganxa</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Casella de selecció</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Botó d&apos;opció</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Tanca</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>No s&apos;ha indicat cap programa per a l&apos;eina.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Es desconeix la carpeta de les eines.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>No s&apos;ha pogut iniciar el programa %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Eines</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versió %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Inicia la sessió</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Sessió iniciada</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Sessió iniciada com a %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Inicia la sessió al portal</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Tanca la sessió</translation>
    </message>
</context>
</TS>
