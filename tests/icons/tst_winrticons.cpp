// Kelvane's Windows Runtime logos, written into temporary folders and read
// back with Qt's own image readers.

#include "assetcalls.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Prefixes of the critical messages the tests expect. They must match the functions' text exactly,
// because ignoreMessage compares whole strings.
const char iconSignature[] = "bool Kelvane::createWinRTIcon(const QPixmap&, const QString&, const QVariantMap&)";
const char imageSignature[] = "bool Kelvane::createWinRTImage(const QPixmap&, const QDir&, int, int, int, "
                              "const QVariantMap&, int, int, Qt::AspectRatioMode, QString)";

// The plate is translucent so that a canvas which is not cleared first shows.
const QRgb plate = qRgba(0, 0, 255, 128);

// One expected file: its name, its size in pixels, and the rectangle the red picture fills on the
// plated copy.
struct Logo
{
    const char* name;
    QSize pixels;
    QRect box; // where the red picture sits on the plate
};

// Every file of one set, with the picture's place when "backgroundColor" is
// given. Half pixels round up (71, 150 and 50 at 125 %).
const Logo logos[] = {
    { "Logo_71x71.png", { 71, 71 }, { 0, 0, 71, 71 } },
    { "Logo_71x71.scale-125.png", { 89, 89 }, { 0, 0, 89, 89 } },
    { "Logo_71x71.scale-150.png", { 107, 107 }, { 0, 0, 107, 107 } },
    { "Logo_71x71.scale-200.png", { 142, 142 }, { 0, 0, 142, 142 } },
    { "Logo_71x71.scale-400.png", { 284, 284 }, { 0, 0, 284, 284 } },
    { "Logo_150x150.png", { 150, 150 }, { 33, 33, 83, 83 } },
    { "Logo_150x150.scale-125.png", { 188, 188 }, { 42, 42, 103, 103 } },
    { "Logo_150x150.scale-150.png", { 225, 225 }, { 50, 50, 124, 124 } },
    { "Logo_150x150.scale-200.png", { 300, 300 }, { 67, 67, 165, 165 } },
    { "Logo_150x150.scale-400.png", { 600, 600 }, { 135, 135, 330, 330 } },
    // 25 left and right, 33 above, 34 below
    { "Logo_310x150.png", { 310, 150 }, { 25, 33, 260, 83 } },
    { "Logo_310x150.scale-125.png", { 388, 188 }, { 31, 42, 326, 103 } },
    { "Logo_310x150.scale-150.png", { 465, 225 }, { 37, 50, 391, 124 } },
    { "Logo_310x150.scale-200.png", { 620, 300 }, { 49, 67, 521, 165 } },
    { "Logo_310x150.scale-400.png", { 1240, 600 }, { 99, 135, 1042, 330 } },
    { "Logo_310x310.png", { 310, 310 }, { 51, 51, 208, 208 } },
    { "Logo_310x310.scale-125.png", { 388, 388 }, { 64, 64, 260, 260 } },
    { "Logo_310x310.scale-150.png", { 465, 465 }, { 76, 76, 312, 312 } },
    { "Logo_310x310.scale-200.png", { 620, 620 }, { 102, 102, 415, 415 } },
    { "Logo_310x310.scale-400.png", { 1240, 1240 }, { 204, 204, 831, 831 } },
    { "Logo_44x44.png", { 44, 44 }, { 0, 0, 44, 44 } },
    { "Logo_44x44.scale-125.png", { 55, 55 }, { 0, 0, 55, 55 } },
    { "Logo_44x44.scale-150.png", { 66, 66 }, { 0, 0, 66, 66 } },
    { "Logo_44x44.scale-200.png", { 88, 88 }, { 0, 0, 88, 88 } },
    { "Logo_44x44.scale-400.png", { 176, 176 }, { 0, 0, 176, 176 } },
    { "Logo_50x50.png", { 50, 50 }, { 0, 0, 50, 50 } },
    { "Logo_50x50.scale-125.png", { 63, 63 }, { 0, 0, 63, 63 } },
    { "Logo_50x50.scale-150.png", { 75, 75 }, { 0, 0, 75, 75 } },
    { "Logo_50x50.scale-200.png", { 100, 100 }, { 0, 0, 100, 100 } },
    { "Logo_50x50.scale-400.png", { 200, 200 }, { 0, 0, 200, 200 } },
    { "Logo_44x44.targetsize-16.png", { 16, 16 }, { 0, 0, 16, 16 } },
    { "Logo_44x44.targetsize-24.png", { 24, 24 }, { 0, 0, 24, 24 } },
    { "Logo_44x44.targetsize-32.png", { 32, 32 }, { 0, 0, 32, 32 } },
    { "Logo_44x44.targetsize-48.png", { 48, 48 }, { 0, 0, 48, 48 } },
    { "Logo_44x44.targetsize-256.png", { 256, 256 }, { 0, 0, 256, 256 } },
};

