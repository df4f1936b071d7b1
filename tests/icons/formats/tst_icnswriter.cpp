// The ICNS writer: the icon type and size chosen for a picture, the block
// layout, and every written file read back by Qt's "icns" reader and icns2png.

#include "icons/formats/qicnshandler.h"
#include "runtool.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Eight bytes hold the "icns" tag and the total length, sixteen hold a table of contents with one
// eight-byte entry, and eight hold the icon block's type and length. That makes 8 + 16 + 8 = 32,
// which holds only for a file with a single icon, as writeIcon writes.
constexpr int HeaderLength = 32; // file header, table of contents, icon block header

// Reads the big-endian 32-bit value at offset without a bounds check, so callers first make sure
// the bytes reach offset + 4.
quint32 u32(const QByteArray& bytes, int offset)
{
    return qFromBigEndian<quint32>(bytes.constData() + offset);
}

// Every pixel differs from its neighbours and alpha varies, so scaling or a
// lossy conversion shows in the comparison.
QImage pattern(const QSize& size)
{
    // Alpha is 1 + (...) % 255, so it stays in 1..255. No pixel is fully transparent, and every
    // colour takes part in the comparison: pixel (0, 0) gets alpha 1 and (1, 0) gets alpha 1 + 13
    // = 14.
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37 + y * 11) & 0xff, (x * 5 + y * 53) & 0xff,
                                       (x * x + y) & 0xff, 1 + (x * 13 + y * 29) % 255));
    }
    return image;
}

// Sizes are compared first. Then both sides are brought to ARGB32, so the pixel format a reader
// chooses does not count, only the pixel values.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// Each test writes into its own temporary folder, made in init and removed in cleanup unless the
// test failed. The icns2png path is looked up once for the whole run.
class TestIcnsWriter : public QObject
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
    void refused_data();
    void refused();
    void everyType();
    void refusedIcons_data();
    void refusedIcons();

private:
    // Writes \a picture into a new file of the test's folder; returns its path.
    QString writeIcon(const QImage& picture, bool* written);

    QScopedPointer<QTemporaryDir> m_dir;
    QString m_icns2png;
};

void TestIcnsWriter::initTestCase()
{
    // A failed check here ends the run before any test, since every readBack row needs both the
    // plugin and the tool.
    QVERIFY2(QImageReader::supportedImageFormats().contains("icns"),
             "the \"icns\" image plugin is missing (scripts/install-deps)");
    m_icns2png = QStandardPaths::findExecutable(QStringLiteral("icns2png"));
    QVERIFY2(!m_icns2png.isEmpty(), "icns2png is missing (scripts/install-deps)");
}

