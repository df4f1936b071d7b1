// The one write path of every asset: a failed write keeps the earlier file
// whole and leaves nothing behind, writers racing for one file leave one
// whole picture, devices and pipes are written into and never replaced, a
// device whose writes fail is a failure, and links and permissions stay.

#include "assets/appicons.h"
#include "assets/assetbatch.h"
#include "assets/platforms.h"
#include "assets/launchimages.h"
#include "assets/picturecopy.h"
#include "filelisting.h"
#include "filesizelimit.h"
#include "pictures/assetreport.h"
#include "pictures/assetwriter.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace {

using Request = std::function<bool(const QString& source, const QString& target, AssetReport& report)>;

// Every file below \a folder, hidden ones included, with a digest of its content.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Keys are paths relative to folder, so snapshots of one folder taken at two moments compare
    // equal only if no file was added, removed or changed; listing hidden files means a leftover
    // dot-named temporary also breaks equality.
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// Saves a side x side picture of color with noise to path, in the format its suffix names, and
// returns path so a call can be passed straight to a request.
QString writeSource(const QString& path, const QColor& color, int side)
{
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    // Noise, so that the encoded files are not tiny.
    for (int y = 0; y < side; y += 3)
        for (int x = (y * 7) % 5; x < side; x += 5)
            image.setPixel(x, y, qRgba((x * 13) % 256, (y * 29) % 256, (x * y) % 256, 255));
    // Without a source every later check would be meaningless, so the whole run stops here.
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

// Registering the std::function type lets it be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Request)

class TestAssetWriter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void failedWriteKeepsEarlierFiles_data();
    void failedWriteKeepsEarlierFiles();
    void racingWritersLeaveOneWholePicture();
    void pipeIsWrittenInto();
    void deviceWhoseWritesFail();
    void linksAndPermissionsStay();
    void brokenLinkOnTheWay_data();
    void brokenLinkOnTheWay();

private:
    // Replaced in init before each test function, which deletes the previous temporary folder and
    // its contents.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAssetWriter::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestAssetWriter::failedWriteKeepsEarlierFiles_data()
{
    // Each row is one way of writing assets under target; the same request runs twice, first
    // freely and then under the size limit.
    QTest::addColumn<Request>("request");

    QTest::newRow("Android icons") << Request([](const QString& source, const QString& target, AssetReport& report) {
        return AppIcons::create(QStringLiteral("android"), source, target, QVariantMap(), report);
    });
    QTest::newRow("iOS icons and their Contents.json")
        << Request([](const QString& source, const QString& target, AssetReport& report) {
               return AppIcons::create(QStringLiteral("ios"), source, target, QVariantMap(), report);
           });
    // ICO and ICNS are single files inside target rather than a tree of files.
    QTest::newRow("ICO file") << Request([](const QString& source, const QString& target, AssetReport& report) {
        return AppIcons::create(QStringLiteral("windows"), source, target + QStringLiteral("/app.ico"), QVariantMap(),
                                report);
    });
    QTest::newRow("ICNS file") << Request([](const QString& source, const QString& target, AssetReport& report) {
        return AppIcons::create(QStringLiteral("macos"), source, target + QStringLiteral("/app.icns"), QVariantMap(),
                                report);
    });
    QTest::newRow("launch sets in a batch, small")
        << Request([](const QString& source, const QString& target, AssetReport& report) {
               const QVariantMap options{ { QStringLiteral("backgroundImage"), source },
                                          { QStringLiteral("compression"), QStringLiteral("small") } };
               AssetBatch batch;
               batch.addLaunchImages(QStringLiteral("android"), target + QStringLiteral("/android"), options);
               batch.addLaunchSet(*Platforms::launch(QStringLiteral("ios-legacy")), target + QStringLiteral("/ios"),
                                  options);
               // Storing the first result before calling run(1) keeps both runs in order, and the
               // && cannot skip the second run.
               const bool android = batch.run(0, report);
               return batch.run(1, report) && android;
           });
    QTest::newRow("launch pictures") << Request([](const QString& source, const QString& target, AssetReport& report) {
        return LaunchImages::create(QStringLiteral("android"), target,
                                    QVariantMap{ { QStringLiteral("backgroundImage"), source } }, report);
    });
    QTest::newRow("picture copy") << Request([](const QString& source, const QString& target, AssetReport& report) {
        return PictureCopy::copy(source, target + QStringLiteral("/copy.png"), 300, 200, Qt::white, QString(), -1,
                                 Qt::KeepAspectRatio, Qt::SmoothTransformation, report);
    });
}

// The second run is refused every byte beyond a small limit (a full disk
// for root too): each file it cannot write stays as the first run left it,
// and no temporary file is left behind.
void TestAssetWriter::failedWriteKeepsEarlierFiles()
{
    QFETCH(Request, request);

    const QString target = m_dir->filePath(QStringLiteral("out"));
    QVERIFY(QDir().mkpath(target));
    AssetReport first;
    // The first run must succeed and leave files, or the later comparison with before would hold
    // trivially.
    QVERIFY(request(writeSource(m_dir->filePath(QStringLiteral("red.png")), Qt::red, 512), target, first));
    const QMap<QString, QByteArray> before = snapshot(target);
    QVERIFY(!before.isEmpty());

    // Blue differs from the red of the first run, so any file the second run did replace would
    // show a new digest.
    const QString blue = writeSource(m_dir->filePath(QStringLiteral("blue.png")), Qt::blue, 512);
    AssetReport second;
    second.setLogProblems(false);
    {
        // The limit lives only inside this block, so the snapshot below is taken after it has gone
        // out of scope.
        const FileSizeLimit limit(64);
        QVERIFY(!request(blue, target, second));
    }
    QVERIFY(!second.problems().isEmpty());
    // One map comparison covers both rules: no file changed and no file added.
    QCOMPARE(snapshot(target), before);
    // A file's problem tells why: there was no room.
    for (const AssetProblem& problem : second.problems()) {
        // Only critical problems tied to a file are checked; problems without a path may have
        // other reasons.
        if (!problem.path.isEmpty() && problem.level == QtCriticalMsg)
            QCOMPARE(problem.reason, qt_error_string(EFBIG));
    }
}

// Four programs copy four pictures to one file at once: what is left is one
// of them, whole.
void TestAssetWriter::racingWritersLeaveOneWholePicture()
{
    const QString target = m_dir->filePath(QStringLiteral("race.png"));
    const QList<QColor> colors{ Qt::red, Qt::green, Qt::blue, Qt::yellow };
    QVector<QProcess*> copies;
    for (int i = 0; i < colors.size(); ++i) {
        const QString source = writeSource(m_dir->filePath(QStringLiteral("source%1.png").arg(i)), colors.at(i), 1024);
        auto* copy = new QProcess(this);
        // All four programs are started before any is waited on, so their writes to the one target
        // overlap.
        copy->start(qEnvironmentVariable("KELVANE_HOST"), { QStringLiteral("copy"), source, target, QStringLiteral("--quiet") });
        copies << copy;
    }
    for (QProcess* copy : qAsConst(copies)) {
        QVERIFY(copy->waitForFinished(60000));
        // Every writer reports success, even the ones whose picture is not the one left.
        QCOMPARE(copy->exitCode(), 0);
    }

    const QImage result(target);
    QCOMPARE(result.size(), QSize(1024, 1024));
    // Row 1 is not a multiple of 3, so the noise never touches it: pixel (1, 1) is the plain fill
    // of whichever source won.
    const QColor corner = result.pixelColor(1, 1);
    QVERIFY(colors.contains(corner));
    // One picture from the first row to the last.
    QCOMPARE(result.pixelColor(1, 1022), corner);
    // Only race.png may carry the name, so no writer left a temporary beside it.
    QCOMPARE(FileListing::filesBelow(m_dir->path(), QDir::Files | QDir::Hidden).filter(QStringLiteral("race")),
             QStringList{ QStringLiteral("race.png") });
}

// An icon file that is a named pipe is written into; the pipe stays a pipe.
void TestAssetWriter::pipeIsWrittenInto()
{
    const QString pipe = m_dir->filePath(QStringLiteral("app.ico"));
    QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    const QString received = m_dir->filePath(QStringLiteral("received.ico"));
    QProcess reader;
    // The reader must be started first: opening a FIFO for writing blocks until a reader has it
    // open; cat copies whatever comes through into received.
    reader.start(QStringLiteral("sh"), { QStringLiteral("-c"), QStringLiteral("cat \"$0\" > \"$1\""), pipe, received });
    QVERIFY(reader.waitForStarted());

    AssetReport report;
    QVERIFY(AppIcons::create(QStringLiteral("windows"), writeSource(m_dir->filePath(QStringLiteral("s.png")), Qt::red, 64),
                             pipe, QVariantMap(), report));
    // cat ends only when the writer closes the pipe, so finishing shows the write was complete.
    QVERIFY(reader.waitForFinished(30000));

    struct stat info;
    // lstat, not stat, so the entry itself is checked and a regular file put in its place would
    // fail S_ISFIFO.
    QVERIFY(::lstat(QFile::encodeName(pipe).constData(), &info) == 0);
    QVERIFY(S_ISFIFO(info.st_mode));
    QImageReader ico(received);
    QCOMPARE(ico.format(), QByteArray("ico"));
    // The four pictures expected in the ICO show that the whole file went through the pipe.
    QCOMPARE(ico.imageCount(), 4);
}

void TestAssetWriter::deviceWhoseWritesFail()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("this system has no /dev/full");
    AssetReport report;
    report.setLogProblems(false);
    // /dev/full accepts the open but fails every write with ENOSPC, so the copy must notice the
    // failed write itself.
    QVERIFY(!PictureCopy::copy(writeSource(m_dir->filePath(QStringLiteral("s.png")), Qt::red, 64),
                               QStringLiteral("/dev/full"), 0, 0, Qt::white, QStringLiteral("png"), -1,
                               Qt::KeepAspectRatio, Qt::SmoothTransformation, report));
    QCOMPARE(report.problems().size(), 1);
    QCOMPARE(report.problems().first().reason, qt_error_string(ENOSPC));
    // A failed write must not be reported as written.
    QVERIFY(report.written().isEmpty());
    struct stat info;
    // The device is still a character device, not replaced by a regular file.
    QVERIFY(::stat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode));
}

