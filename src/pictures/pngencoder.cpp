#include "pictures/pngencoder.h"

#include "pictures/pngencoder_p.h"
#include "pictures/pngrows_p.h"

#include <QColorSpace>
#include <QImage>
#include <QVector>
#include <QtEndian>

#include <isa-l/igzip_lib.h>
#include <libdeflate.h>

#include <sys/mman.h>

#include <climits>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Colour types of the IHDR chunk.
enum ColourType : std::uint8_t {
    Grey = 0,
    Rgb = 2,
    Rgba = 6,
};

// How a scan line of the picture becomes the bytes of a PNG row.
enum class RowSource {
    Direct,        // the scan line already is the row (RGB888, RGBA8888, Grayscale8)
    Rgb32,         // 0xffRRGGBB words
    Argb32,        // 0xAARRGGBB words
    Premultiplied, // 0xAARRGGBB words, premultiplied
    Rgbx8888,      // R, G, B, unused bytes
    Bgr888,        // B, G, R bytes
    Swap16,        // 16-bit channels in the machine's order, all of them written
    Rgbx64,        // 16-bit R, G, B and an unused channel
};

struct Layout
{
    QImage pixels; // the picture, or Qt's conversion of it to a layout read here
    ColourType colourType = Rgb;
    int bitDepth = 8;
    int bytesPerPixel = 3;
    RowSource source = RowSource::Rgb32;
};

Layout layout(QImage pixels, ColourType colourType, int bitDepth, int bytesPerPixel, RowSource source)
{
    return Layout{ std::move(pixels), colourType, bitDepth, bytesPerPixel, source };
}

// The colour type and depth follow the picture's format as Qt's writer
// chooses them. Formats without a row reader of their own are converted
// the way that writer converts them, so their pixels come out the same.
Layout layoutOf(const QImage& picture)
{
    switch (picture.format()) {
    case QImage::Format_RGB32:
        return layout(picture, Rgb, 8, 3, RowSource::Rgb32);
    case QImage::Format_ARGB32:
        return layout(picture, Rgba, 8, 4, RowSource::Argb32);
    case QImage::Format_ARGB32_Premultiplied:
        return layout(picture, Rgba, 8, 4, RowSource::Premultiplied);
    case QImage::Format_RGB888:
        return layout(picture, Rgb, 8, 3, RowSource::Direct);
    case QImage::Format_BGR888:
        return layout(picture, Rgb, 8, 3, RowSource::Bgr888);
    case QImage::Format_RGBX8888:
        return layout(picture, Rgb, 8, 3, RowSource::Rgbx8888);
    case QImage::Format_RGBA8888:
        return layout(picture, Rgba, 8, 4, RowSource::Direct);
    case QImage::Format_Grayscale8:
        return layout(picture, Grey, 8, 1, RowSource::Direct);
    case QImage::Format_Grayscale16:
        return layout(picture, Grey, 16, 2, RowSource::Swap16);
    case QImage::Format_RGBX64:
        return layout(picture, Rgb, 16, 6, RowSource::Rgbx64);
    case QImage::Format_RGBA64:
        return layout(picture, Rgba, 16, 8, RowSource::Swap16);
    case QImage::Format_RGBA64_Premultiplied:
        return layout(picture.convertToFormat(QImage::Format_RGBA64), Rgba, 16, 8, RowSource::Swap16);
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        // Written through their colour table rather than as a palette.
        if (picture.isGrayscale() && !picture.hasAlphaChannel())
            return layout(picture.convertToFormat(QImage::Format_Grayscale8), Grey, 8, 1, RowSource::Direct);
        break;
    default:
        break;
    }
    if (picture.hasAlphaChannel())
        return layout(picture.convertToFormat(QImage::Format_ARGB32), Rgba, 8, 4, RowSource::Argb32);
    return layout(picture.convertToFormat(QImage::Format_RGB32), Rgb, 8, 3, RowSource::Rgb32);
}

