import QtQuick 2.15
import Talvik.Pellion 1.0
import Talvik.Kelvane.Controls 1.0

// The content of the module's buttons: an icon and a text, side by side or
// the icon above the text, centred; the text is elided when space runs out.
Item {
    id: root

    // Show the icon.
    property bool showIcon: true
    // Show the text.
    property bool showText: text !== ""
    // Icon map entry of the icon.
    property string glyph
    // Picture of the icon (when there is no glyph).
    property url iconSource
    // The text.
    property string text
    // Colour of the text and the icon.
    property color color
    // Font of the text.
    property font font: Qt.font({})
    // Icon beside the text (true) or above it.
    property bool horizontal: true
    // Glyph size as a multiple of the icon font's grid.
    property real iconFontSizeMultiplier: 1
    // Side of a picture icon.
    property real iconImageSize: 21
    // The text element, for callers that measure or test it.
    readonly property alias label: label
    // The icon element.
    readonly property alias iconItem: icon

    // Space between the icon and the text.
    readonly property real spacing: (horizontal ? 6 : 2) * Pellion.scaleFactor
    // Both the icon and the text are shown.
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
