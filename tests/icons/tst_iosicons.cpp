// Kelvane::createiOSIcon: the app icon set read back file by file, its
// "Contents.json" byte for byte, and the ways a set can fail.

#include "assetcalls.h"
#include "filelisting.h"
#include "messagerecorder.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const char iconSignature[] = "bool Kelvane::createiOSIcon(const QPixmap&, const QString&, const QVariantMap&)";
const char imageSignature[] = "bool Kelvane::createiOSImage(const QPixmap&, const QDir&, QVariantList&, float, const "
                              "QString&, int, const QVariantMap&)";

// The thirteen files of a set, each with its side in pixels.
const QVector<QPair<QString, int>> iconFiles = {
    { "AppIcon-20.png", 20 },   { "AppIcon-29.png", 29 },   { "AppIcon-40.png", 40 },     { "AppIcon-58.png", 58 },
    { "AppIcon-60.png", 60 },   { "AppIcon-76.png", 76 },   { "AppIcon-80.png", 80 },     { "AppIcon-87.png", 87 },
    { "AppIcon-120.png", 120 }, { "AppIcon-152.png", 152 }, { "AppIcon-167.png", 167 },   { "AppIcon-180.png", 180 },
    { "AppIcon-1024.png", 1024 },
};

// The expected file after a full run, in the layout of Qt's indented JSON.
const QByteArray fullContents = R"({
    "images": [
        {
            "filename": "AppIcon-40.png",
            "idiom": "iphone",
            "scale": "2x",
            "size": "20x20"
        },
        {
            "filename": "AppIcon-60.png",
            "idiom": "iphone",
            "scale": "3x",
            "size": "20x20"
        },
        {
            "filename": "AppIcon-29.png",
            "idiom": "iphone",
            "scale": "1x",
            "size": "29x29"
        },
        {
            "filename": "AppIcon-58.png",
            "idiom": "iphone",
            "scale": "2x",
            "size": "29x29"
        },
        {
            "filename": "AppIcon-87.png",
            "idiom": "iphone",
            "scale": "3x",
            "size": "29x29"
        },
        {
            "filename": "AppIcon-80.png",
            "idiom": "iphone",
            "scale": "2x",
            "size": "40x40"
        },
        {
            "filename": "AppIcon-120.png",
            "idiom": "iphone",
            "scale": "3x",
            "size": "40x40"
        },
        {
            "filename": "AppIcon-120.png",
            "idiom": "iphone",
            "scale": "2x",
            "size": "60x60"
        },
        {
            "filename": "AppIcon-180.png",
            "idiom": "iphone",
            "scale": "3x",
            "size": "60x60"
        },
        {
            "filename": "AppIcon-20.png",
            "idiom": "ipad",
            "scale": "1x",
            "size": "20x20"
        },
        {
            "filename": "AppIcon-40.png",
            "idiom": "ipad",
            "scale": "2x",
            "size": "20x20"
        },
        {
            "filename": "AppIcon-29.png",
            "idiom": "ipad",
            "scale": "1x",
            "size": "29x29"
        },
        {
            "filename": "AppIcon-58.png",
            "idiom": "ipad",
            "scale": "2x",
            "size": "29x29"
        },
        {
            "filename": "AppIcon-40.png",
            "idiom": "ipad",
            "scale": "1x",
            "size": "40x40"
        },
        {
            "filename": "AppIcon-80.png",
            "idiom": "ipad",
            "scale": "2x",
            "size": "40x40"
        },
        {
            "filename": "AppIcon-76.png",
            "idiom": "ipad",
            "scale": "1x",
            "size": "76x76"
        },
        {
            "filename": "AppIcon-152.png",
            "idiom": "ipad",
            "scale": "2x",
            "size": "76x76"
        },
        {
            "filename": "AppIcon-167.png",
            "idiom": "ipad",
            "scale": "2x",
            "size": "83.5x83.5"
        },
        {
            "filename": "AppIcon-1024.png",
            "idiom": "ios-marketing",
            "scale": "1x",
            "size": "1024x1024"
        }
    ],
    "info": {
        "author": "xcode",
        "version": 1
    }
}
)";

