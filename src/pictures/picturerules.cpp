#include "pictures/picturerules_p.h"

#include "pictures/picturesource.h"
#include "utility/fileutility.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPainter>
#include <QPointF>

namespace {

// A decoded source and what its file looked like then.
struct KeptSource
{
    QString path;
    QDateTime modified;
    qint64 size = -1;
    int reducedFor = 0; // decoded smaller, for this needed side; 0: whole
    QPixmap picture;
};

// A few sources are enough: a launch set names up to three pictures, and a
// whole run of icon and launch sets names the same ones again and again.
// Very large pictures are not kept.
const int keptSources = 4;
const qint64 keptBytesLimit = 256ll * 1024 * 1024;

QMutex keptMutex;
QList<KeptSource> kept; // most recently used first

qint64 bytesOf(const QPixmap& picture)
{
    return qint64(picture.width()) * picture.height() * qMax(1, picture.depth() / 8);
}

} // namespace

bool PictureRules::loadSource(const QString& sourcePath, QPixmap& picture, AssetReport& report,
                              AssetOperation operation, int neededSide, bool warnUnreadable)
{
    const QString path = FileUtility::resolvedPath(sourcePath, true);
    const QFileInfo info(path);
    const bool isFile = info.isFile();
    if (isFile) {
        const QMutexLocker lock(&keptMutex);
        for (int i = 0; i < kept.size(); ++i) {
            const KeptSource& source = kept.at(i);
            // A picture decoded smaller serves only requests that need the same size.
            const bool fits = source.reducedFor == 0 || source.reducedFor == neededSide;
            if (source.path == path && source.modified == info.lastModified() && source.size == info.size() && fits) {
                picture = source.picture;
                kept.move(i, 0);
                return true;
            }
        }
    }

    QString reason;
    PictureSource::Outcome outcome;
    const QImage image = PictureSource::decode(path, neededSide, &outcome, &reason);
    if (image.isNull()) {
        if (outcome == PictureSource::Outcome::TooLarge || (warnUnreadable && info.exists()))
            AssetLog::warning(report, operation, sourcePath, "Cannot read picture", sourcePath, reason);
        return false;
    }
    picture = QPixmap::fromImage(image);
    if (picture.isNull())
        return false;

    if (isFile) {
        const QMutexLocker lock(&keptMutex);
        for (int i = kept.size() - 1; i >= 0; --i) {
            if (kept.at(i).path == path)
                kept.removeAt(i);
        }
        if (bytesOf(picture) <= keptBytesLimit) {
            const int reducedFor = outcome == PictureSource::Outcome::Reduced ? neededSide : 0;
            kept.prepend({ path, info.lastModified(), info.size(), reducedFor, picture });
            qint64 bytes = 0;
            for (int i = 0; i < kept.size(); ++i) {
                bytes += bytesOf(kept.at(i).picture);
                if (i >= keptSources || bytes > keptBytesLimit) {
                    kept.erase(kept.begin() + i, kept.end());
                    break;
                }
            }
        }
    }
    return true;
}

QPixmap PictureRules::loadOption(const QVariantMap& options, const char* key, AssetReport& report,
                                 AssetOperation operation, int neededSide)
{
    // A layer that cannot be read is left out (loadSource has said why).
    const QString path = options.value(QLatin1String(key)).toString();
    QPixmap picture;
    if (path.isEmpty() || !loadSource(path, picture, report, operation, neededSide, true))
        return QPixmap();
    return picture;
}

QColor PictureRules::parseColor(const QVariant& value)
{
    QColor color;
    color.setNamedColor(value.toString());
    return color;
}

PngCompression PictureRules::compression(const QVariantMap& options, AssetReport& report, AssetOperation operation)
{
    const QString key = QStringLiteral("compression");
    PngCompression compression = PngCompression::Default;
    if (!options.contains(key) || PngEncoder::parseCompression(options.value(key).toString(), &compression))
        return compression;
    AssetLog::warning(report, operation, QString(), "Unknown compression", options.value(key).toString(),
                      "(one of fast, default, small): writing at default");
    return PngCompression::Default;
}