void TestIcnsWriter::init()
{
    // init runs before each test function and each data row, so every row starts from an empty
    // folder and the shared name icon.icns never holds an earlier row's file.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestIcnsWriter::cleanup()
{
    // Keep what a failing test wrote, for a look with other tools.
    if (QTest::currentTestFailed()) {
        // Auto-removal must be turned off before the reset, since the folder is deleted when the
        // QTemporaryDir is destroyed.
        m_dir->setAutoRemove(false);
        qWarning("files kept in %s", qPrintable(m_dir->path()));
    }
    m_dir.reset();
}

QString TestIcnsWriter::writeIcon(const QImage& picture, bool* written)
{
    // Truncate keeps earlier bytes out of the file. written turns false if either the open or the
    // handler's write fails, and the path is returned either way so failure messages can name it.
    const QString path = m_dir->filePath(QStringLiteral("icon.icns"));
    QFile file(path);
    *written = file.open(QIODevice::ReadWrite | QIODevice::Truncate);
    if (*written) {
        // The handler lives in the inner block and is destroyed before the QFile, which closes the
        // file when the function returns.
        QICNSHandler handler;
        handler.setDevice(&file);
        *written = handler.write(picture);
    }
    return path;
}

// Each row gives the picture size, the type the writer must choose and the size of the PNG it must
// store. A square picture takes the largest type not larger than it (180 -> ic07 at 128), and
// sizes above 512 are reduced to 512. A square below 16 is kept as it is. A non-square picture is
// stored square, at the type fitting its shorter side (300x200 -> 128), or at 16x16 when that side
// is below 16 (10x8).
void TestIcnsWriter::layout_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QSize>("stored");

    QTest::newRow("1024 -> ic09 at 512") << QSize(1024, 1024) << QByteArray("ic09") << QSize(512, 512);
    QTest::newRow("512 -> ic09 as it is") << QSize(512, 512) << QByteArray("ic09") << QSize(512, 512);
    QTest::newRow("256 -> ic08 as it is") << QSize(256, 256) << QByteArray("ic08") << QSize(256, 256);
    QTest::newRow("180 -> ic07 at 128") << QSize(180, 180) << QByteArray("ic07") << QSize(128, 128);
    QTest::newRow("64 -> icp6") << QSize(64, 64) << QByteArray("icp6") << QSize(64, 64);
    QTest::newRow("40 -> icp5 at 32") << QSize(40, 40) << QByteArray("icp5") << QSize(32, 32);
    QTest::newRow("16 -> icp4") << QSize(16, 16) << QByteArray("icp4") << QSize(16, 16);
    QTest::newRow("10x10 -> icp4, not enlarged") << QSize(10, 10) << QByteArray("icp4") << QSize(10, 10);
    QTest::newRow("10x8 -> icp4 at 16x16") << QSize(10, 8) << QByteArray("icp4") << QSize(16, 16);
    QTest::newRow("300x200 -> ic07 at 128x128") << QSize(300, 200) << QByteArray("ic07") << QSize(128, 128);
}

void TestIcnsWriter::layout()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, type);
    QFETCH(QSize, stored);

    const QImage source = pattern(picture);
    bool written = false;
    const QString path = writeIcon(source, &written);
    QVERIFY2(written, qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray context = path.toLocal8Bit();
    // The header must fit before any u32 call, whose reads reach byte 32.
    QVERIFY2(bytes.size() > HeaderLength, context);

    // With one icon, the PNG runs from byte 32 to the end of the file.
    const quint32 pngLength = quint32(bytes.size() - HeaderLength);
    QVERIFY2(bytes.left(4) == "icns", context);
    // Bytes 4..7 hold the length of the whole file, header included.
    QVERIFY2(u32(bytes, 4) == quint32(bytes.size()), context);
    // The table's length counts its own eight-byte header plus one eight-byte entry.
    QVERIFY2(bytes.mid(8, 4) == "TOC " && u32(bytes, 12) == 16, context);
    // The table entry and the block header both give the block's length, which adds the block's
    // own eight header bytes to the PNG.
    QVERIFY2(bytes.mid(16, 4) == type && u32(bytes, 20) == pngLength + 8, context);
    QVERIFY2(bytes.mid(24, 4) == type && u32(bytes, 28) == pngLength + 8, context);

    // The icon block is exactly one PNG file: signature first, IEND chunk last.
    const QByteArray png = bytes.mid(HeaderLength);
    QVERIFY2(png.startsWith("\x89PNG\r\n\x1a\n"), context);
    // The IEND chunk type and the four CRC bytes that close it must come last, so nothing trails
    // the PNG inside the block.
    QVERIFY2(png.endsWith(QByteArray("IEND\xae\x42\x60\x82", 8)), context);
    const QImage icon = QImage::fromData(png, "png");
    QVERIFY2(icon.size() == stored, context);
    // Pixels are compared only when nothing was scaled, since a reduction changes them.
    if (stored == picture)
        QVERIFY2(samePixels(icon, source), context);
}

// The same files, read back by readers that share no code with the writer.
void TestIcnsWriter::readBack_data()
{
    // Reuses layout's columns and rows, so both tests cover the same pictures.
    layout_data();
}

