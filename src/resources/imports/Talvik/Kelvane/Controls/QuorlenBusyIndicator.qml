import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// The theme's spinner: an arc in the highlight colour turning over a faint ring.
BusyIndicator {
    id: root

    // Side of the spinner before scaling.
    property real dimension: 50

    function sf(value) { return value * Pellion.scaleFactor }

    padding: 0
    contentItem: Item {
        implicitWidth: root.sf(root.dimension)
        implicitHeight: root.sf(root.dimension)
        opacity: root.running ? 1 : 0

        Behavior on opacity {
            OpacityAnimator { duration: 250 }
        }

        Canvas {
            id: arc
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            readonly property color ringColor: QuorlenTheme.secondaryBorderColor
            readonly property color arcColor: QuorlenTheme.highlightBorderColor
            onRingColorChanged: requestPaint()
            onArcColorChanged: requestPaint()
            onWidthChanged: requestPaint()
            onPaint: {
                var ctx = getContext("2d");
                ctx.reset();
                var line = Math.max(2, width / 12);
                var r = (width - line) / 2;
                ctx.lineWidth = line;
                ctx.strokeStyle = ringColor;
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI);
                ctx.stroke();
                ctx.strokeStyle = arcColor;
                ctx.lineCap = "round";
                ctx.beginPath();
                ctx.arc(width / 2, height / 2, r, -Math.PI / 2, Math.PI / 3);
                ctx.stroke();
            }

            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 1000
                loops: Animation.Infinite
                running: root.visible && root.running
            }
        }
    }
}
