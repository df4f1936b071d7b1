// Kelvane::copyImage and the picture rules it shares with the generators,
// checked pixel by pixel on real files.

#include "utility/fileutility.h"
#include "plugin/kelvane.h"
#include "pictures/picturerules_p.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QMetaMethod>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The full signature of copyImage as it opens each critical message; ignoreMessage needs the exact
// text.
const char signature[] = "bool Kelvane::copyImage(const QString&, const QString&, int, int, QColor, const QString&, int, "
                         "Kelvane::AspectRatioMode, Kelvane::TransformationMode)";

} // namespace

// Lets QVector<QPoint> serve as a data column and be read with QFETCH.
Q_DECLARE_METATYPE(QVector<QPoint>)

class TestCopyImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void geometry_data();
    void geometry();
    void format_data();
    void format();
    void translucentFill();
    void quality();
    void failures();
    void sourcePathIsResolvedTargetIsNot();
    void scriptArgumentCounts();
    void changedSourceIsReadAgain();

private:
    // Writes a solid picture named after its size. A second call with the same size but another
    // colour overwrites the same file.
    QString source(const QSize& size, const QColor& color);
    QTemporaryDir m_dir;
    Kelvane m_kelvane;
};

QString TestCopyImage::source(const QSize& size, const QColor& color)
{
    const QString path = m_dir.filePath(QStringLiteral("source-%1x%2.png").arg(size.width()).arg(size.height()));
    // ARGB32 keeps opaque colours opaque and can also hold translucent ones.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    if (!image.save(path))
        qFatal("cannot write the test source %s", qPrintable(path));
    return path;
}

void TestCopyImage::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestCopyImage::geometry_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QSize>("expected");
    QTest::addColumn<QVector<QPoint>>("red");
    QTest::addColumn<QVector<QPoint>>("white");

    // The mode is stored as an int so the enum can travel in a data column; geometry casts it
    // back.
    const int keep = int(Kelvane::AspectRatioMode::KeepAspectRatio);
    // The source is a red 200 x 100 picture.
    QTest::newRow("own size when no size is given") << 0 << 0 << keep << QSize(200, 100)
                                                    << QVector<QPoint>{ { 0, 0 }, { 199, 99 } } << QVector<QPoint>{};
    // A 200 x 100 picture fits 50 x 50 as 50 x 25. Since (50 - 25) / 2 = 12, rows 12 to 36 are red
    // and rows 11 and 37 are the white fill.
    QTest::newRow("letterboxed at (0, 12)") << 50 << 50 << keep << QSize(50, 50)
                                            << QVector<QPoint>{ { 25, 12 }, { 0, 36 }, { 49, 36 } }
                                            << QVector<QPoint>{ { 25, 11 }, { 25, 37 }, { 0, 0 }, { 49, 49 } };
    // The 2:1 source fills the 50 px height at 100 px wide, centred from x = 50 to 149, so columns
    // 49 and 150 are fill.
    QTest::newRow("one dimension differs: scaled") << 200 << 50 << keep << QSize(200, 50)
                                                   << QVector<QPoint>{ { 50, 0 }, { 149, 49 } }
                                                   << QVector<QPoint>{ { 49, 25 }, { 150, 25 } };
    // With a height of 0 or below, the width is ignored as well and the picture is copied at 200 x
    // 100.
    QTest::newRow("height 0 keeps the size") << 100 << 0 << keep << QSize(200, 100) << QVector<QPoint>{ { 0, 0 } }
                                             << QVector<QPoint>{};
    QTest::newRow("negative height keeps the size") << 100 << -5 << keep << QSize(200, 100)
                                                    << QVector<QPoint>{ { 0, 0 } } << QVector<QPoint>{};
    QTest::newRow("same size is a plain copy") << 200 << 100 << keep << QSize(200, 100)
                                               << QVector<QPoint>{ { 0, 0 }, { 199, 99 } } << QVector<QPoint>{};
    QTest::newRow("ignore aspect covers the canvas") << 50 << 50 << int(Kelvane::AspectRatioMode::IgnoreAspectRatio)
                                                     << QSize(50, 50) << QVector<QPoint>{ { 0, 0 }, { 49, 49 } }
                                                     << QVector<QPoint>{};
    // The source is scaled to 100 x 50 and cropped to the middle 50 columns, so even the corners
    // are red.
    QTest::newRow("expanding cuts the overhang") << 50 << 50 << int(Kelvane::AspectRatioMode::KeepAspectRatioByExpanding)
                                                 << QSize(50, 50) << QVector<QPoint>{ { 0, 0 }, { 49, 49 } }
                                                 << QVector<QPoint>{};
}

