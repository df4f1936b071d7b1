// The macOS app icon set of an Xcode asset catalogue.

#include "icons/macosappiconset_p.h"

#include "icons/iconfiles_p.h"
#include "pictures/assetcatalog_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturecache.h"

#include <QDir>
#include <QPixmap>

namespace {

// Every log line of this set reports under this one operation.
const AssetOperation operation = AssetOperation::CreateMacOSAppIconSet;

// Each point size is written at 1x and 2x: ten entries, from 16 to 1024 pixels.
const int pointSizes[] = { 16, 32, 128, 256, 512 };

} // namespace

bool MacOSAppIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                            AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);

    const QString setPath = QDir(target).filePath(QStringLiteral("AppIcon.appiconset"));
    if (!IconFiles::makeFolder(setPath, report, operation))
        return false;
    const QDir dir(setPath);

    // 16 points at 2x and 32 at 1x are the same pixels: scaled and encoded
    // once, written twice, as the catalogue wants a file per entry.
    QVariantList images;
    bool complete = true;
    for (const int points : pointSizes) {
        for (const int scale : { 1, 2 }) {
            const QString size = QStringLiteral("%1x%1").arg(points);
            const QString fileName = scale == 1 ? QStringLiteral("icon_%1.png").arg(size)
                                                : QStringLiteral("icon_%1@2x.png").arg(size);
            const int pixels = points * scale;
            // A failed file clears complete and is left out of Contents.json; the loop goes on
            // with the next size.
            if (!IconFiles::writePng(PictureCache::scaled(picture, QSize(pixels, pixels)), dir.filePath(fileName),
                                     report, operation)) {
                complete = false;
                continue;
            }
            images.append(QVariantMap{ { QStringLiteral("filename"), fileName },
                                       { QStringLiteral("idiom"), QStringLiteral("mac") },
                                       { QStringLiteral("scale"), QStringLiteral("%1x").arg(scale) },
                                       { QStringLiteral("size"), size } });
        }
    }
    // Contents.json is written even after picture failures; a failure here logs its path and
    // clears complete.
    if (!AssetCatalog::writeContents(dir, images, report)) {
        const QString contents = dir.filePath(QStringLiteral("Contents.json"));
        AssetLog::critical(report, operation, contents, "Error saving", contents);
        complete = false;
    }
    return complete;
}
