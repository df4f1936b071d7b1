// Kelvane::createLaunchImage composing one picture: the layer rules probed
// pixel by pixel, the failures, and the replacement of an earlier picture.

#include "utility/fileutility.h"
#include "filesizelimit.h"
#include "assetcalls.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Used by failures as an escaped, anchored prefix, and by replacesEarlierPicture as plain text.
const char composeSignature[] = "bool Kelvane::createLaunchImage(const QString&, const QVariantMap&, int, int)";
// initTestCase points this path variable at the fixture folder. The icon row then names its
// picture as "$LAUNCHFIXTURES/icon.png".
const char fixtureVariable[] = "LAUNCHFIXTURES";

const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 255, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb yellow = qRgb(255, 255, 0);
const QRgb magenta = qRgb(255, 0, 255);

// The pixel is compared exactly against the colour, alpha included.
struct Probe
{
    QPoint at;
    QRgb colour;
};
using Probes = QVector<Probe>;

// A picture whose columns have the given colours, each \a columnWidth pixels
// wide and \a height high.
QString writeColumns(const QString& path, const QVector<QRgb>& columns, int columnWidth, int height)
{
    // Pixel x takes the colour of column x / columnWidth. The striped fixture has 22 colours two
    // pixels wide, giving a picture 44 wide. qFatal ends the run if a fixture cannot be saved.
    QImage image(columns.size() * columnWidth, height, QImage::Format_ARGB32);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < height; ++y)
            image.setPixel(x, y, columns.at(x / columnWidth));
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QString writeSolid(const QString& path, const QSize& size, QRgb colour)
{
    // A solid picture is size.width() columns, each one pixel wide, all in the same colour.
    return writeColumns(path, QVector<QRgb>(size.width(), colour), 1, size.height());
}

// Reads what was written by its content, never by its name.
QImage readBack(const QString& path, QByteArray* format = nullptr)
{
    // The format is taken from the bytes, so launch.jpg holding PNG data reads as "png".
    // Converting to ARGB32 makes pixel() return values comparable with qRgba(), alpha included.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (format)
        *format = reader.format();
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}


} // namespace

// Needed before Probes can be a QTest data column.
Q_DECLARE_METATYPE(Probes)

class TestLaunchComposition : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void layers_data();
    void layers();
    void failures_data();
    void failures();
    void replacesEarlierPicture_data();
    void replacesEarlierPicture();

private:
    QTemporaryDir m_dir;
    QString m_striped;
    QString m_overlay;
    QString m_background;
    QString m_icon;
};

void TestLaunchComposition::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // 44 x 20, halved to 22 x 10 on an 11 x 10 canvas: the eleven columns
    // kept are 5..15 (blue, yellow..., blue), the magenta ones are cut off.
    QVector<QRgb> columns(22, yellow);
    // Columns 0–4 and 16–21 are magenta, 5 and 15 are blue, and 6–14 are yellow, each two pixels
    // wide in the file.
    for (int x : { 0, 1, 2, 3, 4, 16, 17, 18, 19, 20, 21 })
        columns[x] = magenta;
    columns[5] = blue;
    columns[15] = blue;
    m_striped = writeColumns(m_dir.filePath(QStringLiteral("striped.png")), columns, 2, 20);
    m_overlay = writeSolid(m_dir.filePath(QStringLiteral("overlay.png")), QSize(20, 40), green);
    m_background = writeSolid(m_dir.filePath(QStringLiteral("background.png")), QSize(10, 10), blue);
    m_icon = writeSolid(m_dir.filePath(QStringLiteral("icon.png")), QSize(90, 90), red);
    // Cleared again in cleanupTestCase.
    FileUtility::setPathVariable(QLatin1String(fixtureVariable), m_dir.path());
}

void TestLaunchComposition::cleanupTestCase()
{
    FileUtility::setPathVariable(QLatin1String(fixtureVariable), QString());
}

