// Kelvane::createiOSLaunchImage and createiOSLegacyLaunchImage: the
// launch-screen folder and the launch image set, read back from disk.

#include "assetcalls.h"
#include "filelisting.h"
#include "messagerecorder.h"

#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {

// These signatures begin every critical message checked below. In launchScreenFailures the launch
// signature is regex-escaped, since its parentheses would otherwise form groups. In legacyFailures
// the other two are matched as exact text.
const char launchSignature[] = "bool Kelvane::createiOSLaunchImage(const QString&, const QVariantMap&)";
const char legacySignature[] = "bool Kelvane::createiOSLegacyLaunchImage(const QString&, const QVariantMap&)";
const char composeSignature[] = "bool Kelvane::createLaunchImage(const QString&, const QVariantMap&, int, int)";

// These are the pictures a launch-screen folder may already hold. launchScreen seeds all three
// when a row sets "defaults", and expects each one that is not rewritten to keep its seeded bytes.
const QStringList defaultImages = { "AppIconOverlay.png", "BackgroundImage.png", "OverlayImage.png" };

// Tablets in landscape only: rows 6, 7, 21 and 22 of the set.
const QByteArray tabletLandscapeContents = R"({
    "images": [
        {
            "extent": "full-screen",
            "filename": "LaunchImage-2048x1536.png",
            "idiom": "ipad",
            "orientation": "landscape",
            "scale": "2x"
        },
        {
            "extent": "full-screen",
            "filename": "LaunchImage-1024x768.png",
            "idiom": "ipad",
            "orientation": "landscape",
            "scale": "1x"
        },
        {
            "extent": "full-screen",
            "filename": "LaunchImage-1024x768.png",
            "idiom": "ipad",
            "minimum-system-version": "7.0",
            "orientation": "landscape",
            "scale": "1x"
        },
        {
            "extent": "full-screen",
            "filename": "LaunchImage-2048x1536.png",
            "idiom": "ipad",
            "minimum-system-version": "7.0",
            "orientation": "landscape",
            "scale": "2x"
        }
    ],
    "info": {
        "author": "xcode",
        "version": 1
    }
}
)";

// A file that cannot be opened yields an empty array. A missing file then compares equal to an
// empty one rather than stopping the test by itself.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using FileListing::fileNames;

// Returns the "images" array of the set's Contents.json. A missing or unparsable file gives a null
// document whose object is empty, so the result is an empty list.
QVariantList contentsImages(const QString& setFolder)
{
    const QJsonDocument document = QJsonDocument::fromJson(readAll(QDir(setFolder).filePath("Contents.json")));
    return document.object().value(QLatin1String("images")).toArray().toVariantList();
}

// The distinct file names that \a images list.
QStringList listedFiles(const QVariantList& images)
{
    QStringList names;
    for (const QVariant& image : images)
        names << image.toMap().value(QStringLiteral("filename")).toString();
    // Rows sharing a picture name it once, in order of first appearance. A row without "filename"
    // adds an empty string.
    names.removeDuplicates();
    return names;
}

// What the set folder should hold for \a images, sorted like fileNames().
QStringList setFiles(const QVariantList& images)
{
    // Contents.json is added before sorting, so the list is the whole expected folder content,
    // e.g. 16 pictures plus Contents.json for the full set.
    QStringList names = listedFiles(images) << QStringLiteral("Contents.json");
    names.sort();
    return names;
}

// Collects one field over all rows, deduplicated and sorted. For 18 phone and tablet rows, "idiom"
// reduces to {"ipad", "iphone"}. A row lacking the field adds an empty string.
QStringList fieldValues(const QVariantList& images, const QString& field)
{
    QStringList values;
    for (const QVariant& image : images)
        values << image.toMap().value(field).toString();
    values.removeDuplicates();
    values.sort();
    return values;
}

