// Android launcher icons and adaptive icon backgrounds, one file per density.

#include "icons/androidicons_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
#include "pictures/picturerules_p.h"

#include <QDir>
#include <QPixmap>

namespace {

// Pixel sizes of one Android screen density, with the folder it writes to.
struct Density
{
    const char* name;   // folder "mipmap-<name>"
    int launcherSize;   // "ic_launcher.png", square
    int backgroundSize; // "ic_launcher_background.png", on its longer side
};

// Five densities scaled from mdpi: hdpi is 1.5 times (48 to 72), xxxhdpi 4 times (48 to 192); each
// background side is 2.25 times its launcher side (108 / 48).
const Density densities[] = {
    { "mdpi", 48, 108 },
    { "hdpi", 72, 162 },
    { "xhdpi", 96, 216 },
    { "xxhdpi", 144, 324 },
    { "xxxhdpi", 192, 432 },
};

} // namespace

bool AndroidIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                           AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateAndroidIcon, picture, target, options);

    // Every density is attempted; the set is complete only if all were written.
    bool complete = true;
    // A failing density does not stop the loop; the &= keeps any single false in the result.
    for (const Density& density : densities) {
        complete &= writeImage(picture, QStringLiteral("ic_launcher.png"), QDir(target), density.launcherSize,
                               QLatin1String(density.name), report);
    }
    return complete;
}

// The same loop as write(), with the background sizes and file name instead of the launcher ones.
bool AndroidIconSet::writeAdaptiveBackground(const QPixmap& picture, const QString& target, AssetReport& report)
{
    const QDir base(target);
    bool complete = true;
    for (const Density& density : densities) {
        complete &= writeImage(picture, QStringLiteral("ic_launcher_background.png"), base, density.backgroundSize,
                               QLatin1String(density.name), report);
    }
    return complete;
}

// Three steps, each logging a critical and returning false on failure: make the density folder,
// scale, write. Files of densities written earlier stay on disk.
bool AndroidIconSet::writeImage(const QPixmap& picture, const QString& fileName, const QDir& dir, int size,
                                const QString& density, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAndroidImage;
    const QString folder = PictureRules::densityFolder(dir, density);

    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, operation, folder, "Error creating", folder);
        return false;
    }

    const QPixmap scaled = PictureCache::scaled(picture, QSize(size, size));
    if (scaled.isNull()) {
        AssetLog::critical(report, operation, QString(), "Error scaling image", picture);
        return false;
    }

    const QString filePath = QDir(folder).filePath(fileName);
    // Only Result::Written counts as success; every other writer result is reported as a save
    // error.
    if (AssetWriter::writePicture(scaled, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, filePath, "Error saving image", filePath);
        return false;
    }
    return true;
}
