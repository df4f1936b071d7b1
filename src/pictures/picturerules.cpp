#include "pictures/picturerules_p.h"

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

bool PictureRules::loadSource(const QString& sourcePath, QPixmap& picture)
{
    const QString path = FileUtility::resolvedPath(sourcePath, true);
    const QFileInfo info(path);
    const bool isFile = info.isFile();
    if (isFile) {
        const QMutexLocker lock(&keptMutex);
        for (int i = 0; i < kept.size(); ++i) {
            const KeptSource& source = kept.at(i);
            if (source.path == path && source.modified == info.lastModified() && source.size == info.size()) {
                picture = source.picture;
                kept.move(i, 0);
                return true;
            }
        }
    }
    if (!picture.load(path))
        return false;
    if (isFile) {
        const QMutexLocker lock(&keptMutex);
        for (int i = kept.size() - 1; i >= 0; --i) {
            if (kept.at(i).path == path)
                kept.removeAt(i);
        }
        if (bytesOf(picture) <= keptBytesLimit) {
            kept.prepend({ path, info.lastModified(), info.size(), picture });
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

QPixmap PictureRules::loadOption(const QVariantMap& options, const char* key)
{
    const QString path = options.value(QLatin1String(key)).toString();
    QPixmap picture;
    if (path.isEmpty() || !loadSource(path, picture))
        return QPixmap();
    return picture;
}

QColor PictureRules::parseColor(const QVariant& value)
{
    QColor color;
    color.setNamedColor(value.toString());
    return color;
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

QString PictureRules::densityFolder(const QDir& dir, const QString& density)
{
    QString folder = dir.filePath(QStringLiteral("mipmap"));
    if (!density.isEmpty())
        folder += QLatin1Char('-') + density;
    return folder;
}
