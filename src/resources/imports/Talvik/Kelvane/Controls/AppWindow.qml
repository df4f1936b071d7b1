import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3 as Dialogs
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0
import Talvik.Kelvane.Private 1.0 as PortalComponents
// The sign-in sharing of the portal components, one implementation for both tool windows.
import "../Private/private" as PortalParts
import "private/AppFunctions.js" as AppFunctions
import "private/GalleryQuery.js" as GalleryQuery

// The standard tool window: a header with the tool's icon, title and
// buttons, the tool's own content, and around it the current app (opened
// from the command line or chosen at start), app downloads, the help page
// and the update check. Its portal signs in once for every tool process
// (through the shared data object), and once signed in the app list also
// holds the portal's apps.
ApplicationWindow {
    id: appWindow

    // The tool works on an app: at start one is opened or chosen, and the tool quits without one.
    property bool appRequired: true
    // Choose the app with a folder dialog instead of the apps dialog.
    property bool useAppFileDialog: false
    // Show the tool's icon in the header.
    property bool showToolIcon: true
    // Show the current app's summary beside the tool's content.
    property bool showAppSummary: false
    // Show the status bar with the current app's folder.
    property bool showStatusBar: false
    // Kinds of app the portal gallery lists (empty: every kind).
    property var appTypes: []
    // The current app's title ("" without an app).
    readonly property string appTitle: currentApp.valid ? currentApp.title : ""
    // The tool's help page in the current language, read from the HTML folder.
    property string currentInfoText: helpPage.exists ? helpPage.readText() : ""
    // Refresh the app list on its own (settings key "autoRefreshAppGallery").
    property bool autoRefreshAppGallery: Pellion.settings.boolValue("autoRefreshAppGallery", true)
    // Show the user's sign-in button in the header.
    property bool showSignInButton: true
    // Offer managePortalsAction in the user's menu.
    property bool allowManagePortals: false
    // The action that manages the portals the user works with.
    property Action managePortalsAction: null
    // The window is as narrow, or as low, as it may be.
    readonly property bool appWindowAtMinimumWidth: width <= minimumWidth
    readonly property bool appWindowAtMinimumHeight: height <= minimumHeight
    // Where the update check reads the release list (the build's deployment value by default).
    property alias releaseListUrl: versionCheck.releaseListUrl

    // The title in the header (the app's title, else the window's).
    property alias appDisplayTitle: header.title
    // The tool's buttons in the header.
    property alias appButtons: header.buttons
    // The tool's icon as a picture, or as an icon map entry.
    property alias appIcon: header.iconSource
    property alias appGlyph: header.glyph
    // The timer that refreshes the app list while autoRefreshAppGallery is on.
    property alias appsAutoRefresh: appsRefreshTimer
    // The apps of the apps folder (an AppListModel).
    property alias appInfoList: appList
    // The current app (an App; valid once one is open).
    property alias appInfo: currentApp
    // The portal connection: the window's own Portal, on the tool configuration's portal.
    property alias portal: d.portal
    // The tool's QML folder.
    property alias qmlFolder: d.qmlFolder
    // The folder of the tool's help pages.
    property alias htmlFolder: helpFolder.path
    // The folder apps are kept and downloaded into.
    property alias appFolder: appList.folder
    // The tool's configuration.
    property alias toolConfig: config

    // Start-up is done: the app is open or being chosen.
    signal appWindowInitialized()
    // A link was opened outside (help page links, the update's page).
    signal openUrl(url url)
    // The tool's icon was held down with \a button.
    signal iconPressAndHold(int button)
    // The sign-in page was closed, or refused, without signing in.
    signal failedToLogin()

    // The tool's content goes beside the app summary.
    default property alias toolContent: toolArea.data

    function sf(val) { return val * Pellion.scaleFactor }

    // Downloads \a appInfo ({ itemId, title, owner, url } or an App) into the
    // apps folder and makes it current, once the user confirms unless
    // \a noPrompt; \a callback runs when the completion box is accepted.
    function downloadApp(appInfo, callback, noPrompt) {
        if (!appInfo) {
            console.warn("AppWindow.downloadApp: there is no app to download");
            return;
        }
        var title = appInfo.title || appInfo.itemId || "";
        if (noPrompt) {
            download.begin(appInfo, callback);
            return;
        }
        var copy = download.localCopy(appInfo);
        var text = !copy ? qsTr("%1 is not on your local system.\n\nWould you like to download it now?")
                 : copy.locallyUpdated ? qsTr("%1 has been updated locally. Downloading will write over local changes.\n\nWould you like to download it again?")
                 : qsTr("%1 is already on your local system.\n\nWould you like to download it again?");
        messageBox.confirmYesNo(qsTr("Download App"), text.arg(title), function () { download.begin(appInfo, callback); });
    }

    // Closes the current app.
    function clearActiveApp() {
        currentApp.path = "";
    }

    // Makes \a appInfo current: an app in a folder here at once, any other once downloaded.
    function setActiveApp(appInfo) {
        if (!appInfo) {
            console.warn("AppWindow.setActiveApp: there is no app to open");
            return;
        }
        var folder = appInfo.folderPath || "";
        if (folder !== "")
            d.openPath(folder);
        else
            downloadApp(appInfo);
    }

    // Asks for the app: a folder dialog (useAppFileDialog) or the apps
    // dialog. Rejecting it quits the tool when \a quitOnRejected is true.
    function selectActiveApp(quitOnRejected) {
        d.quitOnRejected = quitOnRejected === true;
        if (useAppFileDialog) {
            folderDialog.title = qsTr("%1 - Select App Folder").arg(title);
            folderDialog.folder = Pellion.resolvedPathUrl(appList.folderPath);
            folderDialog.open();
        } else {
            appsDialog.title = qsTr("%1 - Select App").arg(title);
            appsDialog.open();
        }
    }

    // The help page for the current language in the HTML folder:
    // PREFIX_ll_CC.html, PREFIX_ll.html, the first html/*ll_??.html, else PREFIX_en.html.
    function getHtmlFileName(prefix) {
        var locale = String(Pellion.localeInfo().name).replace(/-/g, "_");
        var language = locale.substring(0, 2);
        if (helpFolder.exists) {
            var candidates = [prefix + "_" + locale + ".html", prefix + "_" + language + ".html"];
            for (var i = 0; i < candidates.length; ++i) {
                if (helpFolder.fileNames([candidates[i]]).length > 0)
                    return candidates[i];
            }
            helpSubFolder.path = helpFolder.filePath("html");
            var regional = helpSubFolder.exists ? helpSubFolder.fileNames(["*" + language + "_??.html"]) : [];
            if (regional.length > 0)
                return "html/" + regional[0];
        }
        return prefix + "_en.html";
    }

    // The portal's two messages about access, translated; any other text as it is.
    function i18n(str) {
        if (str === "You do not have permissions to access this resource or perform this operation.")
            return qsTr("You do not have permissions to access this resource or perform this operation.");
        if (str === "Item does not exist or is inaccessible.")
            return qsTr("Item does not exist or is inaccessible.");
        return str;
    }

    // \a s with every Latin letter rotated by 13 places.
    function rot13(s) { return AppFunctions.rot13(s) }

    // The settings key of a tool's value: "Tool-" + tool name + "/" + sub key.
    function toolKey(toolName, subKey) { return AppFunctions.toolKey(toolName, subKey) }

    // \a d as a short date of the current locale.
    function formatDate(d) { return AppFunctions.formatDate(d) }

    // How long ago \a d was: "Just now", "Minutes ago: 5", ..., else the short date.
    function formatRelativeDate(d) { return AppFunctions.formatRelativeDate(d) }

    // The major version of the runtime the app asks for (its "talvikRuntime" setting), else 0.
    function getTalvikRuntimeMajorVersion(currentAppInfo) {
        return AppFunctions.talvikRuntimeMajorVersion(currentAppInfo === undefined ? currentApp : currentAppInfo);
    }

    visible: true
    width: sf(1024)
    height: sf(720)
    minimumWidth: sf(640)
    minimumHeight: sf(440)
    color: QuorlenTheme.primaryBackground
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    onAutoRefreshAppGalleryChanged: Pellion.settings.setValue("autoRefreshAppGallery", autoRefreshAppGallery, true)
    Component.onCompleted: d.start()

    header: AppWindowHeader {
        id: header
        showToolIcon: appWindow.showToolIcon
        title: appWindow.appTitle !== "" ? appWindow.appTitle : appWindow.title
        updateVersion: versionCheck.updateVersion
        showHelp: appWindow.currentInfoText !== ""
        showUserButton: appWindow.showSignInButton
        portal: appWindow.portal
        managePortalsAction: appWindow.allowManagePortals ? appWindow.managePortalsAction : null
        onIconPressAndHold: appWindow.iconPressAndHold(button)
        onUpdateClicked: d.openOutside(versionCheck.updateLink)
        onHelpClicked: helpDialog.open()
    }

    footer: Rectangle {
        objectName: "statusBar"
        visible: appWindow.showStatusBar
        implicitHeight: visible ? appWindow.sf(26) : 0
        color: QuorlenTheme.secondaryBackground

        Text {
            anchors { fill: parent; leftMargin: appWindow.sf(12); rightMargin: appWindow.sf(12) }
            verticalAlignment: Text.AlignVCenter
            text: currentApp.valid ? currentApp.folderPath : qsTr("No app")
            textFormat: Text.PlainText
            elide: Text.ElideMiddle
            color: QuorlenTheme.secondaryForeground
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.xSmallFontSizePoint
        }
    }

    contentData: [
        // The tool's content beside the app summary, under the activity overlay.
        Rectangle {
            id: body
            objectName: "body"
            anchors.fill: parent
            color: QuorlenTheme.primaryBackground

            Item {
                id: toolArea
                objectName: "toolArea"
                anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: summary.visible ? summary.left : parent.right }
            }

            AppSummary {
                id: summary
                objectName: "appSummary"
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: appWindow.sf(240)
                visible: appWindow.showAppSummary && currentApp.valid
                appInfo: currentApp.valid ? currentApp : null
                onMoreDetails: detailsDialog.open()
            }

            ActivityOverlay {
                id: overlay
                objectName: "activityOverlay"
                titleText: qsTr("Download App")
            }
        },

        MessageBox { id: messageBox; objectName: "messageBox" },

        AppsDialog {
            id: appsDialog
            objectName: "appsDialog"
            appInfoList: appList
            portal: appWindow.portal
            onAccepted: appWindow.setActiveApp(appInfo)
            onRejected: d.rejected()
        },

        Dialogs.FileDialog {
            id: folderDialog
            objectName: "appFolderDialog"
            selectFolder: true
            onAccepted: d.openPath(Pellion.resolvedPath(fileUrl))
            onRejected: d.rejected()
        },

        ToolHelpDialog {
            id: helpDialog
            objectName: "helpDialog"
            title: appWindow.title
            toolInfoText: appWindow.currentInfoText
            onLinkActivated: appWindow.openUrl(link)
        },

        AppItemDetailsDialog { id: detailsDialog; objectName: "detailsDialog"; appInfo: currentApp.valid ? currentApp : null },

        // The web sign-in, made when the page is first wanted (it brings the web engine).
        Loader {
            id: signIn
            active: false
            source: "SignInDialog.qml"
            onLoaded: {
                item.objectName = "signInDialog";
                item.accepted.connect(function () { sharedSignIn.pageAccepted(item.authorizationCode, item.authorizationUrl); });
                item.closed.connect(function () {
                    if (item.authorizationCode === "")
                        appWindow.failedToLogin();
                });
            }
        },

        PortalComponents.Portal {
            id: ownPortal
            objectName: "portal"
            url: config.portalUrl
            name: config.portalName
            clientId: config.clientId
            userAgent: config.userAgent
            ignoreSslErrors: config.ignoreSslErrors
        },

        PortalParts.SharedSignIn {
            id: sharedSignIn
            portal: appWindow.portal
            pageOpen: signIn.item ? signIn.item.visible : false
            onSignInPageWanted: d.showSignIn()
        },

        QuorlenVersionCheck {
            id: versionCheck
            objectName: "versionCheck"
            productVersion: Pellion.host.productVersion
        },

        AppToolConfig {
            id: config
            settings: Pellion.settings
            onLoadComplete: sharedSignIn.toolConfigLoaded()
        },

        App {
            id: currentApp
            onChanged: d.checkCurrentApp()
        },

        // The apps folder and, while signed in, the portal's apps.
        AppListModel {
            id: appList
            restUrl: d.galleryQuery !== "" ? appWindow.portal.restUrl : ""
            token: d.galleryQuery !== "" ? appWindow.portal.token : ""
            ignoreSslErrors: config.ignoreSslErrors
            searchQuery: d.galleryQuery
        },

        Timer {
            id: appsRefreshTimer
            interval: 30000
            repeat: true
            running: appWindow.autoRefreshAppGallery
            onTriggered: appList.refresh()
        },

        AppDownload {
            id: download
            folder: appList.folder
            appsFolderPath: appList.folderPath
            ignoreSslErrors: config.ignoreSslErrors
            portal: appWindow.portal
            overlay: overlay
            onCompleted: {
                currentApp.path = app.folderPath;
                appList.refresh();
                messageBox.message(MessageBox.Information, qsTr("Download Completed"),
                                   qsTr("%1 download completed").arg(app.title), "", "", callback);
            }
            onFailed: messageBox.message(MessageBox.Critical, qsTr("Download Error"), appWindow.i18n(message), "", details)
        },

        Folder { id: helpFolder; path: ":/html" },
        Folder { id: helpSubFolder },
        File { id: helpPage; path: helpFolder.exists ? helpFolder.filePath(appWindow.getHtmlFileName("info")) : "" },
        File { id: probe },

        QtObject {
            id: d

            property var portal: ownPortal
            property string qmlFolder: ":/qml"
            // The portal search of the app gallery; empty while signed out.
            readonly property string galleryQuery: portal && portal.signedIn
                ? GalleryQuery.appsQuery(config.quorlenAppsPublicGroupId, portal.user ? portal.user.orgId : "")
                : ""
            property bool quitOnRejected: false

            function start() {
                if (appWindow.appRequired && !currentApp.valid) {
                    var args = Pellion.host.arguments;
                    if (args.length > 0 && args[0] !== "")
                        openPath(args[0]);
                    else
                        appWindow.selectActiveApp(true);
                }
                appWindow.appWindowInitialized();
                versionCheck.check();
            }

            // Opens the app in \a path: a folder is the app, a file names the app by its folder.
            function openPath(path) {
                probe.path = path;
                var folder = probe.exists ? probe.filePath.substring(0, probe.filePath.lastIndexOf("/")) : path;
                if (currentApp.path === folder)
                    currentApp.refresh();
                else
                    currentApp.path = folder;
            }

            function checkCurrentApp() {
                if (currentApp.valid || !appWindow.appRequired || currentApp.folderPath === "")
                    return;
                messageBox.message(MessageBox.Critical, appWindow.title,
                                   qsTr("Folder does not contain a valid app project"), currentApp.folderPath,
                                   currentApp.errorText, function () { appWindow.selectActiveApp(true); });
            }

            function rejected() {
                if (quitOnRejected)
                    Qt.quit();
            }

            // Opens the portal's sign-in page; its code goes to the portal, a refusal is failedToLogin().
            function showSignIn() {
                signIn.active = true;
                signIn.item.authorizationUrl = appWindow.portal.authorizationUrl;
                signIn.item.open();
            }

            function openOutside(link) {
                if (!link)
                    return;
                appWindow.openUrl(link);
                Qt.openUrlExternally(link);
            }
        }
    ]
}
