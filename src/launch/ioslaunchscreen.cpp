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

// Writes \a picture as \a fileName in \a dir, in place of a default picture
// there. With \a transformError it is first shrunk to fit the screen, and
// that text starts the problem when it cannot be.
bool writeScreenPicture(const QDir& dir, const char* fileName, const QPixmap& picture, const char* transformError,
                        AssetReport& report)
{
    const AssetOperation operation = AssetOperation::CreateiOSLaunchScreen;
    const QString filePath = dir.filePath(QLatin1String(fileName));
    if (!removeDefaultImage(filePath))
        AssetLog::critical(report, operation, filePath, "Error deleting the default image ", filePath);

    QPixmap written = picture;
    if (transformError) {
        written = picture.scaled(launchScreenSide, launchScreenSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (written.isNull()) {
            AssetLog::critical(report, operation, QString(), transformError, picture);
            return false;
        }
    }
    if (AssetWriter::writePicture(written, filePath, report) != AssetWriter::Result::Written) {
        AssetLog::critical(report, operation, filePath, "Error copying ", written, " to ", filePath);
        return false;
    }
    return true;
}

} // namespace

bool IosLaunchScreenSet::write(const QString& target, const QVariantMap& options, LaunchComposer& composer,
                               AssetReport& report) const
{
    const AssetOperation operation = AssetOperation::CreateiOSLaunchScreen;
    AssetLog::trace(operation, target, options);

    const QString folder = QDir(target).filePath(QStringLiteral("LaunchImages"));
    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, operation, folder, "Error creating", folder);
        return false;
    }
    const QDir dir(folder);

    // The launch screen lays its pictures out itself: they are copied or
    // shrunk here, never composed.
    const QPixmap& background = composer.background();
    const QPixmap& overlay = composer.overlay();
    const QPixmap& icon = composer.icon();

    if (!background.isNull() && !writeScreenPicture(dir, "BackgroundImage.png", background, nullptr, report))
        return false;
    if (!overlay.isNull()
        && !writeScreenPicture(dir, "OverlayImage.png", overlay, "Error transforming overlay ", report))
        return false;
    // The icon stands in only for a screen that has no pictures of its own.
    if (overlay.isNull() && background.isNull() && !icon.isNull()
        && !writeScreenPicture(dir, "AppIconOverlay.png", icon, "Error transforming icon ", report))
        return false;
    return true;
}
