// The icon sets of current stores and systems (android-adaptive,
// ios-universal, macos-appiconset, windows-full, msix, macos-full, web):
// every file each writes, read back by Pillow, Python's XML parser, icotool
// and Qt's own readers; transparency where a store forbids it, content
// inside the safe zones, the options, failures, and the work sets share.

#include "filelisting.h"
#include "iconreaders.h"
#include "runtool.h"

#include "assets/appicons.h"
#include "pictures/assetreport.h"
#include "pictures/picturecache.h"
#include "plugin/kelvane.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Prefix of the warning createAppIcon adds when a set fails; failures expects it followed by the
// set name.
const char appIconSignature[] =
    "bool Kelvane::createAppIcon(const QString&, const QString&, const QString&, const QVariantMap&)";

// The sets and where each writes, relative to the test's folder of sets.
const QStringList setNames = { "android-adaptive", "ios-universal", "macos-appiconset", "windows-full",
                               "msix",             "macos-full",    "web" };

// Single-file sets write to a file path; every other set uses its own name as its folder.
QString targetOf(const QString& os)
{
    if (os == QLatin1String("windows-full"))
        return QStringLiteral("windows-full/app.ico");
    if (os == QLatin1String("macos-full"))
        return QStringLiteral("macos-full/app.icns");
    return os;
}

// Every file a set writes, relative to its target folder (the file itself
// for a single-file set: ""), with its largest picture's size; an invalid
// size for files that hold no picture.
QMap<QString, QSize> expectedFiles(const QString& os)
{
    // The keys are relative paths, so QMap keeps them sorted the way a sorted file listing would
    // be.
    QMap<QString, QSize> files;
    const auto square = [](int side) { return QSize(side, side); };
    // Factors of mdpi. Sizes are truncated to int, for example 108 x 1.5 = 162 and 48 x 1.5 = 72.
    if (os == QLatin1String("android-adaptive")) {
        const QList<QPair<QString, double>> densities = {
            { "mdpi", 1 }, { "hdpi", 1.5 }, { "xhdpi", 2 }, { "xxhdpi", 3 }, { "xxxhdpi", 4 }
        };
        for (const auto& density : densities) {
            const QString folder = QStringLiteral("res/mipmap-%1/").arg(density.first);
            // The 108 dp foreground and monochrome layers and the 48 dp legacy square and round
            // icons at each density, 20 pictures in all.
            files.insert(folder + "ic_launcher_foreground.png", square(int(108 * density.second)));
            files.insert(folder + "ic_launcher_monochrome.png", square(int(108 * density.second)));
            files.insert(folder + "ic_launcher.png", square(int(48 * density.second)));
            files.insert(folder + "ic_launcher_round.png", square(int(48 * density.second)));
        }
        // The two adaptive-icon definitions and the colour resource hold no picture, hence the
        // invalid size.
        files.insert("res/mipmap-anydpi-v26/ic_launcher.xml", QSize());
        files.insert("res/mipmap-anydpi-v26/ic_launcher_round.xml", QSize());
        files.insert("res/values/ic_launcher_background.xml", QSize());
        // The store listing icon at a fixed 512 pixels, outside res.
        files.insert("ic_launcher-playstore.png", square(512));
    } else if (os == QLatin1String("ios-universal")) {
        // One 1024 picture per appearance: default, dark and tinted.
        for (const char* name : { "AppIcon-1024.png", "AppIcon-1024-dark.png", "AppIcon-1024-tinted.png" })
            files.insert(QStringLiteral("AppIcon.appiconset/") + name, square(1024));
        files.insert("AppIcon.appiconset/Contents.json", QSize());
    } else if (os == QLatin1String("macos-appiconset")) {
        // Each point size at 1x and 2x gives ten files, but only seven pixel sizes (16 to 1024),
        // since 32, 256 and 512 each occur twice.
        for (int points : { 16, 32, 128, 256, 512 }) {
            files.insert(QStringLiteral("AppIcon.appiconset/icon_%1x%1.png").arg(points), square(points));
            files.insert(QStringLiteral("AppIcon.appiconset/icon_%1x%1@2x.png").arg(points), square(2 * points));
        }
        files.insert("AppIcon.appiconset/Contents.json", QSize());
    } else if (os == QLatin1String("windows-full")) {
        // The file itself, keyed by "", whose largest member is 256.
        files.insert("", square(256));
    } else if (os == QLatin1String("msix")) {
        // Each asset's five sizes pair with the scales by index; for example 44 at 125 per cent
        // gives 55, and at 400 gives 176.
        const struct
        {
            const char* name;
            QSize sizes[5]; // at 100, 125, 150, 200 and 400 per cent
        } assets[] = {
            { "Square44x44Logo", { { 44, 44 }, { 55, 55 }, { 66, 66 }, { 88, 88 }, { 176, 176 } } },
            { "SmallTile", { { 71, 71 }, { 89, 89 }, { 107, 107 }, { 142, 142 }, { 284, 284 } } },
            { "Square150x150Logo", { { 150, 150 }, { 188, 188 }, { 225, 225 }, { 300, 300 }, { 600, 600 } } },
            { "Wide310x150Logo", { { 310, 150 }, { 388, 188 }, { 465, 225 }, { 620, 300 }, { 1240, 600 } } },
            { "LargeTile", { { 310, 310 }, { 388, 388 }, { 465, 465 }, { 620, 620 }, { 1240, 1240 } } },
            { "StoreLogo", { { 50, 50 }, { 63, 63 }, { 75, 75 }, { 100, 100 }, { 200, 200 } } },
        };
        const int scales[] = { 100, 125, 150, 200, 400 };
        // Six assets at five scales make 30 files.
        for (const auto& asset : assets) {
            for (int i = 0; i < 5; ++i)
                files.insert(QStringLiteral("%1.scale-%2.png").arg(QLatin1String(asset.name)).arg(scales[i]), asset.sizes[i]);
        }
        // Fourteen target sizes in three variants (plated, unplated, light unplated) add 42 files,
        // for 72 in the set.
        for (int size : { 16, 20, 24, 30, 32, 36, 40, 48, 60, 64, 72, 80, 96, 256 }) {
            for (const char* variant : { "", "_altform-unplated", "_altform-lightunplated" })
                files.insert(QStringLiteral("Square44x44Logo.targetsize-%1%2.png").arg(size).arg(QLatin1String(variant)),
                             square(size));
        }
    } else if (os == QLatin1String("macos-full")) {
        files.insert("", square(1024));
    } else if (os == QLatin1String("web")) {
        // The favicon's largest member is 48; icoMembers checks all three members.
        files.insert("favicon.ico", square(48));
        files.insert("apple-touch-icon.png", square(180));
        files.insert("icon-192.png", square(192));
        files.insert("icon-512.png", square(512));
        files.insert("icon-maskable-192.png", square(192));
        files.insert("icon-maskable-512.png", square(512));
        files.insert("manifest-icons.json", QSize());
    }
    return files;
}

