// The Windows icon file: several sizes of the picture in one ICO container.

#include "icons/windowsicons_p.h"

#include "icons/formats/qticohandler.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPixmap>

namespace {

const int windowsIconSizes[] = { 16, 32, 64, 96 };

} // namespace

// Makes the target's folder, scales the picture to each size, encodes the images into an in-memory
// ICO, then hands the bytes to AssetWriter::writeFile; returns true only when that call reports
// Written.
bool WindowsIconFile::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                            AssetReport& report) const
{
    const AssetOperation operation = AssetOperation::CreateWindowsIcon;
    AssetLog::trace(operation, picture, target, options);

    const QString folder = QFileInfo(target).path();
    if (!AssetWriter::makeFolder(folder, report)) {
        AssetLog::critical(report, operation, folder, "Error creating path", folder);
        return false;
    }

    QList<QImage> images;
    for (int size : windowsIconSizes)
        addImage(picture, images, size, report); // a size that fails is left out

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QtIcoHandler handler(&buffer);
    // An encoding failure returns false before anything reaches the target, and no line is logged
    // here.
    if (!handler.write(images))
        return false;

    WrittenFile file;
    file.format = QStringLiteral("ico");
    // The recorded size is the largest image by area: with all four sizes scaled, 96x96.
    file.pictures = images.size();
    for (const QImage& image : qAsConst(images)) {
        if (image.width() * image.height() > file.size.width() * file.size.height())
            file.size = image.size();
    }
    // The new file replaces the old one only once complete: a failed write
    // leaves the previous icon whole.
    const AssetWriter::Result result = AssetWriter::writeFile(target, bytes, file, report);
    // Only an open failure gets a line here; other results that are not Written just return false.
    if (result == AssetWriter::Result::OpenFailed)
        AssetLog::critical(report, operation, target, "Error opening", target);
    return result == AssetWriter::Result::Written;
}

bool WindowsIconFile::addImage(const QPixmap& picture, QList<QImage>& images, int size, AssetReport& report)
{
    // A null pixmap means scaling failed; the failure is logged under CreateWindowsImage and
    // images is left as it was.
    const QPixmap scaled = PictureCache::scaled(picture, QSize(size, size));
    if (scaled.isNull()) {
        AssetLog::critical(report, AssetOperation::CreateWindowsImage, QString(), "Error scaling image", picture);
        return false;
    }
    images.append(scaled.toImage());
    return true;
}
