// Kelvane::createAppIcon: squaring, dispatch, Android densities, adaptive
// backgrounds, and the Windows and macOS icon files read back independently.

#include "filelisting.h"
#include "filesizelimit.h"
#include "plugin/kelvane.h"
#include "runtool.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>

namespace {

// The full signature that opens every critical and warning message createAppIcon logs;
// QTest::ignoreMessage needs the whole text, so each expected message is built from it with arg.
const char appIconSignature[] = "bool Kelvane::createAppIcon(const QString&, const QString&, const QString&, const QVariantMap&)";
// Prefix of the messages logged by the per-density writer; androidUnwritableTarget and
// adaptiveBackground expect one such message for each folder or file that fails.
const char androidImageSignature[] =
    "bool Kelvane::createAndroidImage(const QPixmap&, const QString&, const QDir&, int, const QString&)";

// Density folder suffixes in the order of the pixel sizes 48, 72, 96, 144 and 192, which
// androidDensities pairs with them by index.
const QStringList densities = { "mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi" };

// A picture of \a size in red with a 1-pixel transparent frame.
QString writeSource(const QString& path, const QSize& size)
{
    // ARGB32 keeps the frame fully transparent; a 300 x 200 source, for example, is red from (1,
    // 1) to (298, 198).
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 1; y < size.height() - 1; ++y)
        for (int x = 1; x < size.width() - 1; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    // qFatal stops the whole run, because every slot after initTestCase relies on these sources
    // being on disk.
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

using FileListing::filesBelow;


} // namespace

// Every slot drives one shared Kelvane on sources written once into m_dir. Each call that produces
// output writes into its own QTemporaryDir or its own path under m_dir, so rows never see each
// other's files.
class TestAppIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void squaring_data();
    void squaring();
    void dispatch_data();
    void dispatch();
    void androidDensities();
    void androidUnwritableTarget();
    void adaptiveBackground();
    void windowsIcon();
    void macOSIcon_data();
    void macOSIcon();
    void failedIconWriteKeepsOldFile();
    void relativeTargetIsInWorkingDirectory();
    void scriptCallWithoutOptions();

private:
    // Holds the sources and the single-file outputs; it is removed together with the test object.
    QTemporaryDir m_dir;
    QString m_square;
    QString m_wide;
    // Reused by every slot, so any state it keeps between calls carries across tests.
    Kelvane m_kelvane;
};

void TestAppIcons::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_square = writeSource(m_dir.filePath(QStringLiteral("square.png")), QSize(1024, 1024));
    m_wide = writeSource(m_dir.filePath(QStringLiteral("wide.png")), QSize(300, 200));
}

void TestAppIcons::squaring_data()
{
    // The options go straight to createAppIcon; band is the opaque colour expected in the squaring
    // bands.
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QRgb>("band");

    QTest::newRow("black bands by default") << QVariantMap() << qRgb(0, 0, 0);
    QTest::newRow("bands of the background colour")
        << QVariantMap{ { "backgroundColor", "#00ff00" } } << qRgb(0, 255, 0);
}

void TestAppIcons::squaring()
{
    QFETCH(QVariantMap, options);
    QFETCH(QRgb, band);

    // 300 x 200 becomes 300 x 300 with 50-pixel bands; the xxxhdpi icon is
    // that square at 192, so the bands are 32 pixels high.
    QTemporaryDir target;
    // Rows 10 and 181 lie inside the top band (rows 0 to 31) and the bottom band (rows 160 to
    // 191), away from blending at the red edges, while (96, 96) is deep in the red. qRgb carries
    // alpha 255, so the bands must be opaque.
    QVERIFY(m_kelvane.createAppIcon(QStringLiteral("android"), m_wide, target.path(), options));
    // Converted so that pixel() also returns alpha, whatever format the PNG decodes to.
    const QImage icon = QImage(target.filePath(QStringLiteral("mipmap-xxxhdpi/ic_launcher.png"))).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(192, 192));
    QCOMPARE(icon.pixel(96, 10), band);
    QCOMPARE(icon.pixel(96, 181), band);
    QCOMPARE(icon.pixel(96, 96), qRgb(255, 0, 0));
}