// The files that a store or system takes only without an alpha channel.
const QStringList opaqueFiles = { "android-adaptive/ic_launcher-playstore.png",
                                  "ios-universal/AppIcon.appiconset/AppIcon-1024.png",
                                  "web/apple-touch-icon.png",
                                  "web/icon-maskable-192.png",
                                  "web/icon-maskable-512.png" };

QImage argb(const QString& path)
{
    // Converted so that pixel() always gives alpha, whatever format the PNG decodes to.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

void save(const QImage& image, const QString& path)
{
    // A source that cannot be written stops the whole run.
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

// A disc of one colour touching the sides of a transparent square.
QImage disc(int side, const QColor& color)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    // Antialiased, so the edge pixels are partly transparent while the corners stay fully
    // transparent.
    painter.drawEllipse(QRectF(0, 0, side, side));
    painter.end();
    return image;
}

// Every pixel painted, none of them green: the hardest picture to keep in a
// safe zone, told apart from a green background everywhere.
QImage opaqueSquare(int side)
{
    // RGB32 has no transparency, so every pixel of the square counts as visible content.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        // Red rises with x and blue falls with y while green stays 0, so no pixel can equal the
        // pure green background that safeZones looks for.
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x * 255 / side, 0, 255 - y * 255 / side));
    }
    return image;
}

// The rectangle that holds every pixel that is not fully transparent.
QRect visibleArea(const QImage& image)
{
    // Starts empty and grows with each single-pixel rectangle united into it; a fully transparent
    // picture leaves it empty.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString colorText(QRgb pixel)
{
    // Eight hex digits with alpha first: opaque white is "#ffffffff" and fully transparent black
    // is "#00000000".
    return QStringLiteral("#%1").arg(pixel, 8, 16, QLatin1Char('0'));
}

} // namespace

// initTestCase writes the sources, then every set once into m_sets. readers, icoMembers,
// icnsTypes, catalogContents and webManifest read those shared sets, while the other slots write
// into temporary folders of their own.
class TestIconSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void files_data();
    void files();
    void readers();
    void icoMembers_data();
    void icoMembers();
    void icnsTypes();
    void androidXml_data();
    void androidXml();
    void catalogContents_data();
    void catalogContents();
    void webManifest();
    void safeZones_data();
    void safeZones();
    void options_data();
    void options();
    void nonSquareSource();
    void sharedWork();
    void failures_data();
    void failures();

private:
    // Paths into the shared folder, where the sources live.
    QString path(const QString& relative) const { return m_dir.filePath(relative); }
    // Writes \a os into \a target from \a source; true when complete, the report in \a report.
    static bool create(const QString& os, const QString& source, const QString& target,
                       const QVariantMap& options = QVariantMap(), AssetReport* report = nullptr);

    QTemporaryDir m_dir;
    QString m_disc;   // 512 x 512, a blue disc on transparency
    QString m_square; // 512 x 512, opaque, every pixel painted
    QString m_sets;   // every set, written once from the disc
};

bool TestIconSets::create(const QString& os, const QString& source, const QString& target, const QVariantMap& options,
                          AssetReport* report)
{
    // A local report is used when the caller passes none, so AppIcons::create always gets a report
    // to fill.
    AssetReport own;
    return AppIcons::create(os, source, target, options, report ? *report : own);
}

void TestIconSets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_disc = path("disc.png");
    m_square = path("square.png");
    // The disc colour (30, 100, 200) appears as "#ff1e64c8" in options_data.
    save(disc(512, QColor(30, 100, 200)), m_disc);
    save(opaqueSquare(512), m_square);
    // Small extra sources for the options rows: a yellow disc, solid green, solid red, and a
    // square opaque only on its left half.
    save(disc(64, Qt::yellow), path("yellow.png"));
    QImage green(64, 64, QImage::Format_RGB32);
    green.fill(Qt::green);
    save(green, path("green.png"));
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    save(red, path("red.png"));
    // Opaque on its left half only.
    QImage half(64, 64, QImage::Format_ARGB32);
    half.fill(Qt::transparent);
    // The temporary painter ends at the semicolon, so the image is complete before it is saved.
    QPainter(&half).fillRect(0, 0, 32, 64, Qt::black);
    save(half, path("half.png"));

    m_sets = path("sets");
    // Every set is written from the disc, once; a failure names the set.
    for (const QString& os : setNames)
        QVERIFY2(create(os, m_disc, QDir(m_sets).filePath(targetOf(os))), qPrintable(os));
}

void TestIconSets::cleanupTestCase()
{
    // What a failing test read stays for a look with other tools.
    if (QTest::currentTestFailed()) {
        // Turning off auto-removal keeps m_dir, shared sets included, on disk after the run.
        m_dir.setAutoRemove(false);
        qWarning("files kept in %s", qPrintable(m_dir.path()));
    }
}