QImage solidImage(const QSize& size, const QColor& colour)
{
    // The ARGB32 format matches what launchScreen converts read-back pictures to, so comparing
    // against m_background comes down to size and pixels.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A non-empty folder at \a path: nothing can remove it or write a file over it.
bool blockWithFolder(const QString& path)
{
    // The child "keep" makes the folder non-empty. mkpath creates both levels and reports whether
    // it succeeded.
    return QDir().mkpath(QDir(path).filePath(QStringLiteral("keep")));
}

#ifdef Q_OS_LINUX
// How often each name in a folder was put in place, created or renamed over,
// seen through inotify. Pictures are replaced atomically, so every write of
// one shows up here once.
class WriteWatcher
{
public:
    // If inotify cannot start, or the folder cannot be watched, the descriptor is closed and set
    // to -1, which isValid() reports. The non-blocking mode lets writes() drain the queue and
    // return instead of waiting for new events.
    explicit WriteWatcher(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO) < 0) {
            close(m_fd);
            m_fd = -1;
        }
    }
    ~WriteWatcher()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    bool isValid() const { return m_fd >= 0; }

    // Counts queued events by name until read() returns -1 on the empty non-blocking queue. Each
    // record is a header followed by len bytes of name, so the offset advances by both. Records
    // with no name (len 0) are not counted. A later call counts only events queued since this one.
    QMap<QString, int> writes()
    {
        QMap<QString, int> counts;
        // The buffer is aligned for inotify_event, so the header cast at offset 0 reads aligned
        // fields.
        alignas(inotify_event) char buffer[16384];
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                break;
            for (ssize_t offset = 0; offset < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
                if (event->len > 0)
                    ++counts[QFile::decodeName(event->name)];
                offset += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return counts;
    }

private:
    // Holds -1 when watching failed. Otherwise the descriptor is owned by this object and closed
    // by the destructor.
    int m_fd;
};
#endif

} // namespace

// Each test writes into its own folder from newFolder(). That folder sits under one temporary
// directory, which also holds the source pictures made by initTestCase. No two runs share output.
class TestiOSLaunch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void launchScreen_data();
    void launchScreen();
    void launchScreenFailures_data();
    void launchScreenFailures();
    void legacySet();
    void legacyContents();
    void legacyTargets_data();
    void legacyTargets();
    void legacyFailures_data();
    void legacyFailures();

private:
    QString source(const QString& name) const { return m_dir.filePath(QStringLiteral("sources/") + name); }
    QString newFolder();
    QTemporaryDir m_dir;
    QImage m_background;
    // Incremented before use, so the first run folder is run-1.
    int m_folders = 0;
};

QString TestiOSLaunch::newFolder()
{
    // Only builds the path and does not create the folder. Each test then decides whether the
    // folder exists beforehand.
    return m_dir.filePath(QStringLiteral("run-%1").arg(++m_folders));
}

void TestiOSLaunch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("sources")));

    // Blue with a red top-left quarter, so that any scaling, cropping or
    // flipping of the background shows.
    m_background = solidImage(QSize(300, 200), Qt::blue);
    QPainter painter(&m_background);
    painter.fillRect(0, 0, 150, 100, Qt::red);
    // The painter must end before saving, so the red quarter is in the file. m_background stays in
    // memory for exact comparison in launchScreen.
    painter.end();
    QVERIFY(m_background.save(source("background.png")));
    // The overlay is 4:1 and the icons are square or 3:2. The data rows expect them fitted within
    // 512 pixels with their aspect ratio kept: 512 x 128, 512 x 512 and 512 x 341.
    QVERIFY(solidImage(QSize(1024, 256), Qt::green).save(source("overlay.png")));
    QVERIFY(solidImage(QSize(1024, 1024), Qt::red).save(source("icon-1024.png")));
    QVERIFY(solidImage(QSize(300, 200), Qt::yellow).save(source("icon-300x200.png")));
}

