import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQml 2.15
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0

// The older standard tool window: a header with the current app, the tool's
// side bar at the leading edge and the tool area beside it, which takes the
// window's children. The whole layout is mirrored for Arabic and Hebrew.
ApplicationWindow {
    id: window

    // The current app (its folder is appFolder).
    readonly property alias appInfo: app
    // The apps the user can pick from.
    property var appInfoList: AppListModel {}
    // Title shown while no app is selected.
    property string nullAppTitle: qsTr("No app selected")
    // Thumbnail shown while no app (or an app without thumbnail) is selected.
    property url nullAppThumbnail: ""
    // Folder of the current app.
    property string appFolder
    // Whether the tool needs an app: the first argument names it, else the user picks one.
    property bool appRequired: false
    // Kinds of apps the tool works with.
    property var appTypes: []
    // The tool's identifier.
    property string toolId
    // The tool's short name, shown in the title and on the side bar.
    property string toolShortName
    // The tool's icon.
    property url toolIcon
    // The side bar.
    readonly property alias toolSideBar: sideBar
    // The tool's help text, shown on the side bar.
    property string toolInfoText
    // Picture behind the tool area.
    property url backgroundImage: "images/background.png"
    // The tool area; the window's children are placed in it.
    readonly property alias toolItem: toolArea
    // Children of the window go into the tool area.
    default property alias data: toolArea.data
    // The portal the tool signs in to (a Portal); the window binds its address,
    // name, client id, user agent and certificate choice to the tool
    // configuration and shares its sign-in with the other tool windows. Null:
    // no sign-in.
    property var portal: null
    // The sign-in dialog the window shows when the portal asks for a sign-in.
    readonly property alias signInDialog: signInDialog
    // The tool's configuration and colours.
    readonly property alias toolConfig: config
    // The language the layout follows: the host's locale option, else the first UI language.
    property string language: {
        const option = Pellion.host.localeOption;
        const chosen = option !== "" ? Pellion.host.options[option] : undefined;
        return chosen !== undefined && String(chosen) !== "" ? String(chosen) : Pellion.localeInfo().name;
    }
    // Whether the layout runs from right to left (Arabic and Hebrew).
    readonly property bool mirrored: {
        if (language === "")
            return false;
        const code = Pellion.localeInfo(language).languageCode;
        return code === "ar" || code === "he";
    }

    // The portal's sign-in dialog closed without a code.
    signal failedToLogin()

    // Lets the user pick the current app from appInfoList.
    function selectApp() {
        appsDialog.open();
    }

    width: 960
    height: 640
    title: app.valid ? qsTr("%1 - %2").arg(toolShortName).arg(app.title) : toolShortName

    Component.onCompleted: {
        if (appRequired && appFolder === "") {
            const args = Pellion.host.arguments;
            if (args.length > 0 && args[0] !== "")
                appFolder = args[0];
        }
        if (appRequired && !app.valid)
            selectApp();
    }

    App {
        id: app
        path: window.appFolder
        onValidChanged: {
            if (!valid && window.appFolder !== "")
                console.warn("AppToolWindow: " + window.appFolder + " is not a usable app: " + errorText);
        }
    }

    AppToolConfig {
        id: config
        onLoadComplete: sharedSignIn.toolConfigLoaded()
    }

    SignInDialog {
        id: signInDialog
        bannerColor: config.bannerColor
        onAccepted: sharedSignIn.pageAccepted(authorizationCode, authorizationUrl)
        onRejected: window.failedToLogin()
    }

    SharedSignIn {
        id: sharedSignIn
        portal: window.portal
        pageOpen: signInDialog.visible
        onSignInPageWanted: {
            signInDialog.authorizationUrl = window.portal.authorizationUrl;
            signInDialog.open();
        }
    }

    Binding { target: window.portal; property: "url"; value: config.portalUrl; when: !!window.portal; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: window.portal; property: "name"; value: config.portalName; when: !!window.portal; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: window.portal; property: "clientId"; value: config.clientId; when: !!window.portal; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: window.portal; property: "userAgent"; value: config.userAgent; when: !!window.portal; restoreMode: Binding.RestoreBindingOrValue }
    Binding { target: window.portal; property: "ignoreSslErrors"; value: config.ignoreSslErrors; when: !!window.portal; restoreMode: Binding.RestoreBindingOrValue }

    AppsDialog {
        id: appsDialog
        title: qsTr("%1 - Select App").arg(window.toolShortName)
        appInfoList: window.appInfoList
        onAccepted: {
            if (appInfo)
                window.appFolder = appInfo.folderPath;
        }
    }

    Menu {
        id: appMenu
        MenuItem {
            text: qsTr("Select App...")
            onTriggered: window.selectApp()
        }
    }

    // The window's whole layout: background, side bar, header and tool area.
    readonly property Item shell: Item {
        id: shell
        parent: window.contentItem
        anchors.fill: parent
        LayoutMirroring.enabled: window.mirrored
        LayoutMirroring.childrenInherit: true

        Rectangle {
            anchors.fill: parent
            color: config.backgroundColor

            Image {
                anchors.fill: parent
                source: window.backgroundImage
                fillMode: Image.PreserveAspectCrop
                opacity: 0.5
            }
        }

        ToolSideBar {
            id: sideBar
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            z: 1
            toolName: window.toolShortName
            toolIcon: window.toolIcon
            infoText: window.toolInfoText
            portal: window.portal
            toolConfig: config
            appInfo: app
        }

        Rectangle {
            id: header
            anchors.top: parent.top
            anchors.left: sideBar.right
            anchors.right: parent.right
            height: 48
            color: "white"

            ImageButton {
                id: infoButton
                objectName: "infoButton"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 8
                source: "images/info.png"
                checked: sideBar.shown
                toolConfig: config
                onClicked: sideBar.toggle()
            }

            Image {
                id: thumbnail
                anchors.left: infoButton.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 12
                width: 48
                height: 32
                fillMode: Image.PreserveAspectCrop
                clip: true
                source: app.valid && String(app.thumbnail) !== "" ? app.thumbnail : window.nullAppThumbnail
                sourceSize.width: width * 2
                visible: String(source) !== ""
            }

            StyledText {
                anchors.left: thumbnail.visible ? thumbnail.right : infoButton.right
                anchors.right: menuButton.left
                anchors.verticalCenter: parent.verticalCenter
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                text: app.valid ? app.title : window.nullAppTitle
                color: config.textColor
                textFormat: Text.PlainText
                font.pointSize: 13
                font.bold: app.valid
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }

            ImageButton {
                id: menuButton
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.rightMargin: 8
                source: "images/contextMenu.png"
                toolConfig: config
                visible: !!window.appInfoList
                onClicked: appMenu.popup()
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 1
                color: Qt.darker(config.backgroundColor, 1.15)
            }
        }

        Item {
            id: toolArea
            anchors.top: header.bottom
            anchors.left: sideBar.right
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
        }
    }
}