void TestIconSets::files_data()
{
    QTest::addColumn<QString>("os");
    for (const QString& os : setNames)
        QTest::newRow(qPrintable(os)) << os;
}

// What each set writes, on disk and in its report, and nothing else.
void TestIconSets::files()
{
    QFETCH(QString, os);

    // A fresh folder per row, so the listing sees only this set's files.
    QTemporaryDir dir;
    const QString target = dir.filePath(targetOf(os));
    AssetReport report;
    QVERIFY(create(os, m_square, target, QVariantMap(), &report));
    // The opaque square must not raise a single problem in any set.
    QVERIFY(report.problems().isEmpty());

    const QMap<QString, QSize> expected = expectedFiles(os);
    // Single-file sets are exactly those keyed by "".
    const bool fileTarget = expected.contains(QString());
    // For a single file, relative paths and the listing start at its parent folder.
    const QDir base(fileTarget ? QFileInfo(target).path() : target);
    QMap<QString, QSize> reported;
    for (const WrittenFile& file : report.written()) {
        // Each file of a single-file set is recorded as "", so a second report for it is caught.
        const QString relative = fileTarget ? QString() : base.relativeFilePath(file.path);
        QVERIFY2(!reported.contains(relative), qPrintable(relative + " reported twice"));
        reported.insert(relative, file.size);
        // The byte count in the report must match the file on disk.
        QCOMPARE(file.bytes, QFileInfo(file.path).size());
    }
    // Paths and largest sizes must match exactly, so no file may be missing, extra or the wrong
    // size.
    QCOMPARE(reported, expected);
    // filesBelow gives paths relative to the base, comparable with the sorted map keys.
    QStringList onDisk = FileListing::filesBelow(base.path());
    QStringList keys = expected.keys();
    // For a single-file set, the listing must hold only that file's name.
    if (fileTarget)
        keys = QStringList{ QFileInfo(target).fileName() };
    QCOMPARE(onDisk, keys);
}

// Every file of every set, as Pillow and Python's XML and JSON readers see it.
void TestIconSets::readers()
{
    QStringList paths;
    QMap<QString, QSize> sizes;
    for (const QString& os : setNames) {
        const QMap<QString, QSize> files = expectedFiles(os);
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            // Single-file sets are addressed by their target path, the others by set name plus
            // file.
            const QString relative = it.key().isEmpty() ? targetOf(os) : os + QLatin1Char('/') + it.key();
            paths << QDir(m_sets).filePath(relative);
            sizes.insert(relative, it.value());
        }
    }
    QString error;
    // Every file goes to the external readers in one call; the answer is keyed by path.
    const QJsonObject found = readIcons(paths, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // One entry for each path asked about.
    QCOMPARE(found.size(), paths.size());
    for (auto it = sizes.cbegin(); it != sizes.cend(); ++it) {
        const QJsonObject file = found.value(QDir(m_sets).filePath(it.key())).toObject();
        const QByteArray context = (it.key() + QStringLiteral(": ") + QJsonDocument(file).toJson(QJsonDocument::Compact)).toUtf8();
        QVERIFY2(!file.contains("error"), context);
        const QString format = file.value("format").toString();
        // An invalid size marks a file with no picture, which must parse as XML or JSON.
        if (!it.value().isValid()) {
            QVERIFY2(format == QLatin1String(it.key().endsWith(".xml") ? "XML" : "JSON"), context);
            continue;
        }
        if (format == QLatin1String("PNG")) {
            const QJsonArray size = file.value("size").toArray();
            // For a PNG, Pillow's size is that of its only picture.
            QVERIFY2(QSize(size.at(0).toInt(), size.at(1).toInt()) == it.value(), context);
            // Opaque where the store says so; transparency kept everywhere
            // else, but in the square icons of older Android, which lie
            // whole on their background.
            if (opaqueFiles.contains(it.key()))
                QVERIFY2(file.value("mode").toString() == QLatin1String("RGB"), context);
            else if (!it.key().endsWith(QLatin1String("/ic_launcher.png")))
                QVERIFY2(file.value("mode").toString() == QLatin1String("RGBA"), context);
        } else {
            // Files with several pictures are told apart by suffix, and each must hold at least
            // one member.
            QVERIFY2(format == QLatin1String(it.key().endsWith(".icns") ? "ICNS" : "ICO"), context);
            QVERIFY2(!file.value("members").toArray().isEmpty(), context);
        }
    }
}

void TestIconSets::icoMembers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("sizes");
    QTest::addColumn<QList<int>>("pngSizes");

    // Eight members with only 256 stored as PNG; the favicon holds three bitmaps.
    QTest::newRow("windows-full") << "windows-full/app.ico" << QList<int>{ 16, 20, 24, 32, 40, 48, 64, 256 }
                                  << QList<int>{ 256 };
    QTest::newRow("web favicon") << "web/favicon.ico" << QList<int>{ 16, 32, 48 } << QList<int>();
}