// All 35 names, sorted for comparison with entries().
QStringList logoNames()
{
    QStringList names;
    for (const Logo& logo : logos)
        names << QString::fromLatin1(logo.name);
    names.sort();
    return names;
}

QStringList entries(const QString& path)
{
    // Hidden and system entries are listed too, so any stray file the writer leaves behind makes
    // the comparison fail.
    QStringList names = QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

// Smooth scaling may shift a channel by a step; red and the blue plate stay
// far apart.
bool isRed(QRgb pixel)
{
    return qRed(pixel) > 240 && qGreen(pixel) < 16 && qBlue(pixel) < 16 && qAlpha(pixel) > 240;
}

bool isPlate(QRgb pixel)
{
    // Each channel may differ from the plate by at most 2, for the small shifts smooth scaling
    // brings.
    return qAbs(qRed(pixel) - qRed(plate)) <= 2 && qAbs(qGreen(pixel) - qGreen(plate)) <= 2
           && qAbs(qBlue(pixel) - qBlue(plate)) <= 2 && qAbs(qAlpha(pixel) - qAlpha(plate)) <= 2;
}

} // namespace

class TestWinRTIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void files_data();
    void files();
    void writesExactlyTheseFiles();
    void relativeTargetFollowsWorkingDirectory();
    void uncreatableTarget();
    void failingFileDoesNotStopTheOthers();
    void nullPicture_data();
    void nullPicture();

private:
    QTemporaryDir m_dir;
    QPixmap m_picture;
    // Written once in initTestCase and read by files and writesExactlyTheseFiles.
    QString m_plain;
    // Two levels deep under a fresh folder, so creating this set also shows that missing parent
    // folders are made.
    QString m_plated;
};

void TestWinRTIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // An opaque 64 x 64 red picture, smaller than most logos, so most of them are scaled up.
    QImage red(64, 64, QImage::Format_ARGB32);
    red.fill(Qt::red);
    m_picture = QPixmap::fromImage(red);

    m_plain = m_dir.filePath(QStringLiteral("plain"));
    m_plated = m_dir.filePath(QStringLiteral("plated/nested"));
    QVERIFY(AssetCalls::createWinRTIcon(m_picture, m_plain, QVariantMap()));
    QVERIFY(AssetCalls::createWinRTIcon(m_picture, m_plated,
                                      QVariantMap{ { QStringLiteral("backgroundColor"), QStringLiteral("#800000ff") } }));
}

void TestWinRTIcons::files_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRect>("box");
    // One row per logo, tagged with its file name.
    for (const Logo& logo : logos)
        QTest::newRow(logo.name) << QString::fromLatin1(logo.name) << logo.pixels << logo.box;
}

void TestWinRTIcons::files()
{
    QFETCH(QString, name);
    QFETCH(QSize, pixels);
    QFETCH(QRect, box);

    for (const QString& folder : { m_plain, m_plated }) {
        QImageReader reader(QDir(folder).filePath(name));
        // The file's bytes, not its ".png" suffix, must identify it as PNG.
        reader.setDecideFormatFromContent(true);
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), pixels);
    }

    // Without a plate the picture covers the whole logo, stretched on the wide one.
    const QImage plain = QImage(QDir(m_plain).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    const QRect all(QPoint(0, 0), pixels);
    // QRect's right and bottom are left + width - 1 and top + height - 1, so these are the real
    // last pixels.
    for (const QPoint& corner : { all.topLeft(), all.topRight(), all.bottomLeft(), all.bottomRight(), all.center() })
        QVERIFY2(isRed(plain.pixel(corner)), qPrintable(QStringLiteral("(%1, %2) is %3")
                                                            .arg(corner.x()).arg(corner.y()).arg(plain.pixel(corner), 8, 16)));

    // On the plate the picture covers exactly its box; everything else is plate.
    const QImage plated = QImage(QDir(m_plated).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    QRect picture;
    int redPixels = 0;
    // Every pixel is either red, and widens the bounding box, or must match the plate. Anything
    // left on an uncleared canvas fails isPlate.
    for (int y = 0; y < plated.height(); ++y) {
        for (int x = 0; x < plated.width(); ++x) {
            const QRgb pixel = plated.pixel(x, y);
            if (isRed(pixel)) {
                picture |= QRect(x, y, 1, 1);
                ++redPixels;
            } else {
                QVERIFY2(isPlate(pixel), qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(pixel, 8, 16)));
            }
        }
    }
    QCOMPARE(picture, box);
    // The box alone would allow holes. Requiring the red count to equal the box's area (260 x 83 =
    // 21580 for Logo_310x150.png) makes the red a solid rectangle.
    QCOMPARE(redPixels, box.width() * box.height());
}

