<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>Environ %n seconde restante</numerusform>
            <numerusform>Environ %n secondes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Environ %n minute restante</numerusform>
            <numerusform>Environ %n minutes restantes</numerusform>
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
        <translation>Téléchargement de %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>App non modifiée</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>Il y a %n semaine</numerusform>
            <numerusform>Il y a %n semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>Il y a %n jour</numerusform>
            <numerusform>Il y a %n jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>Il y a %n heure</numerusform>
            <numerusform>Il y a %n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>Il y a %n minute</numerusform>
            <numerusform>Il y a %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>À l&apos;instant</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>Détails de l&apos;élément</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>Séparés par des virgules</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Propriétaire</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modification</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les détails.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>Exemple de code</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>Par %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Création&#xa0;: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>Dernière modification&#xa0;: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Propriétaire &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>Aucune app sélectionnée</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Sélectionner une app</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>Sélectionner une app...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>%1 n&apos;est pas sur votre système local.

Voulez-vous la télécharger maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>%1 a été modifiée localement. Le téléchargement écrasera les modifications locales.

Voulez-vous la télécharger de nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>%1 est déjà sur votre système local.

Voulez-vous la télécharger de nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>Télécharger l&apos;app</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - Sélectionner le dossier de l&apos;app</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - Sélectionner une app</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation d&apos;accéder à cette ressource ou d&apos;effectuer cette opération.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>L&apos;élément n&apos;existe pas ou est inaccessible.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>Aucune app</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>Téléchargement de %1 terminé</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>Le dossier ne contient aucun projet d&apos;app valide</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>Mettre à jour vers %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>Une nouvelle version est disponible</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des apps</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>Aucune app trouvée</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Téléverser</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>Modifier le titre</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>Estimation&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>Masquer les détails...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>Afficher les détails...</translation>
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
        <translation>%1 nécessite une app ouverte</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>Impossible de démarrer %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>Déconnecter %1</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>Case à cocher</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>Bouton radio</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>Aucun programme n&apos;est indiqué pour l&apos;outil.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>Le dossier des outils est inconnu.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>Impossible de démarrer le programme %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>Se connecter au portail</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
</TS>
