#include "icons/formats/qticohandler.h"

#include <QByteArray>
#include <QIODevice>
#include <QtEndian>

#include <limits>
#include <vector>

namespace {

// On-disk structures of an icon file. All numbers are little-endian and
// packed; they are serialised field by field, never by copying the structs.

// File header, directly followed by idCount ICONDIRENTRYs.
struct ICONDIR
{
    quint16 idReserved; // always 0
    quint16 idType;     // resource type: 1 for an icon (2 would be a cursor)
    quint16 idCount;    // number of pictures in the file
};

// One directory entry per picture, in the order of the pictures.
struct ICONDIRENTRY
{
    quint8 bWidth;         // width in pixels; 0 stands for 256
    quint8 bHeight;        // height in pixels; 0 stands for 256
    quint8 bColorCount;    // palette size; 0 for pictures without a palette
    quint8 bReserved;      // always 0
    quint16 wPlanes;       // colour planes, 1
    quint16 wBitCount;     // bits per pixel of the colour bitmap
    quint32 dwBytesInRes;  // length of the picture data: BMP_INFOHDR, colour rows and mask rows
    quint32 dwImageOffset; // position of the picture data, counted from the start of the device
};

// Header of each picture's data, laid out as a BITMAPINFOHEADER.
struct BMP_INFOHDR
{
    quint32 biSize;         // size of this header, 40
    qint32 biWidth;         // width in pixels
    qint32 biHeight;        // twice the height: the colour bitmap and the mask stacked
    quint16 biPlanes;       // colour planes, 1
    quint16 biBitCount;     // bits per pixel of the colour bitmap
    quint32 biCompression;  // 0: uncompressed rows
    quint32 biSizeImage;    // length of the colour and mask rows that follow
    qint32 biXPelsPerMeter; // horizontal resolution, 0: not given
    qint32 biYPelsPerMeter; // vertical resolution, 0: not given
    quint32 biClrUsed;      // palette entries used, 0
    quint32 biClrImportant; // palette entries needed for display, 0
};

constexpr int IconDirSize = 6;
constexpr int IconDirEntrySize = 16;
constexpr int BmpInfoHeaderSize = 40;
constexpr int BitsPerPixel = 32;

static_assert(sizeof(ICONDIR) == IconDirSize, "ICONDIR field list");
static_assert(sizeof(ICONDIRENTRY) == IconDirEntrySize, "ICONDIRENTRY field list");
static_assert(sizeof(BMP_INFOHDR) == BmpInfoHeaderSize, "BMP_INFOHDR field list");

template<typename T>
void put(QByteArray& out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    out.append(raw, int(sizeof(T)));
}

QByteArray serialised(const ICONDIR& dir)
{
    QByteArray out;
    put(out, dir.idReserved);
    put(out, dir.idType);
    put(out, dir.idCount);
    return out;
}

QByteArray serialised(const ICONDIRENTRY& entry)
{
    QByteArray out;
    put(out, entry.bWidth);
    put(out, entry.bHeight);
    put(out, entry.bColorCount);
    put(out, entry.bReserved);
    put(out, entry.wPlanes);
    put(out, entry.wBitCount);
    put(out, entry.dwBytesInRes);
    put(out, entry.dwImageOffset);
    return out;
}

QByteArray serialised(const BMP_INFOHDR& header)
{
    QByteArray out;
    put(out, header.biSize);
    put(out, header.biWidth);
    put(out, header.biHeight);
    put(out, header.biPlanes);
    put(out, header.biBitCount);
    put(out, header.biCompression);
    put(out, header.biSizeImage);
    put(out, header.biXPelsPerMeter);
    put(out, header.biYPelsPerMeter);
    put(out, header.biClrUsed);
    put(out, header.biClrImportant);
    return out;
}

// One picture, ready to be written.
struct Member
{
    ICONDIRENTRY entry;
    BMP_INFOHDR header;
    QByteArray rows; // colour rows, then mask rows, each bottom row first
    QByteArray png;  // a PNG member's whole data, in place of header and rows
};

// A PNG file starts with its signature and then the IHDR chunk: length 13,
// type, width and height as big-endian numbers.
const char pngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int PngSignatureSize = 8;
constexpr int PngHeaderEnd = 24;

// The entry of a PNG member; false when \a png is no PNG file an entry can describe.
bool pngMember(const QByteArray& png, Member& m)
{
    if (png.size() < PngHeaderEnd || !png.startsWith(QByteArray(pngSignature, PngSignatureSize))
        || png.mid(12, 4) != "IHDR")
        return false;
    const quint32 width = qFromBigEndian<quint32>(png.constData() + 16);
    const quint32 height = qFromBigEndian<quint32>(png.constData() + 20);
    if (width == 0 || height == 0 || width > quint32(ICOReader::LargestEntrySize)
        || height > quint32(ICOReader::LargestEntrySize))
        return false;
    // 256 does not fit in a byte; the format spells it 0.
    m.entry = ICONDIRENTRY{quint8(width % 256), quint8(height % 256), 0, 0, 1, BitsPerPixel, quint32(png.size()), 0};
    m.header = BMP_INFOHDR{};
    m.png = png;
    return true;
}

Member member(const QImage& image)
{
    QImage picture = image;
    if (picture.width() > ICOReader::MaximumSize || picture.height() > ICOReader::MaximumSize)
        picture = picture.scaled(ICOReader::MaximumSize, ICOReader::MaximumSize,
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation);
    picture = picture.convertToFormat(QImage::Format_ARGB32);

    const int width = picture.width();
    const int height = picture.height();
    // Mask rows are padded to whole 32-bit words.
    const int maskRowLength = (width + 31) / 32 * 4;
    const int rowsLength = 4 * width * height + maskRowLength * height;

    Member m;
    m.entry = ICONDIRENTRY{quint8(width), quint8(height), 0, 0, 1, BitsPerPixel,
                           quint32(BmpInfoHeaderSize + rowsLength), 0};
    m.header = BMP_INFOHDR{BmpInfoHeaderSize, width, 2 * height, 1, BitsPerPixel,
                           0, quint32(rowsLength), 0, 0, 0, 0};
    m.rows.reserve(rowsLength);

    // Bitmaps are stored bottom-up. An ARGB32 pixel read as a little-endian
    // number gives the bytes blue, green, red, alpha; colours of fully
    // transparent pixels are kept as they are.
    for (int y = height - 1; y >= 0; --y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            put(m.rows, quint32(line[x]));
    }

    // The AND mask marks exactly the pixels with alpha 0 as transparent, the
    // leftmost pixel in the most significant bit. The padding after the last
    // pixel of a row stays 0, so equal pictures give equal bytes.
    QByteArray maskRow(maskRowLength, '\0');
    for (int y = height - 1; y >= 0; --y) {
        maskRow.fill('\0');
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (qAlpha(line[x]) == 0)
                maskRow[x >> 3] = char(maskRow.at(x >> 3) | (0x80 >> (x & 7)));
        }
        m.rows.append(maskRow);
    }
    return m;
}

