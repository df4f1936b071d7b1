// kelvane build: the sets a JSON config names, written in one run of the real
// program; configs that cannot be used stop it with one line that names the
// key and the problem, exit status 2, and nothing written.
//
// Every test works in a project folder of its own:
//   project/art/icon.png    64 x 64, a red disc with transparent corners
//   project/art/other.png   64 x 64, opaque blue
//   project/art/notes.png   text, not a picture
//   project/blocker         a plain file

#include "filelisting.h"
#include "hostrun.h"

#include <QDirIterator>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Any failed open or short write ends the whole test process with qFatal, not just the current
// test, so no test ever runs against a fixture that was only partly written.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// With disc set, the image starts fully transparent and only a circle filling the 64 x 64 square
// gets the colour, so the corners stay transparent. Without it, every pixel is the colour. ARGB32
// keeps that transparency when the image is saved as PNG.
void writePicture(const QString& path, const QColor& color, bool disc = false)
{
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(disc ? QColor(Qt::transparent) : color);
    if (disc) {
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(0, 0, 64, 64);
    }
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

// Everything below \a folder, folders included.
QStringList entriesBelow(const QString& folder)
{
    // AllEntries counts folders as well as files, so an empty folder the program creates still
    // changes the listing. Hidden catches stray dot files. NoDotAndDotDot keeps the "." and ".."
    // entries out of the comparison.
    return FileListing::filesBelow(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

// The conversion gives a QRgb in one format whatever format the PNG loads as, so it can be
// compared directly with qRgb values.
QRgb pixel(const QString& path, const QPoint& point)
{
    return QImage(path).convertToFormat(QImage::Format_ARGB32).pixel(point);
}

} // namespace

// Each test slot works in a folder of its own: init builds a fresh temporary folder with the
// fixture pictures before every slot, and cleanup decides whether that folder survives.
class TestBuild : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesEverySet();
    void defaultConfig();
    void badConfigs_data();
    void badConfigs();

private:
    // An empty relative path gives the project folder itself, which the tests use as the working
    // folder of the child.
    QString project(const QString& relative = QString()) const
    {
        return relative.isEmpty() ? m_dir->filePath("project") : m_dir->filePath("project/" + relative);
    }

    // Held by pointer so init can replace it for every test. Replacing it destroys the previous
    // QTemporaryDir, which removes its folder unless cleanup turned auto-removal off.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestBuild::init()
{
    // Assigning here destroys the folder of the previous test before the next one is built.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(project("art")));
    writePicture(project("art/icon.png"), Qt::red, true);
    writePicture(project("art/other.png"), Qt::blue);
    writeFile(project("art/notes.png"), "not a picture\n");
    writeFile(project("blocker"), "a file where a folder would go\n");
}

void TestBuild::cleanup()
{
    // A failed test keeps its folder and prints its path, so the config, the output and the
    // fixtures can be inspected afterwards.
    if (QTest::currentTestFailed()) {
        m_dir->setAutoRemove(false);
        qWarning("kept %s", qPrintable(m_dir->path()));
    }
}

// Paths are taken relative to the config, wherever the program runs; common
// options reach every set that reads them, a set's own come on top.
void TestBuild::writesEverySet()
{
    // The sets cover the different forms of a set entry: a bare platform name, a target that
    // renames the set's folder, a target that is a file path inside a new folder, a set with its
    // own source, and sets whose own options override or add to the common ones.
    writeFile(project("assets.json"), R"({
        "source": "art/icon.png",
        "output": "generated",
        "options": { "backgroundColor": "#336699", "compression": "small" },
        "icons": [
            "web",
            { "platform": "ios-universal", "target": "apple", "options": { "darkBackgroundColor": "#000080" } },
            { "platform": "windows-full", "source": "art/other.png", "target": "windows/app.ico" },
            { "platform": "android-adaptive", "options": { "backgroundColor": "#00ff00" } }
        ],
        "launch": [ { "platform": "installer", "options": { "iconImage": "art/icon.png" } } ]
    })");

    // The child runs in the parent of the project folder and gets the config as
    // "project/assets.json". The relative paths "art/icon.png" and "generated" only work if they
    // are resolved against the config's folder, which puts the output in project/generated.
    const HostRun run = runHost({ "build", "project/assets.json", "--json" }, m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QString out = project("generated");
    // Folder names come from each set's target where one is given ("apple", and "windows" from
    // "windows/app.ico"), otherwise from the platform name. Sorting by name makes the comparison
    // independent of the order the program writes them in.
    QCOMPARE(QDir(out).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
             (QStringList{ "android-adaptive", "apple", "installer", "web", "windows" }));

    // Every file listed in the JSON report, made relative to the output folder, must match the
    // files actually on disk. A file that is written but not reported, or reported but not
    // written, fails the test.
    const QJsonObject report = QJsonDocument::fromJson(run.output.toUtf8()).object();
    QStringList reported;
    for (const QJsonValue& file : report.value("files").toArray())
        reported << QDir(out).relativeFilePath(file.toObject().value("path").toString());
    reported.sort();
    QCOMPARE(reported, FileListing::filesBelow(out));

    // The corners show what lies behind the disc.
    QCOMPARE(pixel(out + "/web/apple-touch-icon.png", { 0, 0 }), qRgb(0x33, 0x66, 0x99));
    // The Apple set has no background colour of its own, so the common #336699 shows through the
    // transparent corner.
    QCOMPARE(pixel(out + "/apple/AppIcon.appiconset/AppIcon-1024.png", { 0, 0 }), qRgb(0x33, 0x66, 0x99));
    // The dark variant uses the set's own darkBackgroundColor, while the light one above still
    // uses the common colour.
    QCOMPARE(pixel(out + "/apple/AppIcon.appiconset/AppIcon-1024-dark.png", { 0, 0 }), qRgb(0, 0, 0x80));
    // The set's own backgroundColor wins over the common one: pure green rather than #336699.
    QCOMPARE(pixel(out + "/android-adaptive/ic_launcher-playstore.png", { 0, 0 }), qRgb(0, 255, 0));
    // A launch set reads the common options too, so the installer background also gets #336699.
    QCOMPARE(pixel(out + "/installer/background.png", { 0, 0 }), qRgb(0x33, 0x66, 0x99));
    // The Windows set uses other.png, which is opaque blue, instead of the common source.
    QImageReader ico(out + "/windows/app.ico");
    QVERIFY(ico.jumpToImage(7));
    // This reads the eighth image in the file and samples it at 128, 128, so that image must be at
    // least 129 pixels wide. Blue shows that the set's own source replaced the common one.
    QCOMPARE(ico.read().convertToFormat(QImage::Format_ARGB32).pixel(128, 128), qRgb(0, 0, 255));
}

// Without a name, the config is kelvane.json in the working folder.
void TestBuild::defaultConfig()
{
    // There is no "output" key here, so the set is written into a folder named after the platform,
    // next to the config.
    writeFile(project("kelvane.json"), R"({ "source": "art/icon.png", "icons": [ "macos-full" ] })");
    // The config is not named, so the program must find kelvane.json in its working folder, the
    // project.
    const HostRun run = runHost({ "build", "--quiet" }, project());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // With --quiet, a successful run must print nothing on standard error.
    QCOMPARE(run.errors, QString());
    QVERIFY(QFileInfo(project("macos-full/app.icns")).isFile());
}

void TestBuild::badConfigs_data()
{
    // An empty config means no kelvane.json is written, for the cases where the config is missing
    // or is not a file.
    QTest::addColumn<QByteArray>("config"); // written as kelvane.json; empty: none
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");      // after "kelvane: "; a prefix where it ends in "..."

    const QStringList build{ "build" };
    QTest::newRow("no config") << QByteArray() << build << "cannot read config kelvane.json: No such file or directory";
    // "art" is an existing folder, given where a config file is expected.
    QTest::newRow("config that is a folder") << QByteArray() << QStringList{ "build", "art" }
                                             << "cannot read config art: Is a directory";
    // The trailing comma in the list makes the text invalid JSON. The column is left out and
    // matched as a prefix through the "...".
    QTest::newRow("not JSON") << QByteArray("{\n  \"icons\": [ \"web\", ]\n}") << build
                              << "kelvane.json: not JSON: object is missing after a comma at line 2, column ...";
    QTest::newRow("not an object") << QByteArray(R"([ "web" ])") << build << "kelvane.json: must hold one JSON object";
    QTest::newRow("unknown key") << QByteArray(R"({ "source": "art/icon.png", "icon": [ "web" ] })") << build
                                 << "kelvane.json: icon: unknown key (one of source, output, options, icons, launch)";
    QTest::newRow("key given twice")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ "ios", { "platform": "web", "target": "a", "target": "b" } ] })")
        << build << "kelvane.json: icons[1].target: given twice";
    QTest::newRow("sets that are no list") << QByteArray(R"({ "source": "art/icon.png", "icons": "web" })") << build
                                           << "kelvane.json: icons: must be a list of platform names or objects";
    QTest::newRow("unknown platform") << QByteArray(R"({ "source": "art/icon.png", "icons": [ "webos" ] })") << build
                                      << "kelvane.json: icons[0]: unknown icon platform webos (one of android, ios, ...";
    QTest::newRow("icon platform among launch sets")
        << QByteArray(R"({ "launch": [ { "platform": "web" } ] })") << build
        << "kelvane.json: launch[0].platform: unknown launch platform web (one of android, ...";
    QTest::newRow("set without platform") << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "target": "x" } ] })")
                                          << build << "kelvane.json: icons[0].platform: needs the name of a platform (one of ...";
    QTest::newRow("unknown key of a set")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "web", "colour": "red" } ] })") << build
        << "kelvane.json: icons[0].colour: unknown key (one of platform, source, target, options)";
    QTest::newRow("no source") << QByteArray(R"({ "icons": [ "web" ] })") << build
                               << "kelvane.json: icons[0]: no source picture: give \"source\" here or at the top";
    QTest::newRow("source that is no path") << QByteArray(R"({ "source": 5, "icons": [ "web" ] })") << build
                                            << "kelvane.json: source: needs the path of a picture";
    QTest::newRow("missing picture") << QByteArray(R"({ "source": "art/missing.png", "icons": [ "web" ] })") << build
                                     << "kelvane.json: source: cannot read picture art/missing.png: File not found";
    QTest::newRow("option picture that is text")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "ios-universal", "options": { "darkImage": "art/notes.png" } } ] })")
        << build << "kelvane.json: icons[0].options.darkImage: cannot read picture art/notes.png: Unsupported image format";
    QTest::newRow("colour that is none")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "web", "options": { "backgroundColor": "#12" } } ] })")
        << build << "kelvane.json: icons[0].options.backgroundColor: not a colour: #12";
    QTest::newRow("colour that is a number")
        << QByteArray(R"({ "source": "art/icon.png", "options": { "backgroundColor": 3 }, "icons": [ "web" ] })") << build
        << "kelvane.json: options.backgroundColor needs a colour as text (a name, #rgb, #rrggbb or #aarrggbb)";
    QTest::newRow("option of another set")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "web", "options": { "darkImage": "art/icon.png" } } ] })")
        << build << "kelvane.json: icons[0].options.darkImage does not apply to web (it is for ios-universal)";
    QTest::newRow("launch option for an icon set")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "web", "options": { "iconImage": "art/icon.png" } } ] })")
        << build << "kelvane.json: icons[0].options.iconImage: unknown icon option (one of backgroundColor, ...";
    QTest::newRow("common option no set reads")
        << QByteArray(R"({ "source": "art/icon.png", "options": { "lightImage": "art/other.png" }, "icons": [ "web" ] })")
        << build << "kelvane.json: options.lightImage: no set of this config reads it (it is for msix)";
    QTest::newRow("unknown device type")
        << QByteArray(R"({ "launch": [ { "platform": "ios-legacy", "options": { "deviceTypes": [ "phone", "watch" ] } } ] })")
        << build << "kelvane.json: launch[0].options.deviceTypes takes phone, tablet or phone,tablet, not phone,watch";
    QTest::newRow("compression that is no setting")
        << QByteArray(R"({ "source": "art/icon.png", "options": { "compression": "tight" }, "icons": [ "web" ] })")
        << build << "kelvane.json: options.compression takes fast, default, small, not tight";
    QTest::newRow("no sets") << QByteArray(R"({ "source": "art/icon.png", "icons": [] })") << build
                             << "kelvane.json: names no sets: give \"icons\" or \"launch\" a platform";
    QTest::newRow("path variable that is not set")
        << QByteArray(R"({ "source": "art/icon.png", "icons": [ { "platform": "web", "target": "$KELVANE_NO_SUCH_FOLDER/web" } ] })")
        << build
        << "kelvane.json: icons[0].target: cannot resolve path $KELVANE_NO_SUCH_FOLDER/web: path variable "
           "KELVANE_NO_SUCH_FOLDER is not set";
    // Checked before the first set is written, though a set before it is fine.
    QTest::newRow("bad last set") << QByteArray(R"({ "source": "art/icon.png", "icons": [ "web", "android", "beos" ] })")
                                  << build << "kelvane.json: icons[2]: unknown icon platform beos (one of ...";
}

