// How source pictures are read and scaled: turned by their orientation tag,
// held to the pixel budget (decoded smaller where the format can, refused
// where it cannot), and long thin pictures covering a canvas cut before they
// are scaled. The fixtures are tiny files that describe huge pictures.

#include "assets/appicons.h"
#include "assets/launchimages.h"
#include "assets/picturecopy.h"
#include "assets/platforms.h"
#include "filelisting.h"
#include "pictures/assetreport.h"
#include "pictures/picturerules_p.h"
#include "pictures/picturesource.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <sys/resource.h>
#include <zlib.h>
#include <unistd.h>

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian32(quint32 value)
{
    uchar bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(reinterpret_cast<const char*>(bytes), 4);
}

QByteArray pngChunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian32(quint32(data.size())) + typed + bigEndian32(crc32(typed));
}

// A PNG of \a side x \a side, black above the middle and white below, in
// 8-bit RGB or 1-bit grey. Compressed row by row, it stays small however
// large the picture is.
QByteArray halfBlackPng(int side, bool rgb = true)
{
    const int rowBytes = rgb ? side * 3 : (side + 7) / 8;
    QByteArray compressed;
    z_stream stream{};
    deflateInit(&stream, 9);
    QByteArray buffer(1 << 16, '\0');
    const auto drain = [&](int flush) {
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
            stream.avail_out = uInt(buffer.size());
            deflate(&stream, flush);
            compressed.append(buffer.constData(), buffer.size() - int(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    for (const char fill : { '\0', '\xff' }) {
        QByteArray row(rowBytes + 1, fill);
        row[0] = '\0'; // no row filter
        for (int y = 0; y < (fill ? side - side / 2 : side / 2); ++y) {
            stream.next_in = reinterpret_cast<Bytef*>(row.data());
            stream.avail_in = uInt(row.size());
            drain(Z_NO_FLUSH);
        }
    }
    drain(Z_FINISH);
    deflateEnd(&stream);

    QByteArray header = bigEndian32(quint32(side)) + bigEndian32(quint32(side));
    // bit depth, colour type (2: RGB, 0: grey), deflate, no filter, no interlace
    header += rgb ? QByteArray("\x08\x02\x00\x00\x00", 5) : QByteArray("\x01\x00\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + pngChunk("IDAT", compressed)
           + pngChunk("IEND", QByteArray());
}

// Only the header of a binary PPM of \a width x \a height: its reader knows
// the size at once and cannot decode it smaller.
QByteArray ppmHeader(int width, int height)
{
    return QStringLiteral("P6\n%1 %2\n255\n").arg(width).arg(height).toLatin1();
}

// Only the headers of a 24-bit BMP of \a width x \a height; a negative
// height is a picture stored top-down.
QByteArray bmpHeaders(int width, int height)
{
    uchar bytes[54] = {};
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian(quint32(54), bytes + 10);
    qToLittleEndian(quint32(40), bytes + 14);
    qToLittleEndian(qint32(width), bytes + 18);
    qToLittleEndian(qint32(height), bytes + 22);
    qToLittleEndian(quint16(1), bytes + 26);
    qToLittleEndian(quint16(24), bytes + 28);
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// A JPEG of a picture red on the left and blue on the right, tagged to be
// shown turned a quarter clockwise (EXIF orientation 6).
QByteArray turnedJpeg()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, 20, 20, Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 95);

    // APP1 "Exif": a big-endian TIFF header and one entry, Orientation = 6.
    const QByteArray exif = QByteArray("Exif\0\0MM\0\x2a\0\0\0\x08"
                                       "\0\x01"
                                       "\x01\x12\0\x03\0\0\0\x01\0\x06\0\0"
                                       "\0\0\0\0",
                                       32);
    QByteArray segment("\xff\xe1", 2);
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xff);
    segment += exif;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A strip of \a width x 16, blue with a green band in the middle.
QPixmap bandedStrip(int width, int band)
{
    QImage strip(width, 16, QImage::Format_RGB32);
    strip.fill(Qt::blue);
    QPainter(&strip).fillRect((width - band) / 2, 0, band, 16, Qt::green);
    return QPixmap::fromImage(strip);
}

// A picture where every pixel differs from its neighbours.
QPixmap gradient(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    }
    return QPixmap::fromImage(image);
}

// Limits this process's address space to what it uses now plus \a extra.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 extra)
    {
        getrlimit(RLIMIT_AS, &m_saved);
        QFile statm(QStringLiteral("/proc/self/statm"));
        statm.open(QIODevice::ReadOnly);
        const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
        struct rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(pages * sysconf(_SC_PAGESIZE) + extra);
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &m_saved); }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;

private:
    struct rlimit m_saved;
};

} // namespace

