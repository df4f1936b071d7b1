import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A button with an icon (glyph or picture) and a text, usually driven by an
// action: its text, glyph, picture and tooltip come from the action when one is set.
AbstractButton {
    id: root

    // A picture for the icon (used when there is no glyph, or pictures are drawn).
    property url iconSource: action && action.iconSource !== undefined ? action.iconSource : ""
    // The button's text.
    property string buttonText: text
    // Text of the tooltip shown while hovered; empty shows none.
    property string tooltip: action && action.tooltip !== undefined ? action.tooltip : ""
    // An icon map entry (QuorlenTheme.icon.<name>) for the icon.
    property string glyph: action && action.glyph !== undefined ? action.glyph : ""
    // Colour behind the button.
    property color backgroundColor: "#eee"
    // Colour behind the button while hovered.
    property color hoverBackgroundColor: QuorlenTheme.appActionButtonHoverBackground
    // Whether hovering changes the background.
    property bool useHoverState: true
    // Whether pressing darkens the background.
    property bool usePressedState: true
    // Colour of the text and the icon.
    property color textColor: QuorlenTheme.primaryForeground
    // Corner radius of the background.
    property real buttonRadius: 0
    // Glyph size as a multiple of the icon font's grid.
    property real iconFontSizeMultiplier: 1
    // Side of a picture icon.
    property real iconImageSize: 21
    // Icon beside the text instead of above it.
    property bool useHorizontalLayout: false
    // No padding to the left and right of the content.
    property bool noHorizontalPadding: false

    // The button was toggled (checkable buttons only); `checked` is the new state.
    signal toggled(bool checked)
    // The button was clicked (after its action, if any, was triggered).
    signal triggered()

    function sf(value) { return value * Pellion.scaleFactor }

    // Whether there is an icon to show.
    readonly property bool hasIcon: glyph !== "" || String(iconSource) !== ""

    hoverEnabled: true
    padding: sf(6)
    leftPadding: noHorizontalPadding ? 0 : sf(10)
    rightPadding: noHorizontalPadding ? 0 : sf(10)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.smallFontSizePoint
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, implicitContentHeight + topPadding + bottomPadding)

    Accessible.name: buttonText !== "" ? buttonText : tooltip
    Accessible.description: tooltip

    ToolTip.visible: hovered && tooltip !== ""
    ToolTip.text: tooltip
    ToolTip.delay: 600

    onClicked: {
        if (checkable)
            toggled(checked);
        triggered();
    }

    background: Rectangle {
        objectName: "background"
        implicitWidth: root.sf(32)
        implicitHeight: root.sf(32)
        radius: root.buttonRadius
        color: root.down && root.usePressedState ? Qt.darker(root.hoverBackgroundColor, 1.2)
             : root.hovered && root.useHoverState ? root.hoverBackgroundColor
             : root.backgroundColor
    }

    contentItem: ButtonContent {
        showIcon: root.hasIcon
        glyph: root.glyph
        iconSource: root.iconSource
        text: root.buttonText
        color: root.textColor
        font: root.font
        horizontal: root.useHorizontalLayout
        iconFontSizeMultiplier: root.iconFontSizeMultiplier
        iconImageSize: root.iconImageSize
    }
}
