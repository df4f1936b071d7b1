#include "picturerules.h"
#include "assetobserver.h"

#include "fileutility.h"

#include <QDir>
#include <QPainter>
#include <QPointF>

bool PictureRules::loadSource(const QString& sourcePath, QPixmap& picture)
{
    return picture.load(FileUtility::resolvedPath(sourcePath, true));
}

QColor PictureRules::parseColor(const QVariant& value)
{
    QColor color;
    color.setNamedColor(value.toString());
    return color;
}

QPixmap PictureRules::drawCentred(const QSize& canvasSize, const QColor& fill, const QPixmap& picture)
{
    QPixmap canvas(canvasSize);
    // Cleared first, so that a translucent fill stays translucent; an opaque
    // fill covers everything and keeps the canvas free of an alpha channel.
    if (!fill.isValid() || fill.alpha() < 255)
        canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.fillRect(QRect(QPoint(0, 0), canvasSize), fill);
    // Integer halves: the odd pixel of margin goes right and below.
    const int x = (canvasSize.width() - picture.width()) / 2;
    const int y = (canvasSize.height() - picture.height()) / 2;
    painter.drawPixmap(QPointF(x, y), picture);
    painter.end();
    return canvas;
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
