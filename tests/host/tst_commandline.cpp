// The asset commands of the kelvane program (icons, launch, copy, preview),
// run as a real child process; what they write is read back with Qt's own
// image readers and the JSON report with QJsonDocument.
//
// In the tables, "@" in an argument stands for the test's temporary folder,
// which holds these sources:
//   @/red.png     64 x 64, opaque red
//   @/clear.png   64 x 64, fully transparent
//   @/wide.png    200 x 100, opaque blue
//   @/notes.png   text, not a picture
//   @/blocker     a plain file, where a folder would be needed
//   @/huge.ppm    the header of a 20000 x 20000 picture, beyond the pixel budget
//   @/dangling    a link to @/gone, which is not there
//   @/loop        a link to itself
//   @/photo.jpg   256 x 256 gradient, a whole JPEG file; @/progressive.jpg
//                 the same written progressively, @/thumbnail.jpg with a
//                 whole JPEG thumbnail in a segment, @/trailing.jpg with
//                 bytes after its end
//   @/photo.png   the gradient as PNG
//   @/cut.png, @/cut.jpg, @/cut-thumbnail.jpg
//                 the first half of photo.png, photo.jpg, thumbnail.jpg

#include "filelisting.h"
#include "hostrun.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {

// How the contact sheet lays its tiles out.
const int sheetCellWidth = 112;
// Each cell is wider than the thumbnail (112 against 96) and taller (148 against 96); the height
// beyond the thumbnail presumably holds the tile's caption. Cells are separated by sheetSpacing,
// and also inset from the sheet's edges by it.
const int sheetCellHeight = 148;
const int sheetSpacing = 8;
const int sheetTitleHeight = 32;
// Tiles per row. A run with more files wraps onto further rows of this many cells.
const int sheetColumns = 10;
// Side of the square picture area at the top of each cell. The transparency and cell-colour checks
// sample inside this square.
const int thumbnailSide = 96;

// Sheet size computed from the tile count. Example: 14 tiles give 10 columns and (14 + 9) / 10 = 2
// rows, so 8 + 10 * 120 = 1208 wide and 32 + 8 + 2 * 156 = 352 high. 5 tiles give 608 x 196.
QSize expectedSheetSize(int tiles)
{
    // qBound keeps at least one column. With 0 tiles the sheet is still 8 + 120 = 128 wide and 40
    // high (no rows), which the "nothing written" preview row relies on.
    const int columns = qBound(1, tiles, sheetColumns);
    // Rounds up, so a partly filled last row still counts as a full row of height.
    const int rows = (tiles + sheetColumns - 1) / sheetColumns;
    return QSize(sheetSpacing + columns * (sheetCellWidth + sheetSpacing),
                 sheetTitleHeight + sheetSpacing + rows * (sheetCellHeight + sheetSpacing));
}

// ARGB32 keeps the alpha channel, so filling with Qt::transparent yields a truly see-through PNG
// for clear.png.
void writePicture(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    // Any fixture that cannot be written aborts the whole test binary with qFatal, since every
    // later row depends on these files.
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write, where fewer bytes than the content went out, counts as a failure, just like
    // an open error.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A picture that compresses to more than a few bytes, so that half of its
// file cuts through the pixel data.
QImage gradientPicture(int side)
{
    // RGB32 has no alpha, so the PNG and JPEG encodings carry only colour.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        // Red rises with x, green with y, and blue follows x XOR y. This makes neighbouring pixels
        // differ in a pattern that no encoder can shrink to a few bytes. For side 256, red runs
        // from 0 to 254 across a row.
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, (x ^ y) & 0xff));
    }
    return image;
}

// Encodes into an in-memory buffer rather than a file, so the bytes can be cut or spliced before
// being written to disk.
QByteArray encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    // Progressive scan only has an effect for formats whose writer supports it. Here that is the
    // JPEG written as progressive.jpg.
    writer.setProgressiveScanWrite(progressive);
    if (!writer.write(image))
        qFatal("cannot encode %s", format);
    return bytes;
}

// \a jpeg with \a payload in an application segment right after its start,
// where cameras put their thumbnails.
QByteArray withSegment(const QByteArray& jpeg, const QByteArray& payload)
{
    // The two length bytes count themselves plus the payload. For a 6-byte tag followed by an
    // N-byte thumbnail, the length is N + 8. Only lengths up to 65535 fit in the two bytes.
    const int length = payload.size() + 2;
    // The segment's marker bytes come before the length, following the comment above this
    // function.
    QByteArray segment("\xff\xe1");
    // Length is stored high byte first, then low byte, then the payload.
    segment.append(char(length >> 8)).append(char(length & 0xff)).append(payload);
    // Inserting at offset 2 places the segment right after the two-byte start marker. The argument
    // is copied first, so the caller's bytes stay unchanged.
    return QByteArray(jpeg).insert(2, segment);
}

using FileListing::filesBelow;

// Reads stdout as one JSON object. On a parse error it only warns, printing the output, and
// returns an empty object. The caller's comparisons then fail against default values instead of
// stopping here.
QJsonObject parseReport(const HostRun& run)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.output.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        qWarning("not a JSON report: %s\n%s", qPrintable(error.errorString()), qPrintable(run.output));
    return document.object();
}

// The largest picture, as the ICO and ICNS readers give them one by one.
QSize largestPictureSize(const QString& path)
{
    // The reader picks the format from the file's content and suffix. ICO and ICNS files hold
    // several pictures that are read in turn.
    QImageReader reader(path);
    QSize largest;
    // Formats that report no count (0 or -1) are still read once.
    const int count = qMax(reader.imageCount(), 1);
    for (int i = 0; i < count; ++i) {
        // The reader starts at the first picture, so a jump is only needed from the second on. A
        // failed jump ends the scan with what was found so far.
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            break;
        // Compares by area. The first picture read is always taken, because an unset QSize is not
        // valid. With nothing readable, an invalid size is returned.
        if (!largest.isValid() || image.width() * image.height() > largest.width() * largest.height())
            largest = image.size();
    }
    return largest;
}

bool sameColor(const QColor& a, const QColor& b)
{
    // A difference of up to 3 per channel, alpha included, absorbs rounding from scaling and
    // blending.
    const int tolerance = 3;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

// Data-driven Qt Test cases. Each slot with a _data partner runs once per row. init() runs before
// every row and gives it a fresh temporary folder full of source files. cleanup() runs after it.
// Every case starts the program as a child process through runHost and checks its exit code, its
// stdout and stderr, and the files left on disk.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test row and rebuilds every fixture from scratch, so rows never see each
    // other's output.
    void init();
    // Runs after each row and decides whether that row's folder survives.
    void cleanup();

    void helpAndVersion_data();
    void helpAndVersion();
    void usageErrors_data();
    void usageErrors();
    void badInput_data();
    void badInput();
    void wholeSources_data();
    void wholeSources();
    void pathVariables_data();
    void pathVariables();
    void partialFailure_data();
    void partialFailure();
    void unwritableTarget_data();
    void unwritableTarget();
    void reportMatchesDisk();
    void currentSetsReportMatchesDisk();
    void setLists_data();
    void setLists();
    void progress_data();
    void progress();
    void launchSets_data();
    void launchSets();
    void compressionSettings_data();
    void compressionSettings();
    void copyOptions_data();
    void copyOptions();
    void copyIntoFolder_data();
    void copyIntoFolder();
    void preview_data();
    void preview();
    void previewShowsTransparency_data();
    void previewShowsTransparency();
    void previewCommand();
    void previewPairsDarkVariants_data();
    void previewPairsDarkVariants();

private:
    // Resolves a name inside the current row's temporary folder. This is only meaningful after
    // init() has created it.
    QString path(const QString& relative) const { return m_dir->filePath(relative); }
    // Turns the "@" placeholders of a data table into the real temporary path.
    QStringList expanded(const QStringList& arguments) const;

    // Replaced in every init(). The previous folder is destroyed then, which deletes it unless
    // cleanup() switched auto-removal off.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestCommandLine::init()
{
    // Assigning a new folder destroys the last row's one first.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    writePicture(path(QStringLiteral("red.png")), QSize(64, 64), Qt::red);
    writePicture(path(QStringLiteral("clear.png")), QSize(64, 64), Qt::transparent);
    writePicture(path(QStringLiteral("wide.png")), QSize(200, 100), Qt::blue);
    writeFile(path(QStringLiteral("notes.png")), "not a picture\n");
    writeFile(path(QStringLiteral("blocker")), "a file where a folder would go\n");
    // Only a PPM header is written, with no pixel data. The 20000 x 20000 = 400,000,000 pixels
    // exceed the 67108864 budget, so the refusal must come from the header alone.
    writeFile(path(QStringLiteral("huge.ppm")), "P6\n20000 20000\n255\n");
    // QFile::link takes the target first and the link name second. "gone" is never created, so the
    // link dangles.
    QVERIFY(QFile::link(path(QStringLiteral("gone")), path(QStringLiteral("dangling"))));
    // A link whose target is its own name, so resolving it never ends.
    QVERIFY(QFile::link(path(QStringLiteral("loop")), path(QStringLiteral("loop"))));

    const QImage gradient = gradientPicture(256);
    const QByteArray jpeg = encoded(gradient, "jpeg");
    const QByteArray png = encoded(gradient, "png");
    // The payload is a six-byte tag followed by a whole 16 x 16 JPEG. The file therefore holds one
    // complete JPEG inside the main picture's segment.
    const QByteArray thumbnail = withSegment(jpeg, QByteArray("Thumb\0", 6) + encoded(gradientPicture(16), "jpeg"));
    writeFile(path(QStringLiteral("photo.jpg")), jpeg);
    writeFile(path(QStringLiteral("progressive.jpg")), encoded(gradient, "jpeg", true));
    writeFile(path(QStringLiteral("thumbnail.jpg")), thumbnail);
    // The JPEG stays whole; only extra bytes follow its end.
    writeFile(path(QStringLiteral("trailing.jpg")), jpeg + "more bytes");
    writeFile(path(QStringLiteral("photo.png")), png);
    // Each cut keeps the first half of the bytes. For thumbnail.jpg the embedded small JPEG sits
    // near the start, so the cut leaves it whole and breaks only the main picture.
    writeFile(path(QStringLiteral("cut.png")), png.left(png.size() / 2));
    writeFile(path(QStringLiteral("cut.jpg")), jpeg.left(jpeg.size() / 2));
    writeFile(path(QStringLiteral("cut-thumbnail.jpg")), thumbnail.left(thumbnail.size() / 2));
}

// What a failing row wrote stays for a look.
void TestCommandLine::cleanup()
{
    // After a failure, auto-removal is switched off and the path is printed. The next init() then
    // drops the object but not the folder.
    if (QTest::currentTestFailed()) {
        m_dir->setAutoRemove(false);
        qWarning("kept %s", qPrintable(m_dir->path()));
    }
}

QStringList TestCommandLine::expanded(const QStringList& arguments) const
{
    QStringList result;
    // Every "@" in an argument is replaced, including one in the middle such as
    // "$KELVANE_UNSET@/out". Each argument is copied first, because QString::replace changes the
    // string in place.
    for (const QString& argument : arguments)
        result << QString(argument).replace(QLatin1Char('@'), m_dir->path());
    return result;
}

void TestCommandLine::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");

    // The expected outputs are substrings of stdout, not whole texts.
    QTest::newRow("--help lists the commands with examples") << QStringList{ "--help" } << "Examples:";
    // --help placed after a command's operands still prints the full help, including the launch
    // synopsis.
    QTest::newRow("--help after a command") << QStringList{ "icons", "android", "--help" } << "kelvane launch OS TARGET";
    // Only the prefix of the version number is pinned.
    QTest::newRow("--version") << QStringList{ "--version" } << "kelvane 1.";
}