void TestiOSLaunch::launchScreen_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<bool>("defaults"); // the folder holds default pictures already
    QTest::addColumn<QVariantMap>("written"); // file name -> QSize
    QTest::addColumn<QRgb>("centre");         // of the fitted overlay or icon

    const QString background = source("background.png");
    const QString overlay = source("overlay.png");
    const QString icon = source("icon-1024.png");
    const QVariant backgroundSize = QSize(300, 200);
    const QVariant overlaySize = QSize(512, 128);

    // A centre of 0 marks rows where no overlay or icon is written. launchScreen reads the centre
    // only for a written picture other than the background.
    QTest::newRow("background only, over defaults")
        << QVariantMap{ { "backgroundImage", background } } << true
        << QVariantMap{ { "BackgroundImage.png", backgroundSize } } << QRgb(0);
    // Over defaults, the expected listing is the written names plus each default left alone. Here
    // that means the default BackgroundImage.png and AppIconOverlay.png must keep their seeded
    // bytes.
    QTest::newRow("overlay wins over the icon, over defaults")
        << QVariantMap{ { "overlayImage", overlay }, { "iconImage", icon } } << true
        << QVariantMap{ { "OverlayImage.png", overlaySize } } << qRgb(0, 255, 0);
    QTest::newRow("all three, first run")
        << QVariantMap{ { "backgroundImage", background }, { "overlayImage", overlay }, { "iconImage", icon } }
        << false << QVariantMap{ { "BackgroundImage.png", backgroundSize }, { "OverlayImage.png", overlaySize } }
        << qRgb(0, 255, 0);
    QTest::newRow("a background also hides the icon")
        << QVariantMap{ { "backgroundImage", background }, { "iconImage", icon } } << false
        << QVariantMap{ { "BackgroundImage.png", backgroundSize } } << QRgb(0);
    QTest::newRow("square icon, first run") << QVariantMap{ { "iconImage", icon } } << false
                                            << QVariantMap{ { "AppIconOverlay.png", QSize(512, 512) } }
                                            << qRgb(255, 0, 0);
    // 300 x 200 scaled to width 512 gives 512 * 200 / 300 = 341.3, expected as 341. The centre
    // probe at (256, 170) must be yellow.
    QTest::newRow("wide icon, over defaults")
        << QVariantMap{ { "iconImage", source("icon-300x200.png") } } << true
        << QVariantMap{ { "AppIconOverlay.png", QSize(512, 341) } } << qRgb(255, 255, 0);
    // An overlay that cannot be read counts as absent, so the icon is used instead of failing the
    // call.
    QTest::newRow("an unreadable overlay leaves the icon")
        << QVariantMap{ { "overlayImage", source("missing.png") }, { "iconImage", icon } } << false
        << QVariantMap{ { "AppIconOverlay.png", QSize(512, 512) } } << qRgb(255, 0, 0);
    // With no options the call still succeeds. All three seeded defaults must stay byte for byte.
    QTest::newRow("no pictures: only the folder") << QVariantMap() << true << QVariantMap() << QRgb(0);
}

