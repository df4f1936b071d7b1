<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Mai rămâne aproximativ %n secundă</numerusform>
            <numerusform>Mai rămân aproximativ %n secunde</numerusform>
            <numerusform>Mai rămân aproximativ %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Mai rămâne aproximativ %n minut</numerusform>
            <numerusform>Mai rămân aproximativ %n minute</numerusform>
            <numerusform>Mai rămân aproximativ %n de minute</numerusform>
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
        <translation>Se descarcă %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>Aplicație nemodificată</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Acum %n săptămână</numerusform>
            <numerusform>Acum %n săptămâni</numerusform>
            <numerusform>Acum %n de săptămâni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Acum %n zi</numerusform>
            <numerusform>Acum %n zile</numerusform>
            <numerusform>Acum %n de zile</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Acum %n oră</numerusform>
            <numerusform>Acum %n ore</numerusform>
            <numerusform>Acum %n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Acum %n minut</numerusform>
            <numerusform>Acum %n minute</numerusform>
            <numerusform>Acum %n de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>Chiar acum</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Detalii element</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Separate prin virgule</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Proprietar</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nimeni</translation>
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
        <translation>Folder</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Detaliile nu au putut fi salvate.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Exemplu de cod</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>De %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Creat: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Ultima modificare: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Mai multe detalii</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Proprietar &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Nicio aplicație selectată</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Selectare aplicație</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Selectare aplicație...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>Aplicația %1 nu se află în sistemul dumneavoastră local.

Doriți să o descărcați acum?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>Aplicația %1 a fost modificată local. Descărcarea va suprascrie modificările locale.

Doriți să o descărcați din nou?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>Aplicația %1 se află deja în sistemul dumneavoastră local.

Doriți să o descărcați din nou?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Descărcare aplicație</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Selectare folder aplicație</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Selectare aplicație</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Nu aveți permisiunea de a accesa această resursă sau de a efectua această operațiune.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>Elementul nu există sau este inaccesibil.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Nicio aplicație</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Descărcare finalizată</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Descărcarea aplicației %1 s-a finalizat</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Eroare la descărcare</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Folderul nu conține un proiect de aplicație valid</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Actualizare la %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Este disponibilă o versiune mai nouă</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Aplicații</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Căutare aplicații</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Nu s-au găsit rezultate</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Nu s-au găsit aplicații</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Mai multe</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizare</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcare</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcare</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Editare titlu</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minut</numerusform>
            <numerusform>%n minute</numerusform>
            <numerusform>%n de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Timp estimat: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Ascundere detalii...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Afișare detalii...</translation>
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
        <translation>%1 necesită o aplicație deschisă</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Nu se poate porni %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Deconectare %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Conectare</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Conectare</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Casetă de selectare</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Buton radio</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Închidere</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Nu este specificat niciun program pentru instrument.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Folderul instrumentelor nu este cunoscut.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Programul %1 nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Instrumente</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Conectat</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Conectat ca %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Conectare la portal</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Deconectare</translation>
    </message>
</context>
</TS>
