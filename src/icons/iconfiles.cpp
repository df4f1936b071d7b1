/*
 * Writes the files of an icon set through AssetWriter and turns each failure into one critical
 * report entry for the given operation, returning false. Pictures go out as PNG. ICO files are
 * built in memory from scaled pictures through ICOReader and then handed to AssetWriter as bytes.
 * XML and JSON text is written as it is.
 */
#include "icons/iconfiles_p.h"

#include "pictures/assetlog_p.h"
#include "pictures/assetwriter.h"
#include "pictures/picturecache.h"
#include "utility/jsonutility.h"

#include <QBuffer>
#include <QPixmap>

bool IconFiles::makeFolder(const QString& folder, AssetReport& report, AssetOperation operation)
{
    if (AssetWriter::makeFolder(folder, report))
        return true;
    AssetLog::critical(report, operation, folder, "Error creating", folder);
    return false;
}

bool IconFiles::writePng(const QPixmap& picture, const QString& path, AssetReport& report, AssetOperation operation)
{
    // A null picture is reported as a scaling error rather than a save error.
    if (picture.isNull()) {
        AssetLog::critical(report, operation, path, "Error scaling image", path);
        return false;
    }
    if (AssetWriter::writePicture(picture, path, report) == AssetWriter::Result::Written)
        return true;
    AssetLog::critical(report, operation, path, "Error saving image", path);
    return false;
}

bool IconFiles::writeIco(const QPixmap& picture, const QVector<int>& sizes, int pngFrom, const QString& path,
                         AssetReport& report, AssetOperation operation)
{
    QVector<ICOPicture> pictures;
    WrittenFile file;
    file.format = QStringLiteral("ico");
    for (const int size : sizes) {
        const QImage image = PictureCache::scaled(picture, QSize(size, size)).toImage();
        ICOPicture member{ image, QByteArray() };
        // At or above pngFrom the member also carries the encoded PNG, which ICOReader stores in
        // place of the bitmap; below it the image is stored as a 32-bit bitmap with its mask.
        if (size >= pngFrom)
            member.png = PictureCache::encoded(image);
        if (image.isNull() || (size >= pngFrom && member.png.isEmpty())) {
            AssetLog::critical(report, operation, path, "Error scaling image", path, size);
            return false;
        }
        pictures.append(member);
        // file.size starts as a default QSize whose width is -1, so the first picture always sets
        // it and the widest picture wins.
        if (image.width() > file.size.width())
            file.size = image.size();
    }
    file.pictures = pictures.size();

    // The whole ICO file is built in a memory buffer first, so a failed conversion writes nothing
    // to path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!ICOReader::write(&buffer, pictures)) {
        AssetLog::critical(report, operation, path, "Error converting to format", path);
        return false;
    }
    if (AssetWriter::writeFile(path, bytes, file, report) == AssetWriter::Result::Written)
        return true;
    AssetLog::critical(report, operation, path, "Error saving", path);
    return false;
}

bool IconFiles::writeText(const QByteArray& text, const QString& format, const QString& path, AssetReport& report,
                          AssetOperation operation)
{
    WrittenFile file;
    file.format = format;
    if (AssetWriter::writeFile(path, text, file, report) == AssetWriter::Result::Written)
        return true;
    AssetLog::critical(report, operation, path, "Error saving", path);
    return false;
}

bool IconFiles::writeJson(const QVariantMap& object, const QString& path, AssetReport& report, AssetOperation operation)
{
    return writeText(JsonUtility::toFormattedBytes(object), QStringLiteral("json"), path, report, operation);
}