void TestAppIcons::dispatch_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("critical");

    // The platform name is matched regardless of case, so both "Android" and "IOS" succeed.
    QTest::newRow("Android in another case") << "Android" << "square" << true << QString();
    QTest::newRow("IOS in capitals") << "IOS" << "square" << true << QString();
    QTest::newRow("unknown platform") << "linux" << "square" << false
                                      << QStringLiteral("%1 Unknown format \"linux\"").arg(appIconSignature);
    // "missing" is used as a path as it stands, relative to the working folder, and the error
    // quotes it unchanged.
    QTest::newRow("unreadable source") << "android" << "missing" << false
                                       << QStringLiteral("%1 Error loading image \"%2\"").arg(appIconSignature, "missing");
}

void TestAppIcons::dispatch()
{
    QFETCH(QString, os);
    QFETCH(QString, source);
    QFETCH(bool, result);
    QFETCH(QString, critical);

    QTemporaryDir target;
    // The word "square" picks the 1024 source; any other value is passed on as the path itself.
    const QString sourcePath = source == QLatin1String("square") ? m_square : source;
    // An empty critical means no message is expected. Registering one that never appears would
    // fail the test.
    if (!critical.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(critical));
    QCOMPARE(m_kelvane.createAppIcon(os, sourcePath, target.path()), result);
    // A failed call must leave the target folder empty.
    if (!result)
        QVERIFY(filesBelow(target.path()).isEmpty());
}

void TestAppIcons::androidDensities()
{
    QTemporaryDir target;
    // A stale 10 x 10 mdpi icon that the call must replace with a 48 x 48 one.
    const QString existing = target.filePath(QStringLiteral("mipmap-mdpi/ic_launcher.png"));
    QVERIFY(QDir().mkpath(target.filePath(QStringLiteral("mipmap-mdpi"))));
    QVERIFY(QImage(10, 10, QImage::Format_RGB32).save(existing));

    QVERIFY(m_kelvane.createAppIcon(QStringLiteral("android"), m_square, target.path()));
    QStringList expected;
    for (const QString& density : densities)
        expected << QStringLiteral("mipmap-%1/ic_launcher.png").arg(density);
    // Sorted to match the order filesBelow gives. The comparison also proves that nothing is
    // written beside the five icons.
    expected.sort();
    QCOMPARE(filesBelow(target.path()), expected);

    // 48 dp at the density factors 1, 1.5, 2, 3 and 4. The 1024 source is square, so no bands are
    // involved.
    const int sizes[] = { 48, 72, 96, 144, 192 };
    for (int i = 0; i < densities.size(); ++i) {
        QImageReader reader(target.filePath(QStringLiteral("mipmap-%1/ic_launcher.png").arg(densities.at(i))));
        // The format is read from the file itself, so each icon must be real PNG data.
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), QSize(sizes[i], sizes[i]));
    }
}

void TestAppIcons::androidUnwritableTarget()
{
    // A regular file where the folder should be: no density folder can be made.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    // An empty regular file, so "blocker/mipmap-..." can never be created as a folder.
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // One critical per density shows that the writer still tries every folder after the first one
    // fails; createAppIcon then adds its own warning.
    for (const QString& density : densities)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error creating \"%2/mipmap-%3\"").arg(androidImageSignature, blocker, density)));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error converting to format \"android\"").arg(appIconSignature)));
    QVERIFY(!m_kelvane.createAppIcon(QStringLiteral("android"), m_square, blocker));
}

