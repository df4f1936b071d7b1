// The launch picture sets (Android, Windows Runtime splash screens, installer)
// and the createLaunchImage dispatcher that scripts call. Every file of a set
// must be exactly the picture a lone composition of its size gives.

#include "assetcalls.h"
#include "filelisting.h"
#include "plugin/kelvane.h"
#include "utility/fileutility.h"

#include <QImageReader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Prefixes of the expected messages. composeSignature belongs to the single-picture composer that
// every set goes through.
const char composeSignature[] = "bool Kelvane::createLaunchImage(const QString&, const QVariantMap&, int, int)";
const char dispatchSignature[] = "bool Kelvane::createLaunchImage(const QString&, const QString&, const QVariantMap&)";
const char androidSignature[] =
    "bool Kelvane::createAndroidLaunchImage(const QDir&, const QVariantMap&, int, int, const QString&, const QString&)";
const char winrtSignature[] = "bool Kelvane::createWinRTLaunchImage(const QDir&, const QVariantMap&, int, int, int)";
const char installerSignature[] = "bool Kelvane::createInstallerImage(const QDir&, const QString&, const QVariantMap&, int, int)";
// A path variable set with FileUtility::setPathVariable and referenced as "$LAUNCHTARGET".
const char targetVariable[] = "LAUNCHTARGET";

// A picture's path relative to the set's folder, and its size in pixels.
struct Picture
{
    const char* path;
    QSize size;
};

// Portrait and landscape for each density; the landscape sizes are the portrait ones swapped.
const Picture androidPictures[] = {
    { "mipmap-mdpi/splash.png", { 320, 480 } },         { "mipmap-hdpi/splash.png", { 480, 800 } },
    { "mipmap-xhdpi/splash.png", { 720, 1280 } },       { "mipmap-xxhdpi/splash.png", { 960, 1600 } },
    { "mipmap-xxxhdpi/splash.png", { 1280, 1920 } },    { "mipmap-mdpi/splash_land.png", { 480, 320 } },
    { "mipmap-hdpi/splash_land.png", { 800, 480 } },    { "mipmap-xhdpi/splash_land.png", { 1280, 720 } },
    { "mipmap-xxhdpi/splash_land.png", { 1600, 960 } }, { "mipmap-xxxhdpi/splash_land.png", { 1920, 1280 } },
};

// 620 x 300 times the scale: 125% gives 775 x 375, and 400% gives 2480 x 1200.
const Picture splashPictures[] = {
    { "SplashScreen620x300.png", { 620, 300 } },
    { "SplashScreen620x300.scale-125.png", { 775, 375 } },
    { "SplashScreen620x300.scale-150.png", { 930, 450 } },
    { "SplashScreen620x300.scale-200.png", { 1240, 600 } },
    { "SplashScreen620x300.scale-400.png", { 2480, 1200 } },
};

// Both files have the same size, 164 x 314 (see installerPair).
const QStringList installerFiles = { "background.png", "watermark.png" };

// Sorted paths, each prefixed by folder, which must then end in a slash, as "res/" does.
template<std::size_t N>
QStringList pathsOf(const Picture (&pictures)[N], const QString& folder = QString())
{
    QStringList paths;
    for (const Picture& picture : pictures)
        paths << folder + QLatin1String(picture.path);
    paths.sort();
    return paths;
}

// Hidden files too: a temporary file left behind is a fault.
QStringList filesBelow(const QString& path)
{
    return FileListing::filesBelow(path, QDir::Files | QDir::Hidden);
}

// A picture with a different colour in each quadrant, so that scaling it to
// another size or cutting it elsewhere changes the result.
QString writeQuadrants(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    const int w = size.width() / 2;
    const int h = size.height() / 2;
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x < w ? (y < h ? qRgb(255, 0, 0) : qRgb(0, 255, 0)) : (y < h ? qRgb(0, 0, 255) : qRgba(0, 0, 0, 0)));
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestLaunchSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void androidSet();
    void androidBlockedDensity();
    void androidNightSet_data();
    void androidNightSet();
    void androidNightBadColor();
    void winrtSplashSet();
    void installerPair();
    void missingTargetFolder_data();
    void missingTargetFolder();
    void dispatch_data();
    void dispatch();
    void scriptCallNeedsOptions();

