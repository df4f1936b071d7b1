#include "icons/formats/qicnshandler.h"

#include "pictures/pngencoder_p.h"

#include <QByteArray>
#include <QDataStream>
#include <QImage>
#include <QIODevice>

#include <algorithm>

namespace {

// On-disk structures of an ICNS file. All numbers are big-endian. The file is
// one block of type "icns" whose data is further blocks, each starting with
// the same header: first the table of contents, then the icon blocks.
struct ICNSBlockHeader
{
    quint32 ostype; // block type: four ASCII characters read as a big-endian number
    quint32 length; // length of the whole block in bytes, this 8-byte header included
};
// The table of contents is a block of type "TOC " whose data is a copy of the
// header of every icon block that follows, in the same order. An icon block's
// data here is a complete PNG file.

constexpr int BlockHeaderSize = 8;
static_assert(sizeof(ICNSBlockHeader) == BlockHeaderSize, "ICNSBlockHeader field list");

constexpr quint32 fourCharCode(const char (&code)[5])
{
    return quint32(quint8(code[0])) << 24 | quint32(quint8(code[1])) << 16
        | quint32(quint8(code[2])) << 8 | quint32(quint8(code[3]));
}

constexpr quint32 FileType = fourCharCode("icns");
constexpr quint32 TableOfContentsType = fourCharCode("TOC ");

// PNG icon types by the power of two of their size in pixels.
struct IconType
{
    int power;
    quint32 ostype;
};
constexpr IconType iconTypes[] = {
    {4, fourCharCode("icp4")}, // 16 x 16
    {5, fourCharCode("icp5")}, // 32 x 32
    {6, fourCharCode("icp6")}, // 64 x 64
    {7, fourCharCode("ic07")}, // 128 x 128
    {8, fourCharCode("ic08")}, // 256 x 256
    {9, fourCharCode("ic09")}, // 512 x 512
};
constexpr int SmallestPower = 4;
constexpr int LargestPower = 9;

QDataStream& operator<<(QDataStream& stream, const ICNSBlockHeader& header)
{
    return stream << header.ostype << header.length;
}

} // namespace

QICNSHandler::QICNSHandler()
{
    setFormat(QByteArrayLiteral("icns"));
}

QICNSHandler::~QICNSHandler() = default;

bool QICNSHandler::canRead() const
{
    QIODevice* dev = device();
    return dev && dev->isReadable() && dev->peek(4) == QByteArrayLiteral("icns");
}

bool QICNSHandler::read(QImage* image)
{
    Q_UNUSED(image)
    return false;
}

QSize QICNSHandler::storedSize(const QSize& pictureSize)
{
    const int smallerSide = std::min(pictureSize.width(), pictureSize.height());
    if (smallerSide <= 0)
        return QSize();

    // The icon size is the largest power of two not above the smaller side,
    // within the PNG icon types. A square picture below the smallest type is
    // stored as it is under that type rather than enlarged.
    const int baseSize = std::max(smallerSide, 1 << SmallestPower);
    int power = 0;
    for (int rest = baseSize / 2; rest > 0 && power < LargestPower; rest /= 2)
        ++power;
    const int iconSize = 1 << power;
    if (iconSize == baseSize && pictureSize.width() == pictureSize.height())
        return pictureSize;
    return QSize(iconSize, iconSize);
}

bool QICNSHandler::write(const QImage& image)
{
    QIODevice* dev = device();
    if (!dev || !dev->isWritable() || image.isNull())
        return false;
    const QSize stored = storedSize(image.size());
    if (stored.isEmpty())
        return false;

    QImage icon = image;
    if (stored != image.size())
        icon = image.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return writePng(dev, PngEncoding::encodeOwned(std::move(icon), m_compression), stored.width());
}

bool QICNSHandler::writePng(QIODevice* device, const QByteArray& png, int side)
{
    if (!device || !device->isWritable() || png.isEmpty())
        return false;
    // The type is that of the power of two the picture is stored under; a
    // picture below the smallest is stored under that.
    int power = SmallestPower;
    while ((1 << power) < side && power < LargestPower)
        ++power;
    if (side <= 0 || side > (1 << LargestPower) || (side != (1 << power) && power != SmallestPower))
        return false;
    const quint32 iconType = iconTypes[power - SmallestPower].ostype;
    const quint32 iconLength = quint32(png.size()) + BlockHeaderSize;
    const ICNSBlockHeader iconHeader{iconType, iconLength};
    const ICNSBlockHeader tableOfContents{TableOfContentsType, 2 * BlockHeaderSize};
    const ICNSBlockHeader file{FileType, BlockHeaderSize + tableOfContents.length + iconLength};

    QDataStream stream(device);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << file << tableOfContents << iconHeader << iconHeader;
    stream.writeRawData(png.constData(), png.size());
    return stream.status() == QDataStream::Ok;
}
