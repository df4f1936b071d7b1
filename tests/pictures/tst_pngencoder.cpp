// The PNG encoder against Qt's own PNG writer and independent readers: the
// same pixels in the same colour type for every layout a picture comes in,
// at every compression setting; the chunks that change how a picture looks
// or prints; the row filters against their definition; and the sizes each
// setting promises.

#include "pictures/pngencoder.h"
#include "pictures/pngencoder_p.h"
#include "pictures/pngrows_p.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <zlib.h>

#include <cstdlib>

namespace {

QByteArray qtPng(const QImage& picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(picture))
        qFatal("Qt's writer refused a %dx%d picture", picture.width(), picture.height());
    return bytes;
}

// Values that change smoothly, as drawn pictures have them.
QImage gradient(const QSize& size, QImage::Format format, bool translucent = false)
{
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = translucent ? (x * 255 / qMax(1, size.width() - 1) + y * 7) % 256 : 255;
            picture.setPixel(x, y, qRgba((x * 5) % 256, (y * 3) % 256, (x + y) % 256, alpha));
        }
    }
    return picture.convertToFormat(format);
}

// Noise: nothing repeats, every filter has work to do.
QImage noise(const QSize& size, QImage::Format format, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = random.generate();
    }
    return picture.convertToFormat(format);
}

// Premultiplied pixels of every alpha and every channel value below it: the
// straight values Qt's writer makes of them must come out exactly.
QImage everyPremultipliedValue()
{
    QImage picture(256, 256, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(7);
    for (int alpha = 0; alpha < 256; ++alpha) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(alpha));
        for (int x = 0; x < 256; ++x) {
            const int value = qMin(x, alpha);
            const int other = alpha ? int(random.bounded(alpha + 1)) : 0;
            line[x] = qRgba(value, other, alpha - value, alpha);
        }
    }
    return picture;
}

// An app icon as the sets draw one: a shaded rounded square with a
// translucent disc, smooth edges, on a transparent field.
QImage drawnIcon(int side)
{
    QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient shade(QPointF(side * 0.4, side * 0.37), side * 0.6);
    shade.setColorAt(0, QColor(80, 170, 255));
    shade.setColorAt(1, QColor(20, 40, 120));
    painter.setBrush(shade);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(side / 16.0, side / 16.0, side * 7 / 8.0, side * 7 / 8.0), side / 5.0, side / 5.0);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawEllipse(QPointF(side / 2.0, side / 2.0), side / 4.0, side / 4.0);
    return picture;
}

// A launch picture as the composer paints one: the icon on a flat colour.
QImage launchPicture(const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0x1a, 0x3f, 0x8c));
    const int side = qMin(size.width(), size.height()) / 3;
    QPainter painter(&picture);
    painter.drawImage((size.width() - side) / 2, (size.height() - side) / 2, drawnIcon(side));
    return picture;
}

QImage indexed(bool grey)
{
    QImage picture(23, 9, QImage::Format_Indexed8);
    QVector<QRgb> colours;
    for (int i = 0; i < 16; ++i)
        colours << (grey ? qRgb(255 - i * 17, 255 - i * 17, 255 - i * 17) : qRgba(i * 16, 255 - i * 16, i * 7, 255 - i * 8));
    picture.setColorTable(colours);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x * 3 + y) % 16));
    }
    return picture;
}

QImage mono()
{
    QImage picture(19, 5, QImage::Format_Mono);
    picture.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, uint((x + y) % 3 == 0));
    }
    return picture;
}

// The pictures of the round trips. Pictures Qt writes as a palette are
// written as grey, RGB or RGBA of the same pixels ("own colour type").
struct Sample
{
    const char* name;
    QImage picture;
    bool sameColourType;
};

