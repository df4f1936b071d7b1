// App icon sets: one source picture, one platform's whole set.

#include "assets/appicons.h"

#include "assets/assetrequests_p.h"
#include "assets/platforms.h"
#include "icons/androidicons_p.h"
#include "icons/iconset_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/picturerules_p.h"
#include "pictures/picturesource.h"
#include "utility/fileutility.h"

#include <QPixmap>

namespace {

// The largest icon any set holds (the store icon of the iOS set).
const int largestIconSide = 1024;

// The picture every set of a request is made from: the source, centred on a
// square when it is not one. Null, with the problem in \a report, when the
// source cannot be read or scaled.
QPixmap squarePicture(const QString& sourcePath, const QVariantMap& options, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAppIcon;
    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture, report, operation, largestIconSide)) {
        AssetLog::critical(report, operation, sourcePath, "Error loading image", sourcePath);
        return QPixmap();
    }

    // Every platform wants a square: centre the picture on one. A long thin
    // picture would make a square beyond the pixel budget; no icon is larger
    // than that square needs to be, so it is made smaller first.
    if (picture.width() != picture.height()) {
        int side = qMax(picture.width(), picture.height());
        if (!PictureSource::withinBudget(QSize(side, side))) {
            picture = picture.scaled(largestIconSide, largestIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            side = largestIconSide;
        }
        const QPixmap scaled = picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, sourcePath, "Error transforming image", sourcePath, side);
            return QPixmap();
        }
        const QColor background =
            PictureRules::parseColor(options.value(QStringLiteral("backgroundColor"), QStringLiteral("black")));
        picture = PictureRules::drawCentred(QSize(side, side), background, scaled);
    }
    return picture;
}

} // namespace

bool AssetRequests::createAppIcons(const QString& os, const QString& sourcePath, const QString& targetPath,
                                   const QVariantMap& options, EncodingPlan& plan, int request, bool planned,
                                   AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAppIcon;
    const PngCompression compression = PictureRules::compression(options, report, operation);
    const QPixmap picture = squarePicture(sourcePath, options, report);
    if (picture.isNull())
        return false;

    const QString target = FileUtility::resolvedPath(targetPath, true);
    AssetLog::trace(operation, os, sourcePath, target, options);

    const IconPlatform* platform = Platforms::icon(os);
    if (!platform) {
        AssetLog::critical(report, operation, QString(), "Unknown format", os);
        return false;
    }
    if (!planned)
        plan.append(request, compression, platform->set->plan(picture, target, options));
    plan.begin(request, compression);
    if (platform->set->write(picture, target, options, plan, report))
        return true;
    AssetLog::warning(report, operation, QString(), "Error converting to format", os);
    return false;
}

void AssetRequests::planAppIcons(const QString& os, const QString& sourcePath, const QString& targetPath,
                                 const QVariantMap& options, EncodingPlan& plan, int request)
{
    // The request itself reports; planning it stays silent.
    AssetReport silent;
    silent.setLogProblems(false);
    const IconPlatform* platform = Platforms::icon(os);
    const QPixmap picture = platform ? squarePicture(sourcePath, options, silent) : QPixmap();
    if (picture.isNull())
        return;
    const PngCompression compression = PictureRules::compression(options, silent, AssetOperation::CreateAppIcon);
    plan.append(request, compression,
                platform->set->plan(picture, FileUtility::resolvedPath(targetPath, true), options));
}

bool AppIcons::create(const QString& os, const QString& sourcePath, const QString& targetPath,
                      const QVariantMap& options, AssetReport& report)
{
    EncodingPlan plan;
    return AssetRequests::createAppIcons(os, sourcePath, targetPath, options, plan, 0, false, report);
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
    EncodingPlan plan;
    plan.append(0, PngCompression::Default, AndroidIconSet::planAdaptiveBackground(picture, targetPath));
    return AndroidIconSet::writeAdaptiveBackground(picture, targetPath, plan, report);
}