// Replacing a file through a link replaces the file the link points at,
// which keeps its permissions.
void TestAssetWriter::linksAndPermissionsStay()
{
    const QString real = m_dir->filePath(QStringLiteral("real.png"));
    const QString link = m_dir->filePath(QStringLiteral("link.png"));
    writeSource(real, Qt::green, 16);
    // A mode set on purpose, so the later check proves the mode was kept rather than that a
    // default was reapplied.
    QVERIFY(::chmod(QFile::encodeName(real).constData(), 0640) == 0);
    QVERIFY(QFile::link(real, link));

    AssetReport report;
    QVERIFY(PictureCopy::copy(writeSource(m_dir->filePath(QStringLiteral("s.png")), Qt::red, 32), link, 0, 0,
                              Qt::white, QString(), -1, Qt::KeepAspectRatio, Qt::SmoothTransformation, report));
    // The link must stay a link, with the new 32 x 32 picture landing in real.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QImage(real).size(), QSize(32, 32));
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(real).constData(), &info) == 0);
    // Masking with 0777 compares only the permission bits, not the file type bits.
    QCOMPARE(int(info.st_mode & 0777), 0640);
}

void TestAssetWriter::brokenLinkOnTheWay_data()
{
    // symlink stores this text as given, so it is resolved against the folder holding the link.
    QTest::addColumn<QString>("linkTarget"); // relative to the link's folder
    QTest::addColumn<QString>("what");

    QTest::newRow("to a missing folder") << "gone" << "a link to a missing folder";
    // A link named mipmap-mdpi whose target is mipmap-mdpi resolves to itself.
    QTest::newRow("to itself") << "mipmap-mdpi" << "a link loop";
}