void TestAppIcons::adaptiveBackground()
{
    // A 200 x 100 source, so the background keeps its 2:1 aspect: 108 by 54 at mdpi, and 432 by
    // 216 at xxxhdpi (factor 4).
    const QString source = writeSource(m_dir.filePath(QStringLiteral("background.png")), QSize(200, 100));
    QTemporaryDir target;
    QVERIFY(m_kelvane.createAdaptiveIconBackgroundMipMapAsset(source, target.path()));
    QCOMPARE(QImageReader(target.filePath(QStringLiteral("mipmap-mdpi/ic_launcher_background.png"))).size(), QSize(108, 54));
    QCOMPARE(QImageReader(target.filePath(QStringLiteral("mipmap-xxxhdpi/ic_launcher_background.png"))).size(), QSize(432, 216));
    // One file per density, five in all.
    QCOMPARE(filesBelow(target.path()).size(), 5);

    QTest::ignoreMessage(QtCriticalMsg,
                         "bool Kelvane::createAdaptiveIconBackgroundMipMapAsset(const QString&, const QString&) Error loading image \"missing.png\"");
    QTemporaryDir empty;
    // A source that cannot be loaded writes nothing into the target.
    QVERIFY(!m_kelvane.createAdaptiveIconBackgroundMipMapAsset(QStringLiteral("missing.png"), empty.path()));
    QVERIFY(filesBelow(empty.path()).isEmpty());

    // One density that cannot be written fails the whole set; the others are still written.
    QVERIFY(QDir().mkpath(empty.filePath(QStringLiteral("mipmap-hdpi/ic_launcher_background.png"))));
    const QString blocked = empty.filePath(QStringLiteral("mipmap-hdpi/ic_launcher_background.png"));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"%2\"").arg(androidImageSignature, blocked)));
    QVERIFY(!m_kelvane.createAdaptiveIconBackgroundMipMapAsset(source, empty.path()));
    // The other four densities are still written.
    QCOMPARE(filesBelow(empty.path()).size(), 4);
}

void TestAppIcons::windowsIcon()
{
    const QString ico = m_dir.filePath(QStringLiteral("windows/app.ico"));
    QVERIFY(m_kelvane.createAppIcon(QStringLiteral("windows"), m_square, ico));
    // The exact byte count pins the encoding; any change in member sizes, bit depth or compression
    // alters it.
    QCOMPARE(QFileInfo(ico).size(), qint64(60454));

    // Forcing the "ico" plugin reads the file as that format, whatever its suffix.
    QImageReader reader(ico, "ico");
    QCOMPARE(reader.imageCount(), 4);
    QList<QSize> sizes;
    // The do-while reads the first image before it jumps, so a file with a single member still
    // yields one size.
    do {
        sizes << reader.read().size();
    } while (reader.jumpToNextImage());
    QCOMPARE(sizes, (QList<QSize>{ { 16, 16 }, { 32, 32 }, { 64, 64 }, { 96, 96 } }));

    QString error;
    // icotool reads the file without Qt. An empty error is required before its listing is trusted.
    const QString listing = QString::fromUtf8(runTool(QStringLiteral("icotool"), { QStringLiteral("-l"), ico }, &error));
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Every member must be 32-bit, so each one keeps an alpha channel.
    for (int size : { 16, 32, 64, 96 })
        QVERIFY2(listing.contains(QStringLiteral("--width=%1 --height=%1 --bit-depth=32").arg(size)), qPrintable(listing));
}

void TestAppIcons::macOSIcon_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSize>("stored");

    // A square 1024 source and a 300 x 200 one; the second is squared to 300 before sizing.
    QTest::newRow("1024 is stored at 512") << QSize(1024, 1024) << QSize(512, 512);
    QTest::newRow("300 x 200 squared, stored at 256") << QSize(300, 200) << QSize(256, 256);
}