QVector<Sample> samples()
{
    return {
        { "RGB, opaque 32-bit", gradient(QSize(67, 45), QImage::Format_RGB32), true },
        { "RGB, noise", noise(QSize(40, 31), QImage::Format_RGB32, 1), true },
        { "RGB888 rows with padding", gradient(QSize(33, 20), QImage::Format_RGB888), true },
        { "BGR888", gradient(QSize(21, 13), QImage::Format_BGR888), true },
        { "RGBX8888", gradient(QSize(18, 11), QImage::Format_RGBX8888), true },
        { "RGB16 (565)", gradient(QSize(25, 9), QImage::Format_RGB16), true },
        { "RGBA, partial alpha", gradient(QSize(31, 17), QImage::Format_ARGB32, true), true },
        { "RGBA8888, partial alpha", gradient(QSize(29, 8), QImage::Format_RGBA8888, true), true },
        { "premultiplied, every value", everyPremultipliedValue(), true },
        { "premultiplied, noise", noise(QSize(70, 33), QImage::Format_ARGB32_Premultiplied, 2), true },
        { "premultiplied RGBA8888", noise(QSize(27, 14), QImage::Format_RGBA8888_Premultiplied, 3), true },
        { "premultiplied 4444", gradient(QSize(15, 15), QImage::Format_ARGB4444_Premultiplied, true), true },
        { "drawn icon", drawnIcon(96), true },
        { "launch picture, flat rows", launchPicture(QSize(120, 200)), true },
        { "1 x 1 RGB", gradient(QSize(1, 1), QImage::Format_RGB32), true },
        { "1 x 1 RGBA", gradient(QSize(1, 1), QImage::Format_ARGB32_Premultiplied, true), true },
        { "odd width, 1 column", noise(QSize(1, 37), QImage::Format_RGB32, 4), true },
        { "odd width, 13 x 7", noise(QSize(13, 7), QImage::Format_ARGB32_Premultiplied, 5), true },
        { "16384-wide rows, RGBA", noise(QSize(16384, 3), QImage::Format_ARGB32_Premultiplied, 6), true },
        { "16384-wide rows, RGB", gradient(QSize(16384, 2), QImage::Format_RGB32), true },
        { "grey", gradient(QSize(30, 12), QImage::Format_Grayscale8), true },
        { "grey, 16 bits", noise(QSize(17, 6), QImage::Format_Grayscale16, 8), true },
        { "RGBA, 16 bits", noise(QSize(19, 7), QImage::Format_RGBA64, 9), true },
        { "RGB, 16 bits", noise(QSize(11, 5), QImage::Format_RGBX64, 10), true },
        { "premultiplied, 16 bits", noise(QSize(9, 9), QImage::Format_RGBA64_Premultiplied, 11), true },
        { "palette with alpha", indexed(false), false },
        { "grey palette", indexed(true), false },
        { "one bit", mono(), false },
    };
}

// What a reader shows of \a picture: its own pixels, straight.
QImage shown(const QImage& picture)
{
    if (picture.depth() == 64 || picture.format() == QImage::Format_Grayscale16)
        return picture.convertToFormat(QImage::Format_RGBA64);
    return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

struct Chunk
{
    QByteArray type;
    QByteArray data;
};

// The chunks of a PNG file; empty when the file is no PNG or a CRC is wrong.
QVector<Chunk> chunksOf(const QByteArray& png)
{
    QVector<Chunk> chunks;
    if (!png.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    for (int at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (length > quint32(png.size() - at - 12))
            return {};
        const QByteArray typeAndData = png.mid(at + 4, int(length) + 4);
        const quint32 crc = qFromBigEndian<quint32>(png.constData() + at + 8 + length);
        if (crc != ::crc32(0, reinterpret_cast<const Bytef*>(typeAndData.constData()), uInt(typeAndData.size())))
            return {};
        chunks.append({ typeAndData.left(4), typeAndData.mid(4) });
        at += 12 + int(length);
    }
    return chunks;
}

QByteArray chunkData(const QVector<Chunk>& chunks, const char* type)
{
    for (const Chunk& chunk : chunks) {
        if (chunk.type == type)
            return chunk.data;
    }
    return QByteArray();
}

// The chunk types in order, one IDAT for a run of them, text chunks left out.
QByteArrayList layoutOf(const QVector<Chunk>& chunks)
{
    QByteArrayList types;
    for (const Chunk& chunk : chunks) {
        if (chunk.type == "tEXt" || chunk.type == "zTXt" || chunk.type == "iTXt")
            continue;
        if (chunk.type == "IDAT" && !types.isEmpty() && types.last() == "IDAT")
            continue;
        types << chunk.type;
    }
    return types;
}

// An iCCP chunk's name and its profile, inflated.
QPair<QByteArray, QByteArray> profileOf(const QByteArray& iccp)
{
    const int end = iccp.indexOf('\0');
    if (end < 0 || end + 2 > iccp.size() || iccp.at(end + 1) != '\0')
        return {};
    QByteArray profile(1 << 20, Qt::Uninitialized);
    uLongf length = uLongf(profile.size());
    const QByteArray packed = iccp.mid(end + 2);
    if (::uncompress(reinterpret_cast<Bytef*>(profile.data()), &length, reinterpret_cast<const Bytef*>(packed.constData()),
                     uLong(packed.size()))
        != Z_OK)
        return {};
    profile.truncate(int(length));
    return { iccp.left(end), profile };
}

} // namespace

Q_DECLARE_METATYPE(PngCompression)

class TestPngEncoder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void samePixelsAsQt_data();
    void samePixelsAsQt();
    void independentReaders();
    void handedOverPictures();
    void chunks_data();
    void chunks();
    void nothingToEncode();
    void filtersKeepTheirDefinition_data();
    void filtersKeepTheirDefinition();
    void settingsKeepTheirPromises();
    void compressionNames();

private:
    // Keeps \a png for a look and fails, naming where it is.
    void keep(const QByteArray& png, const QString& name, const char* why);

    QTemporaryDir m_kept;
};