// Help and version end with exit code 0, print on stdout and leave stderr empty.
void TestCommandLine::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);

    const HostRun run = runHost(arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.contains(output), qPrintable(run.output));
    // An empty QString is compared, so any stderr text at all fails the row.
    QCOMPARE(run.errors, QString());
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    // Each reason is the start of the first stderr line after "kelvane: ". Its "@" is replaced
    // with the temporary path before comparing.
    QTest::newRow("icons without operands") << QStringList{ "icons" } << "icons needs OS SOURCE TARGET";
    QTest::newRow("copy without a target") << QStringList{ "copy", "@/red.png" } << "copy needs SOURCE TARGET";
    QTest::newRow("operand too many")
        << QStringList{ "copy", "@/red.png", "@/a.png", "@/b.png" } << "unexpected argument @/b.png";
    // The full message lists every icon set name in this exact order.
    QTest::newRow("unknown OS") << QStringList{ "icons", "beos", "@/red.png", "@/out" }
                                << "unknown OS beos for icons (one of android, ios, winrt, windows, macos, "
                                   "android-adaptive, ios-universal, macos-appiconset, windows-full, msix, macos-full, "
                                   "web, all)";
    // A comma list is checked item by item. The unknown item is named even when "all" precedes it.
    QTest::newRow("unknown OS in a list") << QStringList{ "icons", "all,beos", "@/red.png", "@/out" }
                                          << "unknown OS beos for icons (one of android, ";
    QTest::newRow("icon option of another set")
        << QStringList{ "icons", "android", "@/red.png", "@/out", "--dark-image", "@/red.png" }
        << "--dark-image does not apply to android (it is for ios-universal)";
    // The message names only the sets in the command. "all" counts as android, ios, winrt, windows
    // and macos, and web is then listed once.
    QTest::newRow("icon option of none of the sets named")
        << QStringList{ "icons", "all,web", "@/red.png", "@/out", "--light-image", "@/red.png" }
        << "--light-image does not apply to android, ios, winrt, windows, macos, web (it is for msix)";
    // An option belonging to the launch command is refused by icons as a whole, without any set
    // being named.
    QTest::newRow("launch option for icons")
        << QStringList{ "icons", "web", "@/red.png", "@/out", "--icon-image", "@/red.png" }
        << "--icon-image does not apply to icons";
    QTest::newRow("dark background that is no colour")
        << QStringList{ "icons", "ios-universal", "@/red.png", "@/out", "--dark-background-color", "night" }
        << "--dark-background-color: not a colour: night";
    // A build command takes one config. The second config path is reported with "@" expanded.
    QTest::newRow("build with two configs") << QStringList{ "build", "@/a.json", "@/b.json" }
                                            << "unexpected argument @/b.json";
    // macos is valid for icons but not for launch, so the message lists the launch sets instead.
    QTest::newRow("icon OS without launch pictures")
        << QStringList{ "launch", "macos", "@/out" }
        << "unknown OS macos for launch (one of android, android-12, ios, ios-legacy, ios-storyboard, winrt, installer, all)";
    QTest::newRow("unknown option") << QStringList{ "copy", "@/red.png", "@/a.png", "--shiny" } << "unknown option --shiny";
    QTest::newRow("option of another command")
        << QStringList{ "icons", "android", "@/red.png", "@/out", "--size", "5x5" } << "--size does not apply to icons";
    QTest::newRow("option without its value")
        << QStringList{ "copy", "@/red.png", "@/a.png", "--size" } << "--size needs a value";
    // A switch written with "=value" is refused, even though options that take values accept that
    // form.
    QTest::newRow("switch with a value") << QStringList{ "copy", "@/red.png", "@/a.png", "--json=yes" }
                                         << "--json takes no value";
    QTest::newRow("size without height") << QStringList{ "copy", "@/red.png", "@/a.png", "--size", "50" }
                                         << "--size takes WIDTHxHEIGHT in pixels, not 50";
    // A zero side counts as a malformed size, not as an empty one.
    QTest::newRow("empty size") << QStringList{ "copy", "@/red.png", "@/a.png", "--size=0x50" }
                                << "--size takes WIDTHxHEIGHT in pixels, not 0x50";
    // 50000 x 50000 = 2,500,000,000 pixels, far above the 67108864 budget.
    QTest::newRow("size beyond the pixel budget") << QStringList{ "copy", "@/red.png", "@/a.png", "--size=50000x50000" }
                                                  << "--size 50000x50000 is beyond the limit of 67108864 pixels";
    QTest::newRow("quality above 100") << QStringList{ "copy", "@/red.png", "@/a.png", "--quality", "101" }
                                       << "--quality takes a number from 0 to 100, not 101";
    QTest::newRow("unknown aspect") << QStringList{ "copy", "@/red.png", "@/a.png", "--aspect", "stretch" }
                                    << "--aspect takes keep, ignore or expand, not stretch";
    QTest::newRow("fill that is no colour") << QStringList{ "copy", "@/red.png", "@/a.png", "--fill", "sky" }
                                            << "--fill: not a colour: sky";
    QTest::newRow("background that is no colour")
        << QStringList{ "launch", "android", "@/out", "--background-color", "#12345" }
        << "--background-color: not a colour: #12345";
    QTest::newRow("dark background that is no colour")
        << QStringList{ "launch", "ios-storyboard", "@/out", "--dark-background-color", "night" }
        << "--dark-background-color: not a colour: night";
    // "--name=" with nothing after it counts as a missing value.
    QTest::newRow("icon background that is no colour")
        << QStringList{ "launch", "android-12", "@/out", "--icon-background-color=" } << "--icon-background-color needs a value";
    QTest::newRow("unknown device type") << QStringList{ "launch", "ios-legacy", "@/out", "--device-types", "phone,watch" }
                                         << "--device-types takes phone, tablet or phone,tablet, not phone,watch";
    // Only the start is pinned, because the list of formats depends on the Qt image plugins
    // installed.
    QTest::newRow("unknown format") << QStringList{ "copy", "@/red.png", "@/a.png", "--format", "paint" }
                                    << "unknown format paint (one of ";
    QTest::newRow("compression that is no setting") << QStringList{ "launch", "winrt", "@/out", "--compression", "tight" }
                                                    << "--compression takes fast, default, small, not tight";
    QTest::newRow("quiet and verbose") << QStringList{ "copy", "@/red.png", "@/a.png", "--quiet", "--verbose" }
                                       << "--quiet and --verbose exclude each other";
}