void TestiOSLaunch::launchScreen()
{
    QFETCH(QVariantMap, options);
    QFETCH(bool, defaults);
    QFETCH(QVariantMap, written);
    QFETCH(QRgb, centre);

    const QString target = newFolder();
    const QString folder = QDir(target).filePath(QStringLiteral("LaunchImages"));
    QMap<QString, QByteArray> defaultBytes;
    // The seeded defaults are 8 x 8 magenta. Their bytes are recorded now because the later check
    // compares bytes, not pixels.
    if (defaults) {
        QVERIFY(QDir().mkpath(folder));
        for (const QString& name : defaultImages) {
            QVERIFY(solidImage(QSize(8, 8), Qt::magenta).save(QDir(folder).filePath(name)));
            defaultBytes.insert(name, readAll(QDir(folder).filePath(name)));
        }
    }

    // Checked for zero after the call, so a successful write that still logs a critical message
    // fails the row.
    const CriticalCounter criticals;
    QVERIFY(AssetCalls::writeLaunchSet<IosLaunchScreenSet>(target, options));
    QCOMPARE(criticals.count(), 0);

    // Sorted to match the order of fileNames(), as setFiles() does.
    QStringList expectedFiles = written.keys();
    for (const QString& name : defaultImages) {
        if (defaults && !written.contains(name))
            expectedFiles << name;
    }
    expectedFiles.sort();
    QCOMPARE(fileNames(folder), expectedFiles);

    // For a name neither seeded nor written, both sides are empty arrays: readAll gives nothing
    // for the missing file, and defaultBytes has no entry for it.
    for (const QString& name : defaultImages) {
        const QString path = QDir(folder).filePath(name);
        if (!written.contains(name)) {
            QCOMPARE(readAll(path), defaultBytes.value(name));
            continue;
        }
        // A written picture must be PNG at exactly the fitted size. The background is compared
        // whole against the unscaled source, so scaling, cropping or flipping fails.
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QSize size = written.value(name).toSize();
        QCOMPARE(reader.size(), size);
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (name == QLatin1String("BackgroundImage.png"))
            QCOMPARE(image, m_background);
        else
            QCOMPARE(image.pixel(size.width() / 2, size.height() / 2), centre);
    }
}

void TestiOSLaunch::launchScreenFailures_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QString>("blocker"); // under the target folder
    QTest::addColumn<QStringList>("messages"); // patterns; "%folder" is the LaunchImages folder
    QTest::addColumn<QStringList>("files");    // pictures in the folder afterwards

    const QString background = source("background.png");
    const QString overlay = source("overlay.png");
    // The signature is escaped because its parentheses are regex syntax.
    const QString prefix = QRegularExpression::escape(QLatin1String(launchSignature));
    // Each arg() here fills only %1 and leaves %2 and %3 for the rows. "%folder" is not a numbered
    // marker, so it survives until launchScreenFailures substitutes the escaped folder path. The
    // copy pattern identifies the picture only by the QSize in its QPixmap text.
    const QString deleting = QStringLiteral("^%1 Error deleting the default image  \"%folder/%2\"$").arg(prefix);
    const QString copying =
        QStringLiteral("^%1 Error copying  QPixmap\\(QSize\\(%2\\),[^)]*\\)  to  \"%folder/%3\"$").arg(prefix);

    // A plain file named LaunchImages prevents creating the folder. One message is expected and
    // there is no folder to list.
    QTest::newRow("LaunchImages is a file")
        << QVariantMap{ { "backgroundImage", background } } << "LaunchImages"
        << QStringList{ QStringLiteral("^%1 Error creating \"%folder\"$").arg(prefix) } << QStringList();
    // A failed background stops before the overlay.
    QTest::newRow("background in the way")
        << QVariantMap{ { "backgroundImage", background }, { "overlayImage", overlay } }
        << "LaunchImages/BackgroundImage.png"
        << QStringList{ deleting.arg("BackgroundImage.png"), copying.arg("300, 200", "BackgroundImage.png") }
        << QStringList();
    // The background is written before the overlay fails and is not removed afterwards.
    QTest::newRow("overlay in the way, the background stays")
        << QVariantMap{ { "backgroundImage", background }, { "overlayImage", overlay } }
        << "LaunchImages/OverlayImage.png"
        << QStringList{ deleting.arg("OverlayImage.png"), copying.arg("512, 128", "OverlayImage.png") }
        << QStringList{ "BackgroundImage.png" };
    QTest::newRow("icon in the way")
        << QVariantMap{ { "iconImage", source("icon-300x200.png") } } << "LaunchImages/AppIconOverlay.png"
        << QStringList{ deleting.arg("AppIconOverlay.png"), copying.arg("512, 341", "AppIconOverlay.png") }
        << QStringList();
}

