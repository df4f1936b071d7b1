#ifndef PICTURERULES_H
#define PICTURERULES_H

#include "kelvane_export.h"

#include <QColor>
#include <QPixmap>
#include <QVariant>

class QDir;
class QPainter;

/// The picture rules every generator shares, so that they behave alike:
/// how a source is loaded, how a colour option is read, how a picture is
/// centred on a filled canvas and how an asset is written. The rules report
/// through their results; the calling operation writes the log line.
class KELVANE_EXPORT PictureRules
{
public:
    PictureRules() = delete;

    /// Loads \a sourcePath after expanding its path variables. False when
    /// the picture cannot be read.
    static bool loadSource(const QString& sourcePath, QPixmap& picture);

    /// The colour named by an option value ("black", "#rrggbb", "#aarrggbb",
    /// SVG names). A name that does not parse gives an invalid colour, which
    /// is painted as Qt paints it; no default replaces it.
    static QColor parseColor(const QVariant& value);

    /// A \a canvasSize canvas filled with \a fill, with \a picture drawn at its
    /// centre (an odd surplus leaves the extra pixel right and below; a larger
    /// picture is cut evenly). The canvas starts fully transparent, so a
    /// translucent fill stays translucent.
    static QPixmap drawCentred(const QSize& canvasSize, const QColor& fill, const QPixmap& picture);

    /// A \a canvasSize canvas filled with \a fill, cleared first as above.
    static QPixmap filledCanvas(const QSize& canvasSize, const QColor& fill);
    /// Draws \a picture at the centre of a \a canvasSize canvas open in \a painter.
    static void drawCentred(QPainter& painter, const QSize& canvasSize, const QPixmap& picture);

    /// The Android resource folder of \a density inside \a dir ("mipmap-hdpi"),
    /// shared by launcher icons and splash pictures; "mipmap" without a density.
    static QString densityFolder(const QDir& dir, const QString& density);

    /// Creates \a path and its missing parents. A relative path is taken
    /// relative to the working directory, like the files written into it.
    static bool makeFolder(const QString& path);

    /// Writes \a picture to \a path as PNG, whatever the file name's suffix.
    static bool writeAsset(const QPixmap& picture, const QString& path);
};

#endif