class TestPictureSource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void orientationTagIsApplied();
    void budget_data();
    void budget();
    void hugeSourceDecodedAtNeededSize();
    void coverScaling_data();
    void coverScaling();
    void stripCoversLaunchPictures();
    void requestedSizeBeyondBudget();
    void unreadableLaunchLayer();

private:
    QString write(const QString& name, const QByteArray& bytes);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPictureSource::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestPictureSource::write(const QString& name, const QByteArray& bytes)
{
    const QString path = m_dir->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestPictureSource::orientationTagIsApplied()
{
    const QString path = write(QStringLiteral("turned.jpg"), turnedJpeg());
    QCOMPARE(QImageReader(path).size(), QSize(40, 20));

    AssetReport report;
    QPixmap picture;
    QVERIFY(PictureRules::loadSource(path, picture, report, AssetOperation::CopyImage));
    QCOMPARE(picture.size(), QSize(20, 40));
    // Turned clockwise: what was on the left is now on top.
    const QImage image = picture.toImage();
    QVERIFY2(qRed(image.pixel(10, 5)) > 200 && qBlue(image.pixel(10, 5)) < 60, qPrintable(QString::number(image.pixel(10, 5), 16)));
    QVERIFY2(qBlue(image.pixel(10, 35)) > 200 && qRed(image.pixel(10, 35)) < 60, qPrintable(QString::number(image.pixel(10, 35), 16)));
}

void TestPictureSource::budget_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("neededSide");
    QTest::addColumn<int>("outcome"); // PictureSource::Outcome
    QTest::addColumn<QSize>("size");

    using Outcome = PictureSource::Outcome;
    QTest::newRow("ordinary picture, whole") << halfBlackPng(300) << "png" << 1024 << int(Outcome::Decoded) << QSize(300, 300);
    QTest::newRow("at the budget, whole")
        << halfBlackPng(8192, false) << "png" << 1024 << int(Outcome::Decoded) << QSize(8192, 8192);
    QTest::newRow("beyond, a kind of PNG that decodes smaller")
        << halfBlackPng(8200) << "png" << 1024 << int(Outcome::Reduced) << QSize(1024, 1024);
    QTest::newRow("beyond, nothing needed smaller")
        << halfBlackPng(8200) << "png" << 0 << int(Outcome::TooLarge) << QSize(0, 0);
    QTest::newRow("beyond, a kind of PNG that decodes whole first")
        << halfBlackPng(20000, false) << "png" << 1024 << int(Outcome::TooLarge) << QSize(0, 0);
    QTest::newRow("beyond, a format that cannot decode smaller")
        << ppmHeader(20000, 20000) << "ppm" << 1024 << int(Outcome::TooLarge) << QSize(0, 0);
    QTest::newRow("beyond, stored top-down") << bmpHeaders(91, -2732734) << "bmp" << 1024 << int(Outcome::TooLarge)
                                             << QSize(0, 0);
}

void TestPictureSource::budget()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, suffix);
    QFETCH(int, neededSide);
    QFETCH(int, outcome);
    QFETCH(QSize, size);

    const QString path = write(QStringLiteral("source.") + suffix, bytes);
    PictureSource::Outcome result;
    QString reason;
    const QImage image = PictureSource::decode(path, neededSide, &result, &reason);
    QCOMPARE(int(result), outcome);
    QCOMPARE(image.size(), size);
    if (result == PictureSource::Outcome::TooLarge) {
        QVERIFY2(reason.contains(QString::number(PictureSource::pixelBudget())), qPrintable(reason));
        QVERIFY2(reason.contains(QStringLiteral(" x ")), qPrintable(reason));
    } else {
        // Black above, white below, whatever size it was decoded at.
        QCOMPARE(qGray(image.pixel(size.width() / 2, size.height() / 4)), 0);
        QCOMPARE(qGray(image.pixel(size.width() / 2, size.height() * 3 / 4)), 255);
    }
}

// 12000 x 12000 pixels are 576 MB decoded; the icons need 1024 on a side.
void TestPictureSource::hugeSourceDecodedAtNeededSize()
{
    const QString source = write(QStringLiteral("huge.png"), halfBlackPng(12000));
    const QString target = m_dir->filePath(QStringLiteral("icons"));
    AssetReport report;
    {
        const AddressSpaceLimit limit(384ll * 1024 * 1024);
        QVERIFY(AppIcons::create(QStringLiteral("android"), source, target, QVariantMap(), report));
    }
    QCOMPARE(report.written().size(), 5);
    const QImage icon(QDir(target).filePath(QStringLiteral("mipmap-xxxhdpi/ic_launcher.png")));
    QCOMPARE(icon.size(), QSize(192, 192));
    QCOMPARE(qGray(icon.pixel(96, 20)), 0);
    QCOMPARE(qGray(icon.pixel(96, 170)), 255);
}