void TestLaunchComposition::layers_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Probes>("probes");

    QTest::newRow("no pictures: white") << QVariantMap() << QSize(20, 10) << Probes{ { { 0, 0 }, white }, { { 19, 9 }, white } };
    QTest::newRow("black") << QVariantMap{ { "backgroundColor", "black" } } << QSize(20, 10)
                           << Probes{ { { 0, 0 }, black }, { { 19, 9 }, black } };
    // Qt paints its invalid colour as opaque black; white would mean a default stepped in.
    QTest::newRow("unparsable colour is not white") << QVariantMap{ { "backgroundColor", "no such colour" } } << QSize(20, 10)
                                                   << Probes{ { { 0, 0 }, black }, { { 19, 9 }, black } };
    // Alpha 0x80 must survive writing, so the canvas is not flattened onto an opaque fill.
    QTest::newRow("translucent colour stays translucent")
        << QVariantMap{ { "backgroundColor", "#80ff0000" } } << QSize(20, 10)
        << Probes{ { { 0, 0 }, qRgba(255, 0, 0, 0x80) }, { { 19, 9 }, qRgba(255, 0, 0, 0x80) } };

    QTest::newRow("background twice as wide, cut evenly, extra pixel right")
        << QVariantMap{ { "backgroundImage", m_striped } } << QSize(11, 10)
        << Probes{ { { 0, 5 }, blue }, { { 1, 5 }, yellow }, { { 9, 5 }, yellow }, { { 10, 5 }, blue }, { { 10, 0 }, blue } };

    // 20 x 40 grows to 50 x 100 at x = 25; the odd surplus leaves 26 columns right.
    QTest::newRow("overlay fitted on the colour, icon left out")
        << QVariantMap{ { "overlayImage", m_overlay }, { "iconImage", m_icon }, { "backgroundColor", "blue" } } << QSize(101, 100)
        << Probes{ { { 24, 50 }, blue },  { { 25, 50 }, green }, { { 50, 50 }, green },
                   { { 74, 50 }, green }, { { 75, 50 }, blue },  { { 100, 50 }, blue },
                   { { 50, 0 }, green },  { { 50, 99 }, green } };
    // On a 100-wide canvas the 50-wide overlay leaves an even surplus of 50, placing it at x = 25.
    // Columns 75 and beyond show the blue background.
    QTest::newRow("overlay over the background, icon left out")
        << QVariantMap{ { "backgroundImage", m_background }, { "overlayImage", m_overlay }, { "iconImage", m_icon } }
        << QSize(100, 100) << Probes{ { { 24, 50 }, blue }, { { 25, 50 }, green }, { { 50, 50 }, green }, { { 75, 50 }, blue } };
    // No probe is red, so the icon must not be painted whenever a background picture is given.
    QTest::newRow("background present, icon left out")
        << QVariantMap{ { "backgroundImage", m_background }, { "iconImage", m_icon } } << QSize(164, 314)
        << Probes{ { { 0, 0 }, blue }, { { 82, 157 }, blue } };

    // A box of a third of the shorter side, centred: 414 at (414, 897).
    QTest::newRow("icon only, 1242 x 2208")
        << QVariantMap{ { "iconImage", m_icon } } << QSize(1242, 2208)
        << Probes{ { { 413, 1103 }, white }, { { 414, 1103 }, red }, { { 827, 1103 }, red }, { { 828, 1103 }, white },
                   { { 621, 896 }, white },  { { 621, 897 }, red },  { { 621, 1310 }, red }, { { 621, 1311 }, white } };
    // 54 at (55, 130).
    QTest::newRow("icon only, 164 x 314")
        << QVariantMap{ { "iconImage", m_icon } } << QSize(164, 314)
        << Probes{ { { 54, 157 }, white }, { { 55, 157 }, red }, { { 108, 157 }, red }, { { 109, 157 }, white },
                   { { 82, 129 }, white }, { { 82, 130 }, red }, { { 82, 183 }, red }, { { 82, 184 }, white } };
    // An overlay that cannot be read is skipped as absent. The icon is painted on the default
    // white canvas.
    QTest::newRow("missing overlay ignored, icon painted")
        << QVariantMap{ { "overlayImage", m_dir.filePath(QStringLiteral("missing.png")) }, { "iconImage", m_icon } }
        << QSize(164, 314) << Probes{ { { 0, 0 }, white }, { { 82, 157 }, red } };
    QTest::newRow("icon named through a path variable")
        << QVariantMap{ { "iconImage", QStringLiteral("$%1/icon.png").arg(QLatin1String(fixtureVariable)) } } << QSize(164, 314)
        << Probes{ { { 0, 0 }, white }, { { 82, 157 }, red } };
}

