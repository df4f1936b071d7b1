// Launch pictures: the dispatcher, a set by its platform, and one picture.

#include "assets/launchimages.h"

#include "assets/platforms.h"
#include "launch/launchcomposer_p.h"
#include "launch/launchset_p.h"
#include "pictures/assetlog_p.h"
#include "utility/fileutility.h"

bool LaunchImages::create(const QString& os, const QString& targetPath, const QVariantMap& options,
                          AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateLaunchImage;
    const QString target = FileUtility::resolvedPath(targetPath, true);

    const LaunchPlatform* platform = Platforms::launch(os);
    if (!platform || !platform->dispatched) {
        AssetLog::critical(report, operation, QString(), "Unknown OS", os);
        return false;
    }
    if (platform->set && writeSet(*platform, target, options, report))
        return true;
    AssetLog::warning(report, operation, QString(), "Error creating for", os);
    return false;
}

bool LaunchImages::writeSet(const LaunchPlatform& platform, const QString& targetPath, const QVariantMap& options,
                            AssetReport& report)
{
    if (!platform.set)
        return false;
    // One composer for the whole set: its pictures are read once, and sizes
    // that repeat are composed once.
    LaunchComposer composer(options, report, AssetOperation::CreateLaunchImage);
    return platform.set->write(targetPath, options, composer, report);
}

bool LaunchImages::compose(const QString& targetPath, const QVariantMap& options, int width, int height,
                           AssetReport& report)
{
    LaunchComposer composer(options, report, AssetOperation::ComposeLaunchImage);
    return composer.writePicture(targetPath, width, height, report);
}
