#include "icons/formats/qicnshandler.h"

#include "pictures/assetwriter.h"

#include <QBuffer>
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

// PNG icon types by the power of two of their size in pixels, for write().
struct PowerType
{
    int power;
    quint32 ostype;
};
constexpr PowerType iconTypes[] = {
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

const QVector<QICNSHandler::IconType>& QICNSHandler::pngIconTypes()
{
    // The 2x types hold the same pixels as the 1x type of twice the points;
    // macOS picks by the display's scale.
    static const QVector<IconType> types = {
        {"icp4", 16, 1},
        {"ic11", 16, 2},
        {"icp5", 32, 1},
        {"ic12", 32, 2},
        {"icp6", 64, 1},
        {"ic07", 128, 1},
        {"ic13", 128, 2},
        {"ic08", 256, 1},
        {"ic14", 256, 2},
        {"ic09", 512, 1},
        {"ic10", 512, 2},
    };
    return types;
}

bool QICNSHandler::writeIcons(QIODevice* device, const QVector<Icon>& icons)
{
    if (!device || !device->isWritable() || icons.isEmpty())
        return false;
    quint32 contentsLength = BlockHeaderSize;
    quint64 iconsLength = 0;
    for (const Icon& icon : icons) {
        if (icon.ostype.size() != 4 || icon.png.isEmpty())
            return false;
        contentsLength += BlockHeaderSize;
        iconsLength += quint64(BlockHeaderSize) + quint64(icon.png.size());
    }
    // Lengths are 32-bit.
    const quint64 fileLength = BlockHeaderSize + contentsLength + iconsLength;
    if (fileLength > 0xffffffffu)
        return false;

    auto headerOf = [](const Icon& icon) {
        const auto* code = reinterpret_cast<const uchar*>(icon.ostype.constData());
        const quint32 ostype = quint32(code[0]) << 24 | quint32(code[1]) << 16 | quint32(code[2]) << 8 | code[3];
        return ICNSBlockHeader{ostype, quint32(BlockHeaderSize + icon.png.size())};
    };

    QDataStream stream(device);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << ICNSBlockHeader{FileType, quint32(fileLength)} << ICNSBlockHeader{TableOfContentsType, contentsLength};
    for (const Icon& icon : icons)
        stream << headerOf(icon);
    for (const Icon& icon : icons) {
        stream << headerOf(icon);
        if (stream.writeRawData(icon.png.constData(), icon.png.size()) != icon.png.size())
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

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

    // Through the library's PNG encoder, at the writer's compression.
    const QByteArray png = AssetWriter::encode(icon, "png");
    if (png.isEmpty())
        return false;

    // The type is that of the power of two the picture is stored under.
    int power = SmallestPower;
    while ((1 << power) < stored.width() && power < LargestPower)
        ++power;
    const quint32 iconType = iconTypes[power - SmallestPower].ostype;
    const quint32 iconLength = quint32(png.size()) + BlockHeaderSize;
    const ICNSBlockHeader iconHeader{iconType, iconLength};
    const ICNSBlockHeader tableOfContents{TableOfContentsType, 2 * BlockHeaderSize};
    const ICNSBlockHeader file{FileType, BlockHeaderSize + tableOfContents.length + iconLength};

    QDataStream stream(dev);
    stream.setByteOrder(QDataStream::BigEndian);
    stream << file << tableOfContents << iconHeader << iconHeader;
    stream.writeRawData(png.constData(), png.size());
    return stream.status() == QDataStream::Ok;
}
