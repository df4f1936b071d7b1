// Android launcher icons and adaptive icon backgrounds, one file per density.

#include "icons/androidicons_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturerules_p.h"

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

const char launcherFile[] = "ic_launcher.png";
const char backgroundFile[] = "ic_launcher_background.png";

QString filePath(const QDir& dir, const char* density, const char* fileName)
{
    return QDir(PictureRules::densityFolder(dir, QLatin1String(density))).filePath(QLatin1String(fileName));
}

// The picture of one density; a null picture, said why in \a report when
// given, when it cannot be scaled.
QImage draw(const QPixmap& picture, int size, AssetReport* report)
{
    const QPixmap scaled = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull() && report)
        AssetLog::critical(*report, AssetOperation::CreateAndroidImage, QString(), "Error scaling image", picture);
    return scaled.toImage();
}

QVector<PlannedPicture> planOf(const QPixmap& picture, const QString& target, const char* fileName,
                               int Density::*size)
{
    QVector<PlannedPicture> plan;
    for (const Density& density : densities) {
        const int side = density.*size;
        plan.append({ filePath(QDir(target), density.name, fileName), [picture, side] { return draw(picture, side, nullptr); } });
    }
    return plan;
}

} // namespace

QVector<PlannedPicture> AndroidIconSet::plan(const QPixmap& picture, const QString& target,
                                             const QVariantMap& options) const
{
    Q_UNUSED(options)
    return planOf(picture, target, launcherFile, &Density::launcherSize);
}

bool AndroidIconSet::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                           EncodingPlan& plan, AssetReport& report) const
{
    AssetLog::trace(AssetOperation::CreateAndroidIcon, picture, target, options);

    // Every density is attempted; the set is complete only if all were written.
    bool complete = true;
    for (const Density& density : densities) {
        complete &= writeImage(picture, QLatin1String(launcherFile), QDir(target), density.launcherSize,
                               QLatin1String(density.name), plan, report);
    }
    return complete;
}

QVector<PlannedPicture> AndroidIconSet::planAdaptiveBackground(const QPixmap& picture, const QString& target)
{
    return planOf(picture, target, backgroundFile, &Density::backgroundSize);
}

bool AndroidIconSet::writeAdaptiveBackground(const QPixmap& picture, const QString& target, EncodingPlan& plan,
                                             AssetReport& report)
{
    const QDir base(target);
    bool complete = true;
    for (const Density& density : densities) {
        complete &= writeImage(picture, QLatin1String(backgroundFile), base, density.backgroundSize,
                               QLatin1String(density.name), plan, report);
    }
    return complete;
}

bool AndroidIconSet::writeImage(const QPixmap& picture, const QString& fileName, const QDir& dir, int size,
                                const QString& density, EncodingPlan& plan, AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateAndroidImage;
    const QString folder = PictureRules::densityFolder(dir, density);

    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, operation, folder, "Error creating", folder);
        return false;
    }

    const QString filePath = QDir(folder).filePath(fileName);
    const EncodedPicture encoded = plan.take(filePath, [&] { return draw(picture, size, &report); });
    if (!encoded.drawn)
        return false;
    if (AssetWriter::writePng(encoded.png, encoded.size, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, filePath, "Error saving image", filePath);
        return false;
    }
    return true;
}
