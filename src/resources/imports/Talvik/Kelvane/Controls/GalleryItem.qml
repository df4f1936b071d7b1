import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import "private/AppFunctions.js" as AppFunctions

// One card of the app gallery: the app's thumbnail, title and how long ago
// it changed, with a menu to download its update or upload it.
Item {
    id: card

    // The app shown (an App of Talvik.Pellion.Desktop, or a record with the same fields).
    property var appInfo: null
    // The portal the user is signed in to, or null.
    property var portal: null
    // The portal holds a newer version of the app than this copy (by default the record's `updateAvailable`).
    property bool updateAvailable: !!appInfo && appInfo.updateAvailable === true
    // The card stands for a new app to make from (no date, no menu).
    property bool newAppsGalleryItem: false
    // The card is the gallery's current one.
    property bool current: false
    // Size of the card before scaling.
    property real galleryCardWidth: 158
    property real galleryCardHeight: 184
    // Space around the card.
    property real galleryCardMargins: 2
    // The thumbnail's width as a share of the card's.
    property real thumbnailWidthRatio: 1.0
    // The thumbnail's height before scaling.
    property real thumbnailHeight: 133 * thumbnailWidthRatio
    // The card's menu is open.
    readonly property bool contextMenuShown: menu.visible
    // The card's actions, for a menu of one's own.
    readonly property alias downloadAction: downloadAction
    readonly property alias uploadAction: uploadAction

    // The pointer came onto the card, or left it.
    signal mouseEntered()
    signal mouseExited()
    // The card was clicked, double-clicked (with \a button), held down or right-clicked (at mouseX, mouseY).
    signal clicked(int button)
    signal doubleClicked(int button)
    signal pressAndHold()
    signal rightClicked(real mouseX, real mouseY)

    function sf(value) { return value * Pellion.scaleFactor }

    // Whether the user may upload an app of \a owner: anybody's app that has
    // no owner; otherwise only the signed-in owner's, when it is not yet
    // published or was changed here since.
    function canDeploy(owner) {
        if (!owner)
            return true;
        var user = portal && portal.signedIn ? portal.username : "";
        if (!user || owner !== user)
            return false;
        return !!appInfo && (!appInfo.itemId || appInfo.locallyUpdated === true);
    }

    // Opens the card's menu at (x, y).
    function showMenu(x, y) {
        if (!newAppsGalleryItem)
            menu.popup(card, x, y);
    }

    implicitWidth: sf(galleryCardWidth + 2 * galleryCardMargins)
    implicitHeight: sf(galleryCardHeight + 2 * galleryCardMargins)

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: card.sf(card.galleryCardMargins)
        color: QuorlenTheme.galleryCardBackground
        border.width: card.current || mouse.containsMouse ? 2 : 1
        border.color: card.current || mouse.containsMouse ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryDividerColor
        clip: true

        Rectangle {
            id: thumbnailFrame
            x: (parent.width - width) / 2
            y: face.border.width
            width: (parent.width - 2 * face.border.width) * card.thumbnailWidthRatio
            height: Math.min(card.sf(card.thumbnailHeight), parent.height - card.sf(40))
            color: QuorlenTheme.tertiaryBackground

            Image {
                id: thumbnail
                objectName: "thumbnail"
                anchors.fill: parent
                source: card.appInfo && card.appInfo.thumbnail ? card.appInfo.thumbnail : ""
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }

            QuorlenIcon {
                anchors.centerIn: parent
                visible: !thumbnail.visible
                glyph: card.newAppsGalleryItem ? QuorlenTheme.icon.plus : QuorlenTheme.icon.quorlen
                iconFontSizeMultiplier: 3
                iconImageSize: 48
                color: QuorlenTheme.secondaryForeground
            }
        }

        Column {
            anchors { left: parent.left; right: parent.right; top: thumbnailFrame.bottom; margins: card.sf(8) }
            spacing: card.sf(2)

            Text {
                objectName: "title"
                width: parent.width - (menuButton.visible ? menuButton.width : 0)
                text: card.appInfo ? card.appInfo.title : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: QuorlenTheme.primaryForeground
                font.family: QuorlenTheme.avenirDemi
                font.pointSize: QuorlenTheme.smallFontSizePoint
            }

            Text {
                objectName: "modified"
                width: parent.width - (menuButton.visible ? menuButton.width : 0)
                visible: !card.newAppsGalleryItem
                text: card.appInfo ? AppFunctions.formatRelativeDate(card.appInfo.modified) : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: QuorlenTheme.secondaryForeground
                font.family: QuorlenTheme.avenir
                font.pointSize: QuorlenTheme.xSmallFontSizePoint
            }
        }

        MouseArea {
            id: mouse
            anchors.fill: parent
            hoverEnabled: true
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onEntered: card.mouseEntered()
            onExited: card.mouseExited()
            onClicked: {
                if (mouse.button === Qt.RightButton) {
                    var point = mapToItem(card, mouse.x, mouse.y);
                    card.rightClicked(point.x, point.y);
                    card.showMenu(point.x, point.y);
                } else {
                    card.clicked(mouse.button);
                }
            }
            onDoubleClicked: card.doubleClicked(mouse.button)
            onPressAndHold: card.pressAndHold()
        }

        AppActionButton {
            id: menuButton
            objectName: "menuButton"
            anchors { right: parent.right; bottom: parent.bottom; margins: card.sf(4) }
            visible: !card.newAppsGalleryItem
            glyph: QuorlenTheme.icon.chevron
            tooltip: qsTr("More")
            backgroundColor: "transparent"
            padding: card.sf(4)
            onClicked: card.showMenu(x, y + height)
        }
    }

    ThemeMenu {
        id: menu
        objectName: "menu"

        QuorlenAction {
            id: downloadAction
            text: card.updateAvailable ? qsTr("Update") : qsTr("Download")
            glyph: card.updateAvailable ? QuorlenTheme.icon.refresh : QuorlenTheme.icon.download
            enabled: card.updateAvailable
            onTriggered: {
                var window = card.ApplicationWindow.window;
                if (window && typeof window.downloadApp === "function")
                    window.downloadApp(card.appInfo);
                else
                    console.warn("GalleryItem: the card is not in a tool window that downloads apps");
            }
        }

        QuorlenActionWithTool {
            id: uploadAction
            text: qsTr("Upload")
            glyph: QuorlenTheme.icon.deploy_tool
            quorlenToolName: "Upload"
            quorlenToolCommand: "Ossick"
            quorlenExecutableName: "Ossick"
            appContext: true
            currentApp: card.appInfo
            enabled: card.canDeploy(card.appInfo ? card.appInfo.owner : "")
        }
    }
}