void TestIcnsWriter::readBack()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, type);
    QFETCH(QSize, stored);

    const QImage source = pattern(picture);
    bool written = false;
    const QString path = writeIcon(source, &written);
    QVERIFY2(written, qPrintable(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PNG cut out of the file is the reference for the readers below, since the source picture
    // may have been reduced.
    const QImage embedded = QImage::fromData(file.readAll().mid(HeaderLength), "png");
    if (stored == picture)
        QVERIFY2(samePixels(embedded, source), qPrintable(path));

    // Naming "icns" makes Qt use that plugin rather than detect the format.
    QImageReader reader(path, "icns");
    const QImage image = reader.read();
    QVERIFY2(samePixels(image, embedded),
             qPrintable(QStringLiteral("%1: Qt reads %2x%3 %4")
                            .arg(path).arg(image.width()).arg(image.height()).arg(reader.errorString())));

    // icns2png parses the block structure itself: the family length, then
    // each element with its type and the length of its data (the PNG). The
    // libicns behind it decodes only the two largest PNG types; it lists the
    // others without a size.
    QString error;
    const QString listing = QString::fromLocal8Bit(runTool(m_icns2png, {QStringLiteral("-l"), path}, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Only ic08 and ic09 are listed with a size and can be extracted.
    const bool decoded = type == "ic08" || type == "ic09";
    const QString kind = decoded
        ? QStringLiteral("%1x%2 32-bit icon").arg(stored.width()).arg(stored.height())
        : QStringLiteral("0x0 0-bit");
    // An element line has two spaces, the quoted type and the kind. Anything may follow, up to the
    // data length after a space or an opening parenthesis, then an optional " bytes" and a closing
    // parenthesis. The length is the PNG's: the file size less the 32 header bytes.
    const QRegularExpression element(QStringLiteral("\n  '%1' %2 .*[ (]%3( bytes)?\\)\n")
                                         .arg(QString::fromLatin1(type), kind)
                                         .arg(file.size() - HeaderLength));
    // The family size icns2png reports must equal the file size.
    QVERIFY2(listing.contains(QStringLiteral("Icon family size is %1 bytes").arg(file.size()))
                 && listing.contains(QStringLiteral("'TOC ' table of contents")) && listing.contains(element),
             qPrintable(path + QStringLiteral(": ") + listing));

    if (!decoded)
        return;
    const QString extracted = m_dir->filePath(QStringLiteral("extracted"));
    QVERIFY(QDir().mkpath(extracted));
    // Only the tool's error text is checked; its output is not needed.
    runTool(m_icns2png, {QStringLiteral("-x"), QStringLiteral("-o"), extracted, path}, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The extracted file's name is built from the icon file's base name, the stored size and the
    // depth 32.
    const QString png = QStringLiteral("%1/icon_%2x%3x32.png").arg(extracted).arg(stored.width()).arg(stored.height());
    QVERIFY2(samePixels(QImage(png), embedded), qPrintable(png));
}

void TestIcnsWriter::refused_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<int>("openMode"); // QIODevice::NotOpen: no device at all

    const QImage picture = pattern({32, 32});
    // Rows: a null picture on a writable device, a valid picture on a device opened only for
    // reading, and a valid picture with no device set.
    QTest::newRow("null picture") << QImage() << int(QIODevice::ReadWrite);
    QTest::newRow("read-only device") << picture << int(QIODevice::ReadOnly);
    QTest::newRow("no device") << picture << int(QIODevice::NotOpen);
}

void TestIcnsWriter::refused()
{
    QFETCH(QImage, picture);
    QFETCH(int, openMode);

    // The file gets known content first, so the final check shows whether the refused write left
    // any byte behind.
    const QByteArray before("existing");
    const QString path = m_dir->filePath(QStringLiteral("icon.icns"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(before), qint64(before.size()));
    file.close();

    QICNSHandler handler;
    if (openMode != QIODevice::NotOpen) {
        // Opening without Truncate keeps the existing bytes. Seeking to their end makes any
        // written byte land after them and show in the comparison.
        QVERIFY(file.open(QIODevice::OpenMode(openMode)));
        QVERIFY(file.seek(before.size()));
        handler.setDevice(&file);
    }
    QCOMPARE(handler.write(picture), false);
    file.close();

    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll() == before, qPrintable(path));
}

// A file of every PNG type: the table of contents lists each block in
// order, each block holds its PNG as it was given, and Qt reads every one.
void TestIcnsWriter::everyType()
{
    QVector<QICNSHandler::Icon> icons;
    QVector<QImage> pictures;
    // One square PNG per type, at that type's pixel size, in the order pngIconTypes gives.
    for (const QICNSHandler::IconType& type : QICNSHandler::pngIconTypes()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pictures.append(pattern({type.pixels(), type.pixels()}));
        QVERIFY(pictures.last().save(&buffer, "png"));
        icons.append({QByteArray(type.ostype), png});
    }
    QCOMPARE(icons.size(), 11);

    const QString path = m_dir->filePath(QStringLiteral("every.icns"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(QICNSHandler::writeIcons(&file, icons));
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray context = path.toLocal8Bit();

    QVERIFY2(bytes.left(4) == "icns" && u32(bytes, 4) == quint32(bytes.size()), context);
    // For 11 icons, the table's length is 8 + 8 * 11 = 96.
    QVERIFY2(bytes.mid(8, 4) == "TOC " && u32(bytes, 12) == quint32(8 + 8 * icons.size()), context);
    // The first block follows the eight-byte file header and the table: 8 + 96 = 104 for 11 icons.
    int block = 8 + 8 + 8 * icons.size();
    for (int i = 0; i < icons.size(); ++i) {
        const QByteArray& png = icons.at(i).png;
        // Entry i of the table sits at 16 + 8 * i. Its length, like the block header's, counts the
        // PNG plus eight.
        QVERIFY2(bytes.mid(16 + 8 * i, 4) == icons.at(i).ostype && u32(bytes, 20 + 8 * i) == quint32(png.size() + 8), context);
        QVERIFY2(bytes.mid(block, 4) == icons.at(i).ostype && u32(bytes, block + 4) == quint32(png.size() + 8), context);
        QVERIFY2(bytes.mid(block + 8, png.size()) == png, context);
        block += png.size() + 8;
    }
    // The blocks must end exactly at the end of the file.
    QCOMPARE(block, bytes.size());

    QImageReader reader(path, "icns");
    QCOMPARE(reader.imageCount(), icons.size());
    // Every image matches its own picture, and each pair of same-sized types adds two more
    // matches, one each way. With eleven types, the expected 19 thus allows four such pairs.
    int matched = 0;
    for (int i = 0; i < icons.size(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        for (const QImage& picture : qAsConst(pictures))
            matched += samePixels(image, picture) ? 1 : 0;
    }
    // The 1x and 2x types of one pixel size hold the same picture.
    QCOMPARE(matched, icons.size() + 8);
}

// Each row holds one bad icon: a type code of three characters instead of four, or empty PNG data.
void TestIcnsWriter::refusedIcons_data()
{
    QTest::addColumn<QByteArray>("ostype");
    QTest::addColumn<QByteArray>("png");

    QTest::newRow("code of three characters") << QByteArray("ic1") << QByteArray("\x89PNG data");
    QTest::newRow("empty data") << QByteArray("ic10") << QByteArray();
}

void TestIcnsWriter::refusedIcons()
{
    QFETCH(QByteArray, ostype);
    QFETCH(QByteArray, png);

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A well-formed icon comes first, so a writer that wrote icons one by one before reaching the
    // bad one would leave bytes in the buffer.
    QCOMPARE(QICNSHandler::writeIcons(&buffer, {{"icp4", "\x89PNG data"}, {ostype, png}}), false);
    // An empty list is refused as well.
    QCOMPARE(QICNSHandler::writeIcons(&buffer, {}), false);
    // The buffer stays empty after both calls, so the checks happen before anything is written.
    QCOMPARE(bytes, QByteArray());
}

QTEST_MAIN(TestIcnsWriter)

#include "tst_icnswriter.moc"
