// iOS launch pictures: the separate pictures of a launch screen, and the
// full-screen launch image set of an asset catalog.

#include "kelvane.h"
#include "assetobserver.h"
#include "kelvanelogging.h"
#include "launchcomposer.h"
#include "picturerules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// The launch screen shows its pictures at most this large, in points.
const int launchScreenSide = 512;

struct LaunchImageRow
{
    const char* idiom;
    int width;
    int height;
    int scale;
    const char* subtype;              // empty: not listed
    const char* minimumSystemVersion; // empty: not listed
};

// The pictures of a launch image set. Devices the app does not support are
// left out; rows of the same size share one file, and each row keeps its own
// entry.
const LaunchImageRow launchImageRows[] = {
    { "iphone", 320, 480, 1, "", "" },
    { "iphone", 640, 960, 2, "", "" },
    { "iphone", 640, 1136, 2, "retina4", "" },
    { "ipad", 768, 1024, 1, "", "" },
    { "ipad", 1536, 2048, 2, "", "" },
    { "ipad", 2048, 1536, 2, "", "" },
    { "ipad", 1024, 768, 1, "", "" },
    { "iphone", 1242, 2208, 3, "736h", "8.0" },
    { "iphone", 750, 1334, 2, "667h", "8.0" },
    { "iphone", 2208, 1242, 3, "736h", "8.0" },
    { "iphone", 640, 1136, 2, "retina4", "7.0" },
    { "iphone", 640, 960, 2, "", "7.0" },
    { "iphone", 1125, 2436, 3, "2436h", "11.0" },
    { "iphone", 2436, 1125, 3, "2436h", "11.0" },
    { "iphone", 1242, 2688, 3, "2688h", "12.0" },
    { "iphone", 2688, 1242, 3, "2688h", "12.0" },
    { "iphone", 828, 1792, 2, "1792h", "12.0" },
    { "iphone", 1792, 828, 2, "1792h", "12.0" },
    { "ipad", 768, 1024, 1, "", "7.0" },
    { "ipad", 1536, 2048, 2, "", "7.0" },
    { "ipad", 1024, 768, 1, "", "7.0" },
    { "ipad", 2048, 1536, 2, "", "7.0" },
};

QString deviceTypeOf(const QString& idiom)
{
    return idiom.compare(QLatin1String("ipad"), Qt::CaseInsensitive) == 0 ? QStringLiteral("tablet")
                                                                          : QStringLiteral("phone");
}

QString launchImageFileName(int width, int height)
{
    return QStringLiteral("LaunchImage-%1x%2.png").arg(width).arg(height);
}

