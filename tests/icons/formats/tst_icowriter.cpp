// The ICO writer: the bytes it lays down, the transparency mask, the reduction
// of large pictures, and every written file read back by Qt's "ico" reader and
// by icotool.

#include "icons/formats/qticohandler.h"
#include "runtool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The icon directory holds a reserved word, the type word and the picture count, two bytes each.
constexpr int DirectorySize = 6;
// Each picture has one entry: width, height, colour count, a reserved byte, planes, bit count,
// data size and data position.
constexpr int EntrySize = 16;
// The BITMAPINFOHEADER that opens each bitmap member.
constexpr int InfoHeaderSize = 40;

// Reads little-endian values at offset without a bounds check; layout checks the whole file size
// before reading.
quint16 u16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

quint32 u32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

// Every pixel differs from its neighbours and alpha runs through 0 and 255, so
// a swapped channel, a flipped row order or a colour lost under alpha 0 shows.
QImage pattern(const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Alpha is 0 wherever x + 2y is a multiple of 5, else 255 on the diagonal, else
            // 1..254. So (0, 0) gives 0, (1, 1) gives 255 and (1, 0) gives 1 + 13 = 14.
            const int alpha = (x + 2 * y) % 5 == 0 ? 0 : (x == y ? 255 : 1 + (x * 13 + y * 29) % 254);
            image.setPixel(x, y, qRgba((x * 37 + y * 11) & 0xff, (x * 5 + y * 53) & 0xff,
                                       (x * x + y) & 0xff, alpha));
        }
    }
    return image;
}

QList<QImage> patterns(const QList<QSize>& sizes)
{
    QList<QImage> images;
    for (const QSize& size : sizes)
        images.append(pattern(size));
    return images;
}