// Every member, in Pillow, Qt's "ico" reader and icotool: bitmaps below 256,
// the 256 member as PNG.
void TestIconSets::icoMembers()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, sizes);
    QFETCH(QList<int>, pngSizes);

    const QString ico = QDir(m_sets).filePath(file);
    QString error;
    // Per-member size, PNG flag and mode, as Pillow reports them.
    const QJsonArray members = readIcons({ ico }, &error).value(ico).toObject().value("members").toArray();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(members.size(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        const QJsonObject member = members.at(i).toObject();
        QCOMPARE(member.value("size").toArray(), (QJsonArray{ sizes.at(i), sizes.at(i) }));
        // Only the sizes listed in pngSizes may be PNG members; the rest must be bitmaps.
        QCOMPARE(member.value("png").toBool(), pngSizes.contains(sizes.at(i)));
        QCOMPARE(member.value("mode").toString(), QStringLiteral("RGBA"));
    }

    QImageReader reader(ico, "ico");
    QCOMPARE(reader.imageCount(), sizes.size());
    for (int i = 0; i < sizes.size(); ++i) {
        // Qt's reader must reach each member by index and decode it at the listed size, in order.
        QVERIFY(reader.jumpToImage(i));
        QCOMPARE(reader.read().size(), QSize(sizes.at(i), sizes.at(i)));
    }

    const QString listing = QString::fromUtf8(runTool(QStringLiteral("icotool"), { QStringLiteral("-l"), ico }, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList expected;
    for (int i = 0; i < sizes.size(); ++i)
        expected << QStringLiteral("--icon --index=%1 --width=%2 --height=%2 --bit-depth=32 --palette-size=0").arg(i + 1).arg(sizes.at(i));
    // Split on new lines with empty parts dropped, the listing must equal the expected lines
    // exactly and in order.
    QCOMPARE(listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
}

// Every current type, in Pillow and in Qt's "icns" reader.
void TestIconSets::icnsTypes()
{
    const QString icns = QDir(m_sets).filePath("macos-full/app.icns");
    QString error;
    const QJsonObject file = readIcons({ icns }, &error).value(icns).toObject();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Types in file order, starting with the table of contents, which eleven picture types follow.
    QCOMPARE(file.value("types").toArray(), (QJsonArray{ "TOC ", "icp4", "ic11", "icp5", "ic12", "icp6", "ic07", "ic13",
                                                           "ic08", "ic14", "ic09", "ic10" }));
    // Points and scale as Pillow names them, and the pixels each decodes to.
    QStringList members;
    for (const QJsonValue& value : file.value("members").toArray()) {
        const QJsonObject member = value.toObject();
        members << QStringLiteral("%1@%2x=%3 %4")
                       .arg(member.value("size").toArray().at(0).toInt())
                       .arg(member.value("scale").toInt())
                       .arg(member.value("pixels").toArray().at(0).toInt())
                       .arg(member.value("mode").toString());
    }
    // 16@2x and 32@1x both decode to 32 pixels; each pair of point size and scale appears once.
    QCOMPARE(members, (QStringList{ "16@1x=16 RGBA", "16@2x=32 RGBA", "32@1x=32 RGBA", "32@2x=64 RGBA", "64@1x=64 RGBA",
                                     "128@1x=128 RGBA", "128@2x=256 RGBA", "256@1x=256 RGBA", "256@2x=512 RGBA",
                                     "512@1x=512 RGBA", "512@2x=1024 RGBA" }));

    QImageReader reader(icns, "icns");
    QCOMPARE(reader.imageCount(), 11);
    QList<int> sides;
    // Eleven images, one per picture type; the table of contents is not an image.
    for (int i = 0; i < 11; ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("member %1: %2").arg(i).arg(reader.errorString())));
        sides << image.width();
    }
    // Sorted because Qt's reader may yield members in another order than the file, so the sides
    // are compared as a multiset.
    std::sort(sides.begin(), sides.end());
    QCOMPARE(sides, (QList<int>{ 16, 32, 32, 64, 64, 128, 256, 256, 512, 512, 1024 }));
}

void TestIconSets::androidXml_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("background");

    // A colour background is referenced as a colour resource, a picture background as a mipmap.
    QTest::newRow("colour background") << QVariantMap{ { "backgroundColor", "#336699" } } << "@color/ic_launcher_background";
    QTest::newRow("picture background") << QVariantMap{ { "backgroundImage", "green.png" } }
                                        << "@mipmap/ic_launcher_background";
}

// The adaptive icons are well-formed and every resource they name exists.
void TestIconSets::androidXml()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, background);

    // The picture name is made absolute under the test folder before the call.
    if (options.contains("backgroundImage"))
        options.insert("backgroundImage", path(options.value("backgroundImage").toString()));
    QTemporaryDir dir;
    QVERIFY(create("android-adaptive", m_disc, dir.path(), options));

    const QDir res(dir.filePath("res"));
    QStringList xmlFiles;
    for (const QString& file : FileListing::filesBelow(res.path())) {
        // Only the XML resources are passed to the reader.
        if (file.endsWith(".xml"))
            xmlFiles << res.filePath(file);
    }
    QString error;
    const QJsonObject found = readIcons(xmlFiles, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    // Colour names are gathered from every XML file, so a colour an icon references is found
    // whichever file defines it.
    QMap<QString, QString> colors;
    for (const QString& file : xmlFiles) {
        const QJsonObject xml = found.value(file).toObject();
        QVERIFY2(!xml.contains("error"), qPrintable(file + ": " + xml.value("error").toString()));
        // Each file's defined colours are merged by name into one map.
        const QJsonObject defined = xml.value("colors").toObject();
        for (auto it = defined.begin(); it != defined.end(); ++it)
            colors.insert(it.key(), it.value().toString());
    }
    for (const char* name : { "ic_launcher.xml", "ic_launcher_round.xml" }) {
        const QJsonObject xml = found.value(res.filePath(QStringLiteral("mipmap-anydpi-v26/") + name)).toObject();
        QCOMPARE(xml.value("root").toString(), QStringLiteral("adaptive-icon"));
        // The three layers must appear under the root in this order.
        QCOMPARE(xml.value("children").toArray(), (QJsonArray{ "background", "foreground", "monochrome" }));
        const QJsonArray drawables = xml.value("drawables").toArray();
        // The first drawable must be the background layer of the row.
        QCOMPARE(drawables.first().toString(), background);
        for (const QJsonValue& value : drawables) {
            const QString drawable = value.toString();
            if (drawable.startsWith("@color/")) {
                // "@color/" is seven characters long; the rest must be a colour that some XML file
                // defines.
                QVERIFY2(colors.contains(drawable.mid(7)), qPrintable(drawable));
                continue;
            }
            QVERIFY2(drawable.startsWith("@mipmap/"), qPrintable(drawable));
            for (const char* density : { "mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi" }) {
                // "@mipmap/" is eight characters long; the named picture must exist at all five
                // densities.
                const QString png = res.filePath(QStringLiteral("mipmap-%1/%2.png").arg(density, drawable.mid(8)));
                QVERIFY2(QFileInfo(png).isFile(), qPrintable(png));
            }
        }
    }
    // A colour background lives in the values file with the given colour; a picture background
    // writes no such file.
    if (background.startsWith("@color/"))
        QCOMPARE(colors.value("ic_launcher_background"), QStringLiteral("#336699"));
    else
        QVERIFY(!QFileInfo::exists(res.filePath("values/ic_launcher_background.xml")));
}

