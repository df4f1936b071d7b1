#include "pictures/picturesource.h"

#include <QFile>
#include <QImageReader>

qint64 PictureSource::pixelBudget()
{
    return 64ll * 1024 * 1024;
}

bool PictureSource::withinBudget(const QSize& size)
{
    return size.width() >= 0 && size.height() >= 0 && qint64(size.width()) * size.height() <= pixelBudget();
}

namespace {

// Whether the reader of \a path decodes it at a smaller size without first
// holding it whole: JPEG does, and PNG for 8-bit colour or grey with alpha;
// Qt's other readers decode the whole picture and scale it afterwards.
bool decodesSmallerInLittleMemory(QImageReader& reader, const QString& path)
{
    if (!reader.supportsOption(QImageIOHandler::ScaledSize))
        return false;
    const QByteArray format = reader.format();
    if (format == "jpeg" || format == "jpg")
        return true;
    if (format != "png")
        return false;
    // The header: 8 bytes of signature, the IHDR chunk's length and type,
    // width, height, then bit depth and colour type.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(26);
    if (header.size() < 26 || header.mid(12, 4) != "IHDR")
        return false;
    const int bitDepth = quint8(header.at(24));
    const int colourType = quint8(header.at(25));
    return bitDepth == 8 && (colourType == 2 || colourType == 4 || colourType == 6);
}

QString tooLarge(const QSize& size)
{
    return QStringLiteral("the picture is %1 x %2 pixels, more than the limit of %3 pixels")
        .arg(size.width())
        .arg(size.height())
        .arg(PictureSource::pixelBudget());
}

} // namespace

QImage PictureSource::decode(const QString& path, int neededSide, Outcome* outcome, QString* reason)
{
    Outcome unused;
    Outcome& result = outcome ? *outcome : unused;
    result = Outcome::Decoded;
    QImageReader reader(path);
    // A phone photo is stored as the sensor saw it; its tag says how to turn it.
    reader.setAutoTransform(true);
    // A header may give a negative dimension (a BMP stored top-down, or a
    // hostile one): what will be decoded is its magnitude.
    const QSize declared = reader.size();
    const bool known = declared != QSize(-1, -1);
    const QSize size(qAbs(declared.width()), qAbs(declared.height()));
    if (known && !withinBudget(size)) {
        const QSize needed =
            neededSide > 0 ? size.scaled(neededSide, neededSide, Qt::KeepAspectRatioByExpanding) : size;
        if (!withinBudget(needed) || !decodesSmallerInLittleMemory(reader, path)) {
            result = Outcome::TooLarge;
            if (reason)
                *reason = tooLarge(size);
            return QImage();
        }
        reader.setScaledSize(needed);
        result = Outcome::Reduced;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        result = Outcome::Unreadable;
        if (reason)
            *reason = reader.errorString();
        return QImage();
    }
    // Readers that cannot tell the size beforehand are held to the budget too.
    if (!withinBudget(image.size())) {
        result = Outcome::TooLarge;
        if (reason)
            *reason = tooLarge(image.size());
        return QImage();
    }
    return image;
}