void TestPictureSource::coverScaling_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("canvas");

    QTest::newRow("about the canvas's shape") << QSize(300, 200) << QSize(100, 100);
    QTest::newRow("much wider, the same height") << QSize(1000, 100) << QSize(100, 100);
    QTest::newRow("much taller, the same width") << QSize(64, 900) << QSize(64, 48);
    QTest::newRow("odd surplus") << QSize(1001, 50) << QSize(50, 50);
}

// Cutting first shows exactly what scaling the whole picture and cutting the
// middle showed, wherever no scaling is involved in the cut direction.
void TestPictureSource::coverScaling()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, canvas);

    const QPixmap source = gradient(picture);
    const QPixmap whole = source.scaled(canvas, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage expected = PictureRules::drawCentred(canvas, Qt::black, whole).toImage();
    const QPixmap scaled = PictureRules::scaledFor(source, canvas, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    QCOMPARE(PictureRules::drawCentred(canvas, Qt::black, scaled).toImage(), expected);
}

// A 492-byte strip as the covering background of the largest launch pictures.
void TestPictureSource::stripCoversLaunchPictures()
{
    const QString strip = m_dir->filePath(QStringLiteral("strip.png"));
    QVERIFY(bandedStrip(8192, 64).save(strip));
    const QString target = m_dir->filePath(QStringLiteral("launch"));
    QVERIFY(QDir().mkpath(target));

    AssetReport report;
    {
        const AddressSpaceLimit limit(384ll * 1024 * 1024);
        QVERIFY(LaunchImages::writeSet(*Platforms::launch(QStringLiteral("ios-legacy")), target,
                                       QVariantMap{ { QStringLiteral("backgroundImage"), strip } }, report));
    }
    QVERIFY(report.problems().isEmpty());
    const QImage tall(QDir(target).filePath(QStringLiteral("LaunchImage.launchimage/LaunchImage-1242x2688.png")));
    QCOMPARE(tall.size(), QSize(1242, 2688));
    // Only the middle of the band is seen.
    for (const QPoint& point : { QPoint(0, 0), QPoint(621, 1344), QPoint(1241, 2687) })
        QCOMPARE(tall.pixelColor(point), QColor(Qt::green));

    const QString copy = m_dir->filePath(QStringLiteral("copy.png"));
    QVERIFY(PictureCopy::copy(strip, copy, 1242, 2208, Qt::white, QString(), -1, Qt::KeepAspectRatioByExpanding,
                              Qt::SmoothTransformation, report));
    QCOMPARE(QImage(copy).pixelColor(621, 1104), QColor(Qt::green));
}

void TestPictureSource::requestedSizeBeyondBudget()
{
    const QString source = write(QStringLiteral("small.png"), halfBlackPng(16));
    const QString target = m_dir->filePath(QStringLiteral("big.png"));
    AssetReport report;
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^bool Kelvane::copyImage\\(.*\\) Error: requested size too large \".*big.png\" 50000 x 50000 pixels; the limit is %1 pixels$")
                                                .arg(PictureSource::pixelBudget())));
    QVERIFY(!PictureCopy::copy(source, target, 50000, 50000, Qt::white, QString(), -1, Qt::KeepAspectRatio,
                               Qt::SmoothTransformation, report));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(report.problems().size(), 1);
    QCOMPARE(report.problems().first().path, target);
}

// A launch layer whose file is there but is no picture is left out, and
// said so; the set is written without it.
void TestPictureSource::unreadableLaunchLayer()
{
    const QByteArray png = halfBlackPng(64);
    const QString broken = write(QStringLiteral("broken.png"), png.left(png.size() / 2));
    const QString target = m_dir->filePath(QStringLiteral("splash"));

    AssetReport report;
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^bool Kelvane::createLaunchImage\\(const QString&, const QString&, const QVariantMap&\\) Cannot read picture \".*broken.png\" \".+\"$")));
    QVERIFY(LaunchImages::create(QStringLiteral("android"), target,
                                 QVariantMap{ { QStringLiteral("iconImage"), broken },
                                              { QStringLiteral("backgroundColor"), QStringLiteral("#123456") } },
                                 report));
    QCOMPARE(report.problems().size(), 1);
    QCOMPARE(report.problems().first().level, QtWarningMsg);
    QCOMPARE(report.problems().first().path, broken);
    QCOMPARE(report.written().size(), 10);
    // No icon: the colour alone.
    QCOMPARE(QImage(QDir(target).filePath(QStringLiteral("mipmap-mdpi/splash.png"))).pixelColor(160, 240),
             QColor(QStringLiteral("#123456")));
    // A missing layer is no news.
    AssetReport quiet;
    QVERIFY(LaunchImages::create(QStringLiteral("installer"), target,
                                 QVariantMap{ { QStringLiteral("iconImage"), m_dir->filePath(QStringLiteral("none.png")) } },
                                 quiet));
    QVERIFY(quiet.problems().isEmpty());
}

QTEST_MAIN(TestPictureSource)
#include "tst_picturesource.moc"
