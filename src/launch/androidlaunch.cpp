// Android splash pictures: portrait and landscape at five densities.

#include "launch/androidlaunch_p.h"

#include "launch/launchcomposer_p.h"
#include "launch/launchtheme_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"

#include <QDir>

namespace {

struct Splash
{
    const char* fileName;
    const char* density; // folder "mipmap-<density>", shared with the launcher icons
    int width;
    int height;
};

const Splash splashes[] = {
    { "splash.png", "mdpi", 320, 480 },
    { "splash.png", "hdpi", 480, 800 },
    { "splash.png", "xhdpi", 720, 1280 },
    { "splash.png", "xxhdpi", 960, 1600 },
    { "splash.png", "xxxhdpi", 1280, 1920 },
    { "splash_land.png", "mdpi", 480, 320 },
    { "splash_land.png", "hdpi", 800, 480 },
    { "splash_land.png", "xhdpi", 1280, 720 },
    { "splash_land.png", "xxhdpi", 1600, 960 },
    { "splash_land.png", "xxxhdpi", 1920, 1280 },
};

} // namespace

QVector<PlannedPicture> AndroidLaunchSet::plan(const QVariantMap& options, LaunchComposer& composer) const
{
    Q_UNUSED(options)
    QVector<PlannedPicture> plan;
    for (const Splash& splash : splashes)
        plan << composer.planned(QSize(splash.width, splash.height));
    return plan;
}

bool AndroidLaunchSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                             AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateAndroidLaunchSet, target, options);

    const QDir dir(target);
    // Every picture is attempted; the set is complete only if all were written.
    bool complete = true;
    for (const Splash& splash : splashes) {
        complete &= writeImage(dir, composer, splash.width, splash.height, QLatin1String(splash.density),
                               QLatin1String(splash.fileName), report);
    }
    if (!LaunchTheme::hasDarkOptions(options))
        return complete;

    // Night mode takes the same pictures from "mipmap-night-<density>",
    // composed from the dark values in place of the light ones.
    if (!LaunchTheme::checkColor(options, "darkBackgroundColor", report, AssetOperation::CreateAndroidLaunchSet))
        return false;
    const QVariantMap darkOptions = LaunchTheme::darkOptions(options);
    // Their composer keeps a plan of its own: the same sizes, other pictures.
    LaunchComposer dark(darkOptions, report, AssetOperation::CreateLaunchImage);
    dark.plan().append(0, AssetWriter::CompressionScope::current(), plan(darkOptions, dark));
    for (const Splash& splash : splashes) {
        complete &= writeImage(dir, dark, splash.width, splash.height,
                               QStringLiteral("night-") + QLatin1String(splash.density), QLatin1String(splash.fileName),
                               report);
    }
    return complete;
}

bool AndroidLaunchSet::writeImage(const QDir& dir, LaunchComposer& composer, int width, int height,
                                  const QString& density, const QString& fileName, AssetReport& report)
{
    const QString folder = PictureRules::densityFolder(dir, density);

    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, AssetOperation::CreateAndroidLaunchImage, folder, "Error creating", folder);
        return false;
    }
    return composer.writePicture(QDir(folder).filePath(fileName), width, height, report);
}