void TestPngEncoder::initTestCase()
{
    QVERIFY(m_kept.isValid());
    m_kept.setAutoRemove(false);
}

void TestPngEncoder::keep(const QByteArray& png, const QString& name, const char* why)
{
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString path = m_kept.filePath(file + QStringLiteral(".png"));
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(png);
    QFAIL(qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(why), path)));
}

void TestPngEncoder::samePixelsAsQt_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<bool>("sameColourType");
    QTest::addColumn<PngCompression>("compression");

    for (const Sample& sample : samples()) {
        for (const QString& name : PngEncoder::compressionNames()) {
            PngCompression compression = PngCompression::Default;
            PngEncoder::parseCompression(name, &compression);
            QTest::addRow("%s, %s", sample.name, qPrintable(name)) << sample.picture << sample.sameColourType << compression;
        }
    }
}

// Decoded by Qt, the file shows the pixels Qt's own writer's file shows, in
// the same colour type and depth; pictures Qt writes as a palette show
// their own pixels.
void TestPngEncoder::samePixelsAsQt()
{
    QFETCH(QImage, picture);
    QFETCH(bool, sameColourType);
    QFETCH(PngCompression, compression);

    const QByteArray png = PngEncoder::encode(picture, compression);
    const QImage ours = QImage::fromData(png, "png");
    if (ours.isNull())
        return keep(png, QString::fromLatin1(QTest::currentDataTag()), "Qt cannot read the file");
    QCOMPARE(ours.size(), picture.size());

    if (sameColourType) {
        const QImage qts = QImage::fromData(qtPng(picture), "png");
        QCOMPARE(ours.format(), qts.format());
        if (ours != qts)
            return keep(png, QString::fromLatin1(QTest::currentDataTag()), "other pixels than Qt's writer's");
    } else if (shown(ours) != shown(picture)) {
        return keep(png, QString::fromLatin1(QTest::currentDataTag()), "other pixels than the picture's");
    }
}

