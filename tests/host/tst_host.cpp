// The kelvane host program, run as a real child process, and the bundled
// example scripts run through it.

#include "filelisting.h"
#include "hostrun.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

QString writeScript(const QTemporaryDir& dir, const QByteArray& body)
{
    const QString path = dir.filePath(QStringLiteral("script.qml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("import QtQml 2.15\nimport Talvik.Kelvane 1.0\n" + body) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace

class TestHost : public QObject
{
    Q_OBJECT

private slots:
    void scripts_data();
    void scripts();
    void usageErrors_data();
    void usageErrors();
    void processesExample();
    void assetsExample();
};

// The errors column has two uses: a value starting with --locale is split into host options, and
// any other non-empty value is text expected on standard error.
void TestHost::scripts_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");

    QTest::newRow("exit code passes through")
        << QByteArray("QtObject { Component.onCompleted: Qt.exit(3) }") << QStringList() << 3 << QString();
    QTest::newRow("quit is success") << QByteArray("QtObject { Component.onCompleted: Qt.quit() }") << QStringList() << 0
                                     << QString();
    QTest::newRow("arguments after the file")
        << QByteArray("QtObject { Component.onCompleted: Qt.exit(scriptArguments.join(',') === 'a,--b,c' ? 0 : 1) }")
        << QStringList{ "a", "--b", "c" } << 0 << QString();
    QTest::newRow("locale translates Qt's texts")
        << QByteArray("QtObject { Component.onCompleted: Qt.exit(qsTranslate('QPlatformTheme', 'Cancel') === 'Abbrechen' ? 0 : 1) }")
        << QStringList() << 0 << QStringLiteral("--locale de_DE");
    QTest::newRow("log lines on standard error")
        << QByteArray("QtObject { Component.onCompleted: { Kelvane.runDetached('/no/such/program'); Qt.exit(0) } }")
        << QStringList() << 0 << QStringLiteral("Error starting detached command:");
    QTest::newRow("script error")
        << QByteArray("QtObject { property int x: }") << QStringList() << 1 << QStringLiteral("script.qml:3");
}

void TestHost::scripts()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);

    // The directory and its script are removed when dir goes out of scope at the end of each row.
    QTemporaryDir dir;
    const QString script = writeScript(dir, body);
    QStringList arguments{ QStringLiteral("run") };
    // Host options are placed before the script path because, as the "arguments after the file"
    // row checks, everything after the file reaches the script as scriptArguments, even --b.
    if (errors.startsWith(QLatin1String("--locale")))
        arguments << errors.split(QLatin1Char(' '));
    arguments << script << options;

    const HostRun run = runHost(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Values starting with -- are options, not expected output, so only plain text is searched for
    // in standard error.
    if (!errors.isEmpty() && !errors.startsWith(QLatin1String("--")))
        QVERIFY2(run.errors.contains(errors), qPrintable(run.errors));
}

void TestHost::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    QTest::newRow("nothing") << QStringList() << "no command given";
    QTest::newRow("unknown command") << QStringList{ "draw" } << "unknown command draw";
    QTest::newRow("no file") << QStringList{ "run" } << "run needs a QML file";
    QTest::newRow("missing file") << QStringList{ "run", "/no/such.qml" } << "/no/such.qml: no such file";
    QTest::newRow("locale without a name") << QStringList{ "run", "--locale" } << "--locale needs a locale name";
    QTest::newRow("unknown option") << QStringList{ "run", "--fast", "x.qml" } << "unknown option --fast";
}

// Each bad command line must end with exit code 2 and standard error starting with "kelvane: "
// followed by the reason.
void TestHost::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const HostRun run = runHost(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.startsWith(QStringLiteral("kelvane: ") + reason), qPrintable(run.errors));
}

void TestHost::processesExample()
{
    // KELVANE_EXAMPLES_DIR is joined to the file name by string literal concatenation at compile
    // time.
    const HostRun run = runHost({ QStringLiteral("run"), QStringLiteral(KELVANE_EXAMPLES_DIR "/processes.qml") });
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.errors.contains(QLatin1String("sync   | apple, fig, pear")), qPrintable(run.errors));
}

void TestHost::assetsExample()
{
    QTemporaryDir out;
    // The temporary directory path follows the script, so the example receives it as its first
    // script argument.
    const HostRun run = runHost({ QStringLiteral("run"), QStringLiteral(KELVANE_EXAMPLES_DIR "/assets.qml"), out.path() });
    // QVERIFY2 is used here instead of QCOMPARE so that the host's standard error is printed if
    // the run fails.
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));

    // The expected names are relative, so they match only if filesBelow lists paths relative to
    // out.
    const QStringList files = FileListing::filesBelow(out.path());
    // Only the presence of each file is checked; extra generated files do not fail the test.
    for (const char* expected : { "android/res/mipmap-xxxhdpi/ic_launcher.png", "android/res/mipmap-xxxhdpi/splash_land.png",
                                  "ios/AppIcon.appiconset/Contents.json", "ios/LaunchImages/OverlayImage.png",
                                  "winrt/Assets/Logo_44x44.targetsize-256.png", "winrt/Assets/SplashScreen620x300.scale-400.png",
                                  "windows/app.ico", "macos/app.icns", "windows/watermark.png",
                                  "android/res/values-night-v31/themes.xml", "android/res/drawable-xxxhdpi/splash_icon_dark.png",
                                  "ios/LaunchScreen.storyboard",
                                  "ios/LaunchScreen.xcassets/LaunchScreenImage.imageset/LaunchScreenImage-dark@3x.png" })
        QVERIFY2(files.contains(QLatin1String(expected)), expected);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestHost)
#include "tst_host.moc"