// Straight channel values of premultiplied ones, [alpha * 256 + value], as
// Qt's own conversion gives them on this machine: Qt's writer makes
// premultiplied pictures straight through it, and so the written pixels
// stay the same to the bit.
const std::uint8_t* straightValues()
{
    static const std::vector<std::uint8_t> table = [] {
        QImage square(256, 256, QImage::Format_ARGB32_Premultiplied);
        for (int alpha = 0; alpha < 256; ++alpha) {
            auto* line = reinterpret_cast<std::uint32_t*>(square.scanLine(alpha));
            for (int value = 0; value < 256; ++value)
                line[value] = std::uint32_t(alpha) << 24 | std::uint32_t(value) << 16 | std::uint32_t(value) << 8
                              | std::uint32_t(value);
        }
        const QImage straight = square.convertToFormat(QImage::Format_ARGB32);
        std::vector<std::uint8_t> values(256 * 256);
        for (int alpha = 0; alpha < 256; ++alpha) {
            const auto* line = reinterpret_cast<const std::uint32_t*>(straight.constScanLine(alpha));
            for (int value = 0; value < 256; ++value)
                values[std::size_t(alpha) * 256 + value] = std::uint8_t(line[value] >> 16);
        }
        return values;
    }();
    return table.data();
}

// One scan line as PNG row bytes in \a buffer, or the scan line itself
// where it already is one.
const std::uint8_t* rowOf(const Layout& layout, int y, std::uint8_t* buffer)
{
    const uchar* line = layout.pixels.constScanLine(y);
    const std::size_t width = std::size_t(layout.pixels.width());
    const auto* words = reinterpret_cast<const std::uint32_t*>(line);
    switch (layout.source) {
    case RowSource::Direct:
        return line;
    case RowSource::Rgb32:
        PngRows::rgbRow(words, width, buffer);
        return buffer;
    case RowSource::Argb32:
        PngRows::argbRow(words, width, buffer);
        return buffer;
    case RowSource::Premultiplied:
        PngRows::unpremultiplyRow(words, width, straightValues(), buffer);
        return buffer;
    case RowSource::Rgbx8888:
        for (std::size_t x = 0; x < width; ++x)
            std::memcpy(buffer + 3 * x, line + 4 * x, 3);
        return buffer;
    case RowSource::Bgr888:
        for (std::size_t x = 0; x < width; ++x) {
            buffer[3 * x] = line[3 * x + 2];
            buffer[3 * x + 1] = line[3 * x + 1];
            buffer[3 * x + 2] = line[3 * x];
        }
        return buffer;
    case RowSource::Swap16: {
        const auto* channels = reinterpret_cast<const quint16*>(line);
        const std::size_t count = width * std::size_t(layout.bytesPerPixel) / 2;
        for (std::size_t i = 0; i < count; ++i)
            qToBigEndian(channels[i], buffer + 2 * i);
        return buffer;
    }
    case RowSource::Rgbx64: {
        const auto* channels = reinterpret_cast<const quint16*>(line);
        for (std::size_t x = 0; x < width; ++x) {
            for (int c = 0; c < 3; ++c)
                qToBigEndian(channels[4 * x + c], buffer + 6 * x + 2 * c);
        }
        return buffer;
    }
    }
    return buffer;
}

// How rows are filtered: every row with one filter, or each row with its
// cheapest. Drawn pictures (flat colour, smooth shapes) repeat earlier rows
// and often pack best unfiltered; photographs and noise want the cheapest
// filter per row.
enum class Filtering {
    None = PngRows::None,
    Sub = PngRows::Sub,
    Up = PngRows::Up,
    Average = PngRows::Average,
    Paeth = PngRows::Paeth,
    Cheapest,
};

// The deflate library that packs the rows.
enum class Engine {
    Thorough, // libdeflate: close to the best deflate gives, at any level
    Quick,    // ISA-L: several times faster, larger files
};

// How much work a setting puts in for one picture. The filtering is the
// candidate that packs a sample of the picture smallest (see chooseFiltering).
struct Effort
{
    Engine engine;
    int level;      // of that library
    int trialLevel; // of libdeflate for the sample, where the engine is libdeflate
    QVector<Filtering> candidates;
};

