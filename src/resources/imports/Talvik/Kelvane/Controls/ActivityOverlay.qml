import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Talvik.Pellion 1.0

// Covers its parent while a long operation runs: a title, a text, a progress
// bar with the percentage and the estimated time left. It takes all mouse and
// keyboard input while shown.
Item {
    id: root

    // Percentage done, 0 to 100; below 0 means unknown (the bar sweeps).
    property real percentage: 0
    // Estimated seconds left; 0 or less shows no estimate.
    property real secondsRemaining: 0
    // Opacity of the backdrop.
    property real backgroundOpacity: 0.9
    // The text under the title, usually what is going on.
    property string activityText
    // The title above the text.
    property string titleText
    // Position of the progress bar, 0 to 1 (follows `percentage`).
    property real progressValue: Math.max(0, Math.min(1, percentage / 100))

    function sf(value) { return value * Pellion.scaleFactor }

    // Shows the overlay with message as its text (the text stays when message is not given).
    function show(message) {
        if (message !== undefined)
            activityText = message;
        if (!visible)
            d.focusBefore = Window.activeFocusItem;
        visible = true;
        forceActiveFocus();
    }

    // Hides the overlay; the keyboard focus goes back where it was.
    function hide() {
        if (!visible)
            return;
        visible = false;
        if (d.focusBefore)
            d.focusBefore.forceActiveFocus();
        d.focusBefore = null;
    }

    QtObject {
        id: d
        // The item that had the keyboard focus before the overlay took it.
        property Item focusBefore: null
    }

    // The estimate as people say it: "About 40 seconds left", "About 3 minutes left".
    function remainingText(seconds) {
        if (!(seconds > 0))
            return "";
        var count = Math.max(1, Math.round(seconds < 60 ? seconds : seconds / 60));
        if (seconds < 60)
            return qsTr("About %n second(s) left", "", count);
        return qsTr("About %n minute(s) left", "", count);
    }

    anchors.fill: parent
    visible: false
    z: 1000

    Keys.onPressed: event.accepted = true

    Rectangle {
        anchors.fill: parent
        color: QuorlenTheme.primaryBackground
        opacity: root.backgroundOpacity
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: wheel.accepted = true
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - root.sf(40), root.sf(420))
        spacing: root.sf(12)

        Text {
            objectName: "title"
            width: parent.width
            visible: text !== ""
            text: root.titleText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.largeFontSizePoint
        }

        Text {
            objectName: "activity"
            width: parent.width
            visible: text !== ""
            text: root.activityText
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.baseFontSizePoint
        }

        QuorlenProgressBar {
            objectName: "progress"
            width: parent.width
            indeterminate: root.percentage < 0
            value: root.progressValue
        }

        Text {
            objectName: "estimate"
            width: parent.width
            text: (root.percentage >= 0 ? qsTr("%1%").arg(Math.round(root.percentage)) : "")
                  + (root.percentage >= 0 && root.secondsRemaining > 0 ? "  \u00b7  " : "")
                  + root.remainingText(root.secondsRemaining)
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            color: QuorlenTheme.secondaryForeground
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.smallFontSizePoint
        }
    }
}
