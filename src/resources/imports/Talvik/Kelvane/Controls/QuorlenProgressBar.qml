import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// The theme's progress bar; an indeterminate bar sweeps a segment back and forth.
ProgressBar {
    id: root

    // Colour of the track; empty takes the theme's.
    property string backgroundColor: ""
    // Colour of the filled part; empty takes the theme's.
    property string indicatorColor: ""

    function sf(value) { return value * Pellion.scaleFactor }

    background: Rectangle {
        implicitWidth: root.sf(200)
        implicitHeight: root.sf(6)
        color: root.backgroundColor !== "" ? root.backgroundColor : QuorlenTheme.secondaryDividerColor
        radius: height / 2
    }

    contentItem: Item {
        implicitWidth: root.sf(200)
        implicitHeight: root.sf(6)
        clip: true

        Rectangle {
            id: bar
            readonly property color fill: root.indicatorColor !== "" ? root.indicatorColor : QuorlenTheme.primaryButtonBackground
            height: parent.height
            radius: height / 2
            color: fill
            width: root.indeterminate ? parent.width / 4 : root.visualPosition * parent.width
            x: root.indeterminate ? sweep : root.mirrored ? parent.width - width : 0

            // Where the indeterminate segment is.
            property real sweep: 0

            SequentialAnimation on sweep {
                running: root.indeterminate && root.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: bar.parent.width - bar.width; duration: 900; easing.type: Easing.InOutQuad }
                NumberAnimation { from: bar.parent.width - bar.width; to: 0; duration: 900; easing.type: Easing.InOutQuad }
            }
        }
    }
}