// Usage errors exit with 2 and print exactly two non-empty stderr lines. The first is the reason;
// the second points to --help.
void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const HostRun run = runHost(expanded(arguments));
    QCOMPARE(run.exitCode, 2);
    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // startsWith lets a longer message pass as long as it begins with the reason. The replace
    // changes the fetched copy of reason.
    QVERIFY2(lines.at(0).startsWith(QStringLiteral("kelvane: ") + reason.replace(QLatin1Char('@'), m_dir->path())),
             qPrintable(lines.at(0)));
    QCOMPARE(lines.at(1), QStringLiteral("Try 'kelvane --help'."));
    // Nothing goes to stdout on a usage error.
    QCOMPARE(run.output, QString());
    // Neither the usual output folder nor the copy target may exist, so arguments are refused
    // before anything is written.
    QVERIFY(!QFileInfo::exists(path("out")) && !QFileInfo::exists(path("a.png")));
}

void TestCommandLine::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // Each line is the whole stderr text, trimmed. "@" stands for the temporary path in both the
    // arguments and the line.
    QTest::newRow("missing picture") << QStringList{ "icons", "android", "@/missing.png", "@/out" }
                                     << "cannot read picture @/missing.png: File not found";
    // The budget is checked on the picture's declared size, which here comes from a header with no
    // pixels behind it.
    QTest::newRow("picture beyond the pixel budget")
        << QStringList{ "launch", "android", "@/out", "--background-image", "@/huge.ppm" }
        << "cannot read picture @/huge.ppm: the picture is 20000 x 20000 pixels, more than the limit of 67108864 pixels";
    QTest::newRow("picture that is text") << QStringList{ "copy", "@/notes.png", "@/out/copy.png" }
                                          << "cannot read picture @/notes.png: Unsupported image format";
    // "@" alone is the temporary folder itself, given where a picture is needed.
    QTest::newRow("folder for a picture") << QStringList{ "icons", "ios", "@", "@/out" }
                                          << "cannot read picture @: Is a directory";
    QTest::newRow("dark picture that is text")
        << QStringList{ "icons", "ios-universal", "@/red.png", "@/out", "--dark-image", "@/notes.png" }
        << "cannot read picture @/notes.png: Unsupported image format";
    QTest::newRow("missing launch layer")
        << QStringList{ "launch", "android", "@/out", "--icon-image", "@/red.png", "--background-image", "@/missing.png" }
        << "cannot read picture @/missing.png: File not found";
    QTest::newRow("PNG cut in half") << QStringList{ "icons", "android", "@/cut.png", "@/out" }
                                     << "cannot read picture @/cut.png: the picture data is damaged or cut short";
    QTest::newRow("JPEG cut short") << QStringList{ "copy", "@/cut.jpg", "@/out/copy.png" }
                                    << "cannot read picture @/cut.jpg: the file ends before the picture does";
    // The whole embedded thumbnail must not make the cut main picture pass as readable.
    QTest::newRow("JPEG cut short after a whole thumbnail")
        << QStringList{ "icons", "all", "@/cut-thumbnail.jpg", "@/out" }
        << "cannot read picture @/cut-thumbnail.jpg: the file ends before the picture does";
    QTest::newRow("dark icon cut in half")
        << QStringList{ "launch", "android-12", "@/out", "--icon-image", "@/red.png", "--dark-icon-image", "@/cut.png" }
        << "cannot read picture @/cut.png: the picture data is damaged or cut short";
    // After expansion the argument is "$KELVANE_UNSET" followed by the absolute path. The variable
    // name ends where the path's first slash begins.
    QTest::newRow("missing branding picture")
        << QStringList{ "launch", "android-12", "@/out", "--branding-image", "$KELVANE_UNSET@/wide.png" }
        << "cannot resolve path $KELVANE_UNSET@/wide.png: path variable KELVANE_UNSET is not set";
    QTest::newRow("launch icon cut in half") << QStringList{ "launch", "android", "@/out", "--icon-image", "@/cut.png" }
                                             << "cannot read picture @/cut.png: the picture data is damaged or cut short";
    QTest::newRow("launch background cut short, after a whole layer")
        << QStringList{ "launch", "all", "@/out", "--icon-image", "@/red.png", "--background-image", "@/cut.jpg" }
        << "cannot read picture @/cut.jpg: the file ends before the picture does";
    // Without a value the variable would vanish, and the rest of the path
    // name a folder from the root down: here the test's own out/.
    QTest::newRow("unknown variable before the target")
        << QStringList{ "icons", "android", "@/red.png", "$KELVANE_UNSET@/out" }
        << "cannot resolve path $KELVANE_UNSET@/out: path variable KELVANE_UNSET is not set";
    QTest::newRow("unknown variable before a launch layer")
        << QStringList{ "launch", "android", "@/out", "--icon-image", "$KELVANE_UNSET@/red.png" }
        << "cannot resolve path $KELVANE_UNSET@/red.png: path variable KELVANE_UNSET is not set";
    // "~" followed by a name is a path variable too. Its name keeps its case in the message.
    QTest::newRow("unknown ~ variable before the preview")
        << QStringList{ "copy", "@/red.png", "@/out/copy.png", "--preview", "~kelvane_unset@/sheet.png" }
        << "cannot resolve path ~kelvane_unset@/sheet.png: path variable kelvane_unset is not set";
    // "$" directly followed by a slash has no name to look up.
    QTest::newRow("$ without a name") << QStringList{ "copy", "@/red.png", "$@/out/copy.png" }
                                      << "cannot resolve path $@/out/copy.png: no path variable named after $";
    QTest::newRow("target below a file") << QStringList{ "launch", "winrt", "@/blocker/out" }
                                         << "cannot make folder @/blocker/out: Not a directory";
    // For an icon file, the folder to create is the file's parent, so the message names @/blocker
    // rather than the file.
    QTest::newRow("icon file below a file") << QStringList{ "icons", "windows", "@/red.png", "@/blocker/app.ico" }
                                            << "cannot make folder @/blocker: Not a directory";
    QTest::newRow("preview below a file")
        << QStringList{ "copy", "@/red.png", "@/out/copy.png", "--preview", "@/blocker/sheet.png" }
        << "cannot make folder @/blocker: Not a directory";
    QTest::newRow("target is a link to a missing folder")
        << QStringList{ "icons", "android", "@/red.png", "@/dangling" }
        << "cannot make folder @/dangling: @/dangling is a link to a missing folder";
    QTest::newRow("target below a link loop") << QStringList{ "launch", "winrt", "@/loop/out" }
                                              << "cannot make folder @/loop/out: @/loop is a link loop";
    // The message names the first folder that needs creating, and blames the link above it.
    QTest::newRow("copy below a link to a missing folder")
        << QStringList{ "copy", "@/red.png", "@/dangling/new/copy.png" }
        << "cannot make folder @/dangling/new: @/dangling is a link to a missing folder";
    QTest::newRow("preview command, sheet in a link loop") << QStringList{ "preview", "@", "@/loop/sheet.png" }
                                                           << "cannot make folder @/loop: @/loop is a link loop";
    // A folder target keeps the source's name, so copying into the source's own folder would write
    // over red.png.
    QTest::newRow("copy into the source's own folder") << QStringList{ "copy", "@/red.png", "@" }
                                                       << "cannot copy @/red.png into @: the copy would replace the picture itself";
    // The preview command reads an existing folder and reports the system's reason when it is
    // missing.
    QTest::newRow("preview of a missing folder") << QStringList{ "preview", "@/nothing", "@/out/sheet.png" }
                                                 << "cannot read folder @/nothing: No such file or directory";
}

// Nothing is written when the input cannot be used, and the one line says
// which path and why.
void TestCommandLine::badInput()
{
    // Bad input exits with 2 and prints exactly one line. @/out must hold nothing afterwards, even
    // for rows whose target lies elsewhere.
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    const HostRun run = runHost(expanded(arguments));
    QCOMPARE(run.exitCode, 2);
    // Trimming drops only the trailing newline. Any second line would still make the comparison
    // fail.
    QCOMPARE(run.errors.trimmed(), QStringLiteral("kelvane: ") + line.replace(QLatin1Char('@'), m_dir->path()));
    QVERIFY2(filesBelow(path("out")).isEmpty(), qPrintable(filesBelow(path("out")).join(QLatin1Char(' '))));
}

void TestCommandLine::wholeSources_data()
{
    QTest::addColumn<QString>("source");

    // All five sources are whole pictures, each of 256 x 256 pixels.
    QTest::newRow("JPEG") << "photo.jpg";
    QTest::newRow("progressive JPEG") << "progressive.jpg";
    QTest::newRow("JPEG with a thumbnail") << "thumbnail.jpg";
    QTest::newRow("JPEG with bytes after its end") << "trailing.jpg";
    QTest::newRow("PNG") << "photo.png";
}

