import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "private/defaults.js" as Defaults

// A rounded button in an accent colour, darker while hovered and pressed.
// With an activation delay it must be held down that long, while a bar in
// activateColor fills it, before it emits activated(): a short press only
// clicks. Without a delay every click activates it.
Button {
    id: button

    // The button's colour.
    property color color: Defaults.accentColor
    // Colour while the pointer is over it.
    property color hoverColor: Qt.darker(color, 1.25)
    // Colour while it is pressed.
    property color pressedColor: Qt.darker(hoverColor, 1.25)
    // Colour of the text.
    property color textColor: "white"
    // Corner radius.
    property real radius: height / 2
    // Milliseconds the button must be held down to activate it; 0 activates on click.
    property int activateDelay: 0
    // Colour of the bar that fills the button while it is held down.
    property color activateColor: "#ff4a4d"
    // How far the hold has come, 0 to 1 (0 while not held or without a delay).
    readonly property real activateProgress: internal.progress

    // The button was activated: held down for activateDelay, or clicked without a delay.
    signal activated()
    // The button was held down for the system's press-and-hold time.
    signal pressAndHold()

    onPressedChanged: {
        if (pressed) {
            holdTimer.restart();
            if (activateDelay > 0) {
                internal.progress = 0;
                progressAnimation.restart();
                activateTimer.restart();
            }
        } else {
            holdTimer.stop();
            activateTimer.stop();
            progressAnimation.stop();
            internal.progress = 0;
        }
    }

    onClicked: {
        if (activateDelay <= 0)
            activated();
    }

    QtObject {
        id: internal
        property real progress: 0
    }

    Timer {
        id: activateTimer
        interval: Math.max(1, button.activateDelay)
        onTriggered: {
            if (button.pressed)
                button.activated();
        }
    }

    Timer {
        id: holdTimer
        interval: Qt.styleHints.mousePressAndHoldInterval
        onTriggered: {
            if (button.pressed)
                button.pressAndHold();
        }
    }

    NumberAnimation {
        id: progressAnimation
        target: internal
        property: "progress"
        from: 0
        to: 1
        duration: Math.max(1, button.activateDelay)
    }

    style: ButtonStyle {
        background: Rectangle {
            implicitWidth: 120
            implicitHeight: 32
            radius: control.radius
            color: control.pressed ? control.pressedColor : control.hovered ? control.hoverColor : control.color
            opacity: control.enabled ? 1 : 0.5
            clip: true

            Rectangle {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                width: parent.width * control.activateProgress
                radius: parent.radius
                color: control.activateColor
                visible: control.activateProgress > 0
            }
        }

        label: Text {
            text: control.text
            color: control.textColor
            font.pointSize: 11
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            renderType: Text.NativeRendering
        }
    }
}
