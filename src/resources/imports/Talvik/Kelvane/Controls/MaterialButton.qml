import QtQuick 2.15
import QtGraphicalEffects 1.15

// A button in one of the theme's button styles (QuorlenTheme.filledButton,
// dangerButton, outlineButton, textButton, hyperlinkButton), drawn focused
// while hovered, pressed or focused from the keyboard, and greyed when disabled.
AppActionButton {
    id: root

    // Draw a shadow under the button.
    property bool useElevation: false
    // Size of the shadow.
    property real elevation: 8
    // Text size in points.
    property real buttonTextPointSize: QuorlenTheme.baseFontSizePoint
    // The style map the button is drawn with.
    property var buttonType: QuorlenTheme.filledButton
    // Show the icon (glyph or iconSource) before the text.
    property bool useButtonImage: false
    // Show the icon alone, without the text.
    property bool useIconOnly: false
    // Less padding to the left and right.
    property bool compressedHorizontalStyle: false
    // A colour for the background and border in place of the style's; empty keeps the style.
    property string overrideButtonColor: ""

    // The style state drawn now: "Disabled", "Focused" or "" (normal).
    readonly property string styleState: !enabled ? "Disabled" : (hovered || down || visualFocus || checked) ? "Focused" : ""

    // The style map drawn: buttonType, a style given by its name ("outlineButton"), or the filled style.
    readonly property var currentStyle: {
        var style = typeof buttonType === "string" ? QuorlenTheme[buttonType] : buttonType;
        if (style && style.backgroundColor !== undefined && style.textColor !== undefined)
            return style;
        console.warn("MaterialButton: unknown button type " + JSON.stringify(buttonType) + "; drawn as the filled style");
        return QuorlenTheme.filledButton;
    }

    function styleValue(key) {
        var style = currentStyle;
        var value = style[key + styleState];
        return value !== undefined ? value : style[key];
    }

    useHorizontalLayout: true
    leftPadding: compressedHorizontalStyle ? sf(8) : sf(16)
    rightPadding: compressedHorizontalStyle ? sf(8) : sf(16)
    topPadding: sf(6)
    bottomPadding: sf(6)
    font.family: QuorlenTheme.avenirDemi
    font.pointSize: buttonTextPointSize
    font.underline: currentStyle === QuorlenTheme.hyperlinkButton
    textColor: styleValue("textColor")

    background: Rectangle {
        objectName: "background"
        implicitWidth: root.useIconOnly ? root.sf(32) : root.sf(96)
        implicitHeight: root.sf(32)
        radius: root.styleValue("borderRadius")
        color: root.overrideButtonColor !== "" && root.enabled ? root.overrideButtonColor : root.styleValue("backgroundColor")
        border.color: root.overrideButtonColor !== "" && root.enabled ? root.overrideButtonColor : root.styleValue("borderColor")
        border.width: root.styleValue("borderWidth")
        layer.enabled: root.useElevation && root.enabled && color.a > 0 && GraphicsInfo.api !== GraphicsInfo.Software
        layer.effect: DropShadow {
            radius: root.elevation
            samples: 2 * Math.ceil(root.elevation) + 1
            verticalOffset: root.elevation / 4
            color: "#60000000"
            transparentBorder: true
        }
    }

    contentItem: ButtonContent {
        showIcon: (root.useButtonImage || root.useIconOnly) && root.hasIcon
        showText: !root.useIconOnly && root.buttonText !== ""
        glyph: root.glyph
        iconSource: root.iconSource
        text: root.buttonText
        color: root.textColor
        font: root.font
        horizontal: true
        iconFontSizeMultiplier: root.iconFontSizeMultiplier
        iconImageSize: root.iconImageSize
    }
}