void TestCopyImage::geometry()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, mode);
    QFETCH(QSize, expected);
    QFETCH(QVector<QPoint>, red);
    QFETCH(QVector<QPoint>, white);

    const QString from = source(QSize(200, 100), Qt::red);
    const QString to = m_dir.filePath(QStringLiteral("geometry.png"));
    // White fill, no format, quality -1 and the mode under test; the transformation mode keeps its
    // default.
    QVERIFY(m_kelvane.copyImage(from, to, width, height, QColor(Qt::white), QString(), -1,
                                static_cast<Kelvane::AspectRatioMode>(mode)));

    const QImage written(to);
    QCOMPARE(written.size(), expected);
    // On failure, the message gives the point, the pixel in hex and the file, for inspection.
    for (const QPoint& point : red)
        QVERIFY2(written.pixel(point) == qRgb(255, 0, 0), qPrintable(QStringLiteral("(%1, %2) %3 in %4").arg(point.x()).arg(point.y()).arg(written.pixel(point), 0, 16).arg(to)));
    for (const QPoint& point : white)
        QVERIFY2(written.pixel(point) == qRgb(255, 255, 255), qPrintable(QStringLiteral("(%1, %2) %3 in %4").arg(point.x()).arg(point.y()).arg(written.pixel(point), 0, 16).arg(to)));
}

void TestCopyImage::format_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("written");

    // Without a format, jpg in any case and jpeg give JPEG and every other suffix gives PNG; an
    // explicit format wins over the suffix.
    QTest::newRow("jpg") << "dst.jpg" << QString() << QByteArray("jpeg");
    QTest::newRow("JPG") << "dst.JPG" << QString() << QByteArray("jpeg");
    QTest::newRow("jpeg") << "dst.jpeg" << QString() << QByteArray("jpeg");
    QTest::newRow("png") << "dst.png" << QString() << QByteArray("png");
    QTest::newRow("bmp suffix is still PNG") << "dst.bmp" << QString() << QByteArray("png");
    QTest::newRow("no suffix is PNG") << "dst" << QString() << QByteArray("png");
    QTest::newRow("format wins over suffix") << "dst.png" << "jpeg" << QByteArray("jpeg");
    // An explicit format reaches Qt's writers even when the suffix says nothing, so "BMP" writes a
    // bitmap.
    QTest::newRow("other Qt format") << "dst.out" << "BMP" << QByteArray("bmp");
}

void TestCopyImage::format()
{
    QFETCH(QString, fileName);
    QFETCH(QString, format);
    QFETCH(QByteArray, written);

    const QString to = m_dir.filePath(fileName);
    QVERIFY(m_kelvane.copyImage(source(QSize(20, 10), Qt::blue), to, 0, 0, QColor(Qt::white), format));
    QImageReader reader(to);
    // The format is decided from the bytes rather than the suffix, so "dst.bmp" holding PNG data
    // is reported as png.
    reader.setDecideFormatFromContent(true);
    QCOMPARE(reader.format(), written);
    QCOMPARE(reader.size(), QSize(20, 10));
}

void TestCopyImage::translucentFill()
{
    const QString to = m_dir.filePath(QStringLiteral("translucent.png"));
    // A blue fill at alpha 128 letterboxes the 200 x 100 red into 50 x 50, with bands in rows 0 to
    // 11 and 37 to 49.
    QVERIFY(m_kelvane.copyImage(source(QSize(200, 100), Qt::red), to, 50, 50, QColor(0, 0, 255, 128)));
    const QImage written = QImage(to).convertToFormat(QImage::Format_ARGB32);
    // (25, 0) lies in the top band, and the fill's alpha must survive the save unflattened.
    QCOMPARE(written.pixel(25, 0), qRgba(0, 0, 255, 128));
    QCOMPARE(written.pixel(25, 25), qRgba(255, 0, 0, 255));

    // A null pixmap on a transparent canvas must yield a picture that is transparent throughout,
    // so drawCentred paints nothing but the given fill.
    const QPixmap canvas = PictureRules::drawCentred(QSize(10, 10), QColor(Qt::transparent), QPixmap());
    QCOMPARE(canvas.toImage().convertToFormat(QImage::Format_ARGB32).pixel(5, 5), qRgba(0, 0, 0, 0));
}

void TestCopyImage::quality()
{
    // The channels vary in an irregular pattern, which makes the picture hard to compress, so the
    // JPEG size follows quality clearly.
    QImage noise(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            noise.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x * 5 + y * 91) % 256));
    const QString from = m_dir.filePath(QStringLiteral("noise.png"));
    QVERIFY(noise.save(from));
    const QString low = m_dir.filePath(QStringLiteral("low.jpg"));
    const QString high = m_dir.filePath(QStringLiteral("high.jpg"));
    // Quality 5 and quality 95 on the same source; the lower setting must give the smaller file.
    QVERIFY(m_kelvane.copyImage(from, low, 0, 0, QColor(Qt::white), QString(), 5));
    QVERIFY(m_kelvane.copyImage(from, high, 0, 0, QColor(Qt::white), QString(), 95));
    QVERIFY(QFileInfo(low).size() < QFileInfo(high).size());
}

