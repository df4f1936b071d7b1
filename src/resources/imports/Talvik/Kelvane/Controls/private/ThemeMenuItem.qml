import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import Talvik.Kelvane.Controls 1.0

// One item of a themed menu: an optional glyph, the text, highlighted under
// the mouse, dimmed when disabled; as high as its menu's menuItemHeight.
MenuItem {
    id: root

    // An icon map entry shown before the text.
    property string glyph: action && action.glyph !== undefined ? action.glyph : ""

    // The display scale factor.
    readonly property real scale_: Pellion.scaleFactor
    // Colour of the text and the glyph.
    readonly property color foreground: enabled ? QuorlenTheme.primaryForeground : QuorlenTheme.secondaryBorderColor

    implicitHeight: (menu && menu.menuItemHeight !== undefined ? menu.menuItemHeight : 35) * scale_
    leftPadding: 12 * scale_
    rightPadding: 12 * scale_
    font: menu ? menu.font : Qt.font({ family: QuorlenTheme.avenir, pointSize: QuorlenTheme.baseFontSizePoint })

    contentItem: Row {
        spacing: 8 * root.scale_
        QuorlenIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.glyph !== ""
            glyph: root.glyph
            color: root.foreground
            iconImageSize: 16
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            font: root.font
            color: root.foreground
        }
    }

    background: Rectangle {
        color: root.highlighted ? QuorlenTheme.appActionButtonHoverBackground : "transparent"
    }
}
