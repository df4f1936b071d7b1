import QtQuick 2.15

// Reads back the pixels of an item as the scene graph drew it: capture(item)
// grabs the item, draws the grab into this canvas and keeps the pixel data;
// wait for `ready`, then ask pixel(x, y).
Canvas {
    id: probe

    // The pixel data of the last capture (null while capturing).
    property var imageData: null
    // A capture is complete.
    readonly property bool ready: imageData !== null
    property string source

    // Starts grabbing the item.
    function capture(item) {
        imageData = null;
        width = Math.max(1, Math.ceil(item.width));
        height = Math.max(1, Math.ceil(item.height));
        item.grabToImage(function (result) {
            source = result.url;
            loadImage(source);
            // Grabs load at once, without imageLoaded().
            if (isImageLoaded(source))
                requestPaint();
        });
    }

    // The pixel at (x, y) as "#aarrggbb".
    function pixel(x, y) {
        var i = 4 * (Math.floor(y) * imageData.width + Math.floor(x));
        var d = imageData.data;
        function hex(v) { return ("0" + v.toString(16)).slice(-2); }
        return "#" + hex(d[i + 3]) + hex(d[i]) + hex(d[i + 1]) + hex(d[i + 2]);
    }

    opacity: 0
    onImageLoaded: requestPaint()
    onPaint: {
        if (source === "" || !isImageLoaded(source))
            return;
        var ctx = getContext("2d");
        ctx.clearRect(0, 0, width, height);
        ctx.drawImage(source, 0, 0);
        imageData = ctx.getImageData(0, 0, width, height);
        unloadImage(source);
        source = "";
    }
}
