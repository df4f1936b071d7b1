// iOS launch screen: the separate pictures a launch screen lays out itself.

#include "launch/ioslaunchscreen_p.h"

#include "launch/launchcomposer_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The launch screen shows its pictures at most this large, in points.
const int launchScreenSide = 512;

// A new project's folder already holds default pictures of these names. A
// missing one is nothing to complain about; only one that stays in the way is.
bool removeDefaultImage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace

bool IosLaunchScreenSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                               AssetReport& report) const
{
    const AssetOperation operation = AssetOperation::CreateiOSLaunchScreen;
    AssetLog::trace(operation, target, options);

    const QString folder = QDir(target).filePath(QStringLiteral("LaunchImages"));
    if (!AssetWriter::makeFolder(folder)) {
        AssetLog::critical(report, operation, folder, "Error creating", folder);
        return false;
    }
    const QDir dir(folder);

    // The launch screen lays its pictures out itself: they are copied or
    // shrunk here, never composed.
    const QPixmap& background = composer.background();
    const QPixmap& overlay = composer.overlay();
    const QPixmap& icon = composer.icon();

    if (!background.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("BackgroundImage.png"));
        if (!removeDefaultImage(filePath))
            AssetLog::critical(report, operation, filePath, "Error deleting the default image ", filePath);
        if (AssetWriter::writePicture(background, filePath, report) != AssetWriter::Result::Written) {
            AssetLog::critical(report, operation, filePath, "Error copying ", background, " to ", filePath);
            return false;
        }
    }

    if (!overlay.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("OverlayImage.png"));
        if (!removeDefaultImage(filePath))
            AssetLog::critical(report, operation, filePath, "Error deleting the default image ", filePath);
        const QPixmap scaled =
            overlay.scaled(launchScreenSide, launchScreenSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, QString(), "Error transforming overlay ", overlay);
            return false;
        }
        if (AssetWriter::writePicture(scaled, filePath, report) != AssetWriter::Result::Written) {
            AssetLog::critical(report, operation, filePath, "Error copying ", scaled, " to ", filePath);
            return false;
        }
    }

    // The icon stands in only for a screen that has no pictures of its own.
    if (overlay.isNull() && background.isNull() && !icon.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("AppIconOverlay.png"));
        if (!removeDefaultImage(filePath))
            AssetLog::critical(report, operation, filePath, "Error deleting the default image ", filePath);
        const QPixmap scaled =
            icon.scaled(launchScreenSide, launchScreenSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            AssetLog::critical(report, operation, QString(), "Error transforming icon ", icon);
            return false;
        }
        if (AssetWriter::writePicture(scaled, filePath, report) != AssetWriter::Result::Written) {
            AssetLog::critical(report, operation, filePath, "Error copying ", scaled, " to ", filePath);
            return false;
        }
    }

    return true;
}