private:
    // Checks the PNG at \a path against a lone composition of \a size.
    void verifyLikeLone(const QString& path, const QSize& size, const QVariantMap& options);

    // Also holds lone.png, which every verifyLikeLone call overwrites.
    QTemporaryDir m_dir;
    // A 300 x 200 background, a 60 x 90 overlay and an opaque colour.
    QVariantMap m_layered;  // colour, background and overlay
    // A 64 x 64 icon on a translucent colour (alpha 0x20).
    QVariantMap m_iconOnly; // colour and icon
    Kelvane m_kelvane;
};

void TestLaunchSets::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_layered = QVariantMap{ { "backgroundImage", writeQuadrants(m_dir.filePath(QStringLiteral("background.png")), QSize(300, 200)) },
                             { "overlayImage", writeQuadrants(m_dir.filePath(QStringLiteral("overlay.png")), QSize(60, 90)) },
                             { "backgroundColor", "#336699" } };
    m_iconOnly = QVariantMap{ { "iconImage", writeQuadrants(m_dir.filePath(QStringLiteral("icon.png")), QSize(64, 64)) },
                              { "backgroundColor", "#20808080" } };
}

void TestLaunchSets::verifyLikeLone(const QString& path, const QSize& size, const QVariantMap& options)
{
    QImageReader reader(path);
    // The format is judged from the bytes, so a non-PNG file named .png fails. The size comes from
    // the header.
    reader.setDecideFormatFromContent(true);
    QVERIFY2(reader.format() == "png", qPrintable(path));
    QVERIFY2(reader.size() == size, qPrintable(path));

    const QString lone = m_dir.filePath(QStringLiteral("lone.png"));
    // Composes the same options at the same size into a file of its own.
    QVERIFY(AssetCalls::createLaunchImage(lone, options, size.width(), size.height()));
    // The files must be byte for byte identical, so encoding has to be deterministic as well.
    QVERIFY2(FileUtility::readFile(path) == FileUtility::readFile(lone), qPrintable(path));
}

void TestLaunchSets::androidSet()
{
    QTemporaryDir root;
    // app/res does not exist yet, so the Android set has to make the folders itself.
    const QString target = root.filePath(QStringLiteral("app/res"));
    QVERIFY(AssetCalls::writeLaunchSet<AndroidLaunchSet>(target, m_layered));

    QCOMPARE(filesBelow(target), pathsOf(androidPictures));
    for (const Picture& picture : androidPictures)
        verifyLikeLone(QDir(target).filePath(QLatin1String(picture.path)), picture.size, m_layered);
}

void TestLaunchSets::androidBlockedDensity()
{
    // A regular file where the hdpi folder should be: its two rows fail, the
    // other eight pictures are still written, and the set reports failure.
    QTemporaryDir target;
    // A plain file with the folder's name, so the hdpi folder cannot be made.
    const QString blocker = target.filePath(QStringLiteral("mipmap-hdpi"));
    QVERIFY(FileUtility::writeFile(blocker, "not a folder"));

    // One message for each hdpi picture, portrait and landscape. Both name the blocking file.
    for (int row = 0; row < 2; ++row)
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error creating \"%2\"").arg(androidSignature, blocker)));
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error creating for \"android\"").arg(dispatchSignature)));
    QVERIFY(!m_kelvane.createLaunchImage(QStringLiteral("android"), target.path(), m_iconOnly));

    QStringList expected;
    for (const Picture& picture : androidPictures) {
        if (!QLatin1String(picture.path).startsWith(QLatin1String("mipmap-hdpi/")))
            expected << QLatin1String(picture.path);
    }
    // The blocking file itself stays, and shows up in the listing.
    expected << QStringLiteral("mipmap-hdpi");
    expected.sort();
    QCOMPARE(filesBelow(target.path()), expected);
}

