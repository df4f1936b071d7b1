#include "picturerules.h"
#include "assetobserver.h"

#include "fileutility.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPointF>

bool PictureRules::loadSource(const QString& sourcePath, QPixmap& picture)
{
    // Generating for several platforms reads the same picture again and
    // again; the last one is kept, and read anew once the file changes.
    struct LastSource
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        QPixmap picture;
    };
    static LastSource last;

    const QString path = FileUtility::resolvedPath(sourcePath, true);
    const QFileInfo info(path);
    if (info.isFile() && path == last.path && info.lastModified() == last.modified && info.size() == last.size) {
        picture = last.picture;
        return true;
    }
    if (!picture.load(path))
        return false;
    if (info.isFile())
        last = { path, info.lastModified(), info.size(), picture };
    return true;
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

bool PictureRules::makeFolder(const QString& path)
{
    return QDir::current().mkpath(path);
}

bool PictureRules::writeAsset(const QPixmap& picture, const QString& path)
{
    if (!picture.save(path, "PNG", -1))
        return false;
    AssetObserver::fileWritten(path);
    return true;
}
