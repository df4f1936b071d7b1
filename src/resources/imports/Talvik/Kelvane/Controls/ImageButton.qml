import QtQuick 2.15
import QtGraphicalEffects 1.15
import Talvik.Pellion 1.0

// A picture that acts as a button: coloured behind while checked, pressed or
// hovered, with an optional glow around the picture.
Rectangle {
    id: root

    // The picture.
    property alias source: picture.source
    // The picture element.
    readonly property alias image: picture
    // The glow effect around the picture.
    readonly property alias glow: glowEffect
    // Drawn as checked.
    property bool checked: false
    // Background while checked.
    property color checkedColor: "#00b2ff"
    // Background while pressed.
    property color pressedColor: "lightgrey"
    // Background while hovered.
    property color hoverColor: "grey"
    // Colour of the glow; "transparent" draws none.
    property color glowColor: "transparent"

    // The button was clicked.
    signal clicked()
    // The button was double-clicked.
    signal doubleClicked()
    // The button was pressed and held.
    signal pressAndHold()

    function sf(value) { return value * Pellion.scaleFactor }

    implicitWidth: sf(40)
    implicitHeight: sf(40)
    color: checked ? checkedColor : mouse.pressed ? pressedColor : mouse.containsMouse ? hoverColor : "transparent"
    opacity: enabled ? 1 : 0.4
    activeFocusOnTab: true

    Accessible.role: Accessible.Button
    Accessible.checked: checked
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()

    Image {
        id: picture
        anchors.fill: parent
        anchors.margins: root.sf(4)
        fillMode: Image.PreserveAspectFit
        sourceSize: Qt.size(width, height)
    }

    Glow {
        id: glowEffect
        anchors.fill: picture
        source: picture
        visible: root.glowColor.a > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        color: root.glowColor
        radius: root.sf(6)
        samples: 13
        spread: 0.3
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
        onDoubleClicked: root.doubleClicked()
        onPressAndHold: root.pressAndHold()
    }
}