void TestLaunchSets::androidNightSet_data()
{
    // The dark options added to m_iconOnly, and the light options a lone composition needs to
    // match the night pictures.
    QTest::addColumn<QVariantMap>("dark");    // the dark options given
    QTest::addColumn<QVariantMap>("composed"); // what the night pictures are composed of

    // A 1:2 dark icon, so a wrong shape or source changes the bytes.
    const QString darkIcon = writeQuadrants(m_dir.filePath(QStringLiteral("dark-icon.png")), QSize(40, 80));
    const QString icon = m_iconOnly.value("iconImage").toString();
    QTest::newRow("dark colour and icon")
        << QVariantMap{ { "darkBackgroundColor", "#101820" }, { "darkIconImage", darkIcon } }
        << QVariantMap{ { "backgroundColor", "#101820" }, { "iconImage", darkIcon } };
    // A missing dark icon falls back to the light icon.
    QTest::newRow("dark colour, the light icon") << QVariantMap{ { "darkBackgroundColor", "black" } }
                                                 << QVariantMap{ { "backgroundColor", "black" }, { "iconImage", icon } };
    // A missing dark colour falls back to the light colour.
    QTest::newRow("dark icon, the light colour")
        << QVariantMap{ { "darkIconImage", darkIcon } }
        << QVariantMap{ { "backgroundColor", m_iconOnly.value("backgroundColor") }, { "iconImage", darkIcon } };
}

// With dark values the set adds the night pictures beside the day ones,
// which stay what they were.
void TestLaunchSets::androidNightSet()
{
    QFETCH(QVariantMap, dark);
    QFETCH(QVariantMap, composed);

    // m_iconOnly with the dark keys added on top.
    QVariantMap options = m_iconOnly;
    options.insert(dark);
    QTemporaryDir target;
    QVERIFY(AssetCalls::writeLaunchSet<AndroidLaunchSet>(target.path(), options));

    // Each picture gets a night twin in the mipmap-night- folder of its density.
    QStringList expected = pathsOf(androidPictures);
    for (const Picture& picture : androidPictures)
        expected << QString::fromLatin1(picture.path).replace(QLatin1String("mipmap-"), QLatin1String("mipmap-night-"));
    expected.sort();
    QCOMPARE(filesBelow(target.path()), expected);
    for (const Picture& picture : androidPictures) {
        const QString path = QLatin1String(picture.path);
        // The day pictures must match the options without dark keys, so the dark values leave them
        // untouched.
        verifyLikeLone(target.filePath(path), picture.size, m_iconOnly);
        verifyLikeLone(target.filePath(QString(path).replace(QLatin1String("mipmap-"), QLatin1String("mipmap-night-"))),
                       picture.size, composed);
    }
}

// A dark colour that does not parse: the day pictures are still written,
// the night ones are not, and the set is incomplete.
void TestLaunchSets::androidNightBadColor()
{
    QTemporaryDir target;
    QVariantMap options = m_iconOnly;
    options.insert(QStringLiteral("darkBackgroundColor"), QStringLiteral("nightblue"));
    // The colour error is expected from this overload of createAndroidLaunchImage.
    QTest::ignoreMessage(QtCriticalMsg,
                         "bool Kelvane::createAndroidLaunchImage(const QString&, const QVariantMap&) Unknown colour "
                         "\"nightblue\" for \"darkBackgroundColor\"");
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error creating for \"android\"").arg(dispatchSignature)));
    QVERIFY(!m_kelvane.createLaunchImage(QStringLiteral("android"), target.path(), options));
    // Exactly the day pictures.
    QCOMPARE(filesBelow(target.path()), pathsOf(androidPictures));
}

void TestLaunchSets::winrtSplashSet()
{
    QTemporaryDir target;
    QVERIFY(AssetCalls::writeLaunchSet<WinRTLaunchSet>(target.path(), m_layered));

    QCOMPARE(filesBelow(target.path()), pathsOf(splashPictures));
    for (const Picture& picture : splashPictures)
        verifyLikeLone(target.filePath(QLatin1String(picture.path)), picture.size, m_layered);
}