void TestWinRTIcons::writesExactlyTheseFiles()
{
    QCOMPARE(entries(m_plain), logoNames());
    QCOMPARE(entries(m_plated), logoNames());
}

void TestWinRTIcons::relativeTargetFollowsWorkingDirectory()
{
    const QString previous = QDir::currentPath();
    const QString work = m_dir.filePath(QStringLiteral("work"));
    QVERIFY(QDir().mkpath(work));
    // The relative target is resolved against this working directory.
    QVERIFY(QDir::setCurrent(work));
    const bool written = AssetCalls::createWinRTIcon(m_picture, QStringLiteral("kelvane-winrt-relative/logos"), QVariantMap());
    // The old directory is restored before written is checked, so a failure does not leave the
    // next tests in "work".
    QVERIFY(QDir::setCurrent(previous));

    QVERIFY(written);
    QCOMPARE(entries(QDir(work).filePath(QStringLiteral("kelvane-winrt-relative/logos"))), logoNames());
}

void TestWinRTIcons::uncreatableTarget()
{
    const QString parent = m_dir.filePath(QStringLiteral("blocked"));
    QVERIFY(QDir().mkpath(parent));
    const QString blocker = QDir(parent).filePath(QStringLiteral("file"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // The target lies under a plain file, so no folder can be made there.
    const QString target = QDir(blocker).filePath(QStringLiteral("logos"));
    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("%1 Error creating path: \"%2\"").arg(QLatin1String(iconSignature), target)));
    QVERIFY(!AssetCalls::createWinRTIcon(m_picture, target, QVariantMap()));
    // A failed creation must leave nothing beside the blocker, and the blocker itself must stay a
    // file.
    QCOMPARE(entries(parent), QStringList{ QStringLiteral("file") });
    QVERIFY(QFileInfo(blocker).isFile());
}

void TestWinRTIcons::failingFileDoesNotStopTheOthers()
{
    const QString target = m_dir.filePath(QStringLiteral("partial"));
    const QString blocked = QDir(target).filePath(QStringLiteral("Logo_150x150.scale-200.png"));
    // A folder with a logo's name makes that one save fail.
    QVERIFY(QDir().mkpath(blocked));

    QTest::ignoreMessage(QtCriticalMsg,
                         qPrintable(QStringLiteral("%1 Error saving image \"%2\"").arg(QLatin1String(imageSignature), blocked)));
    QVERIFY(!AssetCalls::createWinRTIcon(m_picture, target, QVariantMap()));

    // The listing still matches, because the blocking folder carries the missing logo's name.
    // Every other file must have its full size.
    QCOMPARE(entries(target), logoNames());
    QVERIFY(QFileInfo(blocked).isDir());
    for (const Logo& logo : logos) {
        const QString path = QDir(target).filePath(QString::fromLatin1(logo.name));
        if (path != blocked)
            QVERIFY2(QImageReader(path).size() == logo.pixels, logo.name);
    }
}

void TestWinRTIcons::nullPicture_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("message");

    QTest::newRow("plain") << QVariantMap() << QStringLiteral("Error scaling image QPixmap(null)");
    // 71 at 125 % is 88.75, reported as 89 for both width and height.
    QTest::newRow("plated") << QVariantMap{ { QStringLiteral("backgroundColor"), QStringLiteral("white") } }
                            << QStringLiteral("Error scaling draw image QPixmap(null) W 89 H 89");
}

void TestWinRTIcons::nullPicture()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, message);

    // One folder per data row, e.g. "null-plain", so each row starts from an empty folder.
    const QString target = m_dir.filePath(QStringLiteral("null-%1").arg(QLatin1String(QTest::currentDataTag())));
    QVERIFY(QDir().mkpath(target));
    QTest::ignoreMessage(QtWarningMsg, "QPixmap::scaled: Pixmap is a null pixmap");
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QLatin1String(imageSignature) + QLatin1Char(' ') + message));
    QVERIFY(!AssetCalls::createWinRTImage(QPixmap(), QDir(target), 71, 71, 125, options, 100, 100, Qt::KeepAspectRatio,
                                        QString()));
    // A failed scale must not leave a file behind.
    QVERIFY(entries(target).isEmpty());
}

QTEST_MAIN(TestWinRTIcons)
#include "tst_winrticons.moc"