Effort effortFor(PngCompression compression, const QSize& size)
{
    const qint64 pixels = qint64(size.width()) * size.height();
    const QVector<Filtering> pair{ Filtering::Cheapest, Filtering::None };
    switch (compression) {
    case PngCompression::Fast:
        // ISA-L's files grow most on drawn pictures of icon size, where it
        // saves little time; those get the default's work.
        if (pixels > 1024 * 1024)
            return { Engine::Quick, 1, 1, pair };
        return { Engine::Thorough, 6, 6, pair };
    case PngCompression::Default:
        // The trial keeps small pictures (icons) from growing: no higher
        // level is needed for them, and the trial's packing is the file.
        return { Engine::Thorough, 6, 6, pair };
    case PngCompression::Small:
        // Beyond level 7 libdeflate takes several times longer on drawn
        // pictures for little; every single filter is a candidate too.
        return { Engine::Thorough, pixels <= 128 * 128 ? 12 : 7, 7,
                 { Filtering::Cheapest, Filtering::None, Filtering::Sub, Filtering::Up, Filtering::Average,
                   Filtering::Paeth } };
    }
    return { Engine::Thorough, 6, 6, pair };
}

// A working buffer, of zeros. A large one comes straight from the system
// and goes back to it when freed: the heap would keep a freed block of that
// size for later, and a worker encoding large pictures would grow the process
// for good; pages never written are never part of it. Small ones come from the
// heap, where mapping pages would cost more than the work.
class PageBuffer
{
public:
    explicit PageBuffer(std::size_t size)
        : m_size(size)
        , m_mapped(size >= 1024 * 1024)
    {
        if (m_mapped) {
            void* pages = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            m_data = pages == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(pages);
        } else {
            m_data = static_cast<std::uint8_t*>(std::calloc(size ? size : 1, 1));
        }
    }
    ~PageBuffer() { release(); }
    PageBuffer(const PageBuffer&) = delete;
    PageBuffer& operator=(const PageBuffer&) = delete;

    std::uint8_t* data() const { return m_data; }
    bool isNull() const { return !m_data; }
    void release()
    {
        if (m_data && m_mapped)
            ::munmap(m_data, m_size);
        else
            std::free(m_data);
        m_data = nullptr;
    }

private:
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    bool m_mapped = false;
};

// One compressor per level and thread, kept: making one costs more than
// compressing a small picture.
class Compressors
{
public:
    ~Compressors()
    {
        for (libdeflate_compressor* compressor : m_byLevel) {
            if (compressor)
                libdeflate_free_compressor(compressor);
        }
    }
    libdeflate_compressor* at(int level)
    {
        libdeflate_compressor*& compressor = m_byLevel[level];
        if (!compressor)
            compressor = libdeflate_alloc_compressor(level);
        return compressor;
    }

private:
    libdeflate_compressor* m_byLevel[13] = {};
};

libdeflate_compressor* compressor(int level)
{
    thread_local Compressors compressors;
    return compressors.at(level);
}

// Room enough for any zlib stream either library makes of \a length bytes
// (both fall back to stored blocks).
std::size_t zlibBound(std::size_t length)
{
    return libdeflate_zlib_compress_bound(nullptr, length) + 64;
}

// \a length bytes as one zlib stream in \a out; its length, or 0 when it
// failed. \a out must hold zeros: the quick library's bytes depend on what
// the memory held before (with the same pixels), and the same picture must
// always give the same file.
std::size_t compressZlib(const Effort& effort, const std::uint8_t* in, std::size_t length, std::uint8_t* out,
                         std::size_t capacity)
{
    if (effort.engine == Engine::Quick && length <= std::size_t(UINT32_MAX) && capacity <= std::size_t(UINT32_MAX)) {
        thread_local std::vector<std::uint8_t> levelBuffer(ISAL_DEF_LVL3_DEFAULT);
        // Its tables start from zeros too: what an earlier picture on this
        // thread left there would change this one's bytes.
        std::fill(levelBuffer.begin(), levelBuffer.end(), std::uint8_t(0));
        isal_zstream stream;
        isal_deflate_stateless_init(&stream);
        stream.level = std::uint32_t(effort.level);
        stream.level_buf = levelBuffer.data();
        stream.level_buf_size = std::uint32_t(levelBuffer.size());
        stream.gzip_flag = ISAL_ZLIB;
        stream.end_of_stream = 1;
        stream.flush = NO_FLUSH;
        stream.next_in = const_cast<std::uint8_t*>(in);
        stream.avail_in = std::uint32_t(length);
        stream.next_out = out;
        stream.avail_out = std::uint32_t(capacity);
        if (isal_deflate_stateless(&stream) == COMP_OK)
            return stream.total_out;
        // Otherwise the thorough library at its quickest.
        return compressZlib({ Engine::Thorough, 1, 1, {} }, in, length, out, capacity);
    }
    libdeflate_compressor* packer = compressor(effort.engine == Engine::Quick ? 1 : effort.level);
    return packer ? libdeflate_zlib_compress(packer, in, length, out, capacity) : 0;
}