void TestCopyImage::failures()
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.png"));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error loading image \"%2\"").arg(signature, missing)));
    // A missing source logs the error and creates no target file.
    QVERIFY(!m_kelvane.copyImage(missing, m_dir.filePath(QStringLiteral("never.png"))));
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("never.png"))));

    const QString noFolder = m_dir.filePath(QStringLiteral("no/folder.png"));
    // The save error names the file and the format it tried, which is PNG by default here.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"%2\" \"PNG\"").arg(signature, noFolder)));
    QVERIFY(!m_kelvane.copyImage(source(QSize(4, 4), Qt::red), noFolder));

    const QString unknown = m_dir.filePath(QStringLiteral("unknown.png"));
    // An unknown format fails only at save time, and the format is named as it was given.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"%2\" \"NOPE\"").arg(signature, unknown)));
    QVERIFY(!m_kelvane.copyImage(source(QSize(4, 4), Qt::red), unknown, 0, 0, QColor(Qt::white), QStringLiteral("NOPE")));
}

void TestCopyImage::sourcePathIsResolvedTargetIsNot()
{
    // Sets $PICTURES to the test folder; only the source path gets expanded.
    FileUtility::setPathVariable(QStringLiteral("PICTURES"), m_dir.path());
    source(QSize(8, 8), Qt::green);
    QVERIFY(m_kelvane.copyImage(QStringLiteral("$PICTURES/source-8x8.png"), m_dir.filePath(QStringLiteral("from-variable.png"))));
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("from-variable.png"))).size(), QSize(8, 8));

    // The target is taken literally. "$PICTURES/literal.png" is a relative path into a folder that
    // does not exist, so the save fails and the message quotes the path unexpanded.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"$PICTURES/literal.png\" \"PNG\"").arg(signature)));
    QVERIFY(!m_kelvane.copyImage(QStringLiteral("$PICTURES/source-8x8.png"), QStringLiteral("$PICTURES/literal.png")));
    // Clears the variable so that later slots see no $PICTURES.
    FileUtility::setPathVariable(QStringLiteral("PICTURES"), QString());
}

void TestCopyImage::scriptArgumentCounts()
{
    int entries = 0;
    const QMetaObject* meta = &Kelvane::staticMetaObject;
    // Counting from methodOffset covers only Kelvane's own methods. moc adds one entry for each
    // number of trailing default arguments left out, so each argument count from two to nine has
    // its own entry.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        entries += meta->method(i).name() == "copyImage";
    QCOMPARE(entries, 8); // two to nine arguments

    const QString from = source(QSize(200, 100), Qt::red);
    QQmlEngine engine;
    engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    engine.globalObject().setProperty(QStringLiteral("from"), from);
    engine.globalObject().setProperty(QStringLiteral("dir"), m_dir.path());
    QQmlComponent component(&engine);
    // Calls with two, nine and five arguments check that script picks the right entry for each
    // count.
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject {\n"
                      "  property bool two: Kelvane.copyImage(from, dir + '/two.png')\n"
                      "  property bool nine: Kelvane.copyImage(from, dir + '/nine.png', 50, 50, 'blue', 'PNG', -1,\n"
                      "                                        Kelvane.IgnoreAspectRatio, Kelvane.FastTransformation)\n"
                      "  property bool letterbox: Kelvane.copyImage(from, dir + '/five.png', 50, 50, 'blue')\n"
                      "}\n",
                      QUrl(QStringLiteral("file:///copy.qml")));
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(object->property("two").toBool());
    QVERIFY(object->property("nine").toBool());
    QVERIFY(object->property("letterbox").toBool());
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("two.png"))).size(), QSize(200, 100));
    // Ignoring the aspect stretches the red over all of 50 x 50, so the corner is red despite the
    // blue fill.
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("nine.png"))).pixel(0, 0), qRgb(255, 0, 0));
    // With five arguments the picture is letterboxed with the blue fill, and the top-left corner
    // lies in a band.
    QCOMPARE(QImage(m_dir.filePath(QStringLiteral("five.png"))).pixel(0, 0), qRgb(0, 0, 255));
}

void TestCopyImage::changedSourceIsReadAgain()
{
    // The last source is kept between calls; a new picture under the same
    // name must still be seen.
    const QString path = m_dir.filePath(QStringLiteral("changing.png"));
    const QString to = m_dir.filePath(QStringLiteral("changing-copy.png"));
    // Red first, then blue, at the same path and the same 6 x 6 size.
    for (const QColor& color : { QColor(Qt::red), QColor(Qt::blue) }) {
        QImage image(6, 6, QImage::Format_RGB32);
        image.fill(color);
        QVERIFY(image.save(path));
        // Same size on disk is likely; give each version its own time stamp.
        const QDateTime stamp = QDateTime::currentDateTimeUtc().addSecs(color == Qt::red ? -100 : -50);
        // Sets both time stamps: the red version is 100 s old and the blue one 50 s, so the two
        // versions differ in time as well as in content.
        QVERIFY(FileUtility::setDateTime(path, stamp, stamp));
        QVERIFY(m_kelvane.copyImage(path, to));
        // (3, 3) is inside the copy and must show the colour just written.
        QCOMPARE(QImage(to).pixel(3, 3), color.rgb());
    }
}

QTEST_MAIN(TestCopyImage)
#include "tst_copyimage.moc"
