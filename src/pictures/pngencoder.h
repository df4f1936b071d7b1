#ifndef PNGENCODER_H
#define PNGENCODER_H

#include "kelvane_export.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QImage;

/// How hard the PNG encoder works for small files.
enum class PngCompression {
    Fast,    ///< quickest; files a good deal larger than Default
    Default, ///< about the sizes of Qt's own PNG writer, in about half its time
    Small,   ///< the smallest files, at several times Default's time
};

/// The one PNG encoder of the library: every PNG file it writes is made here.
///
/// The pixels written are exactly those Qt's PNG writer writes for the same
/// picture, in the same colour type: 8-bit RGB for a picture without an
/// alpha channel, RGBA with one (premultiplied pixels made straight the way
/// Qt does it), grey for grey pictures, 16 bits per channel for pictures of
/// 16-bit channels. Indexed and one-bit pictures are written as grey, RGB or
/// RGBA of the same pixels. The file holds the picture's colour profile
/// (iCCP) when it has a colour space, and its resolution (pHYs) when it has
/// one; other metadata is left out.
class KELVANE_EXPORT PngEncoder
{
public:
    PngEncoder() = delete;

    /// \a picture as a PNG file; empty for a null picture, or when the
    /// memory it needs cannot be had.
    static QByteArray encode(const QImage& picture, PngCompression compression = PngCompression::Default);

    /// The compression named \a name ("fast", "default" or "small", any
    /// letter case); false for another name, leaving \a compression as it was.
    static bool parseCompression(const QString& name, PngCompression* compression);
    /// The name of \a compression, as parseCompression() takes it.
    static QString compressionName(PngCompression compression);
    /// Every name parseCompression() takes, from fastest to smallest.
    static QStringList compressionNames();
};

#endif