// pngcheck accepts every file, and Pillow reads the same pixels from it as
// from Qt's writer's file of the same picture.
void TestPngEncoder::independentReaders()
{
    const QString python = QStringLiteral("/usr/bin/python3"); // Debian's, with python3-pil
    const QString pngcheck = QStandardPaths::findExecutable(QStringLiteral("pngcheck"));
    QVERIFY2(QFileInfo::exists(python) && !pngcheck.isEmpty(), "scripts/install-deps brings python3-pil and pngcheck");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QStringList ours;
    QStringList pairs;
    int n = 0;
    for (const Sample& sample : samples()) {
        for (const QString& name : PngEncoder::compressionNames()) {
            PngCompression compression = PngCompression::Default;
            PngEncoder::parseCompression(name, &compression);
            const QString mine = dir.filePath(QStringLiteral("%1-ours.png").arg(n));
            const QString theirs = dir.filePath(QStringLiteral("%1-qt.png").arg(n++));
            QFile file(mine);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(PngEncoder::encode(sample.picture, compression));
            file.close();
            // A palette picture is compared with Qt's file of its own pixels.
            QFile reference(theirs);
            QVERIFY(reference.open(QIODevice::WriteOnly));
            reference.write(qtPng(sample.sameColourType ? sample.picture : shown(sample.picture)));
            ours << mine;
            pairs << mine << theirs;
        }
    }

    QProcess check;
    check.start(pngcheck, QStringList{ QStringLiteral("-q") } + ours);
    QVERIFY(check.waitForFinished(120000));
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());

    // Prints every pair whose pixels differ; the modes of palette pictures
    // differ by design, their RGBA pixels may not.
    const QString compare = QStringLiteral(
        "import sys\n"
        "from PIL import Image\n"
        "bad = 0\n"
        "args = sys.argv[1:]\n"
        "for ours, theirs in zip(args[0::2], args[1::2]):\n"
        "    a, b = Image.open(ours), Image.open(theirs)\n"
        "    a.load(); b.load()\n"
        "    if a.mode != b.mode:\n"
        "        a, b = a.convert('RGBA'), b.convert('RGBA')\n"
        "    if a.size != b.size or a.tobytes() != b.tobytes():\n"
        "        print(ours, theirs, a.mode, b.mode); bad += 1\n"
        "sys.exit(1 if bad else 0)\n");
    QProcess pillow;
    pillow.start(python, QStringList{ QStringLiteral("-c"), compare } + pairs);
    QVERIFY(pillow.waitForFinished(120000));
    if (pillow.exitCode() != 0) {
        dir.setAutoRemove(false);
        QFAIL(qPrintable(QStringLiteral("Pillow reads other pixels (files kept):\n") + pillow.readAllStandardOutput()
                         + pillow.readAllStandardError()));
    }
}

// A picture the library hands over may be filtered in its own memory: the
// file is the same, and a picture somebody else still holds is untouched.
void TestPngEncoder::handedOverPictures()
{
    const QVector<Sample> held = samples();
    const QVector<Sample> untouched = samples();
    for (int i = 0; i < held.size(); ++i) {
        for (const QString& name : PngEncoder::compressionNames()) {
            PngCompression compression = PngCompression::Default;
            PngEncoder::parseCompression(name, &compression);
            const QByteArray expected = PngEncoder::encode(held.at(i).picture, compression);
            QImage own = held.at(i).picture.copy();
            QVERIFY2(PngEncoding::encodeOwned(std::move(own), compression) == expected, held.at(i).name);
            QImage shared = held.at(i).picture;
            QVERIFY2(PngEncoding::encodeOwned(std::move(shared), compression) == expected, held.at(i).name);
            QVERIFY2(held.at(i).picture == untouched.at(i).picture, held.at(i).name);
        }
    }
}

void TestPngEncoder::chunks_data()
{
    QTest::addColumn<QImage>("picture");

    QImage plain = gradient(QSize(20, 10), QImage::Format_ARGB32_Premultiplied, true);
    plain.setDotsPerMeterX(0);
    plain.setDotsPerMeterY(0);
    QTest::newRow("nothing to say: no iCCP, no pHYs") << plain;

    QImage printed = plain;
    printed.setDotsPerMeterX(3937);
    printed.setDotsPerMeterY(2835);
    QTest::newRow("resolution: pHYs") << printed;

    QImage srgb = gradient(QSize(20, 10), QImage::Format_RGB32);
    srgb.setColorSpace(QColorSpace::SRgb);
    QTest::newRow("sRGB colour space: iCCP") << srgb;

    QImage wide = noise(QSize(12, 12), QImage::Format_ARGB32, 12);
    wide.setColorSpace(QColorSpace::DisplayP3);
    wide.setDotsPerMeterX(5000);
    wide.setDotsPerMeterY(5000);
    QTest::newRow("Display P3 and resolution") << wide;

    // As a source with gamma and chromaticities gives it: no name of its own.
    QImage unnamed = drawnIcon(24);
    unnamed.setColorSpace(QColorSpace(QColorSpace::Primaries::SRgb, 0.45f));
    QTest::newRow("unnamed colour space: iCCP named Custom") << unnamed;

    QImage linear = gradient(QSize(16, 4), QImage::Format_RGB32);
    linear.setColorSpace(QColorSpace::SRgbLinear);
    QTest::newRow("linear sRGB") << linear;

    // Grey data cannot carry an RGB profile; readers refuse the pair.
    QImage grey = gradient(QSize(16, 4), QImage::Format_Grayscale8);
    grey.setColorSpace(QColorSpace::SRgb);
    QTest::newRow("grey picture, RGB colour space: no iCCP") << grey;

    QImage described = srgb;
    described.setText(QStringLiteral("Title"), QStringLiteral("A picture"));
    described.setText(QStringLiteral("Description"), QStringLiteral("Long enough to be compressed by Qt's writer."));
    QTest::newRow("text is left out") << described;
}