QVariantMap launchImageEntry(int width, int height, const QString& idiom, const QString& subtype, int scale,
                             const QString& minimumSystemVersion)
{
    QVariantMap entry;
    entry.insert(QStringLiteral("idiom"), idiom);
    entry.insert(QStringLiteral("extent"), QStringLiteral("full-screen"));
    entry.insert(QStringLiteral("filename"), launchImageFileName(width, height));
    entry.insert(QStringLiteral("orientation"),
                 width > height ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    entry.insert(QStringLiteral("scale"), QStringLiteral("%1x").arg(scale));
    if (!subtype.isEmpty())
        entry.insert(QStringLiteral("subtype"), subtype);
    if (!minimumSystemVersion.isEmpty())
        entry.insert(QStringLiteral("minimum-system-version"), minimumSystemVersion);
    return entry;
}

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

bool Kelvane::createiOSLaunchImage(const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << targetPath << options;

    const QString folder = QDir(targetPath).filePath(QStringLiteral("LaunchImages"));
    if (!PictureRules::makeFolder(folder)) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating" << folder;
        return false;
    }
    const QDir dir(folder);

    // The launch screen lays its pictures out itself: they are copied or
    // shrunk here, never composed.
    const QPixmap background = LaunchComposer::loadPicture(options, "backgroundImage");
    const QPixmap overlay = LaunchComposer::loadPicture(options, "overlayImage");
    const QPixmap icon = LaunchComposer::loadPicture(options, "iconImage");

    if (!background.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("BackgroundImage.png"));
        if (!removeDefaultImage(filePath))
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error deleting the default image " << filePath;
        if (!background.save(filePath)) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error copying " << background << " to " << filePath;
            return false;
        }
        AssetObserver::fileWritten(filePath);
    }

    if (!overlay.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("OverlayImage.png"));
        if (!removeDefaultImage(filePath))
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error deleting the default image " << filePath;
        const QPixmap scaled =
            overlay.scaled(launchScreenSide, launchScreenSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error transforming overlay " << overlay;
            return false;
        }
        if (!scaled.save(filePath)) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error copying " << scaled << " to " << filePath;
            return false;
        }
        AssetObserver::fileWritten(filePath);
    }

    // The icon stands in only for a screen that has no pictures of its own.
    if (overlay.isNull() && background.isNull() && !icon.isNull()) {
        const QString filePath = dir.filePath(QStringLiteral("AppIconOverlay.png"));
        if (!removeDefaultImage(filePath))
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error deleting the default image " << filePath;
        const QPixmap scaled =
            icon.scaled(launchScreenSide, launchScreenSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull()) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error transforming icon " << icon;
            return false;
        }
        if (!scaled.save(filePath)) {
            qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error copying " << scaled << " to " << filePath;
            return false;
        }
        AssetObserver::fileWritten(filePath);
    }

    return true;
}

bool Kelvane::createiOSLegacyLaunchImage(const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << targetPath << options;

    const QString setPath = QDir(targetPath).filePath(QStringLiteral("LaunchImage.launchimage"));
    // Carry on regardless: every write below then fails with its own message.
    if (!PictureRules::makeFolder(setPath))
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error creating" << setPath;
    const QDir setDir(setPath);

    // One composer for the whole set: the pictures are read once, and sizes
    // that repeat are composed once.
    QVector<QSize> plan;
    for (const LaunchImageRow& row : launchImageRows) {
        if (isTargetSupported(options, row.width, row.height, deviceTypeOf(QString::fromLatin1(row.idiom))))
            plan << QSize(row.width, row.height);
    }
    const LaunchSession session(this, options, plan);

    QVariantList images;
    // Files already written in this run; a later row of the same file only
    // needs its entry, the content would be identical.
    QSet<QString> writtenFiles;
    bool allWritten = true;
    for (const LaunchImageRow& row : launchImageRows) {
        const QString idiom = QString::fromLatin1(row.idiom);
        const QString subtype = QString::fromLatin1(row.subtype);
        const QString minimumSystemVersion = QString::fromLatin1(row.minimumSystemVersion);
        // A device the app does not run on is left out on purpose, not lost.
        if (!isTargetSupported(options, row.width, row.height, deviceTypeOf(idiom)))
            continue;

        const QString fileName = launchImageFileName(row.width, row.height);
        if (writtenFiles.contains(fileName)) {
            images.append(launchImageEntry(row.width, row.height, idiom, subtype, row.scale, minimumSystemVersion));
            continue;
        }
        if (createiOSLaunchImage(setDir, options, images, row.width, row.height, idiom, subtype, row.scale,
                                 minimumSystemVersion))
            writtenFiles.insert(fileName);
        else
            allWritten = false;
    }

    const bool contentsWritten = createiOSImageContents(setDir, images);
    return allWritten && contentsWritten;
}

bool Kelvane::createiOSLaunchImage(const QDir& dir, const QVariantMap& options, QVariantList& images, int width,
                                   int height, const QString& idiom, const QString& subtype, int scale,
                                   const QString& minimumSystemVersion)
{
    if (!isTargetSupported(options, width, height, deviceTypeOf(idiom)))
        return false;

    if (!createLaunchImage(dir.filePath(launchImageFileName(width, height)), options, width, height))
        return false;

    images.append(launchImageEntry(width, height, idiom, subtype, scale, minimumSystemVersion));
    return true;
}
