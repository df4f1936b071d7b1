import QtQuick 2.15
import QtQuick.Controls 2.15

// The signed-in user's picture and name; clicking signs in, or, once signed
// in, opens a menu to sign out (and to manage portals, when offered).
AppActionButton {
    id: button

    // The portal connection (signedIn, user, userThumbnailUrl, signIn(), signOut()), or null.
    property var portal: null
    // The user's first name, else full name, else "Signed In"; "Sign In" while signed out.
    readonly property string userName: {
        if (!portal || !portal.signedIn)
            return qsTr("Sign In");
        var user = portal.user || {};
        return user.firstName || user.fullName || qsTr("Signed In");
    }
    // The user's picture; the theme's picture of no user while signed out.
    readonly property url userImageUrl: portal && portal.signedIn && String(portal.userThumbnailUrl || "") !== ""
                                        ? portal.userThumbnailUrl : QuorlenTheme.defaultUserImage
    // Picture after the name, for right-to-left languages.
    property bool useRtl: QuorlenTheme.rtl
    // Width the name may take before it is elided.
    property real textAreaWidth: sf(120)
    // Colour behind the button.
    property color buttonBackround: "transparent"
    // An action offered in the menu to manage portals, or null.
    property Action managePortalsAction: null

    buttonText: userName
    backgroundColor: buttonBackround
    tooltip: portal && portal.signedIn ? qsTr("Signed in as %1").arg(portal.username || userName) : qsTr("Sign in to your portal")
    onClicked: {
        if (!portal) {
            console.warn("UserButton: there is no portal to sign in to");
        } else if (portal.signedIn) {
            menu.popup(button, 0, button.height);
        } else {
            portal.signIn();
        }
    }

    contentItem: Row {
        spacing: button.sf(8)
        layoutDirection: button.useRtl ? Qt.RightToLeft : Qt.LeftToRight
        // useRtl alone orders the picture and the name, also inside a
        // mirrored header.
        LayoutMirroring.enabled: false

        Image {
            objectName: "userImage"
            anchors.verticalCenter: parent.verticalCenter
            width: button.sf(24)
            height: width
            source: button.userImageUrl
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectCrop
        }
        Text {
            objectName: "userName"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, button.textAreaWidth)
            text: button.userName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: button.textColor
            font: button.font
        }
    }

    ThemeMenu {
        id: menu
        objectName: "userMenu"

        // The portal action, when there is one, comes first.
        ThemeMenuItem {
            action: button.managePortalsAction
            visible: button.managePortalsAction !== null
            height: visible ? implicitHeight : 0
        }
        ThemeMenuItem {
            action: QuorlenAction {
                text: qsTr("Sign Out")
                glyph: QuorlenTheme.icon.sign_out
                onTriggered: button.portal.signOut()
            }
        }
    }
}