const QByteArray emptyContents = R"({
    "images": [
    ],
    "info": {
        "author": "xcode",
        "version": 1
    }
}
)";

// \a contents without the entries that name \a fileName.
QByteArray withoutEntries(const QByteArray& contents, const QString& fileName)
{
    // Only an entry followed by ",\n" matches, from its 8-space indent to its closing brace. For
    // "AppIcon-120.png" that removes both the iphone 40x40@3x and the 60x60@2x entries, which
    // leaves 17 of the 19.
    QString text = QString::fromUtf8(contents);
    text.remove(QRegularExpression(QStringLiteral("        \\{\\n            \"filename\": \"%1\",\\n[^}]*\\},\\n")
                                       .arg(QRegularExpression::escape(fileName))));
    return text.toUtf8();
}

// Gives a null QByteArray when the file cannot be opened, so a missing file never equals expected
// text.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The colour type of a PNG file (2 RGB, 6 RGB with alpha), straight from its
// IHDR chunk so that no image reader interprets it.
int pngColourType(const QString& path)
{
    // A PNG has an 8-byte signature, then a 4-byte chunk length and the "IHDR" type at bytes 12 to
    // 15. Width and height follow in bytes 16 to 23, bit depth at 24 and colour type at 25, hence
    // the 26-byte minimum. A short or non-PNG file gives -1.
    const QByteArray bytes = readAll(path);
    if (bytes.size() < 26 || !bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR")
        return -1;
    return quint8(bytes.at(25));
}

using FileListing::fileNames;

// The thirteen names in QStringList::sort order, which is character by character. So
// "AppIcon-1024.png" sorts before "AppIcon-120.png", because '0' comes before '2'.
QStringList sortedIconNames()
{
    QStringList names;
    for (const auto& file : iconFiles)
        names << file.first;
    names.sort();
    return names;
}

} // namespace

class TestiOSIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void iconSet_data();
    void iconSet();
    void nonSquarePicture_data();
    void nonSquarePicture();
    void singleImage_data();
    void singleImage();
    void failures_data();
    void failures();

private:
    // Gives a path, without creating it, so each test row writes into a folder no other row has
    // touched.
    QString newFolder();
    QTemporaryDir m_dir;
    QPixmap m_icon;
    // Counts calls to newFolder, so the first call yields "run-1", the next "run-2".
    int m_folders = 0;
};

QString TestiOSIcons::newFolder()
{
    return m_dir.filePath(QStringLiteral("run-%1").arg(++m_folders));
}

void TestiOSIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A red square in the middle half of a transparent picture: the corners of
    // every icon come from the transparent part.
    QImage icon(256, 256, QImage::Format_ARGB32);
    // The transparent fill decides what the icon corners hold when no background is given. The red
    // square covers 64..191, so the centre of every scaled icon stays red.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.fillRect(64, 64, 128, 128, Qt::red);
    painter.end();
    m_icon = QPixmap::fromImage(icon);
}

void TestiOSIcons::iconSet_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QRgb>("corner");
    QTest::addColumn<QRgb>("marketingCorner");

    // With default options the marketing icon is still expected to have black corners. Its PNG has
    // no alpha channel (colour type 2), so the transparent corners come out as opaque black there.
    QTest::newRow("default options keep the transparency") << QVariantMap() << qRgba(0, 0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("white background")
        << QVariantMap{ { "backgroundColor", "white" } } << qRgb(255, 255, 255) << qRgb(255, 255, 255);
}