void TestIconSets::catalogContents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("ios-universal") << "ios-universal/AppIcon.appiconset/Contents.json" << QByteArray(R"({
      "images": [
        { "filename": "AppIcon-1024.png", "idiom": "universal", "platform": "ios", "size": "1024x1024" },
        { "appearances": [ { "appearance": "luminosity", "value": "dark" } ],
          "filename": "AppIcon-1024-dark.png", "idiom": "universal", "platform": "ios", "size": "1024x1024" },
        { "appearances": [ { "appearance": "luminosity", "value": "tinted" } ],
          "filename": "AppIcon-1024-tinted.png", "idiom": "universal", "platform": "ios", "size": "1024x1024" }
      ],
      "info": { "author": "xcode", "version": 1 }
    })");
    // Ten entries, 1x and 2x for each point size, each followed by a comma.
    QByteArray mac = R"({ "images": [)";
    for (int points : { 16, 32, 128, 256, 512 }) {
        for (int scale : { 1, 2 }) {
            mac += QStringLiteral(R"({ "filename": "icon_%1x%1%2.png", "idiom": "mac", "scale": "%3x", "size": "%1x%1" },)")
                       .arg(points)
                       .arg(QLatin1String(scale == 2 ? "@2x" : ""))
                       .arg(scale)
                       .toUtf8();
        }
    }
    // Drops the comma after the last entry so the text is valid JSON.
    mac.chop(1);
    mac += R"(], "info": { "author": "xcode", "version": 1 } })";
    QTest::newRow("macos-appiconset") << "macos-appiconset/AppIcon.appiconset/Contents.json" << mac;
}

// Exactly the entries and keys of the catalogue format, naming files that exist.
void TestIconSets::catalogContents()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, contents);

    const QString json = QDir(m_sets).filePath(file);
    QString error;
    const QJsonObject found = readIcons({ json }, &error).value(json).toObject();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Compared as JSON objects, so spacing and key order in the file don't matter, but every entry
    // and key does.
    QCOMPARE(found.value("value").toObject(), QJsonDocument::fromJson(contents).object());
    // Each named file must exist beside Contents.json.
    for (const QJsonValue& image : found.value("value").toObject().value("images").toArray())
        QVERIFY(QFileInfo(QFileInfo(json).dir().filePath(image.toObject().value("filename").toString())).isFile());
}

void TestIconSets::webManifest()
{
    const QString json = QDir(m_sets).filePath("web/manifest-icons.json");
    QString error;
    const QJsonObject found = readIcons({ json }, &error).value(json).toObject();
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QJsonArray icons = found.value("value").toObject().value("icons").toArray();
    QStringList entries;
    for (const QJsonValue& value : icons) {
        const QJsonObject icon = value.toObject();
        // keys() is sorted, so every icon must have exactly these four keys and no others.
        QCOMPARE(icon.keys(), (QStringList{ "purpose", "sizes", "src", "type" }));
        const QString src = icon.value("src").toString();
        entries << QStringLiteral("%1 %2 %3").arg(src, icon.value("sizes").toString(), icon.value("purpose").toString());
        QCOMPARE(icon.value("type").toString(), QStringLiteral("image/png"));
        const QSize size = QImageReader(QDir(m_sets).filePath("web/" + src)).size();
        // The declared size must match the file's real pixel size.
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), icon.value("sizes").toString());
    }
    // Two plain icons and two maskable ones, in this order.
    QCOMPARE(entries, (QStringList{ "icon-192.png 192x192 any", "icon-512.png 512x512 any",
                                    "icon-maskable-192.png 192x192 maskable", "icon-maskable-512.png 512x512 maskable" }));
}

void TestIconSets::safeZones_data()
{
    QTest::addColumn<QString>("source");
    // The disc leaves its corners transparent, while the square paints every pixel, the hardest
    // case for staying inside a zone.
    QTest::newRow("disc touching the sides") << "disc.png";
    QTest::newRow("every pixel painted") << "square.png";
}

