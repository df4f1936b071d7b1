#ifndef QICNSHANDLER_H
#define QICNSHANDLER_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QImageIOHandler>
#include <QSize>
#include <QVector>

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

    /// The size write() stores a picture of \a pictureSize at; empty when
    /// it stores nothing.
    static QSize storedSize(const QSize& pictureSize);

    /// A PNG icon type of the format: the picture it holds and its code.
    struct IconType
    {
        const char* ostype; ///< the four characters that name the type in the file
        int points;         ///< the icon's size in points
        int scale;          ///< pixels per point: 1, or 2 for the high-resolution types
        int pixels() const { return points * scale; }
    };
    /// Every PNG icon type, smallest first: 16 to 512 points at 1x and 2x,
    /// and 64 pixels.
    static const QVector<IconType>& pngIconTypes();

    /// One icon of a file: its type's code and a PNG file of its pixel size.
    struct Icon
    {
        QByteArray ostype;
        QByteArray png;
    };
    /// Writes an ICNS file of \a icons, in their order, behind a table of
    /// contents, at the device's current position. False, writing nothing,
    /// for a missing or non-writable device, no icons, or an icon whose code
    /// is not four characters or whose data is empty; otherwise true when
    /// every byte was written.
    static bool writeIcons(QIODevice* device, const QVector<Icon>& icons);
};

#endif // QICNSHANDLER_H
