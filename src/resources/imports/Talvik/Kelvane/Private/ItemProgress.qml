import QtQuick 2.15
import QtQuick.Controls 1.4
import "private/defaults.js" as Defaults

// A banner that shows the progress of an upload or download: a message, a
// bar and the estimated time left.
Rectangle {
    id: progress

    // What is in progress.
    property string message
    // How far it is, 0 to 100.
    property real percentage: 0
    // Estimated seconds left; 1 or less shows no estimate.
    property real secondsRemaining: 0

    // The estimated time left in words: more than a minute in whole minutes,
    // otherwise in seconds; nothing for 1 second or less (or no number).
    function niceSeconds(seconds) {
        if (typeof seconds !== "number" || !isFinite(seconds) || seconds <= 1)
            return "";
        const minutes = Math.round(seconds / 60 + 0.5);
        if (minutes > 1)
            return qsTr("%n minute(s)", "", minutes);
        return qsTr("%1 seconds").arg(seconds);
    }

    // Shows the banner with a new message, from 0 percent.
    function show(text) {
        if (text !== undefined)
            message = text;
        percentage = 0;
        secondsRemaining = 0;
        visible = true;
    }

    // Hides the banner.
    function hide() {
        visible = false;
    }

    visible: false
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 16
    color: Defaults.bannerColor
    opacity: 0.95

    Column {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.margins: 8
        spacing: 4

        StyledText {
            width: parent.width
            text: progress.message
            color: Defaults.bannerTextColor
            textFormat: Text.PlainText
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }

        ProgressBar {
            width: parent.width
            minimumValue: 0
            maximumValue: 100
            value: Math.max(0, Math.min(100, progress.percentage))
        }

        StyledText {
            readonly property string estimate: progress.niceSeconds(progress.secondsRemaining)
            width: parent.width
            visible: estimate !== ""
            text: qsTr("Estimated %1").arg(estimate)
            color: Defaults.bannerTextColor
            textFormat: Text.PlainText
            font.pointSize: 9
        }
    }
}
