// Windows (ICO) and macOS (ICNS) icon files: one container file each.

#include "kelvane.h"
#include "assetobserver.h"
#include "kelvanelogging.h"
#include "picturerules.h"
#include "qicnshandler.h"
#include "qticohandler.h"

#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>

namespace {

const int windowsIconSizes[] = { 16, 32, 64, 96 };

// Makes the file's folder and opens the file for replacing. The new content
// is written beside the old file and only renamed over it once complete, so
// a failed write leaves the previous icon whole.
bool openIconFile(QSaveFile& file, const char* signature)
{
    const QString folder = QFileInfo(file.fileName()).path();
    if (!PictureRules::makeFolder(folder)) {
        qCCritical(BUILDER_CORE) << signature << "Error creating path" << folder;
        return false;
    }
    if (!file.open(QIODevice::WriteOnly)) {
        qCCritical(BUILDER_CORE) << signature << "Error opening" << file.fileName();
        return false;
    }
    return true;
}

bool finish(QSaveFile& file, bool written)
{
    // commit() does not check the write that empties the buffer; flush first.
    if (!written || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return false;
    AssetObserver::fileWritten(file.fileName());
    return true;
}

} // namespace

bool Kelvane::createWindowsIcon(const QPixmap& picture, const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << picture << targetPath << options;

    QSaveFile file(targetPath);
    if (!openIconFile(file, Q_FUNC_INFO))
        return false;

    QList<QImage> images;
    for (int size : windowsIconSizes)
        createWindowsImage(picture, images, size); // a size that fails is left out
    QtIcoHandler handler(&file);
    return finish(file, handler.write(images));
}

bool Kelvane::createWindowsImage(const QPixmap& picture, QList<QImage>& images, int size)
{
    const QPixmap scaled = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull()) {
        qCCritical(BUILDER_CORE) << Q_FUNC_INFO << "Error scaling image" << picture;
        return false;
    }
    images.append(scaled.toImage());
    return true;
}

bool Kelvane::createMacOSIcon(const QPixmap& picture, const QString& targetPath, const QVariantMap& options)
{
    qCDebug(BUILDER_CORE) << Q_FUNC_INFO << picture << targetPath << options;

    QSaveFile file(targetPath);
    if (!openIconFile(file, Q_FUNC_INFO))
        return false;

    QICNSHandler handler;
    handler.setDevice(&file);
    return finish(file, handler.write(picture.toImage()));
}
