import QtQuick 2.15
import Talvik.Pellion 1.0

// A panel with an arrow that points at what it belongs to, and a drop
// shadow. The arrow sits on the top or the left edge: a corner flag
// (arrowTopLeft, arrowTopRight, arrowLeftTop, arrowLeftBottom) wins over the
// centre flags, and arrowTopCenter over arrowLeftCenter; clear both centre
// flags and set no corner flag for a panel without an arrow.
Item {
    id: root

    // The item shown inside the panel; it fills the panel's body less the padding.
    property Item contentItem: null
    // Space between the body's border and the content.
    property real padding: 12
    // Distance of a corner arrow from the corner.
    property real arrowInset: 10
    // Width of the arrow's base.
    property real arrowWidth: 20
    // Length of the arrow from base to tip.
    property real arrowHeight: 18
    // Draw a shadow under the panel.
    property bool useDropShadow: true
    // Arrow on the top edge, near the left corner.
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
    // Fill colour of the panel.
    property color background: "#fff"
    // Colour of the panel's border.
    property color borderColor: QuorlenTheme.floatingPanelBorderColor

    // The edge the arrow is on: "top", "left" or "" (none).
    readonly property string arrowEdge: shape.placement.edge
    // The arrow's tip, in the panel's coordinates.
    readonly property point arrowTip: Qt.point(shape.placement.tip.x, shape.placement.tip.y)
    // The area inside the border where the content goes.
    readonly property rect bodyRect: Qt.rect(arrowEdge === "left" ? sf(arrowHeight) : 0, arrowEdge === "top" ? sf(arrowHeight) : 0,
                                             width - (arrowEdge === "left" ? sf(arrowHeight) : 0),
                                             height - (arrowEdge === "top" ? sf(arrowHeight) : 0))

    // Children declared inside the panel go into its body.
    default property alias content: body.data

    function sf(value) { return value * Pellion.scaleFactor }

    // Shows the panel.
    function show() { visible = true }
    // Hides the panel.
    function hide() { visible = false }

    onContentItemChanged: {
        if (contentItem) {
            contentItem.parent = body;
            contentItem.anchors.fill = body;
        }
    }

    implicitWidth: (contentItem ? contentItem.implicitWidth : 0) + 2 * sf(padding) + (arrowEdge === "left" ? sf(arrowHeight) : 0)
    implicitHeight: (contentItem ? contentItem.implicitHeight : 0) + 2 * sf(padding) + (arrowEdge === "top" ? sf(arrowHeight) : 0)

    PanelShape {
        id: shape
        anchors.fill: parent
        flags: ({ arrowTopLeft: root.arrowTopLeft, arrowTopCenter: root.arrowTopCenter, arrowTopRight: root.arrowTopRight,
                  arrowLeftTop: root.arrowLeftTop, arrowLeftCenter: root.arrowLeftCenter, arrowLeftBottom: root.arrowLeftBottom })
        arrowInset: root.sf(root.arrowInset)
        arrowWidth: root.sf(root.arrowWidth)
        arrowHeight: root.sf(root.arrowHeight)
        fillColor: root.background
        borderColor: root.borderColor
        shadowRadius: root.useDropShadow ? root.sf(8) : 0
    }

    Item {
        id: body
        x: root.bodyRect.x + root.sf(root.padding)
        y: root.bodyRect.y + root.sf(root.padding)
        width: root.bodyRect.width - 2 * root.sf(root.padding)
        height: root.bodyRect.height - 2 * root.sf(root.padding)
    }
}