// The adaptive layers keep a transparent margin around their zone and fill
// it; maskable icons show nothing but their background outside the safe
// circle, and still use most of it.
void TestIconSets::safeZones()
{
    QFETCH(QString, source);

    QTemporaryDir dir;
    QVERIFY(create("android-adaptive", path(source), dir.filePath("android")));
    // A green background marks everything the maskable icons paint outside their content.
    QVERIFY(create("web", path(source), dir.filePath("web"), { { "backgroundColor", "#00ff00" } }));

    // The layer side is 108 dp times each density factor.
    const QList<QPair<QString, int>> densities = { { "mdpi", 108 }, { "hdpi", 162 }, { "xhdpi", 216 },
                                                   { "xxhdpi", 324 }, { "xxxhdpi", 432 } };
    for (const auto& density : densities) {
        const int layer = density.second;
        // Foreground content must fit 72 dp of the 108 dp layer, monochrome content 66 dp.
        const struct
        {
            const char* file;
            int zone; // dp of the 108 dp layer
        } layers[] = { { "ic_launcher_foreground.png", 72 }, { "ic_launcher_monochrome.png", 66 } };
        for (const auto& entry : layers) {
            const QString file = dir.filePath(QStringLiteral("android/res/mipmap-%1/%2").arg(density.first, entry.file));
            const QImage image = argb(file);
            // For example, the mdpi foreground zone is 108 x 72 / 108 = 72 with margin (108 - 72)
            // / 2 = 18; at xxxhdpi the zone is 288 with margin 72. The mdpi monochrome zone is 66
            // with margin 21.
            const int zone = layer * entry.zone / 108;
            const int margin = (layer - zone) / 2;
            const QRect visible = visibleArea(image);
            // Nothing visible may lie outside the centred zone.
            QVERIFY2(QRect(margin, margin, zone, zone).contains(visible),
                     qPrintable(QStringLiteral("%1: visible %2,%3 %4x%5 beyond the %6 px zone")
                                    .arg(file).arg(visible.x()).arg(visible.y()).arg(visible.width())
                                    .arg(visible.height()).arg(zone)));
            // The content must also fill the zone to within 2 pixels each way, so it is not shrunk
            // more than needed.
            QVERIFY2(visible.width() >= zone - 2 && visible.height() >= zone - 2, qPrintable(file));
        }
        // The themed layer is a silhouette: only its transparency counts.
        const QImage monochrome = argb(dir.filePath(QStringLiteral("android/res/mipmap-%1/ic_launcher_monochrome.png").arg(density.first)));
        // The centre of the layer must be opaque white, the colour of the silhouette.
        const QRgb middle = monochrome.pixel(layer / 2, layer / 2);
        QCOMPARE(colorText(middle), QStringLiteral("#ffffffff"));
    }

    for (int side : { 192, 512 }) {
        const QString file = dir.filePath(QStringLiteral("web/icon-maskable-%1.png").arg(side));
        const QImage image = argb(file);
        // The safe circle's radius is 40 per cent of the side: 76.8 at 192 and 204.8 at 512.
        const double radius = 0.4 * side;
        double reach = 0;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Distance is measured from each pixel's centre, hence the 0.5.
                const double distance = std::hypot(x + 0.5 - side / 2.0, y + 0.5 - side / 2.0);
                const QRgb pixel = image.pixel(x, y);
                // Outside the circle only the exact green background is allowed; QFAIL stops at
                // the first stray pixel.
                if (distance > radius && pixel != qRgb(0, 255, 0))
                    QFAIL(qPrintable(QStringLiteral("%1: pixel %2,%3 outside the safe circle is %4")
                                         .arg(file).arg(x).arg(y).arg(colorText(pixel))));
                // reach is the distance of the farthest pixel that is not background.
                if (pixel != qRgb(0, 255, 0))
                    reach = qMax(reach, distance);
            }
        }
        // Content must come within 3 per cent of the side of the circle's edge, for example beyond
        // 71.04 px at 192.
        QVERIFY2(reach > radius - 0.03 * side, qPrintable(QStringLiteral("%1 reaches only %2 px").arg(file).arg(reach)));
    }
}