void TestLaunchSets::installerPair()
{
    // One size twice: the second file must be the same picture as the first.
    QTemporaryDir target;
    QVERIFY(AssetCalls::writeLaunchSet<InstallerImageSet>(target.path(), m_iconOnly));

    // installerFiles is already sorted.
    QCOMPARE(filesBelow(target.path()), installerFiles);
    for (const QString& file : installerFiles)
        verifyLikeLone(target.filePath(file), QSize(164, 314), m_iconOnly);
}

void TestLaunchSets::missingTargetFolder_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("setSignature");
    QTest::addColumn<QString>("setMessage");

    QTest::newRow("winrt") << "winrt" << pathsOf(splashPictures) << winrtSignature << "Error creating launch image";
    // The set's own message for a file, which follows the composer's save error for that file.
    QTest::newRow("installer") << "installer" << installerFiles << installerSignature << "Error creating installer image";
}

void TestLaunchSets::missingTargetFolder()
{
    QFETCH(QString, os);
    QFETCH(QStringList, files);
    QFETCH(QString, setSignature);
    QFETCH(QString, setMessage);

    // These sets write into the folder they are given; they do not make it.
    QTemporaryDir root;
    // A path below root that nobody creates.
    const QString target = root.filePath(QStringLiteral("missing"));
    // Two critical lines are expected for each file: the composer's and the set's.
    for (const QString& file : files) {
        const QString path = QDir(target).filePath(file);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 Error saving image \"%2\"").arg(composeSignature, path)));
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("%1 %2 \"%3\"").arg(setSignature, setMessage, path)));
    }
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("%1 Error creating for \"%2\"").arg(dispatchSignature, os)));
    QVERIFY(!m_kelvane.createLaunchImage(os, target, m_iconOnly));
    // No file is written anywhere below root.
    QVERIFY(filesBelow(root.path()).isEmpty());
}

void TestLaunchSets::dispatch_data()
{
    QTest::addColumn<QString>("os");
    // An empty target means root itself; a leading $ is passed as is, for the path variable to
    // resolve.
    QTest::addColumn<QString>("target"); // below the temporary folder, unless a path variable leads
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("level");      // QtMsgType of the one line written, or -1
    QTest::addColumn<QString>("message"); // after the signature
    QTest::addColumn<QStringList>("files");

    // OS names are matched without regard to case. A relative target such as "res" ends up below
    // root.
    QTest::newRow("ANDROID") << "ANDROID"
                             << "res" << true << -1 << QString() << pathsOf(androidPictures, QStringLiteral("res/"));
    QTest::newRow("Installer") << "Installer"
                               << "" << true << -1 << QString() << installerFiles;
    QTest::newRow("WinRT") << "WinRT"
                           << "" << true << -1 << QString() << pathsOf(splashPictures);
    // windows and macOS fail with only the dispatcher's warning, while an unknown name such as
    // linux gets a critical "Unknown OS" line.
    QTest::newRow("windows") << "windows"
                             << "" << false << int(QtWarningMsg) << "Error creating for \"windows\"" << QStringList();
    QTest::newRow("macOS") << "macOS"
                           << "" << false << int(QtWarningMsg) << "Error creating for \"macOS\"" << QStringList();
    QTest::newRow("linux") << "linux"
                           << "" << false << int(QtCriticalMsg) << "Unknown OS \"linux\"" << QStringList();
    // With m_iconOnly there are no dark values, yet the night files still appear, along with one
    // icon per density.
    QStringList android12 = { "values-night-v31/themes.xml", "values-night/colors.xml", "values-v31/themes.xml",
                              "values/colors.xml" };
    for (const char* density : { "mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi" })
        android12 << QStringLiteral("drawable-%1/splash_icon.png").arg(QLatin1String(density));
    android12.sort();
    QTest::newRow("Android-12") << "Android-12"
                                << "" << true << -1 << QString() << android12;
    // The icon without a dark picture gives seven files.
    QTest::newRow("ios-storyboard") << "ios-storyboard"
                                    << "" << true << -1 << QString()
                                    << QStringList{ "LaunchScreen.storyboard", "LaunchScreen.xcassets/Contents.json",
                                                    "LaunchScreen.xcassets/LaunchScreenBackground.colorset/Contents.json",
                                                    "LaunchScreen.xcassets/LaunchScreenImage.imageset/Contents.json",
                                                    "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage.png",
                                                    "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage@2x.png",
                                                    "LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage@3x.png" };
    // The target reaches root only through the variable set in dispatch.
    QTest::newRow("target through a path variable")
        << "installer" << QStringLiteral("$%1").arg(QLatin1String(targetVariable)) << true << -1 << QString() << installerFiles;
}