void TestiOSLaunch::launchScreenFailures()
{
    QFETCH(QVariantMap, options);
    QFETCH(QString, blocker);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, files);

    const QString target = newFolder();
    const QString folder = QDir(target).filePath(QStringLiteral("LaunchImages"));
    const QString blockerPath = QDir(target).filePath(blocker);
    // The LaunchImages row puts an empty file where the folder belongs. Every other row puts a
    // non-empty folder where a picture belongs.
    if (blocker == QLatin1String("LaunchImages")) {
        QVERIFY(QDir().mkpath(target));
        QFile file(blockerPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(blockWithFolder(blockerPath));
    }

    // Each pattern gets the escaped folder path. QTest fails the row if an ignored message is
    // never emitted, so every listed message is required.
    for (QString message : messages) {
        message.replace(QLatin1String("%folder"), QRegularExpression::escape(folder));
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(message));
    }
    const CriticalCounter criticals;
    QVERIFY(!AssetCalls::writeLaunchSet<IosLaunchScreenSet>(target, options));
    // The count must equal the number of expected patterns, so an extra critical message fails the
    // row.
    QCOMPARE(criticals.count(), messages.size());
    // The listing is checked only when the folder exists, which the row blocking LaunchImages
    // itself never leaves.
    if (QFileInfo(folder).isDir())
        QCOMPARE(fileNames(folder), files);
}

void TestiOSLaunch::legacySet()
{
    const QString target = newFolder();
    const QString set = QDir(target).filePath(QStringLiteral("LaunchImage.launchimage"));
    // The set folder is made before the call so inotify can watch it from the first write.
    QVERIFY(QDir().mkpath(set));
#ifdef Q_OS_LINUX
    WriteWatcher watcher(set);
    QVERIFY(watcher.isValid());
#endif

    const CriticalCounter criticals;
    QVERIFY(AssetCalls::writeLaunchSet<IosLegacyLaunchSet>(
        target, QVariantMap{ { "backgroundColor", "black" }, { "iconImage", source("icon-1024.png") } }));
    QCOMPARE(criticals.count(), 0);

    const QVariantList images = contentsImages(set);
    // With no options restricting devices or orientations, all 22 rows are written.
    QCOMPARE(images.size(), 22);
    const QVariantMap row13{ { "idiom", "iphone" },
                             { "extent", "full-screen" },
                             { "filename", "LaunchImage-1125x2436.png" },
                             { "orientation", "portrait" },
                             { "scale", "3x" },
                             { "subtype", "2436h" },
                             { "minimum-system-version", "11.0" } };
    // Index 12 is the thirteenth row. Comparing maps ignores key order, but every field and value
    // must match.
    QCOMPARE(images.at(12).toMap(), row13);

    // Six files are shared by two rows each: 22 entries, 16 pictures.
    const QStringList pictures = listedFiles(images);
    QCOMPARE(pictures.size(), 16);
    QCOMPARE(fileNames(set), setFiles(images));
    // Each file name must carry its size as WxH, and the picture must have that size. Width >
    // height means landscape; anything else, including a square, is expected to be portrait.
    for (const QVariant& image : images) {
        const QVariantMap entry = image.toMap();
        const QString name = entry.value(QStringLiteral("filename")).toString();
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("^LaunchImage-(\\d+)x(\\d+)\\.png$")).match(name);
        QVERIFY2(size.hasMatch(), qPrintable(name));
        const int width = size.captured(1).toInt();
        const int height = size.captured(2).toInt();
        QCOMPARE(QImageReader(QDir(set).filePath(name)).size(), QSize(width, height));
        QCOMPARE(entry.value(QStringLiteral("orientation")).toString(),
                 QString::fromLatin1(width > height ? "landscape" : "portrait"));
    }

    // Composed from the options: a black canvas with the red icon in the middle.
    const QImage picture(QDir(set).filePath(QStringLiteral("LaunchImage-1125x2436.png")));
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 0));
    // (562, 1218) is half of 1125 x 2436, rounded down: the canvas centre, where the icon lies.
    QCOMPARE(picture.pixel(562, 1218), qRgb(255, 0, 0));