QPixmap PictureRules::filledCanvas(const QSize& canvasSize, const QColor& fill)
{
    QPixmap canvas(canvasSize);
    if (canvas.isNull())
        return canvas;
    // Cleared first, so that a translucent fill stays translucent; an opaque
    // fill covers everything and keeps the canvas free of an alpha channel.
    if (!fill.isValid() || fill.alpha() < 255)
        canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.fillRect(QRect(QPoint(0, 0), canvasSize), fill);
    return canvas;
}

void PictureRules::drawCentred(QPainter& painter, const QSize& canvasSize, const QPixmap& picture)
{
    // Integer halves: an odd surplus leaves the extra pixel right and below,
    // an odd excess is cut one pixel more on the right and below.
    const int x = (canvasSize.width() - picture.width()) / 2;
    const int y = (canvasSize.height() - picture.height()) / 2;
    painter.drawPixmap(QPointF(x, y), picture);
}

QPixmap PictureRules::drawCentred(const QSize& canvasSize, const QColor& fill, const QPixmap& picture)
{
    QPixmap canvas = filledCanvas(canvasSize, fill);
    QPainter painter(&canvas);
    drawCentred(painter, canvasSize, picture);
    painter.end();
    return canvas;
}

QPixmap PictureRules::scaledFor(const QPixmap& picture, const QSize& canvasSize, Qt::AspectRatioMode mode,
                                Qt::TransformationMode transformation)
{
    if (mode != Qt::KeepAspectRatioByExpanding || picture.isNull() || canvasSize.isEmpty())
        return picture.scaled(canvasSize, mode, transformation);

    // The covering size, in 64 bits: for a long thin picture it need not fit in an int.
    const qint64 pictureWidth = picture.width();
    const qint64 pictureHeight = picture.height();
    const qint64 canvasWidth = canvasSize.width();
    const qint64 canvasHeight = canvasSize.height();
    const bool widthDecides = pictureWidth * canvasHeight <= pictureHeight * canvasWidth;
    const qint64 coverWidth = widthDecides ? canvasWidth : (pictureWidth * canvasHeight + pictureHeight - 1) / pictureHeight;
    const qint64 coverHeight = widthDecides ? (pictureHeight * canvasWidth + pictureWidth - 1) / pictureWidth : canvasHeight;
    // Pictures of about the canvas's shape are scaled whole, as always.
    if (coverWidth * coverHeight <= 2 * canvasWidth * canvasHeight)
        return picture.scaled(canvasSize, mode, transformation);

    // The visible part: where drawCentred() would put the canvas on the
    // covering picture (integer halves), taken back to the picture's pixels.
    const qint64 left = (coverWidth - canvasWidth) / 2;
    const qint64 top = (coverHeight - canvasHeight) / 2;
    const double toPictureX = double(pictureWidth) / coverWidth;
    const double toPictureY = double(pictureHeight) / coverHeight;
    const QRectF part(QPointF(left * toPictureX, top * toPictureY),
                      QPointF((left + canvasWidth) * toPictureX, (top + canvasHeight) * toPictureY));
    const QRect cut = part.toAlignedRect() & picture.rect();
    return picture.copy(cut).scaled(canvasSize, Qt::IgnoreAspectRatio, transformation);
}

QPixmap PictureRules::withoutAlpha(const QPixmap& picture, const QColor& background)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(background);
    QPainter painter(&flat);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(flat);
}

QString PictureRules::densityFolder(const QDir& dir, const QString& density)
{
    QString folder = dir.filePath(QStringLiteral("mipmap"));
    if (!density.isEmpty())
        folder += QLatin1Char('-') + density;
    return folder;
}