// The chunks that change how the picture looks or prints are those of Qt's
// writer, with the same content: the colour profile and the resolution.
void TestPngEncoder::chunks()
{
    QFETCH(QImage, picture);

    const QVector<Chunk> ours = chunksOf(PngEncoder::encode(picture));
    const QVector<Chunk> qts = chunksOf(qtPng(picture));
    QVERIFY(!ours.isEmpty());
    QVERIFY(!qts.isEmpty());
    QCOMPARE(layoutOf(ours), layoutOf(qts));
    // Ours holds no text and one IDAT: its layout is all of it.
    QCOMPARE(layoutOf(ours), [&] {
        QByteArrayList all;
        for (const Chunk& chunk : ours)
            all << chunk.type;
        return all;
    }());
    QCOMPARE(chunkData(ours, "IHDR"), chunkData(qts, "IHDR"));
    QCOMPARE(chunkData(ours, "pHYs"), chunkData(qts, "pHYs"));
    const QByteArray iccp = chunkData(ours, "iCCP");
    QCOMPARE(profileOf(iccp), profileOf(chunkData(qts, "iCCP")));
    if (!iccp.isEmpty())
        QCOMPARE(profileOf(iccp).second, picture.colorSpace().iccProfile());
}

void TestPngEncoder::nothingToEncode()
{
    QVERIFY(PngEncoder::encode(QImage()).isEmpty());
    QVERIFY(PngEncoder::encode(QImage(0, 10, QImage::Format_RGB32)).isEmpty());
}

void TestPngEncoder::filtersKeepTheirDefinition_data()
{
    QTest::addColumn<int>("bytesPerPixel");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("smooth");

    for (const int bpp : { 1, 2, 3, 4, 6, 8 }) {
        // Around the sixteen bytes the wide loops take at once.
        for (const int pixels : { 1, 2, 5, 16 / bpp + 1, 32 / bpp, 33, 257 }) {
            QTest::addRow("%d bytes a pixel, %d pixels, noise", bpp, pixels) << bpp << pixels << false;
            QTest::addRow("%d bytes a pixel, %d pixels, smooth", bpp, pixels) << bpp << pixels << true;
        }
    }
}

