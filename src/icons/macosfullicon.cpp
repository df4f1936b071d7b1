// The macOS icon file with every current icon type.

#include "icons/macosfullicon_p.h"

#include "icons/formats/qicnshandler.h"
#include "icons/iconfiles_p.h"
#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPixmap>

namespace {

const AssetOperation operation = AssetOperation::CreateMacOSFullIcon;

} // namespace

bool MacOSFullIconFile::write(const QPixmap& picture, const QString& target, const QVariantMap& options,
                              AssetReport& report) const
{
    AssetLog::trace(operation, picture, target, options);
    if (!IconFiles::makeFolder(QFileInfo(target).path(), report, operation))
        return false;

    // A 2x type holds the pixels of the 1x type twice its size: each pixel
    // size is scaled and encoded once.
    QVector<QICNSHandler::Icon> icons;
    WrittenFile file;
    file.format = QStringLiteral("icns");
    for (const QICNSHandler::IconType& type : QICNSHandler::pngIconTypes()) {
        const QSize size(type.pixels(), type.pixels());
        const QByteArray png = PictureCache::encoded(PictureCache::scaled(picture, size).toImage());
        if (png.isEmpty()) {
            AssetLog::critical(report, operation, target, "Error scaling image", target, type.pixels());
            return false;
        }
        icons.append({ QByteArray(type.ostype), png });
        file.size = file.size.expandedTo(size);
    }
    file.pictures = icons.size();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!QICNSHandler::writeIcons(&buffer, icons)) {
        AssetLog::critical(report, operation, target, "Error converting to format", target);
        return false;
    }
    // The new file replaces the old one only once complete.
    if (AssetWriter::writeFile(target, bytes, file, report) == AssetWriter::Result::Written)
        return true;
    AssetLog::critical(report, operation, target, "Error saving", target);
    return false;
}
