import QtQuick 2.15
import QtGraphicalEffects 1.15
import "private/defaults.js" as Defaults

// A picture that acts as a button, with a glow and the tool configuration's
// highlight colour behind it while checked or hovered.
Rectangle {
    id: button

    // The picture.
    property alias source: picture.source
    // The picture item, for sizing and fill mode.
    readonly property alias image: picture
    // Whether the picture glows in glowColor.
    property bool glow: false
    // Whether the button shows as checked.
    property bool checked: false
    // The tool configuration whose highlight colour is used; the shell's default without one.
    property var toolConfig: null
    // Background while checked.
    property color checkedColor: toolConfig ? toolConfig.highlightColor : Defaults.highlightColor
    // Background while pressed.
    property color pressedColor: "lightgrey"
    // Background while the mouse is over it.
    property color hoverColor: checkedColor
    // Colour of the glow.
    property color glowColor: "transparent"
    // Inner space between the border and the picture.
    property real padding: 4

    // Clicked, double-clicked, or held down.
    signal clicked()
    signal doubleClicked()
    signal pressAndHold()

    implicitWidth: 32
    implicitHeight: 32
    radius: 3
    opacity: enabled ? 1 : 0.4
    color: mouseArea.pressed ? pressedColor
         : checked ? checkedColor
         : mouseArea.containsMouse ? hoverColor
         : "transparent"

    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: button.padding
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
        visible: !button.glow
    }

    Glow {
        anchors.fill: picture
        source: picture
        visible: button.glow
        color: button.glowColor
        radius: 6
        samples: 13
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: button.clicked()
        onDoubleClicked: button.doubleClicked()
        onPressAndHold: button.pressAndHold()
    }
}