void TestAppIcons::macOSIcon()
{
    QFETCH(QSize, source);
    QFETCH(QSize, stored);

    // The names carry the source width, so the two rows write separate sources and icons.
    const QString sourcePath = writeSource(m_dir.filePath(QStringLiteral("mac-%1.png").arg(source.width())), source);
    // The mac/<width> folder does not exist beforehand, so the call must create it.
    const QString icns = m_dir.filePath(QStringLiteral("mac/%1/app.icns").arg(source.width()));
    QVERIFY(m_kelvane.createAppIcon(QStringLiteral("macos"), sourcePath, icns));
    QImageReader reader(icns, "icns");
    QVERIFY2(reader.canRead(), qPrintable(icns));
    // read() returns the first image the icns reader yields, which is checked against the row's
    // expected size.
    QCOMPARE(reader.read().size(), stored);

    QString error;
    // Only the error counts here: icns2png must be able to list the file.
    runTool(QStringLiteral("icns2png"), { QStringLiteral("-l"), icns }, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestAppIcons::failedIconWriteKeepsOldFile()
{
    const QString ico = m_dir.filePath(QStringLiteral("keep/app.ico"));
    // A good icon is written first; its bytes are the reference that the failed write must not
    // disturb.
    QVERIFY(m_kelvane.createAppIcon(QStringLiteral("windows"), m_square, ico));
    const QByteArray before = [&] {
        QFile file(ico);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    // The failure shows up as a warning from createAppIcon that names the platform.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error converting to format \"windows\"").arg(appIconSignature)));
    {
        // The block confines FileSizeLimit(4096) to the one failing call, so the file is read back
        // outside it.
        FileSizeLimit limit(4096);
        QVERIFY(!m_kelvane.createAppIcon(QStringLiteral("windows"), m_wide, ico));
    }
    QFile file(ico);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    // Only app.ico may be in the folder, hidden files included, so a failed write leaves no
    // partial or temporary file behind.
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("keep"))).entryList(QDir::Files | QDir::Hidden), QStringList{ "app.ico" });
}

void TestAppIcons::relativeTargetIsInWorkingDirectory()
{
    QTemporaryDir work;
    const QString previous = QDir::currentPath();
    // While both calls run, relative targets resolve against this folder.
    QDir::setCurrent(work.path());
    const bool windows = m_kelvane.createAppIcon(QStringLiteral("windows"), m_square, QStringLiteral("icons/app.ico"));
    const bool android = m_kelvane.createAppIcon(QStringLiteral("android"), m_square, QStringLiteral("res"));
    // The working folder is restored before any QVERIFY. A failing QVERIFY returns at once and
    // would otherwise leave the process inside a folder that is about to be deleted.
    QDir::setCurrent(previous);

    QVERIFY(windows);
    QVERIFY(android);
    QVERIFY(QFileInfo(work.filePath(QStringLiteral("icons/app.ico"))).isFile());
    QVERIFY(QFileInfo(work.filePath(QStringLiteral("res/mipmap-mdpi/ic_launcher.png"))).isFile());
}

void TestAppIcons::scriptCallWithoutOptions()
{
    QTemporaryDir target;
    QQmlEngine engine;
    // The plugin's QML module is found through QML2_IMPORT_PATH from the environment.
    engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    engine.globalObject().setProperty(QStringLiteral("source"), m_wide);
    engine.globalObject().setProperty(QStringLiteral("target"), target.path());
    QQmlComponent component(&engine);
    // "plain" calls with three arguments and "white" with four; script must accept both.
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject {\n"
                      "  property bool plain: Kelvane.createAppIcon('android', source, target + '/plain')\n"
                      "  property bool white: Kelvane.createAppIcon('android', source, target + '/white', { backgroundColor: 'white' })\n"
                      "}\n",
                      QUrl(QStringLiteral("file:///icons.qml")));
    // create() returns null on a load or type error, and errorString then says why.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    QVERIFY(object->property("plain").toBool());
    QVERIFY(object->property("white").toBool());
    // The 300 x 200 source squared to 300 has 50-pixel bands. At 48 px for mdpi these bands are 8
    // rows high, so (24, 1) lies in the top band and must be white.
    QCOMPARE(QImage(target.filePath(QStringLiteral("white/mipmap-mdpi/ic_launcher.png"))).pixel(24, 1), qRgb(255, 255, 255));
}

QTEST_MAIN(TestAppIcons)
#include "tst_appicons.moc"
