import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A switch in the theme's colours: the track fills with the button colour when on.
Switch {
    id: root

    function sf(value) { return value * Pellion.scaleFactor }

    hoverEnabled: true
    spacing: sf(8)
    padding: sf(4)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    indicator: Rectangle {
        implicitWidth: root.sf(36)
        implicitHeight: root.sf(18)
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: height / 2
        color: root.checked ? QuorlenTheme.primaryButtonBackground : "transparent"
        border.color: root.checked ? QuorlenTheme.primaryButtonBackground
                    : root.hovered || root.visualFocus ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryBorderColor
        border.width: root.sf(1.5)
        opacity: root.enabled ? 1 : 0.4

        Rectangle {
            readonly property real inset: root.sf(3)
            width: parent.height - 2 * inset
            height: width
            radius: width / 2
            y: inset
            x: root.visualPosition * (parent.width - width - 2 * inset) + inset
            color: root.checked ? QuorlenTheme.primaryButtonForeground : QuorlenTheme.primaryBorderColor

            Behavior on x {
                enabled: !root.down
                NumberAnimation { duration: 120 }
            }
        }
    }

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        font: root.font
        color: QuorlenTheme.primaryForeground
        opacity: root.enabled ? 1 : 0.4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        leftPadding: root.indicator && !root.mirrored ? root.indicator.width + root.spacing : 0
        rightPadding: root.indicator && root.mirrored ? root.indicator.width + root.spacing : 0
    }
}