void TestIconSets::options_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QString>("color"); // #aarrggbb; for alpha 0 only the alpha counts
    QTest::addColumn<QString>("warning");

    // The disc colour (30, 100, 200) in colorText form.
    const QString blue = "#ff1e64c8";
    // The disc leaves the corners of every square transparent.
    QTest::newRow("adaptive: legacy icon on white") << "android-adaptive" << QVariantMap()
                                                     << "res/mipmap-mdpi/ic_launcher.png" << QPoint(0, 0) << "#ffffffff" << "";
    // With a background colour, the legacy square's corner takes that colour instead of white.
    QTest::newRow("adaptive: legacy icon on the colour")
        << "android-adaptive" << QVariantMap{ { "backgroundColor", "#336699" } } << "res/mipmap-mdpi/ic_launcher.png"
        << QPoint(0, 0) << "#ff336699" << "";
    // The round icon's corners stay transparent even with an opaque background colour.
    QTest::newRow("adaptive: round icon cut round")
        << "android-adaptive" << QVariantMap{ { "backgroundColor", "#336699" } } << "res/mipmap-xxxhdpi/ic_launcher_round.png"
        << QPoint(0, 0) << "#00000000" << "";
    // options() replaces "@" with the test folder, so "@/green.png" names the green source.
    QTest::newRow("adaptive: background layer from a picture")
        << "android-adaptive" << QVariantMap{ { "backgroundImage", "@/green.png" } }
        << "res/mipmap-hdpi/ic_launcher_background.png" << QPoint(0, 0) << "#ff00ff00" << "";
    QTest::newRow("adaptive: store icon on the background picture")
        << "android-adaptive" << QVariantMap{ { "backgroundImage", "@/green.png" } } << "ic_launcher-playstore.png"
        << QPoint(2, 2) << "#ff00ff00" << "";
    // At mdpi the 66 px monochrome zone starts at x = 21, and half.png's opaque left half ends
    // near x = 54, so x = 40 falls on the shown half and x = 68 on the hidden one.
    QTest::newRow("adaptive: monochrome from its own picture, shown")
        << "android-adaptive" << QVariantMap{ { "monochromeImage", "@/half.png" } } << "res/mipmap-mdpi/ic_launcher_monochrome.png"
        << QPoint(40, 54) << "#ffffffff" << "";
    QTest::newRow("adaptive: monochrome from its own picture, hidden")
        << "android-adaptive" << QVariantMap{ { "monochromeImage", "@/half.png" } } << "res/mipmap-mdpi/ic_launcher_monochrome.png"
        << QPoint(68, 54) << "#00000000" << "";
    QTest::newRow("ios: default appearance on white") << "ios-universal" << QVariantMap()
                                                       << "AppIcon.appiconset/AppIcon-1024.png" << QPoint(0, 0) << "#ffffffff" << "";
    // Without a dark colour or picture, the dark appearance keeps transparent corners.
    QTest::newRow("ios: dark appearance transparent") << "ios-universal" << QVariantMap()
                                                       << "AppIcon.appiconset/AppIcon-1024-dark.png" << QPoint(0, 0) << "#00000000" << "";
    QTest::newRow("ios: dark appearance on its colour")
        << "ios-universal" << QVariantMap{ { "darkBackgroundColor", "#000080" } } << "AppIcon.appiconset/AppIcon-1024-dark.png"
        << QPoint(0, 0) << "#ff000080" << "";
    // (512, 512) is the centre of the 1024 icon, inside the yellow disc.
    QTest::newRow("ios: dark appearance from its own picture")
        << "ios-universal" << QVariantMap{ { "darkImage", "@/yellow.png" } } << "AppIcon.appiconset/AppIcon-1024-dark.png"
        << QPoint(512, 512) << "#ffffff00" << "";
    // The tinted appearance is the source in grey: qGray(30, 100, 200) = 2930 / 32 = 91, which is
    // hex 5b, giving "#ff5b5b5b".
    QTest::newRow("ios: tinted appearance in grey") << "ios-universal" << QVariantMap()
                                                     << "AppIcon.appiconset/AppIcon-1024-tinted.png" << QPoint(512, 512)
                                                     << QStringLiteral("#ff%1").arg(QString::number(qGray(30, 100, 200), 16).repeated(3)) << "";
    // qGray(255, 0, 0) = 2805 / 32 = 87, which is hex 57, so a red tinted picture gives
    // "#ff575757".
    QTest::newRow("ios: tinted appearance from its own picture")
        << "ios-universal" << QVariantMap{ { "tintedImage", "@/red.png" } } << "AppIcon.appiconset/AppIcon-1024-tinted.png"
        << QPoint(512, 512) << QStringLiteral("#ff%1").arg(QString::number(qGray(255, 0, 0), 16).repeated(3)) << "";
    // The plated target size takes the background colour, while the unplated one keeps its
    // transparency.
    QTest::newRow("msix: plated on the plate colour")
        << "msix" << QVariantMap{ { "backgroundColor", "#336699" } } << "Square44x44Logo.targetsize-48.png" << QPoint(0, 0)
        << "#ff336699" << "";
    QTest::newRow("msix: unplated stays transparent")
        << "msix" << QVariantMap{ { "backgroundColor", "#336699" } } << "Square44x44Logo.targetsize-48_altform-unplated.png"
        << QPoint(0, 0) << "#00000000" << "";
    QTest::newRow("msix: tile without a plate colour transparent")
        << "msix" << QVariantMap() << "Square150x150Logo.scale-100.png" << QPoint(0, 0) << "#00000000" << "";
    // The light unplated variant takes lightImage, while the plain unplated one still shows the
    // blue disc.
    QTest::newRow("msix: light unplated from its own picture")
        << "msix" << QVariantMap{ { "lightImage", "@/yellow.png" } } << "Square44x44Logo.targetsize-48_altform-lightunplated.png"
        << QPoint(24, 24) << "#ffffff00" << "";
    QTest::newRow("msix: unplated keeps the picture")
        << "msix" << QVariantMap{ { "lightImage", "@/yellow.png" } } << "Square44x44Logo.targetsize-48_altform-unplated.png"
        << QPoint(24, 24) << blue << "";
    QTest::newRow("web: touch icon on the colour") << "web" << QVariantMap{ { "backgroundColor", "#336699" } }
                                                   << "apple-touch-icon.png" << QPoint(0, 0) << "#ff336699" << "";
    // A colour that cannot be parsed logs a warning naming the option and value, and white is used
    // instead.
    QTest::newRow("web: colour that is none, white with a warning")
        << "web" << QVariantMap{ { "backgroundColor", "nonsense" } } << "apple-touch-icon.png" << QPoint(0, 0) << "#ffffffff"
        << "bool Kelvane::createWebIcon(const QPixmap&, const QString&, const QVariantMap&) Not a colour \"backgroundColor\" \"nonsense\"";
}

// Each option reaches the file it is for, through the builder's own call.
void TestIconSets::options()
{
    QFETCH(QString, os);
    QFETCH(QVariantMap, options);
    QFETCH(QString, file);
    QFETCH(QPoint, point);
    QFETCH(QString, color);
    QFETCH(QString, warning);

    for (auto it = options.begin(); it != options.end(); ++it)
        it.value() = it.value().toString().replace(QLatin1Char('@'), m_dir.path());
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    QTemporaryDir dir;
    Kelvane kelvane;
    // Goes through Kelvane::createAppIcon rather than AppIcons::create, the same route a script
    // call takes.
    QVERIFY(kelvane.createAppIcon(os, m_disc, dir.path(), options));
    const QImage image = argb(dir.filePath(file));
    QVERIFY2(!image.isNull(), qPrintable(dir.filePath(file)));
    const QRgb pixel = image.pixel(point);
    QColor expected(color);
    const QString actual = colorText(pixel);
    // A fully transparent pixel has no meaningful colour, so only its alpha is checked.
    if (QColor(color).alpha() == 0)
        QVERIFY2(qAlpha(pixel) == 0, qPrintable(actual));
    else
        QCOMPARE(actual, color);
}

// A picture that is not square is centred on a transparent square: no band
// of colour shows around it.
void TestIconSets::nonSquareSource()
{
    QImage wide(300, 150, QImage::Format_RGB32);
    wide.fill(Qt::red);
    save(wide, path("wide.png"));
    QTemporaryDir dir;
    // 300 x 150 is squared to 300 x 300 and scaled to 512, so the red spans rows 128 to 383 and
    // (256, 20) lies above it.
    QVERIFY(create("web", path("wide.png"), dir.path()));
    const QImage icon = argb(dir.filePath("icon-512.png"));
    QCOMPARE(qAlpha(icon.pixel(256, 20)), 0);
    QCOMPARE(colorText(icon.pixel(256, 256)), QStringLiteral("#ffff0000"));
}