void TestiOSIcons::iconSet()
{
    QFETCH(QVariantMap, options);
    QFETCH(QRgb, corner);
    QFETCH(QRgb, marketingCorner);

    const QString target = newFolder();
    const QString set = QDir(target).filePath(QStringLiteral("AppIcon.appiconset"));
    // A set from an earlier run, with an entry this run does not write.
    QVERIFY(QDir().mkpath(set));
    // The stale file holds an entry, an author, a version and a "properties" key that a full run
    // never writes. The byte comparison below therefore shows the file is replaced, not merged.
    const QByteArray stale =
        R"({"images":[{"filename":"AppIcon-57.png","idiom":"iphone","scale":"1x","size":"57x57"}],)"
        R"("info":{"author":"someone","version":2},"properties":{}})";
    QFile staleFile(QDir(set).filePath(QStringLiteral("Contents.json")));
    QVERIFY(staleFile.open(QIODevice::WriteOnly) && staleFile.write(stale) == stale.size());
    staleFile.close();

    // A successful run must leave this counter at zero.
    const CriticalCounter criticals;
    QVERIFY(AssetCalls::createiOSIcon(m_icon, target, options));
    QCOMPARE(criticals.count(), 0);

    // Nineteen slots, thirteen files: the shared ones are listed once each.
    QCOMPARE(fileNames(set), sortedIconNames() << QStringLiteral("Contents.json"));
    // Compared byte for byte, so key order, indentation and the final newline are all part of what
    // is checked.
    QCOMPARE(readAll(QDir(set).filePath(QStringLiteral("Contents.json"))), fullContents);

    for (const auto& file : iconFiles) {
        const QString path = QDir(set).filePath(file.first);
        const int side = file.second;
        QImageReader reader(path);
        // The reader's format and size come from the file's content and header, before any pixel
        // is decoded.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(side, side));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(path));

        // Only the 1024-pixel file belongs to the marketing slot, so only it takes the
        // marketingCorner expectation.
        const bool marketing = side == 1024;
        const QRgb expectedCorner = marketing ? marketingCorner : corner;
        const int last = side - 1;
        // For each of the four corners, the failure message gives the file, the point and the
        // pixel as eight hex digits.
        for (const QPoint& point : { QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last) })
            QVERIFY2(image.pixel(point) == expectedCorner,
                     qPrintable(QStringLiteral("%1 at (%2, %3): %4")
                                    .arg(file.first)
                                    .arg(point.x())
                                    .arg(point.y())
                                    .arg(image.pixel(point), 8, 16)));
        // The centre always falls inside the scaled red square. For the 20-pixel icon the square
        // covers about 5..14 and the centre is 10.
        QCOMPARE(image.pixel(side / 2, side / 2), qRgb(255, 0, 0));

        // The marketing file must be stored as RGB without alpha, whatever the options. The other
        // files must keep alpha only when no option is given, and with a background their alpha is
        // not checked.
        if (marketing) {
            QCOMPARE(pngColourType(path), 2);
            QVERIFY(!QImage(path).hasAlphaChannel());
        } else if (options.isEmpty()) {
            QVERIFY2(QImage(path).hasAlphaChannel(), qPrintable(path));
        }
    }
}

void TestiOSIcons::nonSquarePicture_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QSize>("size40");
    QTest::addColumn<QSize>("size1024");
    QTest::addColumn<bool>("bands");

    // The picture is red, 200 x 100.
    QTest::newRow("no background: only the longer side reaches the size")
        << QVariantMap() << QSize(40, 20) << QSize(1024, 512) << false;
    // A 200 x 100 picture on a 40-pixel icon fills 40 x 20. With a background it is padded to 40 x
    // 40, with 10 blue rows above and 10 below.
    QTest::newRow("background: square with bands above and below")
        << QVariantMap{ { "backgroundColor", "#0000ff" } } << QSize(40, 40) << QSize(1024, 1024) << true;
}

void TestiOSIcons::nonSquarePicture()
{
    QFETCH(QVariantMap, options);
    QFETCH(QSize, size40);
    QFETCH(QSize, size1024);
    QFETCH(bool, bands);

    QPixmap picture(200, 100);
    picture.fill(Qt::red);
    const QString set = QDir(newFolder()).filePath(QStringLiteral("AppIcon.appiconset"));
    // The target is the run folder; the set folder inside it is the one the function names itself.
    QVERIFY(AssetCalls::createiOSIcon(picture, QFileInfo(set).path(), options));

    for (const QSize& size : { size40, size1024 }) {
        // The file is found from the width alone: 40 or 1024 in both rows, because the longer side
        // always reaches the icon size.
        const QString path = QDir(set).filePath(QStringLiteral("AppIcon-%1.png").arg(size.width()));
        const QImage image(path);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.pixel(size.width() / 2, size.height() / 2), qRgb(255, 0, 0));
        if (bands) {
            QCOMPARE(image.pixel(size.width() / 2, 0), qRgb(0, 0, 255));
            QCOMPARE(image.pixel(size.width() / 2, size.height() - 1), qRgb(0, 0, 255));
        } else {
            QCOMPARE(image.pixel(size.width() / 2, 0), qRgb(255, 0, 0));
        }
    }
    // The marketing file is RGB even when no background colour was asked for.
    QCOMPARE(pngColourType(QDir(set).filePath(QStringLiteral("AppIcon-1024.png"))), 2);
}