// What a member should hold: the picture itself, or reduced to fit 128 x 128.
QImage expectedMember(const QImage& picture, const QSize& stored)
{
    // The writer is expected to reduce with exactly this smooth scaling. Aspect ratio is ignored
    // here because each row already gives the stored size.
    const QImage image = picture.size() == stored
        ? picture
        : picture.scaled(stored, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The first pixel where two pictures differ in what a viewer shows, compared
// in \a format, or an empty string when they agree. Readers that hand out
// premultiplied pixels are compared premultiplied, since unpremultiplying
// again cannot restore faint colours exactly; colours under alpha 0 are not
// compared.
QString firstDifference(const QImage& actual, const QImage& expected, QImage::Format format)
{
    // A size mismatch is reported before any pixel is looked at.
    if (actual.size() != expected.size())
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
    const QImage a = actual.convertToFormat(format);
    const QImage e = expected.convertToFormat(format);
    for (int y = 0; y < e.height(); ++y) {
        const QRgb* actualLine = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* expectedLine = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < e.width(); ++x) {
            const QRgb p = actualLine[x];
            const QRgb q = expectedLine[x];
            // Alpha must always agree. Colour is compared only where the expected alpha is not 0,
            // and then the whole pixel is compared, alpha included.
            if (qAlpha(p) != qAlpha(q) || (qAlpha(q) != 0 && p != q))
                return QStringLiteral("pixel (%1,%2) is %3, expected %4")
                    .arg(x).arg(y).arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

} // namespace

// Each test writes into its own temporary folder, made in init and removed in cleanup unless the
// test failed. icotool's path is looked up once.
class TestIcoWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void layout_data();
    void layout();
    void readBack_data();
    void readBack();
    void pixelsAndMask_data();
    void pixelsAndMask();
    void deviceAfterOtherData();
    void refused_data();
    void refused();
    void recognisesHeader_data();
    void recognisesHeader();
    void pngMembers();
    void refusedPngMember_data();
    void refusedPngMember();

private:
    // Writes \a images into a new file of the test's folder; returns its path.
    QString writeIcon(const QList<QImage>& images, bool* written);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_icotool;
};

void TestIcoWriter::initTestCase()
{
    // A failed check here ends the run before any test.
    QVERIFY2(QImageReader::supportedImageFormats().contains("ico"),
             "Qt's \"ico\" image plugin is missing (scripts/install-deps)");
    m_icotool = QStandardPaths::findExecutable(QStringLiteral("icotool"));
    QVERIFY2(!m_icotool.isEmpty(), "icotool is missing (scripts/install-deps)");
}

void TestIcoWriter::init()
{
    // init runs before each test function and each data row, so the shared name icon.ico never
    // holds an earlier row's file.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestIcoWriter::cleanup()
{
    // Keep what a failing test wrote, for a look with other tools.
    if (QTest::currentTestFailed()) {
        // Auto-removal must be turned off before the reset, which would otherwise delete the
        // folder.
        m_dir->setAutoRemove(false);
        qWarning("files kept in %s", qPrintable(m_dir->path()));
    }
    m_dir.reset();
}

QString TestIcoWriter::writeIcon(const QList<QImage>& images, bool* written)
{
    const QString path = m_dir->filePath(QStringLiteral("icon.ico"));
    QFile file(path);
    *written = file.open(QIODevice::ReadWrite | QIODevice::Truncate);
    if (*written) {
        // The cast to QImageIOHandler reaches the single-picture write, and a list of several goes
        // to the list write, so the rows exercise both paths.
        QtIcoHandler handler(&file);
        *written = images.size() == 1 ? static_cast<QImageIOHandler&>(handler).write(images.first())
                                      : handler.write(images);
    }
    return path;
}

// A bitmap member takes 40 header bytes, 4 colour bytes per pixel and a mask row of whole 32-bit
// words per pixel row. So 16x16 gives 40 + 1024 + 16 * 4 = 1128, and 96x96 gives 40 + 36864 + 96 *
// 12 = 38056. Positions start after the directory at 6 + 16 * count, each adding the previous
// member's size. Pictures larger than 128 are reduced to fit, keeping their aspect (300x150 ->
// 128x64).
void TestIcoWriter::layout_data()
{
    QTest::addColumn<QList<QSize>>("pictures");
    QTest::addColumn<QList<QSize>>("stored");
    QTest::addColumn<QList<int>>("dataSizes");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<int>("fileSize");

    const QList<QSize> windows{{16, 16}, {32, 32}, {64, 64}, {96, 96}};
    QTest::newRow("windows sizes 16 32 64 96")
        << windows << windows << QList<int>{1128, 4264, 16936, 38056}
        << QList<int>{70, 1198, 5462, 22398} << 60454;
    // 20 pixels need 20 mask bits, padded to one 4-byte word per row: 40 + 1600 + 80 = 1720.
    QTest::newRow("single 20x20, mask rows of 4 bytes")
        << QList<QSize>{{20, 20}} << QList<QSize>{{20, 20}} << QList<int>{1720}
        << QList<int>{22} << 1742;
    QTest::newRow("single 1x1")
        << QList<QSize>{{1, 1}} << QList<QSize>{{1, 1}} << QList<int>{48} << QList<int>{22} << 70;
    QTest::newRow("128x128 kept")
        << QList<QSize>{{128, 128}} << QList<QSize>{{128, 128}} << QList<int>{67624}
        << QList<int>{22} << 67646;
    QTest::newRow("256x256 reduced to 128x128")
        << QList<QSize>{{256, 256}} << QList<QSize>{{128, 128}} << QList<int>{67624}
        << QList<int>{22} << 67646;
    QTest::newRow("300x150 reduced to 128x64")
        << QList<QSize>{{300, 150}} << QList<QSize>{{128, 64}} << QList<int>{33832}
        << QList<int>{22} << 33854;
    // 33 pixels need two mask words per row: 40 + 924 + 7 * 8 = 1020, placed at 38 + 16936 =
    // 16974.
    QTest::newRow("200x50 and 33x7: reduced, then a two-word mask row")
        << QList<QSize>{{200, 50}, {33, 7}} << QList<QSize>{{128, 32}, {33, 7}}
        << QList<int>{16936, 1020} << QList<int>{38, 16974} << 17994;
}

void TestIcoWriter::layout()
{
    QFETCH(QList<QSize>, pictures);
    QFETCH(QList<QSize>, stored);
    QFETCH(QList<int>, dataSizes);
    QFETCH(QList<int>, positions);
    QFETCH(int, fileSize);

    bool written = false;
    const QString path = writeIcon(patterns(pictures), &written);
    QVERIFY2(written, qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY2(bytes.size() == fileSize,
             qPrintable(QStringLiteral("%1: %2 bytes, expected %3").arg(path).arg(bytes.size()).arg(fileSize)));

    const int count = pictures.size();
    // The directory holds reserved 0, type 1 for an icon and the count as a little-endian word,
    // built here from one byte since the counts stay small.
    QCOMPARE(bytes.left(DirectorySize), QByteArray("\0\0\1\0", 4) + char(count) + '\0');
    for (int i = 0; i < count; ++i) {
        const QByteArray context = QStringLiteral("%1, member %2").arg(path).arg(i).toLocal8Bit();
        const int entry = DirectorySize + EntrySize * i;
        const int width = stored.at(i).width();
        const int height = stored.at(i).height();
        // Width and height are single bytes; every stored size here is at most 128, so they fit
        // unchanged.
        QVERIFY2(quint8(bytes.at(entry)) == width && quint8(bytes.at(entry + 1)) == height, context);
        // Colour count 0, reserved 0, one plane and 32 bits per pixel.
        QVERIFY2(bytes.mid(entry + 2, 6) == QByteArray("\0\0\1\0\x20\0", 6), context);
        QVERIFY2(u32(bytes, entry + 8) == quint32(dataSizes.at(i)), context);
        QVERIFY2(u32(bytes, entry + 12) == quint32(positions.at(i)), context);

        const int header = positions.at(i);
        QVERIFY2(u32(bytes, header) == InfoHeaderSize, context);
        QVERIFY2(qint32(u32(bytes, header + 4)) == width, context);
        // The header's height is doubled because it covers the colour rows and the mask rows
        // together.
        QVERIFY2(qint32(u32(bytes, header + 8)) == 2 * height, context);
        QVERIFY2(u16(bytes, header + 12) == 1 && u16(bytes, header + 14) == 32, context);
        // Compression is 0. The image size that follows counts colour and mask bytes: the member's
        // size less its header.
        QVERIFY2(u32(bytes, header + 16) == 0, context);
        QVERIFY2(u32(bytes, header + 20) == quint32(dataSizes.at(i) - InfoHeaderSize), context);
        // The last 16 header bytes, resolutions and colour counts, are all zero.
        QVERIFY2(bytes.mid(header + 24, 16) == QByteArray(16, '\0'), context);
    }
}

// The same files, read back by readers that share no code with the writer.
void TestIcoWriter::readBack_data()
{
    // Reuses layout's rows, so the same files are read back.
    layout_data();
}

void TestIcoWriter::readBack()
{
    QFETCH(QList<QSize>, pictures);
    QFETCH(QList<QSize>, stored);

    const QList<QImage> images = patterns(pictures);
    bool written = false;
    const QString path = writeIcon(images, &written);
    QVERIFY2(written, qPrintable(path));

    QImageReader reader(path, "ico");
    QVERIFY2(reader.imageCount() == images.size(), qPrintable(path));
    for (int i = 0; i < images.size(); ++i) {
        QVERIFY2(reader.jumpToImage(i), qPrintable(path));
        const QImage image = reader.read();
        // Compared premultiplied, since Qt's reader may hand out premultiplied pixels.
        const QString difference = firstDifference(image, expectedMember(images.at(i), stored.at(i)),
                                                   QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("%1, Qt member %2: %3 %4")
                                .arg(path).arg(i).arg(difference, reader.errorString())));
    }

    QString error;
    const QString listing = QString::fromLocal8Bit(runTool(m_icotool, {QStringLiteral("-l"), path}, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList expectedListing;
    for (int i = 0; i < stored.size(); ++i)
        expectedListing << QStringLiteral("--icon --index=%1 --width=%2 --height=%3 --bit-depth=32 --palette-size=0")
                               .arg(i + 1).arg(stored.at(i).width()).arg(stored.at(i).height());
    // Splitting with SkipEmptyParts ignores the trailing newline.
    QCOMPARE(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expectedListing);

    const QString extracted = m_dir->filePath(QStringLiteral("extracted"));
    QVERIFY(QDir().mkpath(extracted));
    runTool(m_icotool, {QStringLiteral("-x"), QStringLiteral("-o"), extracted, path}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int i = 0; i < images.size(); ++i) {
        // icotool names each extracted PNG after the icon file, the member's index from 1, its
        // size and depth 32.
        const QString png = QStringLiteral("%1/icon_%2_%3x%4x32.png")
                                .arg(extracted).arg(i + 1).arg(stored.at(i).width()).arg(stored.at(i).height());
        const QImage image(png);
        const QString difference = firstDifference(image, expectedMember(images.at(i), stored.at(i)),
                                                   QImage::Format_ARGB32);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(png, difference)));
    }
}

// Colour rows hold four bytes per pixel in blue, green, red, alpha order, bottom row first. Mask
// rows set one bit per pixel whose alpha is 0, with the leftmost pixel in the top bit, and each
// row is padded to a 4-byte word.
void TestIcoWriter::pixelsAndMask_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("colourRows"); // empty: not compared
    QTest::addColumn<QByteArray>("maskRows");

    QImage redTransparent(1, 1, QImage::Format_ARGB32);
    redTransparent.setPixel(0, 0, qRgba(255, 0, 0, 0));
    // The single mask byte 0x80 marks the only pixel transparent, while the colour bytes keep red
    // 255 under alpha 0.
    QTest::newRow("fully transparent red pixel keeps its colour, mask bit set")
        << redTransparent << QByteArray("\0\0\xff\0", 4) << QByteArray("\x80\0\0\0", 4);

    QImage faint(1, 1, QImage::Format_ARGB32);
    faint.setPixel(0, 0, qRgba(10, 20, 30, 1));
    // Blue 30, green 20, red 10 and alpha 1 are kept as they are, and the mask stays clear.
    QTest::newRow("alpha 1 counts as opaque")
        << faint << QByteArray("\x1e\x14\x0a\x01", 4) << QByteArray(4, '\0');

    // Top row transparent, bottom row opaque: rows go bottom first, the
    // leftmost pixel in the most significant bit.
    QImage rows(2, 2, QImage::Format_ARGB32);
    rows.setPixel(0, 0, qRgba(1, 2, 3, 0));
    rows.setPixel(1, 0, qRgba(4, 5, 6, 0));
    rows.setPixel(0, 1, qRgba(7, 8, 9, 255));
    rows.setPixel(1, 1, qRgba(10, 11, 12, 128));
    // The bottom row, (7,8,9,255) and (10,11,12,128), comes first with a clear mask word. The top
    // row's two transparent pixels set the top two bits, 0xc0.
    QTest::newRow("2x2, bottom row first")
        << rows << QByteArray("\x09\x08\x07\xff\x0c\x0b\x0a\x80\x03\x02\x01\0\x06\x05\x04\0", 16)
        << QByteArray("\0\0\0\0\xc0\0\0\0", 8);

    QImage opaque(16, 16, QImage::Format_RGB32);
    opaque.fill(QColor(20, 40, 60));
    // 16 rows of one 4-byte mask word each make 64 bytes.
    QTest::newRow("16x16 without transparency, 64 zero mask bytes")
        << opaque << QByteArray() << QByteArray(64, '\0');

    QImage clear(20, 20, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QByteArray clearRows;
    // 20 set bits per row are 0xff, 0xff and the top four bits of 0xf0; the other 12 bits of the
    // word stay 0.
    for (int y = 0; y < 20; ++y)
        clearRows += QByteArray("\xff\xff\xf0\0", 4);
    QTest::newRow("20x20 fully transparent, padding bits stay 0")
        << clear << QByteArray() << clearRows;

    QImage column(20, 20, QImage::Format_ARGB32);
    column.fill(QColor(200, 100, 50));
    for (int y = 0; y < 20; ++y)
        column.setPixel(19, y, qRgba(0, 0, 0, 0));
    QByteArray columnRows;
    // Pixel 19 falls in the third byte, at bit 19 - 16 = 3 from the top, giving 0x10.
    for (int y = 0; y < 20; ++y)
        columnRows += QByteArray("\0\0\x10\0", 4);
    QTest::newRow("20x20, last pixel of each row transparent")
        << column << QByteArray() << columnRows;

    // Alpha 51 divides 255 exactly, so unpremultiplying is exact: (20, 40, 0)
    // premultiplied is (100, 200, 0).
    QImage premultiplied(3, 1, QImage::Format_ARGB32_Premultiplied);
    QRgb* line = reinterpret_cast<QRgb*>(premultiplied.scanLine(0));
    line[0] = qRgba(20, 40, 0, 51);
    line[1] = qRgba(0, 0, 0, 0);
    line[2] = qRgba(255, 255, 255, 255);
    // Unpremultiplied, the first pixel is (100, 200, 0) with alpha 51, written as 0x00, 0xc8,
    // 0x64, 0x33. Only the second pixel, with alpha 0, sets its mask bit, 0x40.
    QTest::newRow("premultiplied picture stored unpremultiplied")
        << premultiplied << QByteArray("\0\xc8\x64\x33\0\0\0\0\xff\xff\xff\xff", 12)
        << QByteArray("\x40\0\0\0", 4);
}

void TestIcoWriter::pixelsAndMask()
{
    QFETCH(QImage, picture);
    QFETCH(QByteArray, colourRows);
    QFETCH(QByteArray, maskRows);

    bool written = false;
    const QString path = writeIcon({picture}, &written);
    QVERIFY2(written, qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();

    // The single member's colour rows start after the directory, one entry and the info header: 6
    // + 16 + 40 = 62.
    const int colourStart = DirectorySize + EntrySize + InfoHeaderSize;
    const int colourLength = 4 * picture.width() * picture.height();
    // Nothing may follow the mask rows.
    QVERIFY2(bytes.size() == colourStart + colourLength + maskRows.size(), qPrintable(path));
    if (!colourRows.isEmpty())
        QVERIFY2(bytes.mid(colourStart, colourLength) == colourRows,
                 qPrintable(path + QStringLiteral(": colour rows ")
                            + QString::fromLatin1(bytes.mid(colourStart, colourLength).toHex(' '))));
    QVERIFY2(bytes.mid(colourStart + colourLength) == maskRows,
             qPrintable(path + QStringLiteral(": mask rows ")
                        + QString::fromLatin1(bytes.mid(colourStart + colourLength).toHex(' '))));
}

void TestIcoWriter::deviceAfterOtherData()
{
    // The icon is written at the device's current position, after 13 bytes already in the file.
    const QByteArray before("thirteen byte");
    const QString path = m_dir->filePath(QStringLiteral("container.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    QCOMPARE(file.write(before), qint64(before.size()));

    QtIcoHandler handler(&file);
    QVERIFY2(handler.write(patterns({{16, 16}, {32, 32}})), qPrintable(path));
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const int start = before.size();
    // The directory takes 6 + 2 * 16 = 38 bytes, followed by the 16x16 member of 1128 bytes and
    // the 32x32 member of 4264.
    QVERIFY2(bytes.size() == start + 38 + 1128 + 4264, qPrintable(path));
    QVERIFY2(bytes.startsWith(before + QByteArray("\0\0\1\0\2\0", 6)), qPrintable(path));
    // Picture positions count from the start of the device, not of the icon.
    QVERIFY2(u32(bytes, start + 6 + 12) == quint32(start + 38), qPrintable(path));
    // The second entry's position field lies 6 + 16 + 12 bytes after the icon's start.
    QVERIFY2(u32(bytes, start + 22 + 12) == quint32(start + 38 + 1128), qPrintable(path));
    // Each position must lead to an info header whose first word is 40.
    QVERIFY2(u32(bytes, start + 38) == InfoHeaderSize, qPrintable(path));
    QVERIFY2(u32(bytes, start + 38 + 1128) == InfoHeaderSize, qPrintable(path));
}

void TestIcoWriter::refused_data()
{
    QTest::addColumn<QList<QImage>>("pictures");
    QTest::addColumn<bool>("readOnly");

    const QImage picture = pattern({16, 16});
    // Rows: an empty list, a null picture behind a valid one, a device opened only for reading,
    // and 65536 pictures, one more than the 16-bit count field can hold.
    QTest::newRow("empty list") << QList<QImage>() << false;
    QTest::newRow("null picture in the list") << QList<QImage>{picture, QImage()} << false;
    QTest::newRow("read-only device") << QList<QImage>{picture} << true;
    QList<QImage> tooMany;
    for (int i = 0; i < 65536; ++i)
        tooMany.append(picture);
    QTest::newRow("65536 pictures") << tooMany << false;
}

void TestIcoWriter::refused()
{
    QFETCH(QList<QImage>, pictures);
    QFETCH(bool, readOnly);

    // Known content is written first, so the final check shows whether the refused write left any
    // byte behind.
    const QByteArray before("existing");
    const QString path = m_dir->filePath(QStringLiteral("icon.ico"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), qint64(before.size()));
    file.close();

    QVERIFY(file.open(readOnly ? QIODevice::ReadOnly : QIODevice::ReadWrite));
    // Seeking past the existing bytes makes any written byte land after them.
    QVERIFY(file.seek(before.size()));
    QtIcoHandler handler(&file);
    QCOMPARE(handler.write(pictures), false);
    // A refused write leaves the device's position where it was.
    QCOMPARE(file.pos(), qint64(before.size()));
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == before, qPrintable(path));
}

void TestIcoWriter::recognisesHeader_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("recognised");

    // The first six bytes are the reserved word, the type and the count. The rows vary each of
    // them, then add a PNG signature and a head too short to hold all three.
    QTest::newRow("icon, one picture") << QByteArray("\0\0\1\0\1\0", 6) << true;
    QTest::newRow("cursor") << QByteArray("\0\0\2\0\1\0", 6) << false;
    QTest::newRow("no pictures") << QByteArray("\0\0\1\0\0\0", 6) << false;
    QTest::newRow("reserved not 0") << QByteArray("\1\0\1\0\1\0", 6) << false;
    QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false;
    QTest::newRow("short") << QByteArray("\0\0\1\0", 4) << false;
}

void TestIcoWriter::recognisesHeader()
{
    QFETCH(QByteArray, head);
    QFETCH(bool, recognised);

    const QString path = m_dir->filePath(QStringLiteral("head.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QCOMPARE(file.write(head), qint64(head.size()));
    // canRead must see the head from its first byte.
    QVERIFY(file.seek(0));

    QtIcoHandler handler(&file);
    QCOMPARE(handler.canRead(), recognised);
    // The static check must agree with the handler's.
    QCOMPARE(QtIcoHandler::canRead(&file), recognised);
    // Neither check may consume bytes.
    QCOMPARE(file.pos(), qint64(0));
    QImage image;
    // Even a recognised head fails to read, since no directory entry follows it.
    QCOMPARE(handler.read(&image), false);
}

// Bitmaps and a PNG member in one file: the PNG is stored byte for byte
// behind an entry that spells 256 as 0, and every reader takes all members.
void TestIcoWriter::pngMembers()
{
    const QImage large = pattern({256, 256});
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(large.save(&buffer, "png"));
    }
    // A bitmap member gives its picture and empty PNG data; the PNG member gives a null picture
    // and its bytes.
    const QVector<ICOPicture> pictures = {{pattern({16, 16}), QByteArray()},
                                          {pattern({48, 48}), QByteArray()},
                                          {QImage(), png}};
    const QString path = m_dir->filePath(QStringLiteral("mixed.ico"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(ICOReader::write(&file, pictures));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray context = path.toLocal8Bit();

    // The PNG member's entry is the third one.
    const int entry = DirectorySize + 2 * EntrySize;
    QVERIFY2(u16(bytes, 4) == 3, context);
    // Both size bytes are 0, which the entry uses for 256.
    QVERIFY2(bytes.at(entry) == 0 && bytes.at(entry + 1) == 0, context);
    // Bit count is 32, and the data size equals the PNG's length.
    QVERIFY2(u16(bytes, entry + 6) == 32 && u32(bytes, entry + 8) == quint32(png.size()), context);
    const quint32 offset = u32(bytes, entry + 12);
    // From its position to the end of the file the bytes are the PNG unchanged, so it is also the
    // last thing in the file.
    QVERIFY2(bytes.mid(int(offset)) == png, context);

    QImageReader reader(path, "ico");
    QVERIFY2(reader.imageCount() == 3, context);
    QVERIFY(reader.jumpToImage(2));
    // The member is compared with the 256x256 picture itself, not a reduced copy.
    const QString difference = firstDifference(reader.read(), expectedMember(large, {256, 256}),
                                               QImage::Format_ARGB32_Premultiplied);
    QVERIFY2(difference.isEmpty(), qPrintable(path + QStringLiteral(": ") + difference));

    QString error;
    const QString listing = QString::fromLocal8Bit(runTool(m_icotool, {QStringLiteral("-l"), path}, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY2(listing.contains(QStringLiteral("--index=3 --width=256 --height=256 --bit-depth=32")), qPrintable(listing));
}

void TestIcoWriter::refusedPngMember_data()
{
    QTest::addColumn<QByteArray>("png");

    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // 257 pixels is one wider than the entry's one-byte width can spell, where 0 stands for
        // 256.
        pattern({257, 16}).save(&buffer, "png");
    }
    QTest::newRow("not a PNG file") << QByteArray("GIF89a, not a PNG file at all");
    // 20 bytes cover the 8-byte signature and the IHDR chunk's length, type and width, so the cut
    // falls before the height.
    QTest::newRow("PNG cut before its header ends") << png.left(20);
    QTest::newRow("PNG wider than 256") << png;
}

void TestIcoWriter::refusedPngMember()
{
    QFETCH(QByteArray, png);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A valid bitmap member comes first, so a writer that wrote members as it went would leave
    // bytes behind.
    QCOMPARE(ICOReader::write(&buffer, QVector<ICOPicture>{{pattern({16, 16}), QByteArray()}, {QImage(), png}}), false);
    // The empty buffer shows the PNG is checked before anything is written.
    QCOMPARE(bytes, QByteArray());
}

QTEST_MAIN(TestIcoWriter)

#include "tst_icowriter.moc"