// The check of the input lets every whole picture through.
void TestCommandLine::wholeSources()
{
    QFETCH(QString, source);

    // A copy without options must keep the size and the decoded pixels.
    const HostRun run = runHost({ "copy", path(source), path("out/copy.png") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QImage original(path(source));
    const QImage copy(path("out/copy.png"));
    QCOMPARE(copy.size(), original.size());
    // Pixel (200, 200) lies inside every 256 x 256 source. The exact comparison means the
    // program's decode of each JPEG variant matches Qt's own decode at that point.
    QCOMPARE(copy.pixelColor(200, 200), original.pixelColor(200, 200));
}

void TestCommandLine::pathVariables_data()
{
    // Arguments are used without "@" expansion and resolved against the working folder.
    QTest::addColumn<QStringList>("arguments"); // run in @
    QTest::addColumn<QStringList>("environment");
    // When not empty, red.png is copied under this name before the run.
    QTest::addColumn<QString>("literal"); // a copy of red.png made under this name first
    QTest::addColumn<QString>("written"); // below @

    // Environment entries are "NAME=value", with "@" expanded in the value.
    QTest::newRow("$NAME before the source") << QStringList{ "copy", "$KELVANE_ART/wide.png", "out/copy.png" }
                                             << QStringList{ "KELVANE_ART=@" } << QString() << "out/copy.png";
    QTest::newRow("~NAME before the target") << QStringList{ "icons", "windows", "red.png", "~KELVANE_OUT/app.ico" }
                                             << QStringList{ "KELVANE_OUT=@/out" } << QString() << "out/app.ico";
    // "~" alone expands to HOME, which this row points at the temporary folder.
    QTest::newRow("~ alone is HOME") << QStringList{ "copy", "red.png", "~/out/copy.png" } << QStringList{ "HOME=@" }
                                     << QString() << "out/copy.png";
    // A file really named "$KELVANE_UNSET.png" exists here. The run must succeed on it even though
    // the variable is unset, which the matching badInput rows treat as an error.
    QTest::newRow("a file named like a variable") << QStringList{ "copy", "$KELVANE_UNSET.png", "out/copy.png" }
                                                  << QStringList() << "$KELVANE_UNSET.png" << "out/copy.png";
}

void TestCommandLine::pathVariables()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(QString, literal);
    QFETCH(QString, written);

    // The literal copy is made before the run, so the program finds a file of that exact name.
    if (!literal.isEmpty())
        QVERIFY(QFile::copy(path("red.png"), path(literal)));
    HostSetup setup;
    // Relative arguments such as "out/copy.png" resolve against the temporary folder.
    setup.workingDirectory = m_dir->path();
    for (const QString& variable : expanded(environment))
        setup.environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    const HostRun run = runHost(arguments, setup);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // On failure the message lists every file below the temporary folder, showing where the output
    // actually went.
    QVERIFY2(QImageReader(path(written)).canRead(), qPrintable(filesBelow(m_dir->path()).join(QLatin1Char(' '))));
}

void TestCommandLine::partialFailure_data()
{
    QTest::addColumn<QStringList>("arguments");
    // A folder created at a file's path makes saving that one file fail while its siblings
    // succeed.
    QTest::addColumn<QString>("blocked"); // a folder is made here, where a file should go
    // Number of files the report lists as written, all of which must exist afterwards.
    QTest::addColumn<int>("written");
    // The path the failure is reported under. For the iOS row this is the set's folder, not the
    // blocked file.
    QTest::addColumn<QString>("failedPath");
    QTest::addColumn<QString>("reason");

    // Android writes five densities, so blocking one leaves 4 written.
    QTest::newRow("one Android density") << QStringList{ "icons", "android", "@/red.png", "@/out" }
                                         << "out/mipmap-hdpi/ic_launcher.png" << 4 << "out/mipmap-hdpi/ic_launcher.png"
                                         << "Error saving image";
    // One of five splash scales is blocked, leaving 4 written.
    QTest::newRow("one Windows Runtime splash scale")
        << QStringList{ "launch", "winrt", "@/out" } << "out/SplashScreen620x300.scale-200.png" << 4
        << "out/SplashScreen620x300.scale-200.png" << "Error saving image";
    // The builder's lines quote paths with escapes.
    QTest::newRow("folder named with quotes") << QStringList{ "icons", "android", "@/red.png", "@/out/say \"hi\"" }
                                              << "out/say \"hi\"/mipmap-xhdpi/ic_launcher.png" << 4
                                              << "out/say \"hi\"/mipmap-xhdpi/ic_launcher.png" << "Error saving image";
    // The builder names no file for the catalog; the set is what failed.
    QTest::newRow("iOS catalog contents") << QStringList{ "icons", "ios", "@/red.png", "@/out" }
                                          << "out/AppIcon.appiconset/Contents.json" << 13 << "out"
                                          << "Error converting to format";
    // An ICO target is a single file. Blocking it leaves nothing written and only an open error.
    QTest::newRow("ICO file") << QStringList{ "icons", "windows", "@/red.png", "@/out/app.ico" } << "out/app.ico" << 0
                              << "out/app.ico" << "Error opening";
}

void TestCommandLine::partialFailure()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, blocked);
    QFETCH(int, written);
    QFETCH(QString, failedPath);
    QFETCH(QString, reason);

    // mkpath also creates the parents, so the blocked path sits inside folders the program would
    // create anyway.
    QVERIFY(QDir().mkpath(path(blocked)));
    // --json is added after expansion so that stdout carries the report.
    const HostRun run = runHost(expanded(arguments) << QStringLiteral("--json"));
    // Exit code 1 means some files failed, unlike the 2 of refused input.
    QCOMPARE(run.exitCode, 1);

    const QJsonObject report = parseReport(run);
    // The default true makes a missing "ok" key fail the row as well.
    QCOMPARE(report.value("ok").toBool(true), false);
    QCOMPARE(report.value("written").toInt(), written);
    QCOMPARE(report.value("files").toArray().size(), written);
    QCOMPARE(report.value("failed").toInt(), 1);
    const QJsonObject failure = report.value("failures").toArray().at(0).toObject();
    QCOMPARE(failure.value("path").toString(), path(failedPath));
    // The reason only needs to contain the expected words, since system details may follow.
    QVERIFY2(failure.value("reason").toString().contains(reason), qPrintable(failure.value("reason").toString()));
    QVERIFY(!failure.value("messages").toArray().isEmpty());
    // Only lines carrying the program's prefix are searched for the reason.
    const QStringList errorLines = run.errors.split(QLatin1Char('\n')).filter(QStringLiteral("kelvane: "));
    QVERIFY2(!errorLines.filter(reason).isEmpty(), qPrintable(run.errors));

    // What could be written stays.
    for (const QJsonValue& file : report.value("files").toArray())
        QVERIFY2(QFileInfo(file.toObject().value("path").toString()).isFile(), qPrintable(file.toObject().value("path").toString()));
}

// Every file on disk is in the report exactly once, with the size an
// independent reader sees and its length in bytes.
void TestCommandLine::unwritableTarget_data()
{
    // Total failures expected in the report.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("failed");
    // Distinct system reasons, in the order they first appear in the report.
    QTest::addColumn<QStringList>("system"); // the system's words, in the order they come

    // A single copy fails once.
    QTest::newRow("copy") << QStringList{ "copy", "@/red.png", "@/out/copy.png" } << 1
                          << QStringList{ "Permission denied" };
    // Android fails five times, once per density folder it cannot create, all for the same reason.
    QTest::newRow("Android icons: a folder per density")
        << QStringList{ "icons", "android", "@/red.png", "@/out" } << 5 << QStringList{ "Permission denied" };
    // iOS fails 14 times: the set's folder is refused first, and its files then fail for lack of
    // that folder.
    QTest::newRow("iOS icons: the set's folder, then its files")
        << QStringList{ "icons", "ios", "@/red.png", "@/out" } << 14
        << QStringList{ "Permission denied", "No such file or directory" };
}