// Each distinct picture is encoded once per call, and once for a run of
// calls inside one scope; nothing is kept between calls otherwise.
void TestIconSets::sharedWork()
{
    QTemporaryDir dir;
    // Counts cover only the calls made after this reset.
    PictureCache::resetCounts();
    QVERIFY(create("macos-appiconset", m_square, dir.filePath("a")));
    // Ten files of seven pixel sizes.
    QCOMPARE(PictureCache::counts().encoded, 7);

    PictureCache::resetCounts();
    QVERIFY(create("macos-full", m_square, dir.filePath("b/app.icns")));
    // Without a shared scope, macos-full encodes its seven sizes again instead of reusing those of
    // the first call.
    QCOMPARE(PictureCache::counts().encoded, 7);

    {
        // While a Scope lives, encoded pictures are shared between calls, so the second set here
        // adds nothing to the seven.
        const PictureCache::Scope run;
        PictureCache::resetCounts();
        QVERIFY(create("macos-appiconset", m_square, dir.filePath("c")));
        QVERIFY(create("macos-full", m_square, dir.filePath("d/app.icns")));
        QCOMPARE(PictureCache::counts().encoded, 7);
        // The Android icons and the web's 192 share their largest size.
        QVERIFY(create("android", m_square, dir.filePath("e")));
        // A snapshot, so that only the web set's new encodings are counted.
        const int afterAndroid = PictureCache::counts().encoded;
        QVERIFY(create("web", m_square, dir.filePath("f")));
        // The touch icon and the two maskable ones; 192 came with Android, 512 with macOS.
        QCOMPARE(PictureCache::counts().encoded - afterAndroid, 3);
    }
    // A run of every set: each distinct picture among its PNG files was
    // encoded exactly once (the PNG members of its ICO and ICNS files are
    // pictures of those files too).
    {
        const PictureCache::Scope run;
        PictureCache::resetCounts();
        // The five plain platform names plus the seven sets; "windows" and "macos" need file
        // targets, the rest take folders.
        const QStringList everySet = QStringList{ "android", "ios", "winrt", "windows", "macos" } + setNames;
        for (const QString& os : everySet) {
            const QString target = dir.filePath("every/" + (os == "windows" ? "w.ico" : os == "macos" ? "m.icns" : targetOf(os)));
            QVERIFY2(create(os, m_disc, target), qPrintable(os));
        }
        QSet<QByteArray> distinct;
        int pngFiles = 0;
        for (const QString& file : FileListing::filesBelow(dir.filePath("every"))) {
            if (file.endsWith(".png")) {
                // Identical PNG bytes count once, so the set holds distinct pictures.
                distinct.insert(contents(dir.filePath("every/" + file)));
                ++pngFiles;
            }
        }
        // The number of PNG files written across every set, duplicates included.
        QCOMPARE(pngFiles, 164);
        // Encodings must equal the number of distinct PNG contents, so each picture was encoded
        // once and then reused.
        QCOMPARE(PictureCache::counts().encoded, distinct.size());
    }

    // Once the scopes have ended, the first set's icon_16x16@2x and icon_32x32, both 32 pixels,
    // must still be byte for byte the same.
    const QByteArray twice = contents(dir.filePath("a/AppIcon.appiconset/icon_16x16@2x.png"));
    QVERIFY(!twice.isEmpty());
    QCOMPARE(contents(dir.filePath("a/AppIcon.appiconset/icon_32x32.png")), twice);
}

void TestIconSets::failures_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("target");  // relative to a fresh folder
    QTest::addColumn<QString>("blocker"); // made a folder there first
    QTest::addColumn<int>("written");
    QTest::addColumn<QString>("critical"); // %1: the folder

    const QString web = "bool Kelvane::createWebIcon(const QPixmap&, const QString&, const QVariantMap&)";
    const QString msix = "bool Kelvane::createMsixIcon(const QPixmap&, const QString&, const QVariantMap&)";
    const QString windows = "bool Kelvane::createWindowsFullIcon(const QPixmap&, const QString&, const QVariantMap&)";
    // "file" is a regular file in each fresh folder, so "file/web" cannot be created and nothing
    // is written.
    QTest::newRow("set folder below a file") << "web" << "file/web" << "" << 0
                                             << web + " Error creating \"%1/file/web\"";
    // A folder at one of msix's 72 paths blocks only that file, so 71 are written.
    QTest::newRow("one file blocked, the others written")
        << "msix" << "msix" << "msix/StoreLogo.scale-100.png" << 71
        << msix + " Error saving image \"%1/msix/StoreLogo.scale-100.png\"";
    // With a folder where the ICO should go, the single file cannot be saved and nothing is
    // written.
    QTest::newRow("icon file that is a folder") << "windows-full" << "app.ico" << "app.ico" << 0
                                                << windows + " Error saving \"%1/app.ico\"";
}

// A set that cannot be written whole says which file failed, writes the
// others and answers false.
void TestIconSets::failures()
{
    QFETCH(QString, os);
    QFETCH(QString, target);
    QFETCH(QString, blocker);
    QFETCH(int, written);
    QFETCH(QString, critical);

    QTemporaryDir dir;
    // The regular file that the "set folder below a file" row aims below; it is made for every
    // row.
    QFile file(dir.filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    if (!blocker.isEmpty())
        QVERIFY(QDir().mkpath(dir.filePath(blocker)));

    // The critical names the failing path, with the temporary folder put in for %1.
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical.arg(dir.path())));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error converting to format \"%2\"").arg(appIconSignature, os)));
    AssetReport report;
    QVERIFY(!create(os, m_disc, dir.filePath(target), QVariantMap(), &report));
    QCOMPARE(report.written().size(), written);
    // Exactly two problems must end up in the report.
    QCOMPARE(report.problems().size(), 2);
}

QTEST_MAIN(TestIconSets)
#include "tst_iconsets.moc"
