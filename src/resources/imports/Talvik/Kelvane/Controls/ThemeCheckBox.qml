import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A check box in the theme's colours, with a text and a tooltip.
CheckBox {
    id: root

    // The text beside the box.
    property string label: qsTr("Checkbox")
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
        objectName: "box"
        implicitWidth: root.sf(18)
        implicitHeight: root.sf(18)
        x: root.mirrored ? root.width - width - root.rightPadding : root.leftPadding
        y: root.topPadding + (root.availableHeight - height) / 2
        color: root.checkState !== Qt.Unchecked ? QuorlenTheme.primaryButtonBackground : "transparent"
        border.color: root.checkState !== Qt.Unchecked ? QuorlenTheme.primaryButtonBackground
                    : root.hovered || root.visualFocus ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryBorderColor
        border.width: root.sf(1.5)
        opacity: root.enabled ? 1 : 0.4

        QuorlenIcon {
            anchors.centerIn: parent
            visible: root.checkState === Qt.Checked
            glyph: QuorlenTheme.icon.checkmark
            color: QuorlenTheme.primaryButtonForeground
            iconFontSizeMultiplier: 0.9
            iconImageSize: 14
        }
        Rectangle {
            anchors.centerIn: parent
            visible: root.checkState === Qt.PartiallyChecked
            width: parent.width / 2
            height: root.sf(2)
            color: QuorlenTheme.primaryButtonForeground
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
