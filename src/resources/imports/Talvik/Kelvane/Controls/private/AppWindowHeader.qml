import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import Talvik.Kelvane.Controls 1.0

// The tool window's header: the tool's icon and the title on the leading
// side; the tool's own buttons, the update, help and user buttons on the
// trailing side. Right-to-left languages mirror it: the icon and the title
// at the right, the buttons at the left in reverse order.
Rectangle {
    id: header

    LayoutMirroring.enabled: QuorlenTheme.rtl
    LayoutMirroring.childrenInherit: true

    // Show the tool's icon: a picture, or an icon map entry.
    property bool showToolIcon: true
    property url iconSource
    property string glyph
    // The title beside the icon.
    property string title
    // The tool's own buttons.
    default property alias buttons: toolButtons.data
    // A newer release to offer ("" for none).
    property string updateVersion
    // Show the help button.
    property bool showHelp: false
    // Show the user's sign-in button, for this portal, with this extra menu action.
    property bool showUserButton: true
    property var portal: null
    property Action managePortalsAction: null

    // The icon was held down; the update or help button was clicked.
    signal iconPressAndHold(int button)
    signal updateClicked()
    signal helpClicked()

    function sf(value) { return value * Pellion.scaleFactor }

    implicitHeight: sf(52)
    color: QuorlenTheme.secondaryBackground

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: QuorlenTheme.primaryDividerColor
    }

    Row {
        id: leading
        anchors { left: parent.left; leftMargin: header.sf(12); verticalCenter: parent.verticalCenter }
        spacing: header.sf(10)

        QuorlenIcon {
            id: toolIcon
            objectName: "toolIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showToolIcon && (header.glyph !== "" || String(header.iconSource) !== "")
            glyph: header.glyph
            icon: header.iconSource
            iconFontSizeMultiplier: 1.75
            iconImageSize: 28
            color: QuorlenTheme.highlightBorderColor

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressAndHold: header.iconPressAndHold(mouse.button)
            }
        }

        Text {
            objectName: "title"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(header.sf(80), header.width - trailing.width - (toolIcon.visible ? toolIcon.width + leading.spacing : 0) - header.sf(40))
            text: header.title
            textFormat: Text.PlainText
            // Set, so that mirroring moves a Latin title next to the icon too.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.mediumFontSizePoint
        }
    }

    Row {
        id: trailing
        anchors { right: parent.right; rightMargin: header.sf(8); verticalCenter: parent.verticalCenter }
        spacing: header.sf(6)

        Row {
            id: toolButtons
            objectName: "toolButtons"
            anchors.verticalCenter: parent.verticalCenter
            spacing: header.sf(6)
        }

        MaterialButton {
            objectName: "updateButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.updateVersion !== ""
            buttonType: QuorlenTheme.outlineButton
            compressedHorizontalStyle: true
            useButtonImage: true
            glyph: QuorlenTheme.icon.download
            text: qsTr("Update to %1").arg(header.updateVersion)
            tooltip: qsTr("A newer release is out")
            buttonTextPointSize: QuorlenTheme.smallFontSizePoint
            onClicked: header.updateClicked()
        }

        AppActionButton {
            objectName: "helpButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showHelp
            glyph: QuorlenTheme.icon.question
            tooltip: qsTr("Help")
            backgroundColor: "transparent"
            onClicked: header.helpClicked()
        }

        UserButton {
            objectName: "userButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.showUserButton
            portal: header.portal
            managePortalsAction: header.managePortalsAction
        }
    }
}
