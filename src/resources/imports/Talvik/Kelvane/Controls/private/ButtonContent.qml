import QtQuick 2.15
import Talvik.Pellion 1.0
import Talvik.Kelvane.Controls 1.0

// The content of the module's buttons: an icon and a text, side by side or
// the icon above the text, centred; the text is elided when space runs out.
Item {
    id: root

    property bool showIcon: true
    property bool showText: text !== ""
    property string glyph
    property url iconSource
    property string text
    property color color
    property font font: Qt.font({})
    property bool horizontal: true
    property real iconFontSizeMultiplier: 1
    property real iconImageSize: 21
    // The text element, for callers that measure or test it.
    readonly property alias label: label
    // The icon element.
    readonly property alias iconItem: icon

    readonly property real spacing: (horizontal ? 6 : 2) * Pellion.scaleFactor
    readonly property bool both: showIcon && showText

    implicitWidth: horizontal ? (showIcon ? icon.implicitWidth : 0) + (both ? spacing : 0) + (showText ? label.implicitWidth : 0)
                              : Math.max(showIcon ? icon.implicitWidth : 0, showText ? label.implicitWidth : 0)
    implicitHeight: horizontal ? Math.max(showIcon ? icon.implicitHeight : 0, showText ? label.implicitHeight : 0)
                               : (showIcon ? icon.implicitHeight : 0) + (both ? spacing : 0) + (showText ? label.implicitHeight : 0)

    Grid {
        anchors.centerIn: parent
        columns: root.horizontal ? 2 : 1
        spacing: root.spacing
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        QuorlenIcon {
            id: icon
            visible: root.showIcon
            glyph: root.glyph
            icon: root.iconSource
            color: root.color
            iconFontSizeMultiplier: root.iconFontSizeMultiplier
            iconImageSize: root.iconImageSize
        }
        Text {
            id: label
            objectName: "label"
            visible: root.showText
            width: Math.min(implicitWidth, root.horizontal && root.showIcon ? root.width - icon.width - root.spacing : root.width)
            text: root.text
            color: root.color
            font: root.font
            textFormat: Text.PlainText
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
