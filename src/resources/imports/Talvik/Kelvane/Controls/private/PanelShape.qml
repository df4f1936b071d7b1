import QtQuick 2.15
import "PanelArrow.js" as PanelArrow

// The outline of a floating panel: a box with an arrow on its top or left
// edge, filled, bordered and optionally shadowed, redrawn whenever its
// geometry or colours change. It fills its parent; the shadow reaches past it.
Item {
    id: shape

    // Which arrow flags are set (an object with the six arrow* members).
    property var flags: ({})
    // Distance of a corner arrow from the corner, in pixels.
    property real arrowInset: 10
    // Width of the arrow's base, in pixels.
    property real arrowWidth: 20
    // Length of the arrow, in pixels.
    property real arrowHeight: 18
    // Fill colour.
    property color fillColor: "#fff"
    // Border colour.
    property color borderColor: "#ccc"
    // Border width in pixels; 0 draws none.
    property real borderWidth: 1
    // Blur radius of the shadow; 0 draws none.
    property real shadowRadius: 0
    // The arrow's edge ("top", "left" or "") and tip, in the shape's coordinates.
    readonly property var placement: PanelArrow.placement(flags, width, height, arrowInset, arrowWidth)

    function requestPaint() { canvas.requestPaint() }

    Canvas {
        id: canvas
        // Room around the outline for the shadow.
        readonly property real margin: Math.ceil(shape.shadowRadius * 2)
        x: -margin
        y: -margin
        width: shape.width + 2 * margin
        height: shape.height + 2 * margin

        readonly property var state: [shape.placement, shape.fillColor, shape.borderColor, shape.borderWidth,
                                      shape.arrowWidth, shape.arrowHeight, shape.shadowRadius]
        onStateChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            if (shape.width <= 0 || shape.height <= 0)
                return;
            ctx.translate(margin, margin);
            if (shape.shadowRadius > 0) {
                ctx.save();
                ctx.shadowColor = Qt.rgba(0, 0, 0, 0.3);
                ctx.shadowBlur = shape.shadowRadius;
                ctx.shadowOffsetY = shape.shadowRadius / 4;
                PanelArrow.draw(ctx, shape.width, shape.height, shape.placement.edge, shape.placement.tip,
                                shape.arrowWidth, shape.arrowHeight, shape.fillColor, shape.borderColor, 0);
                ctx.restore();
            }
            PanelArrow.draw(ctx, shape.width, shape.height, shape.placement.edge, shape.placement.tip,
                            shape.arrowWidth, shape.arrowHeight, shape.fillColor, shape.borderColor, shape.borderWidth);
        }
    }
}
