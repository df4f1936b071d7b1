import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import Talvik.Kelvane.Controls 1.0

// A menu entry for a QuorlenAction: its glyph and text in the theme's
// colours, greyed while the action is disabled.
MenuItem {
    id: item

    function sf(value) { return value * Pellion.scaleFactor }

    readonly property color textColor: enabled ? QuorlenTheme.primaryForeground : QuorlenTheme.disabledGray

    implicitHeight: sf(35)
    leftPadding: sf(12)
    rightPadding: sf(16)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    contentItem: Row {
        spacing: item.sf(10)

        QuorlenIcon {
            anchors.verticalCenter: parent.verticalCenter
            width: item.sf(20)
            glyph: item.action && item.action.glyph !== undefined ? item.action.glyph : ""
            color: item.textColor
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: item.text
            textFormat: Text.PlainText
            color: item.textColor
            font: item.font
        }
    }

    background: Rectangle {
        color: item.highlighted && item.enabled ? QuorlenTheme.appActionButtonHoverBackground : QuorlenTheme.floatingPanelBackground
    }
}