// A folder that cannot be written fails every file in it: the system's
// reason is said once on standard error and kept with every failure in the
// report.
void TestCommandLine::unwritableTarget()
{
    // The row runs only when permissions really stop the running user. Otherwise it is skipped
    // rather than failed.
    QFETCH(QStringList, arguments);
    QFETCH(int, failed);
    QFETCH(QStringList, system);

    // out becomes readable and enterable but not writable. The temporary folder stays writable by
    // its owner so cleanup can still remove it.
    const QFileDevice::Permissions readable = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    const QFileDevice::Permissions enterable = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    QVERIFY(QDir().mkdir(path("out")));
    QVERIFY(QFile::setPermissions(path("out"), readable | enterable));
    QVERIFY(QFile::setPermissions(m_dir->path(), readable | enterable | QFileDevice::WriteOwner));
    // red.png must stay readable for any user, as the program may run as another account.
    QVERIFY(QFile::setPermissions(path("red.png"), readable | QFileDevice::WriteOwner));

    // Root writes anywhere: the program runs as nobody then.
    HostSetup setup;
    // With root's effective uid the permission bits would not stop writes, so the program is
    // started as another user through setpriv.
    if (::geteuid() == 0) {
        if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("running as root, and setpriv (util-linux) is not there to run kelvane as another user");
        // Real and effective ids become 65534, and supplementary groups are dropped, so no group
        // grant lets the write through.
        setup.launcher = QStringList{ "setpriv", "--reuid=65534", "--regid=65534", "--clear-groups" };
        // Its own runtime folder: root's is not the other user's.
        setup.environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    // The C.UTF-8 locale keeps the system's error words in the English form listed in the table.
    setup.environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    // The same launcher runs a shell probe that checks both conditions as the user the program
    // will run as.
    const QStringList probe = setup.launcher + QStringList{ "/bin/sh", "-c", "test -r red.png && ! test -w out" };
    QProcess prober;
    prober.setWorkingDirectory(m_dir->path());
    prober.start(probe.first(), probe.mid(1));
    // A probe that cannot finish, crashes or exits non-zero skips the row.
    if (!prober.waitForFinished() || prober.exitStatus() != QProcess::NormalExit || prober.exitCode() != 0)
        QSKIP("the folder's permissions do not stop this user here, or the user cannot read the sources");

    const HostRun run = runHost(expanded(arguments) << QStringLiteral("--json"), setup);
    QCOMPARE(run.exitCode, 1);
    // No file may appear in the locked folder.
    QVERIFY2(filesBelow(path("out")).isEmpty(), qPrintable(filesBelow(path("out")).join(QLatin1Char(' '))));

    const QJsonArray failures = parseReport(run).value("failures").toArray();
    QCOMPARE(failures.size(), failed);
    QStringList reported;
    // Every failure must carry a path, a reason and at least one message. Its "system" words are
    // gathered once each, in order of first appearance.
    for (const QJsonValue& value : failures) {
        const QJsonObject failure = value.toObject();
        QVERIFY2(failure.contains("path") && failure.contains("reason") && !failure.value("messages").toArray().isEmpty(),
                 qPrintable(QJsonDocument(failure).toJson()));
        const QString words = failure.value("system").toString();
        QVERIFY2(!words.isEmpty(), qPrintable(QJsonDocument(failure).toJson()));
        if (!reported.contains(words))
            reported << words;
    }
    QCOMPARE(reported, system);

    // Only lines starting with the program's prefix count as error lines.
    const QStringList lines = run.errors.split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("^kelvane: ")));
    // At least one line per failure, and possibly more.
    QVERIFY2(lines.size() >= failed, qPrintable(run.errors));
    // The first error line ends with the first system reason, so that reason is printed before any
    // other.
    QVERIFY2(lines.first().endsWith(QStringLiteral(": ") + system.first()), qPrintable(run.errors));
    // Each distinct system reason appears on exactly one line, even though many failures share it.
    for (const QString& words : system)
        QCOMPARE(lines.filter(QStringLiteral(": ") + words).size(), 1);
}

void TestCommandLine::reportMatchesDisk()
{
    // A 1024-pixel source with a transparent border 128 pixels wide around an opaque blue square.
    QImage source(1024, 1024, QImage::Format_ARGB32);
    source.fill(Qt::transparent);
    QPainter painter(&source);
    painter.fillRect(QRect(128, 128, 768, 768), QColor(20, 90, 200));
    painter.end();
    QVERIFY(source.save(path("icon.png")));

    // "all" writes the five sets android, ios, winrt, windows and macos, each in its own folder
    // below out.
    const HostRun run = runHost({ "icons", "all", path("icon.png"), path("out"), "--json" });
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QJsonObject report = parseReport(run);
    QCOMPARE(report.value("ok").toBool(), true);
    // The default -1 makes a missing "failed" key fail the row.
    QCOMPARE(report.value("failed").toInt(-1), 0);
    QVERIFY(report.value("failures").toArray().isEmpty());
    // A missing "seconds" key reads as -1 and fails the row.
    QVERIFY(report.value("seconds").toDouble(-1) >= 0);

    QStringList reported;
    QMap<QString, QSize> sizes;
    for (const QJsonValue& value : report.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        const QString filePath = file.value("path").toString();
        const QString relative = QDir(path("out")).relativeFilePath(filePath);
        reported << relative;
        // JSON numbers come back as doubles and are cast to qint64 to compare with the file's
        // length on disk.
        QCOMPARE(qint64(file.value("bytes").toDouble(-1)), QFileInfo(filePath).size());
        // Catalog JSON files carry no picture size in the report.
        if (relative.endsWith(QLatin1String(".json"))) {
            QVERIFY2(!file.contains("width"), qPrintable(relative));
            continue;
        }
        const QSize size(file.value("width").toInt(), file.value("height").toInt());
        // For ICO and ICNS files the report's size must equal the largest picture inside, as read
        // by Qt's own readers.
        QCOMPARE(size, largestPictureSize(filePath));
        sizes.insert(relative, size);
    }
    // The "written" count equals the number of listed files.
    QCOMPARE(report.value("written").toInt(), reported.size());
    // Sorting makes the comparison with the disk listing independent of the order the report used.
    reported.sort();
    QCOMPARE(reported, filesBelow(path("out")));

    QCOMPARE(sizes.value("android/mipmap-xxxhdpi/ic_launcher.png"), QSize(192, 192));
    QCOMPARE(sizes.value("ios/AppIcon.appiconset/AppIcon-1024.png"), QSize(1024, 1024));
    QCOMPARE(sizes.value("winrt/Logo_44x44.targetsize-256.png"), QSize(256, 256));
    // The Windows ICO reports its largest picture, which is 96 x 96 here.
    QCOMPARE(sizes.value("windows/app.ico"), QSize(96, 96));
    QVERIFY(sizes.contains("macos/app.icns"));
    QVERIFY(reported.contains("ios/AppIcon.appiconset/Contents.json"));
}

// The report describes the current sets' files as they are on disk: ICO and
// ICNS files by their largest picture and their number of pictures.
void TestCommandLine::currentSetsReportMatchesDisk()
{
    // Every current set from the 64 x 64 red source, in one run.
    const HostRun run = runHost({ "icons", "android-adaptive,ios-universal,macos-appiconset,windows-full,msix,macos-full,web",
                                  path("red.png"), path("out"), "--json" });
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QJsonObject report = parseReport(run);
    QCOMPARE(report.value("failed").toInt(-1), 0);

    QStringList reported;
    QMap<QString, QJsonObject> files;
    for (const QJsonValue& value : report.value("files").toArray()) {
        const QJsonObject file = value.toObject();
        const QString filePath = file.value("path").toString();
        const QString relative = QDir(path("out")).relativeFilePath(filePath);
        reported << relative;
        files.insert(relative, file);
        QCOMPARE(qint64(file.value("bytes").toDouble(-1)), QFileInfo(filePath).size());
        // JSON and XML files carry no width or height. Every other file must report the largest
        // picture it holds.
        if (relative.endsWith(QLatin1String(".json")) || relative.endsWith(QLatin1String(".xml")))
            QVERIFY2(!file.contains("width"), qPrintable(relative));
        else
            QCOMPARE(QSize(file.value("width").toInt(), file.value("height").toInt()), largestPictureSize(filePath));
    }
    reported.sort();
    QCOMPARE(reported, filesBelow(path("out")));
    // The seven current sets write 120 files together.
    QCOMPARE(report.value("written").toInt(), 120);
    // The full ICO's largest picture is 256 wide, and the full ICNS's is 1024 wide.
    QCOMPARE(files.value("windows-full/app.ico").value("width").toInt(), 256);
    QCOMPARE(files.value("macos-full/app.icns").value("width").toInt(), 1024);
    QVERIFY(files.contains("android-adaptive/res/mipmap-anydpi-v26/ic_launcher.xml"));
    QVERIFY(files.contains("web/manifest-icons.json"));
}

void TestCommandLine::setLists_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("folders");

    // "all" does not include web, so naming web after it adds a sixth folder.
    QTest::newRow("all and one more") << QStringList{ "icons", "all,web", "@/red.png", "@/out" }
                                      << QStringList{ "android", "ios", "macos", "web", "windows", "winrt" };
    // "Web" and "web" name one set, so it is written once into a folder named in lower case.
    QTest::newRow("two current sets, named twice")
        << QStringList{ "icons", "Web,ios-universal,web", "@/red.png", "@/out" } << QStringList{ "ios-universal", "web" };
    // macos-full is a folder holding app.icns. It is not the icon file itself.
    QTest::newRow("an icon file among folders")
        << QStringList{ "icons", "macos-full,msix", "@/red.png", "@/out" } << QStringList{ "macos-full", "msix" };
    // Two launch sets, named in the opposite of alphabetical order.
    QTest::newRow("two launch sets") << QStringList{ "launch", "installer,android", "@/out", "--icon-image", "@/red.png" }
                                     << QStringList{ "android", "installer" };
}

// Several sets in one run each go into their own folder below the target.
void TestCommandLine::setLists()
{
    // Each set gets a folder named after it, and nothing else lies directly below out.
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, folders);

    // --quiet keeps stderr empty on success, so a failure message shows only the real errors.
    const HostRun run = runHost(expanded(arguments) << "--quiet");
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // entryList sorts by name, so the expected folders are alphabetical and not in command-line
    // order.
    QCOMPARE(QDir(path("out")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name), folders);
    if (folders.contains("macos-full"))
        QVERIFY(QFileInfo(path("out/macos-full/app.icns")).isFile());
}

