import QtQuick 2.15
import Talvik.Pellion 1.0

// One glyph of a glyph set, drawn as text scaled to the item's height.
Item {
    id: item

    // Glyph name in the glyph set's name map.
    property string name
    // Where the name is looked up.
    property GlyphSet glyphSet: Ostrel.uiIcons
    // The glyph's character, or the set's undefined character.
    readonly property string glyphChar: glyphSet ? glyphSet.glyphChar(name) : "?"
    // Pixel size as a fraction of the item's height.
    property real fontScale: 1
    // Glyph colour.
    property alias color: glyph.color
    // Text style (outline, raised, sunken) and its colour.
    property alias style: glyph.style
    property alias styleColor: glyph.styleColor
    // Draws the glyph flipped horizontally.
    property bool mirror: false
    // The text element that draws the glyph.
    readonly property alias glyph: glyph

    implicitWidth: 35 * Pellion.scaleFactor
    implicitHeight: implicitWidth

    transform: Scale {
        origin.x: item.width / 2
        xScale: item.mirror ? -1 : 1
    }

    Text {
        id: glyph
        anchors.centerIn: parent
        text: item.glyphChar
        textFormat: Text.PlainText
        font.family: item.glyphSet ? item.glyphSet.font.family : ""
        font.pixelSize: Math.max(1, item.height * item.fontScale)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