void TestLaunchSets::dispatch()
{
    QFETCH(QString, os);
    QFETCH(QString, target);
    QFETCH(bool, result);
    QFETCH(int, level);
    QFETCH(QString, message);
    QFETCH(QStringList, files);

    QTemporaryDir root;
    // Set before the call so that "$LAUNCHTARGET" resolves to this row's root.
    FileUtility::setPathVariable(QLatin1String(targetVariable), root.path());
    QString targetPath = target;
    if (target.isEmpty())
        targetPath = root.path();
    else if (!target.startsWith(QLatin1Char('$')))
        targetPath = root.filePath(target);
    // Level -1 rows expect no message.
    if (level >= 0)
        QTest::ignoreMessage(QtMsgType(level), qPrintable(QStringLiteral("%1 %2").arg(dispatchSignature, message)));
    const bool dispatched = m_kelvane.createLaunchImage(os, targetPath, m_iconOnly);
    // Cleared before the comparisons, because a failing QCOMPARE returns at once and would
    // otherwise leave the variable set for later rows.
    FileUtility::setPathVariable(QLatin1String(targetVariable), QString());

    QCOMPARE(dispatched, result);
    QCOMPARE(filesBelow(root.path()), files);
}

void TestLaunchSets::scriptCallNeedsOptions()
{
    // Scripts must name the options: a call without them is refused and
    // writes nothing, while the same call with them writes the pictures.
    QTemporaryDir target;
    // Both folders are made beforehand, because the installer set writes into its folder without
    // creating it.
    QVERIFY(QDir(target.path()).mkpath(QStringLiteral("without")));
    QVERIFY(QDir(target.path()).mkpath(QStringLiteral("with")));
    QQmlEngine engine;
    // Adds the directory named by QML2_IMPORT_PATH to the engine's import paths, for the import of
    // Talvik.Kelvane below.
    engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));
    // Gives the script the folder path as a global named target.
    engine.globalObject().setProperty(QStringLiteral("target"), target.path());
    QQmlComponent component(&engine);
    // refused calls without options and returns the thrown error's text, or an empty string if
    // nothing was thrown; written calls with an empty options object.
    component.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject {\n"
                      "  property string refused: {\n"
                      "    try { Kelvane.createLaunchImage('installer', target + '/without'); return ''; }\n"
                      "    catch (error) { return String(error); }\n"
                      "  }\n"
                      "  property bool written: Kelvane.createLaunchImage('installer', target + '/with', {})\n"
                      "}\n",
                      QUrl(QStringLiteral("file:///launch.qml")));
    // create() returns null on error; the unique_ptr deletes the object at the end of the test.
    std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
    // The refusal must be an error containing "Insufficient arguments".
    QVERIFY2(object->property("refused").toString().contains(QLatin1String("Insufficient arguments")),
             qPrintable(object->property("refused").toString()));
    QVERIFY(object->property("written").toBool());
    // Only the call with options wrote its two pictures; without/ holds no file.
    QCOMPARE(filesBelow(target.path()), (QStringList{ "with/background.png", "with/watermark.png" }));
}

QTEST_MAIN(TestLaunchSets)
#include "tst_launchsets.moc"
