import QtQuick 2.15
import QtGraphicalEffects 1.15
import Talvik.Pellion 1.0

// One icon, drawn as a glyph of the icon font or as a picture. Give it an
// entry of QuorlenTheme.icon as `glyph`: that entry is a character while the
// icon font is in use and a picture path ("images/x.svg") otherwise.
Item {
    id: root

    // Draw glyphs of the icon font; false draws pictures.
    property bool useIconFont: QuorlenTheme.useIconFont
    // Colour of the glyph, and the tint of a picture ("transparent": the picture's own colours).
    property color color: QuorlenTheme.primaryForeground
    // Glyph size as a multiple of the icon font's 16 pixel grid.
    property real iconFontSizeMultiplier: 1
    // Side of a picture icon.
    property real iconImageSize: 21
    // A picture to show, resolved where it is set; it wins over a picture path in `glyph`.
    property url icon
    // An icon map entry: the glyph's character, or a picture path inside this module.
    property string glyph
    // Width and height that override the natural size when above 0.
    property real forceIconWidth: 0
    property real forceIconHeight: 0

    function sf(value) { return value * Pellion.scaleFactor }

    // True when the icon is drawn as a glyph.
    readonly property bool showsGlyph: useIconFont && glyph !== "" && !isPicturePath(glyph)
    // The picture drawn when no glyph is: `icon`, else the picture path in `glyph`.
    readonly property url pictureSource: String(icon) !== "" ? icon
                                         : (glyph !== "" && isPicturePath(glyph) ? Qt.resolvedUrl(glyph) : "")

    function isPicturePath(entry) { return /\.(svg|png)$/i.test(entry) }

    // Tinting needs shader effects, which the software renderer lacks; there the picture keeps its colours.
    readonly property bool canTint: GraphicsInfo.api !== GraphicsInfo.Software

    implicitWidth: forceIconWidth > 0 ? forceIconWidth : showsGlyph ? glyphText.implicitWidth : sf(iconImageSize)
    implicitHeight: forceIconHeight > 0 ? forceIconHeight : showsGlyph ? glyphText.implicitHeight : sf(iconImageSize)

    Text {
        id: glyphText
        anchors.centerIn: parent
        visible: root.showsGlyph
        text: root.showsGlyph ? root.glyph : ""
        textFormat: Text.PlainText
        color: root.color
        font.family: QuorlenTheme.iconFont
        font.pixelSize: Math.max(1, Math.round(root.sf(16) * root.iconFontSizeMultiplier))
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    Image {
        id: picture
        anchors.centerIn: parent
        width: root.forceIconWidth > 0 ? root.forceIconWidth : root.sf(root.iconImageSize)
        height: root.forceIconHeight > 0 ? root.forceIconHeight : root.sf(root.iconImageSize)
        visible: !root.showsGlyph && !tint.visible
        source: root.showsGlyph ? "" : root.pictureSource
        sourceSize: Qt.size(width, height)
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }

    ColorOverlay {
        id: tint
        anchors.fill: picture
        source: picture
        color: root.color
        visible: root.canTint && !root.showsGlyph && picture.status === Image.Ready && root.color.a > 0
    }
}