void TestiOSIcons::singleImage_data()
{
    QTest::addColumn<float>("size");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<QString>("sizeText");

    // 83.5 points at 2x gives 167 pixels. The size text keeps the fraction.
    QTest::newRow("83.5 points at 2x") << 83.5f << 2 << "AppIcon-167.png" << 167 << "83.5x83.5";
    // The name keeps the fraction; the picture is truncated to whole pixels.
    QTest::newRow("83.5 points at 1x") << 83.5f << 1 << "AppIcon-83.5.png" << 83 << "83.5x83.5";
    // Whole point sizes are written without a fraction: 76 becomes "76x76", not "76.0x76.0".
    QTest::newRow("whole points") << 76.0f << 2 << "AppIcon-152.png" << 152 << "76x76";
}

void TestiOSIcons::singleImage()
{
    QFETCH(float, size);
    QFETCH(int, scale);
    QFETCH(QString, fileName);
    QFETCH(int, pixels);
    QFETCH(QString, sizeText);

    const QDir dir(newFolder());
    // The folder is created first, because createiOSImage is handed a QDir to write into.
    QVERIFY(dir.mkpath(QStringLiteral(".")));
    const QVariantMap earlier{ { "filename", "earlier.png" } };
    // A list that already holds an entry shows that createiOSImage appends to it instead of
    // replacing it.
    QVariantList images{ earlier };
    QVERIFY(AssetCalls::createiOSImage(m_icon, dir, images, size, QStringLiteral("ipad"), scale, QVariantMap()));

    const QVariantMap entry{ { "filename", fileName },
                             { "idiom", "ipad" },
                             { "scale", QStringLiteral("%1x").arg(scale) },
                             { "size", sizeText } };
    // The earlier entry must stay first, and the new one carries exactly four keys: filename,
    // idiom, "Nx" scale and size text.
    QCOMPARE(images, (QVariantList{ earlier, entry }));
    QCOMPARE(fileNames(dir.path()), QStringList{ fileName });
    QCOMPARE(QImageReader(dir.filePath(fileName)).size(), QSize(pixels, pixels));
}

