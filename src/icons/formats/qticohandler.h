#ifndef QTICOHANDLER_H
#define QTICOHANDLER_H

#include "kelvane_export.h"

#include <QImage>
#include <QImageIOHandler>
#include <QList>
#include <QVector>

class QIODevice;

/// One picture of an icon file, as a bitmap or as a PNG file.
struct KELVANE_EXPORT ICOPicture
{
    QImage image;   ///< stored as a 32-bit bitmap with its mask, unless png is set
    QByteArray png; ///< a PNG file stored as it is, up to 256 x 256; its header gives the entry's size
};

/// The Windows icon (ICO) container: one file holding several pictures.
///
/// Pictures are stored as uncompressed 32-bit BGRA bitmaps with a 1-bit AND
/// mask, or as PNG files, in list order. The same pictures always give the
/// same bytes.
class KELVANE_EXPORT ICOReader
{
public:
    ICOReader() = delete;

    /// The largest side an icon entry can state (a stored 0 stands for it).
    static constexpr int LargestEntrySize = 256;

    /// Pictures wider or taller than this are reduced to fit; an ICO entry
    /// cannot hold a larger size except 256, which it spells 0.
    static constexpr int MaximumSize = 128;

    /// Writes \a images as one icon file at the current position of \a device.
    /// Pictures larger than MaximumSize are scaled down to fit, keeping their
    /// aspect ratio; smaller ones keep their size. Returns true only when every
    /// byte was written. An empty list, a null picture, more than 65535
    /// pictures or a device that is not writable give false and write nothing;
    /// a write that fails half-way leaves what was written on the device.
    static bool write(QIODevice* device, const QList<QImage>& images);

    /// Writes \a pictures as one icon file, bitmaps as above and PNG members
    /// as they are. A PNG member that is not a PNG file or is larger than
    /// LargestEntrySize gives false and writes nothing, as for write().
    static bool write(QIODevice* device, const QVector<ICOPicture>& pictures);

    /// Whether \a device, at its current position, starts with an icon file
    /// header (reserved 0, type 1, at least one picture). Does not move the device.
    static bool canRead(QIODevice* device);
};

/// Image handler for the ICO format, for writing icon files.
///
/// This handler only writes: it checks whether a device holds an icon file
/// (canRead) but does not decode one; read() always fails. Qt's own "ico"
/// image plugin reads icon files.
class KELVANE_EXPORT QtIcoHandler : public QImageIOHandler
{
public:
    /// Creates the handler on \a device, which must be open; it is not owned.
    explicit QtIcoHandler(QIODevice* device);
    ~QtIcoHandler() override;

    /// True when the device starts with an icon file header.
    bool canRead() const override;
    /// Decoding is not supported: always false, \a image is left unchanged.
    bool read(QImage* image) override;

    /// Writes an icon file holding the single picture \a image.
    bool write(const QImage& image) override;
    /// Writes an icon file holding all of \a images, in list order
    /// (see ICOReader::write).
    bool write(const QList<QImage>& images);

    /// Whether \a device starts with an icon file header.
    static bool canRead(QIODevice* device);
};

#endif // QTICOHANDLER_H