void putNumber(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char (&type)[5], const QByteArray& data)
{
    putNumber(out, quint32(data.size()));
    const int start = out.size();
    out.append(type, 4);
    out.append(data);
    putNumber(out, libdeflate_crc32(0, out.constData() + start, size_t(out.size() - start)));
}

// The name a profile gives itself: the first text of its description tag
// (an ASCII "desc" or a Unicode "mluc" tag), as Qt reads it; empty when it
// has none.
QString profileDescription(const QByteArray& profile)
{
    const auto number = [&](int at) { return at >= 0 && at + 4 <= profile.size() ? qFromBigEndian<quint32>(profile.constData() + at) : 0u; };
    const int tags = int(qMin<quint32>(number(128), 1024));
    for (int i = 0; i < tags; ++i) {
        const int entry = 132 + 12 * i;
        if (entry + 12 > profile.size() || profile.mid(entry, 4) != "desc")
            continue;
        const quint32 offset = number(entry + 4);
        const quint32 size = number(entry + 8);
        if (offset > quint32(profile.size()) || size > quint32(profile.size()) - offset || size < 12)
            return QString();
        const QByteArray tag = profile.mid(int(offset), int(size));
        if (tag.startsWith("desc")) {
            const quint32 length = qFromBigEndian<quint32>(tag.constData() + 8);
            const QByteArray text = tag.mid(12, int(qMin<quint32>(length, quint32(tag.size() - 12))));
            return QString::fromLatin1(text.left(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0')));
        }
        if (tag.startsWith("mluc") && tag.size() >= 28 && qFromBigEndian<quint32>(tag.constData() + 8) > 0) {
            const quint32 length = qFromBigEndian<quint32>(tag.constData() + 20);
            const quint32 start = qFromBigEndian<quint32>(tag.constData() + 24);
            if (start > quint32(tag.size()) || length > quint32(tag.size()) - start)
                return QString();
            QString text;
            for (quint32 at = start; at + 1 < start + length; at += 2)
                text.append(QChar(qFromBigEndian<quint16>(tag.constData() + at)));
            return text;
        }
        return QString();
    }
    return QString();
}

// A chunk keyword made of \a text as PNG writers make one: printable
// Latin-1 only, one space for each run of spaces and other characters, none
// at either end, 79 characters at most.
QByteArray keyword(const QByteArray& text)
{
    QByteArray word;
    bool space = true; // at the start, spaces are dropped
    for (const char c : text) {
        const uchar u = uchar(c);
        if (word.size() == 79)
            break;
        if ((u > 32 && u <= 126) || u >= 161) {
            word.append(c);
            space = false;
        } else if (!space) {
            word.append(' ');
            space = true;
        }
    }
    if (word.endsWith(' '))
        word.chop(1);
    return word;
}

// The colour profile as an iCCP chunk's data, or nothing when the picture
// has no colour space or the profile does not suit the colour type.
QByteArray iccChunk(const QImage& picture, ColourType colourType)
{
    const QColorSpace space = picture.colorSpace();
    if (!space.isValid())
        return QByteArray();
    const QByteArray profile = space.iccProfile();
    // Bytes 16 to 19 of a profile name the colour space its data is in; a
    // reader refuses a profile of grey data on a colour picture and the
    // other way round.
    if (profile.size() < 132)
        return QByteArray();
    const QByteArray dataSpace = profile.mid(16, 4);
    if (dataSpace != (colourType == Grey ? QByteArrayLiteral("GRAY") : QByteArrayLiteral("RGB ")))
        return QByteArray();

    libdeflate_compressor* packer = compressor(9);
    if (!packer)
        return QByteArray();
    QByteArray packed(int(libdeflate_zlib_compress_bound(packer, size_t(profile.size()))), Qt::Uninitialized);
    const size_t packedLength = libdeflate_zlib_compress(packer, profile.constData(), size_t(profile.size()),
                                                         packed.data(), size_t(packed.size()));
    if (packedLength == 0)
        return QByteArray();
    packed.truncate(int(packedLength));

    // The profile's name: its own, as Qt's writer gives it, else "Custom".
    QByteArray data = keyword(profileDescription(profile).toLatin1());
    if (data.isEmpty())
        data = QByteArrayLiteral("Custom");
    data.append('\0'); // end of the name
    data.append('\0'); // compression method: deflate
    data.append(packed);
    return data;
}

QByteArray headerChunks(const Layout& layout, const QImage& picture)
{
    QByteArray out("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    putNumber(header, quint32(picture.width()));
    putNumber(header, quint32(picture.height()));
    header.append(char(layout.bitDepth));
    header.append(char(layout.colourType));
    header.append('\0'); // compression method: deflate
    header.append('\0'); // filter method: the five row filters
    header.append('\0'); // no interlacing
    putChunk(out, "IHDR", header);

    const QByteArray icc = iccChunk(picture, layout.colourType);
    if (!icc.isEmpty())
        putChunk(out, "iCCP", icc);

    if (picture.dotsPerMeterX() > 0 || picture.dotsPerMeterY() > 0) {
        QByteArray physical;
        putNumber(physical, quint32(qMax(0, picture.dotsPerMeterX())));
        putNumber(physical, quint32(qMax(0, picture.dotsPerMeterY())));
        physical.append('\1'); // unit: the metre
        putChunk(out, "pHYs", physical);
    }
    return out;
}

// Packs the rows of a picture in turn, keeping the one above.
class RowReader
{
public:
    RowReader(const Layout& layout, std::size_t rowLength)
        : m_layout(layout)
        , m_rowLength(rowLength)
        , m_buffers(new (std::nothrow) std::uint8_t[3 * rowLength])
    {
        if (m_buffers)
            std::memset(m_buffers.get() + 2 * rowLength, 0, rowLength);
    }
    bool isNull() const { return !m_buffers; }
    // All zero: what the first row is filtered against.
    const std::uint8_t* zeroRow() const { return m_buffers.get() + 2 * m_rowLength; }
    // Row \a y, packed into the buffer the last call did not use.
    const std::uint8_t* row(int y)
    {
        m_next ^= 1;
        return rowOf(m_layout, y, m_buffers.get() + m_next * m_rowLength);
    }

private:
    const Layout& m_layout;
    std::size_t m_rowLength;
    std::unique_ptr<std::uint8_t[]> m_buffers;
    int m_next = 0;
};

void filterRow(Filtering filtering, const std::uint8_t* row, const std::uint8_t* above, std::size_t rowLength,
               int bytesPerPixel, std::uint8_t* out)
{
    if (filtering == Filtering::Cheapest)
        PngRows::applyCheapest(row, above, rowLength, bytesPerPixel, out);
    else
        PngRows::apply(PngRows::Filter(filtering), row, above, rowLength, bytesPerPixel, out);
}

// The filtering chosen for a picture, and, where the sample was the whole
// picture packed as the final pass would pack it, that packing.
struct Choice
{
    Filtering filtering = Filtering::Cheapest;
    QByteArray packed; // a zlib stream of the filtered rows, or empty
};

// The candidate filtering that packs a sample of the picture smallest: the
// whole picture when it is small, else bands of rows spread over it, each
// long enough for deflate to find what repeats from row to row.
Choice chooseFiltering(const Layout& layout, std::size_t rowLength, const Effort& effort)
{
    if (effort.candidates.size() == 1)
        return { effort.candidates.first(), QByteArray() };
    const int bands = 16;
    const int bandRows = 8;
    const int height = layout.pixels.height();
    QVector<int> rows;
    if (height <= bands * bandRows) {
        for (int y = 0; y < height; ++y)
            rows << y;
    } else {
        for (int band = 0; band < bands; ++band) {
            const int first = int(qint64(height - bandRows) * band / (bands - 1));
            for (int y = first; y < first + bandRows; ++y)
                rows << y;
        }
    }

    const std::size_t stride = rowLength + 1;
    const std::size_t sampleLength = std::size_t(rows.size()) * stride;
    const std::size_t bound = zlibBound(sampleLength);
    PageBuffer sample(sampleLength * std::size_t(effort.candidates.size()));
    PageBuffer packed(bound);
    RowReader reader(layout, rowLength);
    if (sample.isNull() || packed.isNull() || reader.isNull())
        return Choice();

    const std::uint8_t* above = reader.zeroRow();
    int previous = -1;
    for (int i = 0; i < rows.size(); ++i) {
        const int y = rows.at(i);
        if (y != previous + 1)
            above = y == 0 ? reader.zeroRow() : reader.row(y - 1);
        const std::uint8_t* row = reader.row(y);
        for (int c = 0; c < effort.candidates.size(); ++c) {
            std::uint8_t* out = sample.data() + std::size_t(c) * sampleLength + std::size_t(i) * stride;
            filterRow(effort.candidates.at(c), row, above, rowLength, layout.bytesPerPixel, out);
        }
        above = row;
        previous = y;
    }

    const Effort trial{ effort.engine, effort.engine == Engine::Quick ? effort.level : effort.trialLevel,
                        effort.trialLevel, {} };
    // A sample of every row, packed as the final pass would pack it, is the
    // final pass: the winner is kept.
    const bool whole = rows.size() == height && trial.level == effort.level;
    Choice best;
    std::size_t smallest = SIZE_MAX;
    std::size_t used = 0; // of packed, by the candidate before
    for (int c = 0; c < effort.candidates.size(); ++c) {
        std::memset(packed.data(), 0, used);
        const std::size_t size =
            compressZlib(trial, sample.data() + std::size_t(c) * sampleLength, sampleLength, packed.data(), bound);
        used = size == 0 ? bound : std::min(bound, size + 64);
        if (size != 0 && size < smallest) {
            smallest = size;
            best.filtering = effort.candidates.at(c);
            if (whole)
                best.packed = QByteArray(reinterpret_cast<const char*>(packed.data()), int(size));
        }
    }
    return best;
}

// Whether the filtered rows fit in the picture's own memory, each no later
// than its scan line: 32-bit pixels written as three bytes.
bool fitsInPlace(const Layout& layout, std::size_t rowLength)
{
    return (layout.source == RowSource::Rgb32 || layout.source == RowSource::Rgbx8888)
           && rowLength + 1 <= std::size_t(layout.pixels.bytesPerLine());
}

// The picture's rows filtered, in \a filtered. Where \a filtered is the
// picture's own memory, row y is written over scan line y only once that
// line is read (fitsInPlace()).
bool filterPicture(const Layout& layout, Filtering filtering, std::size_t rowLength, std::uint8_t* filtered)
{
    RowReader reader(layout, rowLength);
    if (reader.isNull())
        return false;
    const int height = layout.pixels.height();
    const std::size_t lineLength = (std::size_t(layout.pixels.width()) * std::size_t(layout.pixels.depth()) + 7) / 8;
    const std::size_t stride = rowLength + 1;
    // Rows written over their own lines leave no line above to compare
    // with: a copy of the last line that differed stands in for it.
    std::unique_ptr<uchar[]> lastLine;
    if (filtered == layout.pixels.constBits()) {
        lastLine.reset(new (std::nothrow) uchar[lineLength]);
        if (!lastLine)
            return false;
    }
    const std::uint8_t* above = reader.zeroRow();
    const uchar* previousLine = nullptr;
    for (int y = 0; y < height; ++y) {
        const uchar* line = layout.pixels.constScanLine(y);
        std::uint8_t* out = filtered + std::size_t(y) * stride;
        // Flat pictures repeat rows: such a row is the packed row above
        // once more, and unfiltered it is the row filtered just before.
        if (previousLine && std::memcmp(line, previousLine, lineLength) == 0) {
            if (filtering == Filtering::None)
                std::memmove(out, out - stride, stride);
            else
                filterRow(filtering, above, above, rowLength, layout.bytesPerPixel, out);
            continue;
        }
        const std::uint8_t* row = reader.row(y);
        if (lastLine) {
            std::memcpy(lastLine.get(), line, lineLength);
            previousLine = lastLine.get();
        } else {
            previousLine = line;
        }
        filterRow(filtering, row, above, rowLength, layout.bytesPerPixel, out);
        above = row;
    }
    return true;
}

// The PNG file of the chunks before the pixels in \a head and the zlib
// stream \a packed: one IDAT chunk, then IEND.
QByteArray pngFile(const QByteArray& head, const uchar* packed, std::size_t packedLength)
{
    const std::size_t chunkFrame = 12; // length, type, CRC
    const std::size_t end = 12;        // IEND
    if (packedLength > std::size_t(INT_MAX) - std::size_t(head.size()) - chunkFrame - end)
        return QByteArray();
    QByteArray out(int(std::size_t(head.size()) + chunkFrame + packedLength + end), Qt::Uninitialized);
    uchar* next = reinterpret_cast<uchar*>(out.data());
    std::memcpy(next, head.constData(), std::size_t(head.size()));
    next += head.size();
    qToBigEndian(quint32(packedLength), next);
    std::memcpy(next + 4, "IDAT", 4);
    std::memcpy(next + 8, packed, packedLength);
    qToBigEndian(libdeflate_crc32(0, next + 4, packedLength + 4), next + 8 + packedLength);
    next += chunkFrame + packedLength;
    static const char iend[] = "\0\0\0\0IEND\xae\x42\x60\x82";
    std::memcpy(next, iend, end);
    return out;
}

QByteArray encodeImage(QImage picture, PngCompression compression)
{
    Layout layout = layoutOf(picture);
    if (layout.pixels.isNull())
        return QByteArray();
    const QByteArray head = headerChunks(layout, picture);
    const QSize size = picture.size();
    // Where this held the last reference, the layout now does.
    picture = QImage();
    const std::size_t rowLength = std::size_t(size.width()) * std::size_t(layout.bytesPerPixel);
    const std::size_t filteredLength = (rowLength + 1) * std::size_t(size.height());

    const Effort effort = effortFor(compression, size);
    const Choice choice = chooseFiltering(layout, rowLength, effort);
    if (!choice.packed.isEmpty())
        return pngFile(head, reinterpret_cast<const uchar*>(choice.packed.constData()), std::size_t(choice.packed.size()));
    const Filtering filtering = choice.filtering;

    // The whole filtered picture, since the deflate library works on one
    // buffer at a time: in the picture's own memory where nobody else holds
    // the picture and the rows fit, else beside it.
    std::unique_ptr<PageBuffer> beside;
    std::uint8_t* filtered = nullptr;
    if (layout.pixels.isDetached() && fitsInPlace(layout, rowLength)) {
        filtered = layout.pixels.bits();
    } else {
        beside = std::make_unique<PageBuffer>(filteredLength);
        filtered = beside->data();
    }
    if (!filtered || !filterPicture(layout, filtering, rowLength, filtered))
        return QByteArray();
    // The pixels are done with, unless the filtered rows are in them.
    if (beside)
        layout.pixels = QImage();

    const std::size_t bound = zlibBound(filteredLength);
    PageBuffer packed(bound);
    if (packed.isNull())
        return QByteArray();
    const std::size_t packedLength = compressZlib(effort, filtered, filteredLength, packed.data(), bound);
    beside.reset();
    layout.pixels = QImage();
    if (packedLength == 0)
        return QByteArray();
    return pngFile(head, packed.data(), packedLength);
}

} // namespace

QByteArray PngEncoder::encode(const QImage& picture, PngCompression compression)
{
    if (picture.isNull())
        return QByteArray();
    // Qt's containers report a failed allocation by throwing; nothing
    // throws past the library.
    try {
        return encodeImage(picture, compression);
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
}

QByteArray PngEncoding::encodeOwned(QImage&& picture, PngCompression compression)
{
    if (picture.isNull())
        return QByteArray();
    try {
        return encodeImage(std::move(picture), compression);
    } catch (const std::bad_alloc&) {
        return QByteArray();
    }
}

bool PngEncoder::parseCompression(const QString& name, PngCompression* compression)
{
    static const PngCompression all[] = { PngCompression::Fast, PngCompression::Default, PngCompression::Small };
    for (const PngCompression candidate : all) {
        if (name.compare(compressionName(candidate), Qt::CaseInsensitive) == 0) {
            *compression = candidate;
            return true;
        }
    }
    return false;
}

QString PngEncoder::compressionName(PngCompression compression)
{
    switch (compression) {
    case PngCompression::Fast:
        return QStringLiteral("fast");
    case PngCompression::Default:
        return QStringLiteral("default");
    case PngCompression::Small:
        return QStringLiteral("small");
    }
    return QString();
}

QStringList PngEncoder::compressionNames()
{
    return { compressionName(PngCompression::Fast), compressionName(PngCompression::Default),
             compressionName(PngCompression::Small) };
}
