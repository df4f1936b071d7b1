import QtQuick 2.15
import "QRCode.js" as QR

// A QR code of `value`, drawn on the min(width, height) square at the
// top-left corner, repainted whenever its size, colours, level or value change.
Canvas {
    id: root

    // Colour of the square behind the code (and of the light modules).
    property color background: "white"
    // Colour of the dark modules.
    property color foreground: "black"
    // Error-correction level: "L", "M", "Q" or "H" (any case).
    property string level: "L"
    // The text to encode; empty draws the background alone.
    property string value: ""

    // Whether the last paint drew a symbol (false: the background alone).
    readonly property bool symbolDrawn: d.drawn

    implicitWidth: 128
    implicitHeight: 128
    renderStrategy: Canvas.Immediate

    QtObject {
        id: d
        property bool drawn: false
    }

    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    onBackgroundChanged: requestPaint()
    onForegroundChanged: requestPaint()
    onLevelChanged: requestPaint()
    onValueChanged: requestPaint()

    onPaint: {
        d.drawn = QR.get_qr().canvas({
            background: root.background,
            canvas: root,
            foreground: root.foreground,
            level: root.level,
            side: Math.min(root.width, root.height),
            value: root.value
        });
    }
}