#ifdef Q_OS_LINUX
    // Shared files are written once; their second row only adds the entry.
    const QMap<QString, int> writes = watcher.writes();
    for (const QString& name : pictures)
        QVERIFY2(writes.value(name) == 1, qPrintable(QStringLiteral("%1: %2").arg(name).arg(writes.value(name))));
#endif
}

void TestiOSLaunch::legacyContents()
{
    const QString target = newFolder();
    const QString set = QDir(target).filePath(QStringLiteral("LaunchImage.launchimage"));
    // Tablets only, with portrait turned off, leave four rows naming two files. That is the
    // content of tabletLandscapeContents.
    const QVariantMap options{ { "deviceTypes", QStringList{ "tablet" } },
                               { "display", QVariantMap{ { "tablet", QVariantMap{ { "portrait", false } } } } } };

    QVERIFY(AssetCalls::writeLaunchSet<IosLegacyLaunchSet>(target, options));
    // Comparing bytes also fixes key order, indentation and the final newline.
    QCOMPARE(readAll(QDir(set).filePath(QStringLiteral("Contents.json"))), tabletLandscapeContents);
    QCOMPARE(fileNames(set), (QStringList{ "Contents.json", "LaunchImage-1024x768.png", "LaunchImage-2048x1536.png" }));
}

void TestiOSLaunch::legacyTargets_data()
{
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QStringList>("idioms");
    QTest::addColumn<QStringList>("orientations");

    // 14 phone rows leave 8 tablet rows of the 22. The next row drops the 4 phone landscape rows:
    // 22 - 4 = 18. The row after keeps the phones without them: 14 - 4 = 10.
    QTest::newRow("phones only") << QVariantMap{ { "deviceTypes", QStringList{ "phone" } } } << 14
                                 << QStringList{ "iphone" } << QStringList{ "landscape", "portrait" };
    QTest::newRow("phones upright, tablets any way")
        << QVariantMap{ { "display", QVariantMap{ { "phone", QVariantMap{ { "landscape", false } } } } } } << 18
        << QStringList{ "ipad", "iphone" } << QStringList{ "landscape", "portrait" };
    QTest::newRow("portrait phones only")
        << QVariantMap{ { "deviceTypes", QStringList{ "phone" } },
                        { "display", QVariantMap{ { "phone", QVariantMap{ { "landscape", false } } } } } }
        << 10 << QStringList{ "iphone" } << QStringList{ "portrait" };
    // Leaving every row out is a choice of the app, not a failure.
    QTest::newRow("no device class matches") << QVariantMap{ { "deviceTypes", QStringList{ "desktop" } } } << 0
                                             << QStringList() << QStringList();
}

void TestiOSLaunch::legacyTargets()
{
    QFETCH(QVariantMap, options);
    QFETCH(int, entries);
    QFETCH(QStringList, idioms);
    QFETCH(QStringList, orientations);

    const QString set = QDir(newFolder()).filePath(QStringLiteral("LaunchImage.launchimage"));
    const CriticalCounter criticals;
    // The call takes the run folder, the parent of the set folder.
    QVERIFY(AssetCalls::writeLaunchSet<IosLegacyLaunchSet>(QFileInfo(set).path(), options));
    QCOMPARE(criticals.count(), 0);

    const QVariantList images = contentsImages(set);
    QCOMPARE(images.size(), entries);
    QCOMPARE(fieldValues(images, QStringLiteral("idiom")), idioms);
    QCOMPARE(fieldValues(images, QStringLiteral("orientation")), orientations);
    // No picture is written for a row that is left out.
    QCOMPARE(fileNames(set), setFiles(images));
}

