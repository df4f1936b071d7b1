// Android splash pictures: portrait and landscape at five densities.

#include "kelvane.h"
#include "kelvanelogging.h"
#include "launchcomposer.h"
#include "picturerules.h"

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

bool Kelvane::createAndroidLaunchImage(const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << targetPath << options;

    QVector<QSize> plan;
    for (const Splash& splash : splashes)
        plan << QSize(splash.width, splash.height);
    const LaunchSession session(this, options, plan);
    const QDir dir(targetPath);
    // Every picture is attempted; the set is complete only if all were written.
    bool complete = true;
    for (const Splash& splash : splashes) {
        complete &= createAndroidLaunchImage(dir, options, splash.width, splash.height, QLatin1String(splash.density),
                                             QLatin1String(splash.fileName));
    }
    return complete;
}

bool Kelvane::createAndroidLaunchImage(const QDir& dir, const QVariantMap& options, int width, int height,
                                       const QString& density, const QString& fileName)
{
    const QString folder = PictureRules::densityFolder(dir, density);

    if (!PictureRules::makeFolder(folder)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating" << folder;
        return false;
    }
    return createLaunchImage(QDir(folder).filePath(fileName), options, width, height);
}