void TestiOSIcons::failures_data()
{
    QTest::addColumn<QPixmap>("picture");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("blocker");
    QTest::addColumn<bool>("blockerIsFolder");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QStringList>("pictures");

    // Expected messages are the function's signature, a space and the error text. Only the
    // null-picture draw message repeats the slot's pixel size.
    const QString creating = QStringLiteral("%1 Error creating \"%2\"").arg(QLatin1String(iconSignature));
    // Save errors come from createiOSImage, not from createiOSIcon, so they carry imageSignature.
    const QString saving = QStringLiteral("%1 Error saving image \"%2\"").arg(QLatin1String(imageSignature));
    const QString scaling = QStringLiteral("%1 Error scaling image QPixmap(null)").arg(QLatin1String(imageSignature));
    const QString scalingDraw =
        QStringLiteral("%1 Error scaling draw image QPixmap(null) %2 %2").arg(QLatin1String(imageSignature));
    // The pixel sizes of the nineteen slots, in order.
    const QStringList slotPixels = { "40", "60", "29", "58", "87", "80",  "120", "120", "180", "20",
                                     "40", "29", "58", "40", "80", "76", "152", "167", "1024" };

    // Paths in messages are filled in by the test, "%set" standing for the set folder.
    QStringList saveEverything{ creating.arg(QStringLiteral("%set")) };
    // One message per slot, not per file. Shared files such as AppIcon-40.png therefore appear
    // three times in saveEverything.
    QStringList scaleEverything, drawEverything;
    for (const QString& pixels : slotPixels) {
        saveEverything << saving.arg(QStringLiteral("%set/AppIcon-%1.png").arg(pixels));
        scaleEverything << scaling;
        drawEverything << scalingDraw.arg(pixels);
    }
    // Used when every picture is written; the first failure row narrows it with a filter.
    const QStringList allIcons = sortedIconNames();
    // The save error for the one file that two slots share, used by the one-file failure row.
    const QString savingShared = saving.arg(QStringLiteral("%set/AppIcon-120.png"));

    // With a file where the set folder should be, creation fails and then each of the 19 saves
    // fails, giving 20 messages. No Contents.json can be written.
    QTest::newRow("set folder is a file") << m_icon << QVariantMap() << "AppIcon.appiconset" << false
                                          << saveEverything << QByteArray() << QStringList();
    // A slot that fails is retried by the slot sharing its file, and neither is listed.
    QTest::newRow("one file cannot be written")
        << m_icon << QVariantMap() << "AppIcon.appiconset/AppIcon-120.png" << true
        << QStringList{ savingShared, savingShared }
        << withoutEntries(fullContents, QStringLiteral("AppIcon-120.png"))
        << QStringList(allIcons).filter(QRegularExpression(QStringLiteral("^(?!AppIcon-120)")));
    // Blocking Contents.json with a folder makes the call return false without any critical
    // message. All 13 pictures are still written.
    QTest::newRow("Contents.json cannot be written") << m_icon << QVariantMap() << "AppIcon.appiconset/Contents.json"
                                                     << true << QStringList() << QByteArray() << allIcons;
    // A null picture fails at every slot, yet Contents.json is still written, with an empty images
    // array.
    QTest::newRow("null picture") << QPixmap() << QVariantMap() << QString() << false << scaleEverything
                                  << emptyContents << QStringList();
    QTest::newRow("null picture on a background")
        << QPixmap() << QVariantMap{ { "backgroundColor", "white" } } << QString() << false << drawEverything
        << emptyContents << QStringList();
}

void TestiOSIcons::failures()
{
    QFETCH(QPixmap, picture);
    QFETCH(QVariantMap, options);
    QFETCH(QString, blocker);
    QFETCH(bool, blockerIsFolder);
    QFETCH(QStringList, messages);
    QFETCH(QByteArray, contents);
    QFETCH(QStringList, pictures);

    const QString target = newFolder();
    const QString set = QDir(target).filePath(QStringLiteral("AppIcon.appiconset"));
    // A folder blocker is created at the path itself. A file blocker gets its parent folders, then
    // an empty file that the QFile closes at the end of this block.
    if (!blocker.isEmpty()) {
        const QString path = QDir(target).filePath(blocker);
        QVERIFY(QDir().mkpath(blockerIsFolder ? path : QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(blockerIsFolder || file.open(QIODevice::WriteOnly));
    }

    // The message is taken by value so that replacing "%set" here leaves the data row's list
    // unchanged.
    for (QString message : messages)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message.replace(QLatin1String("%set"), set)));
    // Qt's own complaint, once for each slot.
    for (int slot = 0; picture.isNull() && slot < 19; ++slot)
        QTest::ignoreMessage(QtWarningMsg, "QPixmap::scaled: Pixmap is a null pixmap");
    const CriticalCounter criticals;
    QVERIFY(!AssetCalls::createiOSIcon(picture, target, options));
    // The number of critical messages must equal the number of expected ones, so an extra or
    // missing error is caught.
    QCOMPARE(criticals.count(), messages.size());

    const QString contentsPath = QDir(set).filePath(QStringLiteral("Contents.json"));
    // A null expectation means Contents.json must not exist as a file. In the folder-blocker row
    // it is a directory.
    if (contents.isNull())
        QVERIFY(!QFileInfo(contentsPath).isFile());
    else
        QCOMPARE(readAll(contentsPath), contents);
    QStringList written = fileNames(set);
    // Only the pictures are compared here; Contents.json was checked above.
    written.removeOne(QStringLiteral("Contents.json"));
    QCOMPARE(written, pictures);
}

QTEST_MAIN(TestiOSIcons)
#include "tst_iosicons.moc"