void TestLaunchComposition::layers()
{
    QFETCH(QVariantMap, options);
    QFETCH(QSize, size);
    QFETCH(Probes, probes);

    // The suffix names another format: what is written is PNG all the same.
    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("launch.jpg"));
    // Width and height follow the path and options. The call must succeed even though the suffix
    // names JPEG.
    QVERIFY(AssetCalls::createLaunchImage(path, options, size.width(), size.height()));

    QByteArray format;
    const QImage picture = readBack(path, &format);
    QCOMPARE(format, QByteArray("png"));
    QCOMPARE(picture.size(), size);
    for (const Probe& probe : probes) {
        const QRgb pixel = picture.pixel(probe.at);
        // On failure, prints the position and both colours as eight hex digits, so an alpha
        // difference is visible.
        QVERIFY2(pixel == probe.colour, qPrintable(QStringLiteral("(%1, %2) is #%3, expected #%4")
                                                      .arg(probe.at.x())
                                                      .arg(probe.at.y())
                                                      .arg(pixel, 8, 16, QLatin1Char('0'))
                                                      .arg(probe.colour, 8, 16, QLatin1Char('0'))));
    }
}

void TestLaunchComposition::failures_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("message"); // after the signature; %1 is the target path

    // Matches whatever text the QPixmap prints, including its size.
    const QString picture = QStringLiteral("QPixmap\\(.*\\)");
    QTest::newRow("width 0") << QVariantMap() << QSize(0, 100) << QStringLiteral("Error saving image \"%1\"");
    QTest::newRow("height 0") << QVariantMap() << QSize(100, 0) << QStringLiteral("Error saving image \"%1\"");
    // The transform error carries the canvas width and height, here 0 and 10.
    QTest::newRow("background on a canvas without width")
        << QVariantMap{ { "backgroundImage", m_background } } << QSize(0, 10) << QStringLiteral("Error transforming background %1 0 10").arg(picture);
    // A third of the shorter side 2 rounds down to a box of 0, which the icon cannot be
    // transformed to.
    QTest::newRow("icon on a canvas too small for it")
        << QVariantMap{ { "iconImage", m_icon } } << QSize(2, 2) << QStringLiteral("Error transforming icon %1 0").arg(picture);
}

void TestLaunchComposition::failures()
{
    QFETCH(QVariantMap, options);
    QFETCH(QSize, size);
    QFETCH(QString, message);

    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("launch.png"));
    // The file is pre-filled so the check afterwards proves a failed call leaves an earlier file
    // untouched.
    QVERIFY(FileUtility::writeFile(path, "earlier"));

    // Only the saving rows still contain %1. The transform rows had theirs filled with the picture
    // pattern, so they are used as they stand.
    const QString text = message.contains(QLatin1String("%1")) ? message.arg(QRegularExpression::escape(path)) : message;
    QTest::ignoreMessage(QtCriticalMsg,
                         QRegularExpression(QStringLiteral("^%1 %2$").arg(QRegularExpression::escape(QLatin1String(composeSignature)), text)));
    QVERIFY(!AssetCalls::createLaunchImage(path, options, size.width(), size.height()));
    QCOMPARE(contents(path), QByteArray("earlier"));
}

void TestLaunchComposition::replacesEarlierPicture_data()
{
    QTest::addColumn<QSize>("size");

    // The file is written in one piece or through a buffer flushed at the end
    // (Qt buffers up to 16 KB); a failure must count either way.
    QTest::newRow("larger than the write buffer") << QSize(2000, 2000); // about 20 KB
    QTest::newRow("within the write buffer") << QSize(1000, 1000);     // about 5 KB
}

void TestLaunchComposition::replacesEarlierPicture()
{
    QFETCH(QSize, size);

    QTemporaryDir target;
    const QString path = target.filePath(QStringLiteral("launch.png"));
    QVERIFY(FileUtility::writeFile(path, "earlier"));
    // A normal write first replaces "earlier" with a 10 x 10 PNG, which the failing write must
    // then leave in place.
    QVERIFY(AssetCalls::createLaunchImage(path, QVariantMap(), 10, 10));
    QCOMPARE(readBack(path).size(), QSize(10, 10));
    const QByteArray written = contents(path);

    // The new picture does not fit under the limit; the earlier one stays whole.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"%2\"").arg(composeSignature, path)));
    {
        // The braces end the limit object's life before the checks below, which then run without
        // it.
        FileSizeLimit limit(1024);
        QVERIFY(!AssetCalls::createLaunchImage(path, QVariantMap(), size.width(), size.height()));
    }
    QCOMPARE(contents(path), written);
    // Hidden files are listed too, so no leftover file beside launch.png may remain after the
    // failed write.
    QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "launch.png" });
}

QTEST_MAIN(TestLaunchComposition)
#include "tst_launchcomposition.moc"
