<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>ActivityOverlay</name>
    <message numerus="yes">
        <source>About %n second(s) left</source>
        <translation>
            <numerusform>נותרה כ-%n שנייה</numerusform>
            <numerusform>נותרו כ-%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>נותרה כ-%n דקה</numerusform>
            <numerusform>נותרו כ-%n דקות</numerusform>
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
        <translation>הורדת %1</translation>
    </message>
</context>
<context>
    <name>AppFunctions</name>
    <message>
        <source>App Unmodified</source>
        <translation>האפליקציה לא שונתה</translation>
    </message>
    <message numerus="yes">
        <source>Weeks ago: %n</source>
        <translation>
            <numerusform>לפני %n שבוע</numerusform>
            <numerusform>לפני %n שבועות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Days ago: %n</source>
        <translation>
            <numerusform>לפני %n יום</numerusform>
            <numerusform>לפני %n ימים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hours ago: %n</source>
        <translation>
            <numerusform>לפני %n שעה</numerusform>
            <numerusform>לפני %n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minutes ago: %n</source>
        <translation>
            <numerusform>לפני %n דקה</numerusform>
            <numerusform>לפני %n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>Just now</source>
        <translation>זה עתה</translation>
    </message>
</context>
<context>
    <name>AppItemDetailsDialog</name>
    <message>
        <source>Item Details</source>
        <translation>פרטי הפריט</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>כותרת</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>תיאור</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>תגיות</translation>
    </message>
    <message>
        <source>Separated by commas</source>
        <translation>מופרדות בפסיקים</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>גרסה</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>בעלים</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>אף אחד</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>נוצר</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>שונה</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>תיקייה</translation>
    </message>
    <message>
        <source>The details could not be saved.</source>
        <translation>לא ניתן היה לשמור את הפרטים.</translation>
    </message>
</context>
<context>
    <name>AppItemView</name>
    <message>
        <source>Code Sample</source>
        <translation>דוגמת קוד</translation>
    </message>
</context>
<context>
    <name>AppSummary</name>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
    <message>
        <source>By %1</source>
        <translation>מאת %1</translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>נוצר: %1</translation>
    </message>
    <message>
        <source>Last modified: %1</source>
        <translation>שונה לאחרונה: %1</translation>
    </message>
    <message>
        <source>More details</source>
        <translation>פרטים נוספים</translation>
    </message>
    <message>
        <source>Owner &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>בעלים: &lt;b&gt;%1&lt;/b&gt;</translation>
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
        <translation>לא נבחרה אפליקציה</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - בחירת אפליקציה</translation>
    </message>
    <message>
        <source>Select App...</source>
        <translation>בחירת אפליקציה...</translation>
    </message>
</context>
<context>
    <name>AppWindow</name>
    <message>
        <source>%1 is not on your local system.

Would you like to download it now?</source>
        <translation>האפליקציה %1 לא נמצאת במערכת המקומית שלך.

להוריד אותה עכשיו?</translation>
    </message>
    <message>
        <source>%1 has been updated locally. Downloading will write over local changes.

Would you like to download it again?</source>
        <translation>האפליקציה %1 שונתה באופן מקומי. ההורדה תדרוס את השינויים המקומיים.

להוריד אותה שוב?</translation>
    </message>
    <message>
        <source>%1 is already on your local system.

Would you like to download it again?</source>
        <translation>האפליקציה %1 כבר נמצאת במערכת המקומית שלך.

להוריד אותה שוב?</translation>
    </message>
    <message>
        <source>Download App</source>
        <translation>הורדת אפליקציה</translation>
    </message>
    <message>
        <source>%1 - Select App Folder</source>
        <translation>%1 - בחירת תיקיית אפליקציה</translation>
    </message>
    <message>
        <source>%1 - Select App</source>
        <translation>%1 - בחירת אפליקציה</translation>
    </message>
    <message>
        <source>You do not have permissions to access this resource or perform this operation.</source>
        <translation>אין לך הרשאה לגשת למשאב זה או לבצע פעולה זו.</translation>
    </message>
    <message>
        <source>Item does not exist or is inaccessible.</source>
        <translation>הפריט לא קיים או שאין אליו גישה.</translation>
    </message>
    <message>
        <source>No app</source>
        <translation>אין אפליקציה</translation>
    </message>
    <message>
        <source>Download Completed</source>
        <translation>ההורדה הושלמה</translation>
    </message>
    <message>
        <source>%1 download completed</source>
        <translation>ההורדה של %1 הושלמה</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>שגיאת הורדה</translation>
    </message>
    <message>
        <source>Folder does not contain a valid app project</source>
        <translation>התיקייה לא מכילה פרויקט אפליקציה תקין</translation>
    </message>