void TestCommandLine::progress_data()
{
    QTest::addColumn<QStringList>("options");
    // When true, one density's file path is taken by a folder first, so that file fails.
    QTest::addColumn<bool>("blockOne");
    // Count of stderr lines starting with "[n] ".
    QTest::addColumn<int>("progressLines");
    // Prefix of the last stderr line; empty means no summary may appear at all.
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("absent");

    // Five densities give five progress lines. The builder's debug name must not appear without
    // --verbose.
    QTest::newRow("a line per file, then the summary")
        << QStringList() << false << 5 << "5 files written, 0 failed, " << "mipmap-xxxhdpi/ic_launcher.png (192x192, "
        << "createAndroidIcon";
    // With one density blocked, four progress lines remain, and the failure is counted in the
    // summary.
    QTest::newRow("failures in the count") << QStringList() << true << 4 << "4 files written, 1 failed, "
                                           << "kelvane: Error saving image" << "createAndroidIcon";
    // Under --quiet the word "written" must appear nowhere on stderr.
    QTest::newRow("--quiet says nothing on success") << QStringList{ "--quiet" } << false << 0 << QString() << QString()
                                                     << "written";
    // Failures still reach stderr under --quiet, while progress lines and summary stay silent.
    QTest::newRow("--quiet still names failures")
        << QStringList{ "--quiet" } << true << 0 << QString() << "kelvane: Error saving image" << "written";
    QTest::newRow("--verbose adds the builder's debug lines")
        << QStringList{ "--verbose" } << false << 5 << "5 files written, 0 failed, " << "createAndroidIcon" << QString();
}

void TestCommandLine::progress()
{
    QFETCH(QStringList, options);
    QFETCH(bool, blockOne);
    QFETCH(int, progressLines);
    QFETCH(QString, summary);
    QFETCH(QString, present);
    QFETCH(QString, absent);

    if (blockOne)
        QVERIFY(QDir().mkpath(path("out/mipmap-mdpi/ic_launcher.png")));
    const HostRun run = runHost(QStringList{ "icons", "android", path("red.png"), path("out") } << options);
    // A blocked file turns the exit code from 0 to 1.
    QCOMPARE(run.exitCode, blockOne ? 1 : 0);

    const QStringList lines = run.errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Progress lines are recognised by a bracketed number and a space at the start of the line.
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\[\\d+\\] "))).size(), progressLines);
    if (summary.isEmpty())
        QVERIFY2(lines.filter(QStringLiteral(" files written, ")).isEmpty(), qPrintable(run.errors));
    else
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith(summary), qPrintable(run.errors));
    if (!present.isEmpty())
        QVERIFY2(run.errors.contains(present), qPrintable(run.errors));
    if (!absent.isEmpty())
        QVERIFY2(!run.errors.contains(absent), qPrintable(run.errors));
    // Progress, summary and failures all go to stderr; stdout stays empty.
    QCOMPARE(run.output, QString());
}

void TestCommandLine::launchSets_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Each entry is a path and its expected "WIDTHxHEIGHT", separated by one space.
    QTest::addColumn<QStringList>("present"); // "file WxH", below @/out
    // Paths that must not exist below @/out.
    QTest::addColumn<QStringList>("absent");
    QTest::addColumn<QString>("sampled"); // a file below @/out
    QTest::addColumn<QPoint>("point");
    // Expected colour at the sampled point, within a tolerance of 3 per channel.
    QTest::addColumn<QColor>("color");

    QTest::newRow("android: icon on a colour")
        << QStringList{ "launch", "android", "@/out", "--icon-image", "@/red.png", "--background-color", "#1a3f8c" }
        << QStringList{ "mipmap-mdpi/splash.png 320x480", "mipmap-xxxhdpi/splash_land.png 1920x1280" } << QStringList()
        << "mipmap-mdpi/splash.png" << QPoint(0, 0) << QColor("#1a3f8c");
    // The 64 x 64 red icon sits at the centre of the 320 x 480 splash, so (160, 240) is red.
    QTest::newRow("android: icon in the middle")
        << QStringList{ "launch", "android", "@/out", "--icon-image", "@/red.png" }
        << QStringList{ "mipmap-mdpi/splash.png 320x480" } << QStringList() << "mipmap-mdpi/splash.png"
        << QPoint(160, 240) << QColor(Qt::red);
    // The new, nested target folder is created. The centre (310, 150) of the 620 x 300 splash
    // shows the blue overlay.
    QTest::newRow("winrt into a new folder")
        << QStringList{ "launch", "winrt", "@/out/new/assets", "--overlay-image", "@/wide.png" }
        << QStringList{ "new/assets/SplashScreen620x300.png 620x300", "new/assets/SplashScreen620x300.scale-400.png 2480x1200" }
        << QStringList() << "new/assets/SplashScreen620x300.png" << QPoint(310, 150) << QColor(Qt::blue);
    // QColor(0, 128, 0) is the value of the colour name "green" in Qt.
    QTest::newRow("installer into a new folder")
        << QStringList{ "launch", "installer", "@/out/setup", "--background-color", "green" }
        << QStringList{ "setup/background.png 164x314", "setup/watermark.png 164x314" } << QStringList()
        << "setup/watermark.png" << QPoint(80, 150) << QColor(0, 128, 0);
    // Only phone sizes are written. The 768 x 1024 picture is left out, and the background
    // defaults to white.
    QTest::newRow("ios-legacy for phones only")
        << QStringList{ "launch", "ios-legacy", "@/out", "--device-types", "phone" }
        << QStringList{ "LaunchImage.launchimage/LaunchImage-640x960.png 640x960" }
        << QStringList{ "LaunchImage.launchimage/LaunchImage-768x1024.png" }
        << "LaunchImage.launchimage/LaunchImage-640x960.png" << QPoint(0, 0) << QColor(Qt::white);
    // The background image keeps its 200 x 100 source size. Without an icon, no overlay file is
    // written.
    QTest::newRow("ios launch screen")
        << QStringList{ "launch", "ios", "@/out", "--background-image", "@/wide.png" }
        << QStringList{ "LaunchImages/BackgroundImage.png 200x100" } << QStringList{ "LaunchImages/AppIconOverlay.png" }
        << "LaunchImages/BackgroundImage.png" << QPoint(0, 0) << QColor(Qt::blue);
    // The dark icon comes from the blue wide.png, so the sampled point in the dark xxhdpi icon is
    // blue.
    QTest::newRow("android-12: dark icon, icon background, branding")
        << QStringList{ "launch", "android-12", "@/out", "--icon-image", "@/red.png", "--dark-icon-image", "@/wide.png",
                        "--icon-background-color", "white", "--dark-background-color", "black", "--branding-image",
                        "@/wide.png" }
        << QStringList{ "drawable-mdpi/splash_icon.png 240x240", "drawable-xxxhdpi/splash_icon_dark.png 960x960",
                        "drawable-hdpi/splash_branding.png 300x120" }
        << QStringList{ "mipmap-mdpi/splash.png" } << "drawable-xxhdpi/splash_icon_dark.png" << QPoint(360, 360)
        << QColor(Qt::blue);
    // A dark background colour adds night folders filled with it, and writes no values/colors.xml.
    QTest::newRow("android: night pictures from the dark values")
        << QStringList{ "launch", "android", "@/out", "--icon-image", "@/red.png", "--dark-background-color", "black" }
        << QStringList{ "mipmap-mdpi/splash.png 320x480", "mipmap-night-xxxhdpi/splash_land.png 1920x1280" }
        << QStringList{ "values/colors.xml" } << "mipmap-night-mdpi/splash.png" << QPoint(0, 0) << QColor(Qt::black);
    // The dark variant is 400 x 400 at @2x from the 64 x 64 red square. The light one follows the
    // wide picture's 2:1 shape. No legacy LaunchImages folder is written.
    QTest::newRow("ios-storyboard: the wide picture at three scales")
        << QStringList{ "launch", "ios-storyboard", "@/out", "--overlay-image", "@/wide.png", "--dark-icon-image", "@/red.png" }
        << QStringList{ "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage.png 200x100",
                        "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage@3x.png 600x300",
                        "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage-dark@2x.png 400x400" }
        << QStringList{ "LaunchImages" } << "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage@2x.png"
        << QPoint(200, 100) << QColor(Qt::blue);
    // Without icon or dark options, all leaves out the night, drawable and storyboard folders.
    QTest::newRow("all: a folder per platform")
        << QStringList{ "launch", "all", "@/out", "--background-image", "@/red.png" }
        << QStringList{ "android/mipmap-mdpi/splash.png 320x480", "ios/LaunchImages/BackgroundImage.png 64x64",
                        "ios/LaunchImage.launchimage/LaunchImage-768x1024.png 768x1024",
                        "winrt/SplashScreen620x300.png 620x300", "installer/watermark.png 164x314" }
        << QStringList{ "android/mipmap-night-mdpi", "android/drawable-mdpi",
                        "ios/LaunchScreen.xcassets/LaunchScreenImage.imageset" }
        << "winrt/SplashScreen620x300.png" << QPoint(0, 0) << QColor(Qt::red);
}

