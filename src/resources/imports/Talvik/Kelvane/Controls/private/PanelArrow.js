.pragma library

// Where the arrow of a floating panel sits. The flags come from the panel's
// properties; a corner flag wins over a centre flag, and the top edge's
// centre over the left edge's, so the defaults (both centre flags set) give
// the top centre, and clearing arrowTopCenter gives the left centre.
//
// Returns { edge: "top" | "left" | "", tip: { x, y } } for a panel of the
// given outer size, where tip is the point of the arrow.
function placement(flags, width, height, inset, arrowWidth) {
    var half = arrowWidth / 2;
    if (flags.arrowTopLeft)
        return { edge: "top", tip: { x: inset + half, y: 0 } };
    if (flags.arrowTopRight)
        return { edge: "top", tip: { x: width - inset - half, y: 0 } };
    if (flags.arrowLeftTop)
        return { edge: "left", tip: { x: 0, y: inset + half } };
    if (flags.arrowLeftBottom)
        return { edge: "left", tip: { x: 0, y: height - inset - half } };
    if (flags.arrowTopCenter)
        return { edge: "top", tip: { x: width / 2, y: 0 } };
    if (flags.arrowLeftCenter)
        return { edge: "left", tip: { x: 0, y: height / 2 } };
    return { edge: "", tip: { x: 0, y: 0 } };
}

// Draws the panel's outline (body and arrow as one path) into a 2D context,
// filled and stroked, inside a box of width × height.
function draw(ctx, width, height, edge, tip, arrowWidth, arrowHeight, fill, stroke, lineWidth) {
    var half = arrowWidth / 2;
    var inset = lineWidth / 2;
    var left = inset + (edge === "left" ? arrowHeight : 0);
    var top = inset + (edge === "top" ? arrowHeight : 0);
    var right = width - inset;
    var bottom = height - inset;
    ctx.beginPath();
    ctx.moveTo(left, top);
    if (edge === "top") {
        ctx.lineTo(tip.x - half, top);
        ctx.lineTo(tip.x, inset);
        ctx.lineTo(tip.x + half, top);
    }
    ctx.lineTo(right, top);
    ctx.lineTo(right, bottom);
    ctx.lineTo(left, bottom);
    if (edge === "left") {
        ctx.lineTo(left, tip.y + half);
        ctx.lineTo(inset, tip.y);
        ctx.lineTo(left, tip.y - half);
    }
    ctx.closePath();
    ctx.fillStyle = fill;
    ctx.fill();
    if (lineWidth > 0) {
        ctx.lineWidth = lineWidth;
        ctx.strokeStyle = stroke;
        ctx.lineJoin = "miter";
        ctx.stroke();
    }
}
