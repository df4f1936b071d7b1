import QtQuick 2.15
import "private/defaults.js" as Defaults

// A bar that slides in from the window's leading edge. Place it against that
// edge with anchors; it moves itself by its leading margin, so that it slides
// from the right in a mirrored layout. With autoHide it slides out again
// autoHideTimeout milliseconds after it was shown, unless the pointer rests
// on it.
Rectangle {
    id: sideBar

    // How much of the bar is slid in: 0 when hidden, its width when shown (animated).
    property real offset: internal.shown ? width : 0
    // Whether the bar slides out by itself after a while.
    property bool autoHide: false
    // Milliseconds the bar stays after it was shown or the pointer left it.
    property int autoHideTimeout: 3000
    // Milliseconds a slide takes.
    property int animationDuration: 250
    // Colour of the line along the bar's inner edge.
    property color lineColor: Qt.darker(color, 1.2)
    // Width of that line; 0 draws none.
    property real lineWidth: 1
    // Whether the bar is shown or sliding in (false once it is hidden or sliding out).
    readonly property alias shown: internal.shown

    // Shows the bar when hidden, hides it when shown.
    function toggle() {
        if (internal.shown)
            hide();
        else
            show();
    }

    // Slides the bar in; with autoHide the timer starts.
    function show() {
        internal.shown = true;
        if (autoHide)
            startTimer();
    }

    // Slides the bar out.
    function hide() {
        stopTimer();
        internal.shown = false;
    }

    // Starts (or restarts) the auto-hide timer.
    function startTimer() {
        hideTimer.restart();
    }

    // Stops the auto-hide timer; the bar stays until hidden.
    function stopTimer() {
        hideTimer.stop();
    }

    width: 280
    color: Defaults.backgroundColor
    anchors.leftMargin: offset - width
    visible: offset > 0
    clip: true

    Behavior on offset {
        NumberAnimation { duration: sideBar.animationDuration; easing.type: Easing.OutCubic }
    }

    onAutoHideChanged: {
        if (!autoHide)
            stopTimer();
        else if (internal.shown && !hover.hovered)
            startTimer();
    }

    QtObject {
        id: internal
        property bool shown: false
    }

    Timer {
        id: hideTimer
        interval: Math.max(0, sideBar.autoHideTimeout)
        onTriggered: sideBar.hide()
    }

    // Resting on the bar keeps it; leaving it starts the timer again.
    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (hovered)
                sideBar.stopTimer();
            else if (sideBar.autoHide && sideBar.shown)
                sideBar.startTimer();
        }
    }

    Rectangle {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: sideBar.lineWidth
        visible: width > 0
        color: sideBar.lineColor
        z: 1
    }
}