void TestiOSLaunch::legacyFailures_data()
{
    QTest::addColumn<QString>("blocker"); // under the target folder
    QTest::addColumn<QStringList>("messages"); // "%set" is the set folder
    QTest::addColumn<int>("entries");          // -1: no Contents.json
    QTest::addColumn<int>("pictures");

    // Messages here are matched as exact text, not patterns. arg() fills %1 with the signature,
    // leaving %2 for the file name and %set for legacyFailures.
    const QString saving = QStringLiteral("%1 Error saving image \"%set/%2\"").arg(QLatin1String(composeSignature));

    // Blocking one unshared picture leaves 22 - 1 = 21 rows and 16 - 1 = 15 pictures.
    QTest::newRow("one picture cannot be written") << "LaunchImage.launchimage/LaunchImage-1242x2208.png"
                                                   << QStringList{ saving.arg("LaunchImage-1242x2208.png") } << 21
                                                   << 15;
    // The second row of a shared file tries again, and neither is listed.
    QTest::newRow("a shared picture cannot be written")
        << "LaunchImage.launchimage/LaunchImage-640x960.png"
        << QStringList{ saving.arg("LaunchImage-640x960.png"), saving.arg("LaunchImage-640x960.png") } << 20 << 15;
    // All 16 pictures are still written, but no Contents.json file exists, which -1 stands for.
    QTest::newRow("Contents.json cannot be written")
        << "LaunchImage.launchimage/Contents.json" << QStringList() << -1 << 16;

    // One message for the folder, then one save error for each of the 22 rows. A shared size
    // appears once per row using it, giving 23 messages.
    QStringList everything{ QStringLiteral("%1 Error creating \"%set\"").arg(QLatin1String(legacySignature)) };
    for (const char* size : { "320x480",   "640x960",   "640x1136",  "768x1024",  "1536x2048", "2048x1536",
                              "1024x768",  "1242x2208", "750x1334",  "2208x1242", "640x1136",  "640x960",
                              "1125x2436", "2436x1125", "1242x2688", "2688x1242", "828x1792",  "1792x828",
                              "768x1024",  "1536x2048", "1024x768",  "2048x1536" })
        everything << saving.arg(QStringLiteral("LaunchImage-%1.png").arg(QLatin1String(size)));
    QTest::newRow("set folder is a file") << "LaunchImage.launchimage" << everything << -1 << 0;
}

void TestiOSLaunch::legacyFailures()
{
    QFETCH(QString, blocker);
    QFETCH(QStringList, messages);
    QFETCH(int, entries);
    QFETCH(int, pictures);

    const QString target = newFolder();
    const QString set = QDir(target).filePath(QStringLiteral("LaunchImage.launchimage"));
    const QString blockerPath = QDir(target).filePath(blocker);
    // Only the set folder itself is blocked by a plain file. Any other blocker is a non-empty
    // folder in place of a file.
    if (blockerPath == set) {
        QVERIFY(QDir().mkpath(target));
        QFile file(set);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(blockWithFolder(blockerPath));
    }

    for (QString message : messages)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(message.replace(QLatin1String("%set"), set)));
    const CriticalCounter criticals;
    // Every other picture is still written, but the set is incomplete.
    QVERIFY(!AssetCalls::writeLaunchSet<IosLegacyLaunchSet>(target, QVariantMap{ { "backgroundColor", "navy" } }));
    QCOMPARE(criticals.count(), messages.size());

    const QString contents = QDir(set).filePath(QStringLiteral("Contents.json"));
    // For the -1 rows, Contents.json must not exist as a file. Otherwise no surviving row may name
    // the blocked picture.
    if (entries < 0) {
        QVERIFY(!QFileInfo(contents).isFile());
    } else {
        const QVariantList images = contentsImages(set);
        QCOMPARE(images.size(), entries);
        QVERIFY(!listedFiles(images).contains(QFileInfo(blocker).fileName()));
    }
    // When the set path is a file there is nothing to list, so the picture count must be the
    // expected 0.
    QStringList written = QFileInfo(set).isDir() ? fileNames(set) : QStringList();
    written.removeOne(QStringLiteral("Contents.json"));
    QCOMPARE(written.size(), pictures);
}

QTEST_MAIN(TestiOSLaunch)
#include "tst_ioslaunch.moc"
