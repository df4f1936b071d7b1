#ifndef PICTURERULES_P_H
#define PICTURERULES_P_H

#include "kelvane_export.h"
#include "pictures/assetlog_p.h"
#include "pictures/pngencoder.h"

#include <QColor>
#include <QPixmap>
#include <QVariant>

class QDir;
class QPainter;

/// The picture rules every generator shares, so that they behave alike:
/// how a source is loaded, how a colour option is read and how a picture is
/// centred on a filled canvas. The rules report through their results; the
/// calling operation records the problem.
class KELVANE_INTERNAL_EXPORT PictureRules
{
public:
    PictureRules() = delete;

    /// Loads \a sourcePath after expanding its path variables, through
    /// PictureSource::decode() (\a neededSide: the largest side the caller
    /// will draw it at). False when the picture cannot be read. A picture
    /// refused for its size (and, with \a warnUnreadable, any file that is
    /// there but cannot be read) gets a warning in \a report naming the
    /// file and why, as a problem of \a operation. The last few pictures are
    /// kept, and read anew once their file changes, so a request that needs
    /// the same picture again (or a set of requests) decodes it once.
    static bool loadSource(const QString& sourcePath, QPixmap& picture, AssetReport& report,
                           AssetOperation operation, int neededSide = 0, bool warnUnreadable = false);

    /// The picture that the option \a key names, through loadSource(). A
    /// missing key, an empty path or an unreadable file give a null picture.
    static QPixmap loadOption(const QVariantMap& options, const char* key, AssetReport& report,
                              AssetOperation operation, int neededSide = 0);

    /// The colour named by an option value ("black", "#rrggbb", "#aarrggbb",
    /// SVG names). A name that does not parse gives an invalid colour, which
    /// is painted as Qt paints it; no default replaces it.
    static QColor parseColor(const QVariant& value);

    /// The PNG compression options["compression"] names ("fast", "default"
    /// or "small", any letter case); Default when the option is not given.
    /// Another value gives Default too, with a warning in \a report as a
    /// problem of \a operation.
    static PngCompression compression(const QVariantMap& options, AssetReport& report, AssetOperation operation);

    /// A \a canvasSize canvas filled with \a fill, with \a picture drawn at its
    /// centre (an odd surplus leaves the extra pixel right and below; a larger
    /// picture is cut evenly). The canvas starts fully transparent, so a
    /// translucent fill stays translucent.
    static QPixmap drawCentred(const QSize& canvasSize, const QColor& fill, const QPixmap& picture);

    /// \a picture scaled for a \a canvasSize canvas by \a mode, as
    /// QPixmap::scaled() does. To cover the canvas (KeepAspectRatioByExpanding)
    /// a picture whose covering size would be far larger than the canvas is
    /// first cut, in its own pixels, to the part that stays visible once
    /// centred, and only that is scaled: a long thin picture costs no more
    /// than the canvas.
    static QPixmap scaledFor(const QPixmap& picture, const QSize& canvasSize, Qt::AspectRatioMode mode,
                             Qt::TransformationMode transformation);

    /// A \a canvasSize canvas filled with \a fill, cleared first as above.
    static QPixmap filledCanvas(const QSize& canvasSize, const QColor& fill);
    /// Draws \a picture at the centre of a \a canvasSize canvas open in \a painter.
    static void drawCentred(QPainter& painter, const QSize& canvasSize, const QPixmap& picture);

    /// \a picture painted over \a background on a picture without an alpha
    /// channel, for the files a store takes only without one (even a fully
    /// opaque alpha channel is refused). The background's own transparency
    /// is dropped: a translucent colour paints as its opaque self.
    static QPixmap withoutAlpha(const QPixmap& picture, const QColor& background);

    /// The Android resource folder of \a density inside \a dir ("mipmap-hdpi"),
    /// shared by launcher icons and splash pictures; "mipmap" without a density.
    static QString densityFolder(const QDir& dir, const QString& density);
};

#endif
