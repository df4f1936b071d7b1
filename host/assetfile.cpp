/*
 * Describes one file on disk, or one an asset request reports writing, by format, pixel size,
 * picture count and byte length. inspect and largestPicture both read through QImageReader; for
 * ICO and ICNS containers they step through every picture with readPicture and keep the one with
 * the largest area, while other files give one size. summary turns the fields into a short label
 * and adds the format name for containers.
 */
#include "assetfile.h"

#include <QFileInfo>
#include <QImageReader>

namespace {

// Only these two formats are read picture by picture; any other readable file counts as a single
// picture.
bool isContainer(const QByteArray& format)
{
    return format == "ico" || format == "icns";
}

// Some readers only move on to the next picture when told to.
QImage readPicture(QImageReader& reader, int index)
{
    // Index 0 is read where the reader already stands; a failed jump gives a null image, which
    // ends the caller's loop.
    if (index > 0 && !reader.jumpToImage(index))
        return QImage();
    return reader.read();
}

} // namespace

AssetFile AssetFile::inspect(const QString& path)
{
    AssetFile file;
    const QFileInfo info(path);
    file.path = info.absoluteFilePath();
    file.bytes = info.size();
    // The lower-cased suffix stays as the format when no reader understands the file, so a JSON
    // file still gets a label while size stays invalid.
    file.format = info.suffix().toLower();

    QImageReader reader(path);
    if (!reader.canRead())
        return file;
    file.format = QString::fromLatin1(reader.format());
    if (isContainer(reader.format())) {
        // Their headers do not tell every reader the sizes; the pictures are small.
        const int count = qMax(reader.imageCount(), 1);
        for (int i = 0; i < count; ++i) {
            const QImage picture = readPicture(reader, i);
            if (picture.isNull())
                break;
            ++file.pictures;
            // Compares areas: of 16x16, 48x48 and 32x32 pictures, 48x48 is kept. The first picture
            // always wins because size starts invalid.
            if (!file.size.isValid() || picture.width() * picture.height() > file.size.width() * file.size.height())
                file.size = picture.size();
        }
        return file;
    }
    file.size = reader.size();
    if (!file.size.isValid())
        file.size = reader.read().size();
    file.pictures = file.size.isValid() ? 1 : 0;
    return file;
}

AssetFile AssetFile::fromWritten(const WrittenFile& written)
{
    AssetFile file;
    file.path = QFileInfo(written.path).absoluteFilePath();
    file.format = written.format;
    file.size = written.size;
    file.pictures = written.pictures;
    file.bytes = written.bytes;
    return file;
}

QImage AssetFile::largestPicture(const QString& path)
{
    QImageReader reader(path);
    if (!reader.canRead())
        return QImage();
    if (!isContainer(reader.format()))
        return reader.read();

    QImage largest;
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        const QImage picture = readPicture(reader, i);
        if (picture.isNull())
            break;
        if (picture.width() * picture.height() > largest.width() * largest.height())
            largest = picture;
    }
    return largest;
}

QString AssetFile::summary() const
{
    if (!isPicture())
        return format.toUpper();
    const QString dimensions = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
    if (pictures > 1)
        return QStringLiteral("%1 %2, %3 sizes").arg(format.toUpper(), dimensions).arg(pictures);
    // A container holding one picture still shows its format, as "ICO 32x32".
    if (format == QLatin1String("ico") || format == QLatin1String("icns"))
        return format.toUpper() + QLatin1Char(' ') + dimensions;
    return dimensions;
}
