import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A radio button in the theme's colours, with a text and a tooltip.
RadioButton {
    id: root

    // The text beside the button.
    property string label: qsTr("Radio")
    // Text of the tooltip shown while hovered; empty shows none.
    property string tooltip

    function sf(value) { return value * Pellion.scaleFactor }

    text: label
    hoverEnabled: true
    spacing: sf(8)
    padding: sf(4)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint
    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 600

    indicator: Rectangle {
        implicitWidth: root.sf(18)
        implicitHeight: root.sf(18)
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        radius: width / 2
        color: "transparent"
        border.color: root.checked ? QuorlenTheme.primaryButtonBackground
                    : root.hovered || root.visualFocus ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryBorderColor
        border.width: root.sf(1.5)
        opacity: root.enabled ? 1 : 0.4

        Rectangle {
            anchors.centerIn: parent
            width: parent.width / 2
            height: width
            radius: width / 2
            visible: root.checked
            color: QuorlenTheme.primaryButtonBackground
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
