// Kelvane::createiOSIcon: the app icon set of an iOS asset catalog, and the
// "Contents.json" writer that the launch-image set shares.

#include "jsonutility.h"
#include "assetobserver.h"
#include "kelvane.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSet>

namespace {

struct IconSlot
{
    const char* idiom;
    float size; // points
    int scale;
};

// The slots an app icon set needs. Rows with the same pixel count
// share one file.
const IconSlot iconSlots[] = {
    { "iphone", 20.0f, 2 },
    { "iphone", 20.0f, 3 },
    { "iphone", 29.0f, 1 },
    { "iphone", 29.0f, 2 },
    { "iphone", 29.0f, 3 },
    { "iphone", 40.0f, 2 },
    { "iphone", 40.0f, 3 },
    { "iphone", 60.0f, 2 },
    { "iphone", 60.0f, 3 },
    { "ipad", 20.0f, 1 },
    { "ipad", 20.0f, 2 },
    { "ipad", 29.0f, 1 },
    { "ipad", 29.0f, 2 },
    { "ipad", 40.0f, 1 },
    { "ipad", 40.0f, 2 },
    { "ipad", 76.0f, 1 },
    { "ipad", 76.0f, 2 },
    { "ipad", 83.5f, 2 },
    { "ios-marketing", 1024.0f, 1 },
};

// Single precision on purpose, so that the names match the ones the asset
// catalog tools produce ("AppIcon-167.png" for 83.5 points at 2x).
float exactPixels(float size, int scale)
{
    return float(scale) * size;
}

QString iconFileName(float size, int scale)
{
    return QStringLiteral("AppIcon-%1.png").arg(QString::number(exactPixels(size, scale), 'g', 6));
}

QVariantMap iconEntry(float size, const QString& idiom, int scale)
{
    const QString sizeText = QString::number(size, 'g', 6);
    QVariantMap entry;
    entry.insert(QStringLiteral("size"), QStringLiteral("%1x%1").arg(sizeText));
    entry.insert(QStringLiteral("idiom"), idiom);
    entry.insert(QStringLiteral("filename"), iconFileName(size, scale));
    entry.insert(QStringLiteral("scale"), QStringLiteral("%1x").arg(scale));
    return entry;
}

// The store rejects a marketing icon that has an alpha channel, even a fully
// opaque one, so the picture is painted onto an RGB image without one.
QPixmap withoutAlpha(const QPixmap& picture, const QColor& background)
{
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(background);
    QPainter painter(&flat);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return QPixmap::fromImage(flat);
}

} // namespace

bool Kelvane::createiOSIcon(const QPixmap& picture, const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << picture << targetPath << options;

    const QString setPath = QDir(targetPath).filePath(QStringLiteral("AppIcon.appiconset"));
    // Carry on regardless: every write below then fails with its own message.
    if (!PictureRules::makeFolder(setPath))
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating" << setPath;
    const QDir setDir(setPath);

    QVariantList images;
    // Files already written in this run; a later slot of the same file only
    // needs its entry, the content would be identical.
    QSet<QString> writtenFiles;
    bool allWritten = true;
    for (const IconSlot& slot : iconSlots) {
        const QString idiom = QString::fromLatin1(slot.idiom);
        const QString fileName = iconFileName(slot.size, slot.scale);
        if (writtenFiles.contains(fileName)) {
            images.append(iconEntry(slot.size, idiom, slot.scale));
            continue;
        }
        if (createiOSImage(picture, setDir, images, slot.size, idiom, slot.scale, options))
            writtenFiles.insert(fileName);
        else
            allWritten = false;
    }

    const bool contentsWritten = createiOSImageContents(setDir, images);
    return allWritten && contentsWritten;
}

bool Kelvane::createiOSImage(const QPixmap& picture, const QDir& dir, QVariantList& images, float size,
                             const QString& idiom, int scale, const QVariantMap& options)
{
    const float exact = exactPixels(size, scale);
    const int pixels = int(exact);
    const QString filePath = dir.filePath(iconFileName(size, scale));
    const QSize square(pixels, pixels);

    const bool hasBackground = options.contains(QStringLiteral("backgroundColor"));
    const QColor background = hasBackground ? PictureRules::parseColor(options.value(QStringLiteral("backgroundColor")))
                                            : QColor(Qt::black);

    QPixmap result;
    if (hasBackground) {
        const QPixmap scaled = picture.scaled(square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error scaling draw image" << scaled << exact << exact;
            return false;
        }
        result = PictureRules::drawCentred(square, background, scaled);
    } else {
        result = picture.scaled(square, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    if (result.isNull()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error scaling image" << picture;
        return false;
    }

    if (idiom == QLatin1String("ios-marketing"))
        result = withoutAlpha(result, background);

    if (!PictureRules::writeAsset(result, filePath)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error saving image" << filePath;
        return false;
    }

    images.append(iconEntry(size, idiom, scale));
    return true;
}

bool Kelvane::createiOSImageContents(const QDir& dir, const QVariantList& images)
{
    QVariantMap info;
    info.insert(QStringLiteral("version"), 1);
    info.insert(QStringLiteral("author"), QStringLiteral("xcode"));

    QVariantMap contents;
    contents.insert(QStringLiteral("images"), images);
    contents.insert(QStringLiteral("info"), info);

    // Rebuilt from this run only: entries of an earlier run may name files
    // that were not written this time.
    const QString filePath = dir.filePath(QStringLiteral("Contents.json"));
    if (!JsonUtility::writeFile(filePath, contents))
        return false;
    AssetObserver::fileWritten(filePath);
    return true;
}
