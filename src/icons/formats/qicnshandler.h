#ifndef QICNSHANDLER_H
#define QICNSHANDLER_H

#include "kelvane_export.h"
#include "pictures/pngencoder.h"

#include <QImageIOHandler>
#include <QSize>

class QImage;

/// Image handler for the macOS icon format (ICNS), for writing icon files.
///
/// write() stores one picture as a single PNG-compressed icon of a
/// power-of-two size from 16 to 512 pixels, behind a table of contents.
/// This handler only writes: it recognises an ICNS file (canRead) but does
/// not decode one; read() always fails.
class KELVANE_EXPORT QICNSHandler : public QImageIOHandler
{
public:
    /// Creates a handler without a device; attach one with setDevice().
    QICNSHandler();
    ~QICNSHandler() override;

    /// True when the device starts with the ICNS file type "icns".
    bool canRead() const override;
    /// Decoding is not supported: always false, \a image is left unchanged.
    bool read(QImage* image) override;

    /// Writes \a image as an ICNS file at the device's current position.
    ///
    /// The icon size is the largest power of two not above the picture's
    /// smaller side, at least 16 and at most 512. A square picture of that
    /// size, or a square one smaller than 16, is stored as it is; any other
    /// is scaled to the icon size, ignoring its aspect ratio. Returns false,
    /// writing nothing, for a missing or non-writable device or an empty
    /// picture; otherwise true when every byte was written.
    bool write(const QImage& image) override;

    /// How write() compresses the PNG picture it stores.
    void setCompression(PngCompression compression) { m_compression = compression; }

    /// The size write() stores a picture of \a pictureSize at; empty when
    /// it stores nothing.
    static QSize storedSize(const QSize& pictureSize);

    /// Writes an ICNS file holding \a png, a PNG file of a square picture of
    /// \a side pixels (a side storedSize() gives), at the device's current
    /// position. Returns false, writing nothing, for a missing or
    /// non-writable device, an empty \a png or a side no icon type has;
    /// otherwise true when every byte was written.
    static bool writePng(QIODevice* device, const QByteArray& png, int side);

private:
    PngCompression m_compression = PngCompression::Default;
};

#endif // QICNSHANDLER_H
