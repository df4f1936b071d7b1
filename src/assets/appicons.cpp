// App icon sets: one source picture, one platform's whole set.

#include "assets/appicons.h"

#include "assets/platforms.h"
#include "icons/androidicons_p.h"
#include "icons/iconset_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
#include "pictures/picturerules_p.h"
#include "pictures/picturesource.h"
#include "utility/fileutility.h"

#include <QPixmap>

namespace {

// The largest icon any set holds (the store icon of the iOS set).
const int largestIconSide = 1024;

} // namespace

bool AppIcons::create(const QString& os, const QString& sourcePath, const QString& targetPath,
                      const QVariantMap& options, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAppIcon;
    const AssetWriter::CompressionScope compression(PictureRules::compression(options, report, operation));
    // Every size of the set is scaled and encoded once, however many of its
    // files show it.
    const PictureCache::Scope scope;
    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture, report, operation, largestIconSide)) {
        AssetLog::critical(report, operation, sourcePath, "Error loading image", sourcePath);
        return false;
    }

    const IconPlatform* platform = Platforms::icon(os);
    // Every platform wants a square: centre the picture on one. A long thin
    // picture would make a square beyond the pixel budget; no icon is larger
    // than that square needs to be, so it is made smaller first.
    if (picture.width() != picture.height()) {
        const QColor background = platform ? platform->set->squareFill(options)
                                           : PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"),
                                                                                    QStringLiteral("black")));
        int side = qMax(picture.width(), picture.height());
        // Kept by the source it was made from, so that the sets of one run
        // that square alike share the square and everything made from it.
        const QString recipe = QStringLiteral("square on %1").arg(background.isValid() ? background.rgba() : 0u, 8, 16);
        const QPixmap squared = PictureCache::derived(picture, recipe, [&]() -> QPixmap {
            QPixmap source = picture;
            if (!PictureSource::withinBudget(QSize(side, side))) {
                source = source.scaled(largestIconSide, largestIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
                side = largestIconSide;
            }
            const QPixmap scaled = source.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            if (scaled.isNull())
                return QPixmap();
            return PictureRules::drawCentred(QSize(side, side), background, scaled);
        });
        if (squared.isNull()) {
            AssetLog::critical(report, operation, sourcePath, "Error transforming image", sourcePath, side);
            return false;
        }
        picture = squared;
    }

    const QString target = FileUtility::resolvedPath(targetPath, true);
    AssetLog::trace(operation, os, sourcePath, target, options);

    if (!platform) {
        AssetLog::critical(report, operation, QString(), "Unknown format", os);
        return false;
    }
    if (platform->set->write(picture, target, options, report))
        return true;
    AssetLog::warning(report, operation, QString(), "Error converting to format", os);
    return false;
}

bool AppIcons::createAdaptiveBackground(const QString& sourcePath, const QString& targetPath, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAdaptiveIconBackground;
    AssetLog::trace(operation, sourcePath);

    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture, report, operation, largestIconSide)) {
        AssetLog::critical(report, operation, sourcePath, "Error loading image", sourcePath);
        return false;
    }
    return AndroidIconSet::writeAdaptiveBackground(picture, targetPath, report);
}
