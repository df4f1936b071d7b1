// Android launcher icons and adaptive icon backgrounds, one file per density.

#include "kelvane.h"
#include "kelvanelogging.h"
#include "picturerules.h"

#include <QDir>
#include <QPixmap>

namespace {

struct Density
{
    const char* name;   // folder "mipmap-<name>"
    int launcherSize;   // "ic_launcher.png", square
    int backgroundSize; // "ic_launcher_background.png", on its longer side
};

const Density densities[] = {
    { "mdpi", 48, 108 },
    { "hdpi", 72, 162 },
    { "xhdpi", 96, 216 },
    { "xxhdpi", 144, 324 },
    { "xxxhdpi", 192, 432 },
};

} // namespace

bool Kelvane::createAndroidIcon(const QPixmap& picture, const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << picture << targetPath << options;

    // Every density is attempted; the set is complete only if all were written.
    bool complete = true;
    for (const Density& density : densities) {
        complete &= createAndroidImage(picture, QStringLiteral("ic_launcher.png"), QDir(targetPath), density.launcherSize,
                                       QLatin1String(density.name));
    }
    return complete;
}

bool Kelvane::createAndroidImage(const QPixmap& picture, const QString& fileName, const QDir& dir, int size,
                                 const QString& density)
{
    const QString folder = PictureRules::densityFolder(dir, density);

    if (!PictureRules::makeFolder(folder)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating" << folder;
        return false;
    }

    const QPixmap scaled = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error scaling image" << picture;
        return false;
    }

    const QString filePath = QDir(folder).filePath(fileName);
    if (!PictureRules::writeAsset(scaled, filePath)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error saving image" << filePath;
        return false;
    }
    return true;
}

bool Kelvane::createAdaptiveIconBackgroundMipMapAsset(const QString& sourcePath, const QString& targetPath)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << sourcePath;

    const QDir base(targetPath);
    QPixmap picture;
    if (!PictureRules::loadSource(sourcePath, picture)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error loading image" << sourcePath;
        return false;
    }

    bool complete = true;
    for (const Density& density : densities) {
        complete &= createAndroidImage(picture, QStringLiteral("ic_launcher_background.png"), base,
                                       density.backgroundSize, QLatin1String(density.name));
    }
    return complete;
}