// A density folder that is a link leading nowhere: the problem says so,
// and the other densities are written.
void TestAssetWriter::brokenLinkOnTheWay()
{
    QFETCH(QString, linkTarget);
    QFETCH(QString, what);

    const QString target = m_dir->filePath(QStringLiteral("res"));
    QVERIFY(QDir().mkpath(target));
    const QString link = QDir(target).filePath(QStringLiteral("mipmap-mdpi"));
    QVERIFY(::symlink(QFile::encodeName(linkTarget).constData(), QFile::encodeName(link).constData()) == 0);

    AssetReport report;
    report.setLogProblems(false);
    // The call fails because of the one broken density, yet the rest must still be written.
    QVERIFY(!AppIcons::create(QStringLiteral("android"), writeSource(m_dir->filePath(QStringLiteral("s.png")), Qt::red, 64),
                              target, QVariantMap(), report));
    // Four written files are the densities other than mipmap-mdpi.
    QCOMPARE(report.written().size(), 4);
    const AssetProblem& problem = report.problems().first();
    QCOMPARE(problem.path, link);
    // The reason names the link and what kind of broken link it is.
    QCOMPARE(problem.reason, QStringLiteral("%1 is %2").arg(link, what));
}

QTEST_MAIN(TestAssetWriter)
#include "tst_assetwriter.moc"
