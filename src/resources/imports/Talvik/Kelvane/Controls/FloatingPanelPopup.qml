import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// The floating panel as a popup: the same outline with its arrow and shadow,
// in the theme's floating panel colours, closing when clicked outside.
Popup {
    id: root

    // Fill colour of the panel.
    property color backgroundColor: QuorlenTheme.floatingPanelBackground
    // Colour of the panel's border.
    property color borderColor: QuorlenTheme.floatingPanelBorderColor
    // Distance of a corner arrow from the corner.
    property real arrowInset: 10
    // Width of the arrow's base.
    property real arrowWidth: 20
    // Length of the arrow from base to tip.
    property real arrowHeight: 18
    // Draw a shadow under the panel.
    property bool useDropShadow: true
    // Arrow on the top edge, near the left corner (placement rules as for FloatingPanel).
    property bool arrowTopLeft: false
    // Arrow in the middle of the top edge.
    property bool arrowTopCenter: true
    // Arrow on the top edge, near the right corner.
    property bool arrowTopRight: false
    // Arrow on the left edge, near the top corner.
    property bool arrowLeftTop: false
    // Arrow in the middle of the left edge.
    property bool arrowLeftCenter: true
    // Arrow on the left edge, near the bottom corner.
    property bool arrowLeftBottom: false

    // The edge the arrow is on: "top", "left" or "" (none).
    readonly property string arrowEdge: shape.placement.edge
    // The arrow's tip, in the popup's coordinates.
    readonly property point arrowTip: Qt.point(shape.placement.tip.x, shape.placement.tip.y)

    function sf(value) { return value * Pellion.scaleFactor }

    // Draws the outline again (after a change the popup cannot see, such as a new palette).
    function drawArrow() { shape.requestPaint() }

    padding: sf(12)
    topPadding: sf(12) + (arrowEdge === "top" ? sf(arrowHeight) : 0)
    leftPadding: sf(12) + (arrowEdge === "left" ? sf(arrowHeight) : 0)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint
    palette.windowText: QuorlenTheme.primaryForeground
    palette.text: QuorlenTheme.primaryForeground

    background: PanelShape {
        id: shape
        flags: ({ arrowTopLeft: root.arrowTopLeft, arrowTopCenter: root.arrowTopCenter, arrowTopRight: root.arrowTopRight,
                  arrowLeftTop: root.arrowLeftTop, arrowLeftCenter: root.arrowLeftCenter, arrowLeftBottom: root.arrowLeftBottom })
        arrowInset: root.sf(root.arrowInset)
        arrowWidth: root.sf(root.arrowWidth)
        arrowHeight: root.sf(root.arrowHeight)
        fillColor: root.backgroundColor
        borderColor: root.borderColor
        shadowRadius: root.useDropShadow ? root.sf(8) : 0
    }
}
