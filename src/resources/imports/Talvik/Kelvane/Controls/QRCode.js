.pragma library
.import "private/qrcode-generator.js" as Generator

// Paints QR codes into a Canvas. The text is encoded as UTF-8 bytes, the
// symbol version is the smallest that holds it, and every module is a square
// of whole pixels: the module size is the side divided by the modules per
// row, rounded down, and the symbol is drawn from the top-left corner over a
// background that fills the whole min(width, height) square.

Generator.qrcode.stringToBytes = Generator.qrcode.stringToBytesFuncs["UTF-8"];

var levels = ["L", "M", "Q", "H"];

// The error-correction level in upper case; an unknown level is reported and "L" is used.
function normalizedLevel(level) {
    var name = String(level === undefined || level === null || level === "" ? "L" : level).toUpperCase();
    if (levels.indexOf(name) < 0) {
        console.warn("QRCode: unknown error-correction level \"" + level + "\"; using L");
        return "L";
    }
    return name;
}

// The module matrix of a text: { count, isDark(row, col) }, or null (with a
// log line) when the text does not fit into the largest symbol.
function encode(value, level) {
    try {
        var code = Generator.qrcode(0, normalizedLevel(level));
        code.addData(String(value), "Byte");
        code.make();
        return { count: code.getModuleCount(), isDark: code.isDark };
    } catch (error) {
        console.warn("QRCode: the text does not fit into a QR code (" + String(value).length
                     + " characters): " + error);
        return null;
    }
}

// Paints one symbol. options: { background, canvas, foreground, level, side, value }.
// Returns true when a symbol was drawn, false when only the background was
// (empty value, a text too long, or a side too small for one pixel per module).
function paint(options) {
    var canvas = options.canvas;
    var ctx = canvas.getContext("2d");
    var side = Math.max(0, Math.floor(options.side));
    ctx.reset();
    ctx.fillStyle = options.background;
    ctx.fillRect(0, 0, side, side);

    var value = options.value === undefined || options.value === null ? "" : String(options.value);
    if (value === "" || side === 0)
        return false;
    var code = encode(value, options.level);
    if (!code)
        return false;
    var moduleSize = Math.floor(side / code.count);
    if (moduleSize < 1) {
        console.warn("QRCode: " + side + " pixels are too few for " + code.count
                     + " modules per row; only the background is drawn");
        return false;
    }
    ctx.fillStyle = options.foreground;
    for (var row = 0; row < code.count; ++row) {
        for (var col = 0; col < code.count; ++col) {
            if (code.isDark(row, col))
                ctx.fillRect(col * moduleSize, row * moduleSize, moduleSize, moduleSize);
        }
    }
    return true;
}

// The painter: get_qr().canvas(options) paints a symbol as paint() does.
function get_qr() {
    return { canvas: paint };
}
