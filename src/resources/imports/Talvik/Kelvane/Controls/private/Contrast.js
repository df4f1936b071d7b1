.pragma library

// Relative luminance of a colour (sRGB), 0 for black to 1 for white.
function luminance(c) {
    function channel(v) { return v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4); }
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Contrast ratio of two colours, 1 to 21.
function contrast(a, b) {
    var la = luminance(a), lb = luminance(b);
    return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// `preferred` when it reads on `background` (a contrast of 3 or more),
// otherwise black or white, whichever reads better.
function readableOn(background, preferred) {
    if (contrast(background, preferred) >= 3)
        return preferred;
    return contrast(background, Qt.rgba(1, 1, 1, 1)) >= contrast(background, Qt.rgba(0, 0, 0, 1))
            ? Qt.rgba(1, 1, 1, 1) : Qt.rgba(0, 0, 0, 1);
}