void TestCommandLine::launchSets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    QFETCH(QString, sampled);
    QFETCH(QPoint, point);
    QFETCH(QColor, color);

    // Every launch row must succeed, with "@" expanded in its arguments.
    const HostRun run = runHost(expanded(arguments));
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QDir out(path("out"));
    for (const QString& entry : present) {
        const QStringList parts = entry.split(QLatin1Char(' '));
        QImageReader reader(out.filePath(parts.at(0)));
        // The size is taken from the header before canRead is checked; a failing canRead names the
        // file.
        const QSize size = reader.size();
        QVERIFY2(reader.canRead(), qPrintable(parts.at(0)));
        // Sizes are compared as text in the table's "WIDTHxHEIGHT" form.
        QCOMPARE(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), parts.at(1));
    }
    for (const QString& file : absent)
        QVERIFY2(!QFileInfo::exists(out.filePath(file)), qPrintable(file));
    const QImage image(out.filePath(sampled));
    // On failure the message shows the colour actually found, as #AARRGGBB.
    QVERIFY2(sameColor(image.pixelColor(point), color), qPrintable(image.pixelColor(point).name(QColor::HexArgb)));
}

void TestCommandLine::compressionSettings_data()
{
    // The gradient source makes compression differences show in byte counts.
    QTest::addColumn<QStringList>("arguments"); // the folder written is @/out

    QTest::newRow("icons") << QStringList{ "icons", "ios", "@/photo.png", "@/out" };
    QTest::newRow("launch pictures") << QStringList{ "launch", "android", "@/out", "--icon-image", "@/photo.png" };
    // The copy row resizes, so PNG encoding runs on new pixels.
    QTest::newRow("copy") << QStringList{ "copy", "@/photo.png", "@/out/copy.png", "--size", "300x200" };
}

// Every setting writes the same files with the same pixels; without the
// option the files are those of "default"; fast files are no smaller than
// those (pictures up to a megapixel are the same) and small ones smaller.
void TestCommandLine::compressionSettings()
{
    // Runs the same command four times: without the option, then with fast, default and small. A
    // fresh output folder is used for each.
    QFETCH(QStringList, arguments);

    // Decoded pictures per setting, keyed by relative path, for comparing pixels across settings.
    QMap<QString, QMap<QString, QImage>> pictures; // setting, file
    // Total PNG bytes per setting.
    QMap<QString, qint64> bytes;
    QMap<QString, QByteArray> withoutOption;
    // The empty name comes first, so the baseline files exist before "default" is compared with
    // them.
    for (const char* name : { "", "fast", "default", "small" }) {
        const QString setting = QLatin1String(name);
        // removeRecursively also returns true when out does not exist yet, as on the first pass.
        QVERIFY(QDir(path("out")).removeRecursively());
        QStringList given = expanded(arguments);
        if (!setting.isEmpty())
            given << "--compression" << setting;
        const HostRun run = runHost(given);
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        for (const QString& file : filesBelow(path("out"))) {
            QFile written(QDir(path("out")).filePath(file));
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QByteArray content = written.readAll();
            if (setting.isEmpty()) {
                // The baseline only stores bytes; size and pixel checks start from the named
                // settings.
                withoutOption.insert(file, content);
                continue;
            }
            // "default" must be byte-identical to the run without the option, file by file.
            if (setting == QLatin1String("default"))
                QCOMPARE(content, withoutOption.value(file));
            if (file.endsWith(QLatin1String(".png"))) {
                // Only PNG files are decoded and counted. JSON and other files do not enter the
                // size comparison.
                pictures[setting].insert(file, QImage::fromData(content, "png"));
                bytes[setting] += content.size();
            }
        }
    }
    QVERIFY(!pictures.value("default").isEmpty());
    // Comparing the maps compares every file's decoded image, so each setting must give the same
    // pixels and the same file set.
    QCOMPARE(pictures.value("fast"), pictures.value("default"));
    QCOMPARE(pictures.value("small"), pictures.value("default"));
    // Example of the rule: totals of fast 900, default 800 and small 700 pass, while a small total
    // equal to default fails.
    QVERIFY2(bytes.value("fast") >= bytes.value("default") && bytes.value("default") > bytes.value("small"),
             qPrintable(QStringLiteral("fast %1, default %2, small %3")
                            .arg(bytes.value("fast"))
                            .arg(bytes.value("default"))
                            .arg(bytes.value("small"))));
}

void TestCommandLine::copyOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QByteArray>("format");
    // Sampled at (width / 2, 1), one row below the top.
    QTest::addColumn<QColor>("edge");   // at the middle of the top edge
    QTest::addColumn<QColor>("centre");

    // The source is 200 x 100 blue.
    QTest::newRow("no options: the same picture") << QStringList() << "copy.png" << QSize(200, 100) << QByteArray("png")
                                                  << QColor(Qt::blue) << QColor(Qt::blue);
    // 200 x 100 kept in aspect fits 50 x 25 in the 50 x 50 target. The bands above and below get
    // the fill colour.
    QTest::newRow("--size letterboxes in the --fill")
        << QStringList{ "--size", "50x50", "--fill", "red" } << "copy.png" << QSize(50, 50) << QByteArray("png")
        << QColor(Qt::red) << QColor(Qt::blue);
    QTest::newRow("letterboxed in white by default")
        << QStringList{ "--size", "50x50" } << "copy.png" << QSize(50, 50) << QByteArray("png") << QColor(Qt::white)
        << QColor(Qt::blue);
    // A fully transparent fill leaves the bands see-through.
    QTest::newRow("translucent --fill") << QStringList{ "--size", "50x50", "--fill", "#00000000" } << "copy.png"
                                        << QSize(50, 50) << QByteArray("png") << QColor(Qt::transparent) << QColor(Qt::blue);
    // Stretching fills the whole 50 x 50, so the top edge is blue too.
    QTest::newRow("--aspect ignore stretches")
        << QStringList{ "--size", "50x50", "--fill", "red", "--aspect", "ignore" } << "copy.png" << QSize(50, 50)
        << QByteArray("png") << QColor(Qt::blue) << QColor(Qt::blue);
    // Covering crops instead of leaving bands. The "=value" forms and --fast are accepted here as
    // well.
    QTest::newRow("--aspect expand covers")
        << QStringList{ "--size=50x50", "--fill=red", "--aspect=expand", "--fast" } << "copy.png" << QSize(50, 50)
        << QByteArray("png") << QColor(Qt::blue) << QColor(Qt::blue);
    // The format comes from the option, not from the target's .png suffix.
    QTest::newRow("--format jpeg whatever the suffix")
        << QStringList{ "--format", "jpeg", "--quality", "90" } << "copy.png" << QSize(200, 100) << QByteArray("jpeg")
        << QColor(Qt::blue) << QColor(Qt::blue);
    // With no --format, the .jpg suffix picks JPEG. The two missing folders are created.
    QTest::newRow("into a folder that is new") << QStringList() << "new/folder/copy.jpg" << QSize(200, 100)
                                               << QByteArray("jpeg") << QColor(Qt::blue) << QColor(Qt::blue);
}

void TestCommandLine::copyOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QString, target);
    QFETCH(QSize, size);
    QFETCH(QByteArray, format);
    QFETCH(QColor, edge);
    QFETCH(QColor, centre);

    // The source is always the 200 x 100 blue picture.
    const HostRun run = runHost(QStringList{ "copy", path("wide.png"), path(target) } << options);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    QImageReader reader(path(target));
    // reader.format() looks at the content, so a JPEG named .png is caught.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QCOMPARE(image.size(), size);
    // JPEG blurs colours a little; only the PNG copies are compared exactly.
    const auto matches = [&](const QColor& actual, const QColor& expected) {
        if (format == "png")
            return sameColor(actual, expected);
        // For JPEG copies, blue within 16 and red below 16 count as blue. Only blue is ever
        // expected for those rows.
        return qAbs(actual.blue() - expected.blue()) < 16 && actual.red() < 16;
    };
    // With 50 x 25 of picture centred in 50 x 50, row 1 lies in the top band.
    const QColor atEdge = image.pixelColor(size.width() / 2, 1);
    const QColor atCentre = image.pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(matches(atEdge, edge), qPrintable(atEdge.name(QColor::HexArgb)));
    QVERIFY2(matches(atCentre, centre), qPrintable(atCentre.name(QColor::HexArgb)));
}

void TestCommandLine::copyIntoFolder_data()
{
    // Used as typed, with "@" expanded, against the temporary folder as working folder.
    QTest::addColumn<QString>("target"); // run in @
    QTest::addColumn<QString>("existing"); // a folder made first
    QTest::addColumn<QString>("written");

    // A trailing slash marks a folder that does not yet exist.
    QTest::newRow("new folder, named with a slash") << "out/new/" << QString() << "out/new/wide.png";
    // An existing folder named without a slash still takes the copy inside it.
    QTest::newRow("existing folder") << "out" << "out" << "out/wide.png";
    QTest::newRow("existing folder, named with a slash") << "out/" << "out" << "out/wide.png";
    // After expansion this is an absolute path with a trailing slash.
    QTest::newRow("folder from the root down") << "@/out/new/" << QString() << "out/new/wide.png";
}