bool writeAll(QIODevice* device, const QByteArray& bytes)
{
    return device->write(bytes) == bytes.size();
}

} // namespace

bool ICOReader::write(QIODevice* device, const QList<QImage>& images)
{
    QVector<ICOPicture> pictures;
    pictures.reserve(images.size());
    for (const QImage& image : images)
        pictures.append(ICOPicture{image, QByteArray()});
    return write(device, pictures);
}

bool ICOReader::write(QIODevice* device, const QVector<ICOPicture>& pictures)
{
    if (!device || !device->isWritable() || pictures.isEmpty()
        || pictures.size() > std::numeric_limits<quint16>::max())
        return false;
    for (const ICOPicture& picture : pictures) {
        if (picture.png.isEmpty() && picture.image.isNull())
            return false;
    }

    // Every picture is built before the first byte is written, so the file
    // goes out in one pass with all positions known.
    const qint64 start = device->pos();
    const ICONDIR dir{0, 1, quint16(pictures.size())};
    std::vector<Member> members;
    members.reserve(size_t(pictures.size()));
    qint64 position = start + IconDirSize + qint64(IconDirEntrySize) * pictures.size();
    for (const ICOPicture& picture : pictures) {
        if (picture.png.isEmpty()) {
            members.push_back(member(picture.image));
        } else {
            members.emplace_back();
            if (!pngMember(picture.png, members.back()))
                return false;
        }
        Member& m = members.back();
        // Positions are 32-bit; a file that would end beyond that cannot be written.
        if (position + m.entry.dwBytesInRes > std::numeric_limits<quint32>::max())
            return false;
        m.entry.dwImageOffset = quint32(position);
        position += m.entry.dwBytesInRes;
    }

    if (!writeAll(device, serialised(dir)))
        return false;
    for (const Member& m : members) {
        if (!writeAll(device, serialised(m.entry)))
            return false;
    }
    for (const Member& m : members) {
        if (!m.png.isEmpty()) {
            if (!writeAll(device, m.png))
                return false;
        } else if (!writeAll(device, serialised(m.header)) || !writeAll(device, m.rows)) {
            return false;
        }
    }
    return true;
}

bool ICOReader::canRead(QIODevice* device)
{
    if (!device || !device->isReadable())
        return false;
    const QByteArray head = device->peek(IconDirSize);
    if (head.size() != IconDirSize)
        return false;
    const ICONDIR dir{qFromLittleEndian<quint16>(head.constData()),
                      qFromLittleEndian<quint16>(head.constData() + 2),
                      qFromLittleEndian<quint16>(head.constData() + 4)};
    return dir.idReserved == 0 && dir.idType == 1 && dir.idCount > 0;
}

QtIcoHandler::QtIcoHandler(QIODevice* device)
{
    setDevice(device);
    setFormat(QByteArrayLiteral("ico"));
}

QtIcoHandler::~QtIcoHandler() = default;

bool QtIcoHandler::canRead() const
{
    return canRead(device());
}

bool QtIcoHandler::read(QImage* image)
{
    Q_UNUSED(image)
    return false;
}

bool QtIcoHandler::write(const QImage& image)
{
    return ICOReader::write(device(), QList<QImage>{image});
}

bool QtIcoHandler::write(const QList<QImage>& images)
{
    return ICOReader::write(device(), images);
}

bool QtIcoHandler::canRead(QIODevice* device)
{
    return ICOReader::canRead(device);
}