// Each filter is the row minus its prediction from the left (a), above (b)
// and above-left (c); the cheapest is the first of least magnitude sum.
void TestPngEncoder::filtersKeepTheirDefinition()
{
    QFETCH(int, bytesPerPixel);
    QFETCH(int, pixels);
    QFETCH(bool, smooth);

    const int length = bytesPerPixel * pixels;
    QRandomGenerator random(quint32(length * 31 + bytesPerPixel + smooth));
    QByteArray row(length, '\0');
    QByteArray above(length, '\0');
    for (int i = 0; i < length; ++i) {
        row[i] = char(smooth ? 120 + int(random.bounded(6)) : int(random.bounded(256)));
        above[i] = char(smooth ? 120 + int(random.bounded(6)) : int(random.bounded(256)));
    }
    const auto* r = reinterpret_cast<const std::uint8_t*>(row.constData());
    const auto* u = reinterpret_cast<const std::uint8_t*>(above.constData());

    std::uint32_t expectedCost[PngRows::FilterCount] = {};
    QVector<QByteArray> expected(PngRows::FilterCount, QByteArray(length + 1, '\0'));
    for (int f = 0; f < PngRows::FilterCount; ++f) {
        expected[f][0] = char(f);
        for (int i = 0; i < length; ++i) {
            const int a = i >= bytesPerPixel ? r[i - bytesPerPixel] : 0;
            const int b = u[i];
            const int c = i >= bytesPerPixel ? u[i - bytesPerPixel] : 0;
            const int p = a + b - c;
            const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            const int paeth = pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
            const int prediction[] = { 0, a, b, (a + b) / 2, paeth };
            const auto filtered = std::uint8_t(r[i] - prediction[f]);
            expected[f][i + 1] = char(filtered);
            expectedCost[f] += std::uint32_t(std::abs(int(std::int8_t(filtered))));
        }
    }

    std::uint32_t costs[PngRows::FilterCount];
    PngRows::costs(r, u, std::size_t(length), bytesPerPixel, costs);
    QByteArray out(length + 1, '\0');
    int cheapest = 0;
    for (int f = 0; f < PngRows::FilterCount; ++f) {
        QCOMPARE(costs[f], expectedCost[f]);
        PngRows::apply(PngRows::Filter(f), r, u, std::size_t(length), bytesPerPixel,
                       reinterpret_cast<std::uint8_t*>(out.data()));
        QCOMPARE(out, expected.at(f));
        if (expectedCost[f] < expectedCost[cheapest])
            cheapest = f;
    }
    QCOMPARE(int(PngRows::applyCheapest(r, u, std::size_t(length), bytesPerPixel,
                                        reinterpret_cast<std::uint8_t*>(out.data()))),
             cheapest);
    QCOMPARE(out, expected.at(cheapest));
}

// On pictures like the sets' (drawn icons with alpha, icons on a flat
// colour): "default" stays within 5% of Qt's writer, "small" is at least 8%
// smaller than it, "fast" the largest of the three (it differs on pictures
// beyond a megapixel).
void TestPngEncoder::settingsKeepTheirPromises()
{
    QVector<QImage> pictures;
    for (const int side : { 16, 29, 48, 87, 128, 180, 512 })
        pictures << drawnIcon(side);
    for (const QSize& size : { QSize(320, 480), QSize(800, 480), QSize(1242, 2208) })
        pictures << launchPicture(size);

    qint64 qt = 0;
    QMap<QString, qint64> bytes;
    for (const QImage& picture : qAsConst(pictures)) {
        qt += qtPng(picture).size();
        for (const QString& name : PngEncoder::compressionNames()) {
            PngCompression compression = PngCompression::Default;
            PngEncoder::parseCompression(name, &compression);
            const QByteArray png = PngEncoder::encode(picture, compression);
            QCOMPARE(QImage::fromData(png, "png"), QImage::fromData(qtPng(picture), "png"));
            bytes[name] += png.size();
        }
    }
    const QString sizes = QStringLiteral("Qt %1, fast %2, default %3, small %4")
                              .arg(qt)
                              .arg(bytes.value(QStringLiteral("fast")))
                              .arg(bytes.value(QStringLiteral("default")))
                              .arg(bytes.value(QStringLiteral("small")));
    QVERIFY2(bytes.value(QStringLiteral("default")) <= qt * 105 / 100, qPrintable(sizes));
    QVERIFY2(bytes.value(QStringLiteral("small")) <= qt * 92 / 100, qPrintable(sizes));
    QVERIFY2(bytes.value(QStringLiteral("fast")) > bytes.value(QStringLiteral("default")), qPrintable(sizes));
    QVERIFY2(bytes.value(QStringLiteral("default")) > bytes.value(QStringLiteral("small")), qPrintable(sizes));
}

void TestPngEncoder::compressionNames()
{
    PngCompression compression = PngCompression::Fast;
    QVERIFY(PngEncoder::parseCompression(QStringLiteral("SMALL"), &compression));
    QCOMPARE(compression, PngCompression::Small);
    QVERIFY(!PngEncoder::parseCompression(QStringLiteral("tiny"), &compression));
    QVERIFY(!PngEncoder::parseCompression(QString(), &compression));
    QCOMPARE(compression, PngCompression::Small);
}

QTEST_MAIN(TestPngEncoder)
#include "tst_pngencoder.moc"