</context>
<context>
    <name>AppWindowHeader</name>
    <message>
        <source>Update to %1</source>
        <translation>עדכון לגרסה %1</translation>
    </message>
    <message>
        <source>A newer release is out</source>
        <translation>יצאה גרסה חדשה יותר</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
</context>
<context>
    <name>AppsDialog</name>
    <message>
        <source>Apps</source>
        <translation>אפליקציות</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>חיפוש אפליקציות</translation>
    </message>
</context>
<context>
    <name>AppsGridView</name>
    <message>
        <source>No results found</source>
        <translation>לא נמצאו תוצאות</translation>
    </message>
    <message>
        <source>No apps found</source>
        <translation>לא נמצאו אפליקציות</translation>
    </message>
</context>
<context>
    <name>GalleryItem</name>
    <message>
        <source>More</source>
        <translation>עוד</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>הורדה</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>העלאה</translation>
    </message>
</context>
<context>
    <name>InlineStyledTextEdit</name>
    <message>
        <source>Edit Title</source>
        <translation>עריכת כותרת</translation>
    </message>
</context>
<context>
    <name>ItemProgress</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n דקה</numerusform>
            <numerusform>%n דקות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 שניות</translation>
    </message>
    <message>
        <source>Estimated %1</source>
        <translation>זמן משוער: %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Hide Details...</source>
        <translation>הסתרת פרטים...</translation>
    </message>
    <message>
        <source>Show Details...</source>
        <translation>הצגת פרטים...</translation>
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
        <translation>נדרשת אפליקציה פתוחה עבור %1</translation>
    </message>
    <message>
        <source>Unable to start %1</source>
        <translation>לא ניתן להפעיל את %1</translation>
    </message>
</context>
<context>
    <name>SignInButton</name>
    <message>
        <source>Sign out %1</source>
        <translation>התנתקות (%1)</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>התחברות</translation>
    </message>
</context>
<context>
    <name>SignInDialog</name>
    <message>
        <source>Sign In</source>
        <translation>התחברות</translation>
    </message>
</context>
<context>
    <name>TextControlsContextMenu</name>
    <message>
        <source>Cut</source>
        <translation>גזירה</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתקה</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>הדבקה</translation>
    </message>
</context>
<context>
    <name>ThemeCheckBox</name>
    <message>
        <source>Checkbox</source>
        <translation>תיבת סימון</translation>
    </message>
</context>
<context>
    <name>ThemeRadioButton</name>
    <message>
        <source>Radio</source>
        <translation>לחצן בחירה</translation>
    </message>
</context>
<context>
    <name>ToastNotification</name>
    <message>
        <source>Dismiss</source>
        <translation>סגירה</translation>
    </message>
</context>
<context>
    <name>ToolSideBar</name>
    <message>
        <source>No program is given for the tool.</source>
        <translation>לא צוינה תוכנית עבור הכלי.</translation>
    </message>
    <message>
        <source>The folder of the tools is not known.</source>
        <translation>תיקיית הכלים אינה ידועה.</translation>
    </message>
    <message>
        <source>The program %1 could not be started.</source>
        <translation>לא ניתן היה להפעיל את התוכנית %1.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>כלים</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>גרסה %1</translation>
    </message>
</context>
<context>
    <name>UserButton</name>
    <message>
        <source>Sign In</source>
        <translation>התחברות</translation>
    </message>
    <message>
        <source>Signed In</source>
        <translation>מחובר</translation>
    </message>
    <message>
        <source>Signed in as %1</source>
        <translation>מחובר בתור %1</translation>
    </message>
    <message>
        <source>Sign in to your portal</source>
        <translation>התחברות לפורטל שלך</translation>
    </message>
    <message>
        <source>Sign Out</source>
        <translation>התנתקות</translation>
    </message>
</context>
</TS>