// A copy into a folder keeps the source's name.
void TestCommandLine::copyIntoFolder()
{
    QFETCH(QString, target);
    QFETCH(QString, existing);
    QFETCH(QString, written);

    if (!existing.isEmpty())
        QVERIFY(QDir().mkpath(path(existing)));
    // Here the working folder is passed directly as the second argument of runHost.
    const HostRun run = runHost(expanded({ "copy", "wide.png", target, "--json" }), m_dir->path());
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // mid(4) drops the leading "out/", so exactly the one expected file lies below out.
    QCOMPARE(filesBelow(path("out")), QStringList{ written.mid(4) });
    QCOMPARE(QImage(path(written)).size(), QSize(200, 100));
    const QJsonArray files = parseReport(run).value("files").toArray();
    QCOMPARE(files.size(), 1);
    // The report lists the resolved absolute path, not the argument as typed.
    QCOMPARE(files.at(0).toObject().value("path").toString(), path(written));
}

void TestCommandLine::preview_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Expected number of tiles, which equals the number of files written.
    QTest::addColumn<int>("tiles");

    QTest::newRow("one copy") << QStringList{ "copy", "@/wide.png", "@/out/copy.png" } << 1;
    QTest::newRow("an ICO file") << QStringList{ "icons", "windows", "@/red.png", "@/out/app.ico" } << 1;
    // Five tiles fit on one row.
    QTest::newRow("an Android set") << QStringList{ "icons", "android", "@/red.png", "@/out" } << 5;
    // 14 tiles fill one row of 10 and start a second. One of them is the catalog's JSON file,
    // shown as text.
    QTest::newRow("two rows, with a text tile") << QStringList{ "icons", "ios", "@/red.png", "@/out" } << 14;
    // Launch ios without pictures writes nothing, yet a 128 x 40 sheet is still produced.
    QTest::newRow("nothing written") << QStringList{ "launch", "ios", "@/out" } << 0;
    // 120 tiles fill 12 full rows.
    QTest::newRow("every current set")
        << QStringList{ "icons", "android-adaptive,ios-universal,macos-appiconset,windows-full,msix,macos-full,web",
                        "@/red.png", "@/out" }
        << 120;
}

void TestCommandLine::preview()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, tiles);

    // The sheet goes into a folder that does not exist yet, outside out.
    const HostRun run = runHost(expanded(arguments) << "--preview" << path("sheet/preview.png") << "--json");
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QJsonObject report = parseReport(run);
    QCOMPARE(report.value("written").toInt(), tiles);
    const QJsonObject sheet = report.value("preview").toObject();
    QCOMPARE(sheet.value("path").toString(), path("sheet/preview.png"));
    // The default -1 makes a missing "tiles" key fail the row.
    QCOMPARE(sheet.value("tiles").toInt(-1), tiles);

    QImageReader reader(path("sheet/preview.png"));
    // The sheet is a PNG, as judged from its content.
    QCOMPARE(reader.format(), QByteArray("png"));
    QCOMPARE(reader.read().size(), expectedSheetSize(tiles));
}

void TestCommandLine::previewShowsTransparency_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("transparent");

    QTest::newRow("transparent picture on the checkerboard") << "clear.png" << true;
    QTest::newRow("opaque picture hides it") << "red.png" << false;
}

void TestCommandLine::previewShowsTransparency()
{
    QFETCH(QString, source);
    QFETCH(bool, transparent);

    // The preview option is added to a plain copy; the sheet has a single tile.
    const HostRun run = runHost({ "copy", path(source), path("out/copy.png"), "--preview", path("preview.png") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    const QImage sheet(path("preview.png"));
    QCOMPARE(sheet.size(), expectedSheetSize(1));

    // Squares of two light greys where the picture is see-through.
    const QPoint thumbnailTopLeft(sheetSpacing + (sheetCellWidth - thumbnailSide) / 2, sheetTitleHeight + sheetSpacing);
    // The thumbnail starts at x = 8 + (112 - 96) / 2 = 16 and y = 32 + 8 = 40. Samples every 4
    // pixels from 2 to 93 give 24 x 24 points, all clear of the thumbnail's edges.
    QSet<QRgb> colors;
    for (int y = 2; y < thumbnailSide - 2; y += 4) {
        for (int x = 2; x < thumbnailSide - 2; x += 4)
            colors.insert(sheet.pixel(thumbnailTopLeft + QPoint(x, y)));
    }
    if (transparent) {
        // A transparent source shows exactly two colours, both neutral greys of at least 0xc0 per
        // channel.
        QCOMPARE(colors.size(), 2);
        for (QRgb color : colors)
            QVERIFY(qRed(color) == qGreen(color) && qGreen(color) == qBlue(color) && qRed(color) >= 0xc0);
    } else {
        // An opaque source covers every sampled point with pure red, so the thumbnail area is
        // fully filled.
        QCOMPARE(colors, QSet<QRgb>{ qRgb(255, 0, 0) });
    }
}

// A sheet of a folder written earlier; a sheet inside that folder is no
// part of it.
void TestCommandLine::previewCommand()
{
    // The folder to preview is written by a separate, earlier run.
    QVERIFY(runHost({ "icons", "android", path("red.png"), path("out") }).exitCode == 0);
    // A second pass sees the first pass's sheet.png inside out, and still counts only the five
    // icons.
    for (int pass = 0; pass < 2; ++pass) {
        const HostRun run = runHost({ "preview", path("out"), path("out/sheet.png") });
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(QImage(path("out/sheet.png")).size(), expectedSheetSize(5));
    }
}

void TestCommandLine::previewPairsDarkVariants_data()
{
    // Each file is a 32 x 32 PNG of the named colour, written below @/out with its folders.
    QTest::addColumn<QStringList>("files");  // below @/out, each a picture of one colour: "path colour"
    // "-" matches the sheet's background colour.
    QTest::addColumn<QStringList>("cells");  // the colour in each cell, in order; "-" for an empty cell

    // By name the order is a, icon, icon_dark. The dark file already follows icon, so the order
    // stays red, green, blue.
    QTest::newRow("dark icon after its light one")
        << QStringList{ "a.png red", "icon_dark.png blue", "icon.png green" } << QStringList{ "red", "green", "blue" };
    // By path the day folders come first. Each night file moves up to follow its day twin: hdpi,
    // night-hdpi, mdpi, night-mdpi.
    QTest::newRow("night folder after its day folder")
        << QStringList{ "mipmap-hdpi/splash.png red", "mipmap-mdpi/splash.png green",
                        "mipmap-night-hdpi/splash.png blue", "mipmap-night-mdpi/splash.png black" }
        << QStringList{ "red", "blue", "green", "black" };
    // "-" sorts before "@", so Image-dark@2x comes first by name. It then moves behind Image@2x,
    // and Imagery, which is not a variant, stays last.
    QTest::newRow("dark at a scale") << QStringList{ "Image-dark@2x.png blue", "Image@2x.png red", "Imagery.png green" }
                                     << QStringList{ "red", "blue", "green" };
    // a-dark has no light partner, and darkness is not a dark variant, so the name order stays.
    QTest::newRow("no light one: stays where it was")
        << QStringList{ "a-dark.png blue", "b.png red", "darkness.png green" } << QStringList{ "blue", "red", "green" };
    // Nine singles fill cells 0 to 8. The pair would straddle cells 9 and 10, so cell 9 stays
    // empty and the pair opens the second row, giving 12 cells.
    QTest::newRow("a pair never splits over two rows")
        << QStringList{ "01.png red", "02.png red", "03.png red", "04.png red", "05.png red", "06.png red", "07.png red",
                        "08.png red", "09.png red", "10-dark.png blue", "10.png green" }
        << QStringList{ "red", "red", "red", "red", "red", "red", "red", "red", "red", "-", "green", "blue" };
}

// Light and dark variants of a picture stand side by side on the sheet.
void TestCommandLine::previewPairsDarkVariants()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, cells);

    for (const QString& file : files) {
        const QStringList parts = file.split(QLatin1Char(' '));
        const QString target = path(QStringLiteral("out/") + parts.at(0));
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
        // QColor parses the colour name. writePicture fills the whole picture with it.
        writePicture(target, QSize(32, 32), QColor(parts.at(1)));
    }
    const HostRun run = runHost({ "preview", path("out"), path("sheet.png") });
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    const QImage sheet(path("sheet.png"));
    // The expected size counts the empty cells too, so 12 cells give two rows.
    QCOMPARE(sheet.size(), expectedSheetSize(cells.size()));
    // The point (4, height - 4) lies in the bottom spacing and gives the sheet's background
    // colour.
    const QColor empty = sheet.pixelColor(sheetSpacing / 2, sheet.height() - sheetSpacing / 2);
    for (int i = 0; i < cells.size(); ++i) {
        // Cell centre: x = 8 + column * 120 + 56, y = 40 + row * 156 + 48. For cell 11 (column 1,
        // row 1) that is (184, 244).
        const QPoint centre(sheetSpacing + (i % sheetColumns) * (sheetCellWidth + sheetSpacing) + sheetCellWidth / 2,
                            sheetTitleHeight + sheetSpacing + (i / sheetColumns) * (sheetCellHeight + sheetSpacing)
                                + thumbnailSide / 2);
        const QColor expected = cells.at(i) == QLatin1String("-") ? empty : QColor(cells.at(i));
        // Exact equality holds because the tiles come from flat PNG colours.
        QVERIFY2(sheet.pixelColor(centre) == expected,
                 qPrintable(QStringLiteral("cell %1: %2").arg(i).arg(sheet.pixelColor(centre).name())));
    }
}

// Builds a main function with a core application only, as these tests need no windows.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