// Each bad config must give exit code 2, exactly one line on standard error, nothing on standard
// output, and no change to anything in the project folder.
void TestBuild::badConfigs()
{
    QFETCH(QByteArray, config);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    if (!config.isEmpty())
        writeFile(project("kelvane.json"), config);
    // The listing is taken after the config is written, so only changes made by the program itself
    // count.
    const QStringList before = entriesBelow(project());

    const HostRun run = runHost(arguments, project());
    QCOMPARE(run.exitCode, 2);
    // SkipEmptyParts drops the empty piece after the final newline. Otherwise a single error line
    // would count as two.
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    const QString expected = QStringLiteral("kelvane: ") + line;
    // For example, "kelvane: kelvane.json: icons[2]: unknown icon platform beos (one of ..." loses
    // its three dots and must begin the actual line. This keeps the test independent of the full
    // list of platforms.
    if (expected.endsWith(QLatin1String("...")))
        QVERIFY2(lines.first().startsWith(expected.chopped(3)), qPrintable(lines.first()));
    else
        QCOMPARE(lines.first(), expected);
    QCOMPARE(run.output, QString());
    // For "bad last set", this is what shows that the valid web and android sets were not written
    // before the bad third set was found.
    QCOMPARE(entriesBelow(project()), before);
}

// Runs every private slot in turn, calling init before each one and cleanup after it.
QTEST_MAIN(TestBuild)
#include "tst_build.moc"
