// The core services of Talvik.Pellion: settings (in this process and across
// processes), files and folders, path resolution, locale information, the
// scale factor, UUIDs and the values the kelvane host hands to scripts.

#include "core/fileobject.h"
#include "core/folderobject.h"
#include "core/pellion.h"
#include "core/settings.h"
#include "utility/fileutility.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The outcome of one run of the kelvane host. The defaults stand when the run does not finish
// normally.
struct Run
{
    // Stays -1 when the host runs out of time or ends abnormally, so a test that asks for 0 or 2
    // fails in both cases.
    int exitCode = -1;
    // Everything the host wrote to standard error. The scripts print their results there as
    // "PREFIX: value" lines, and printed() picks those lines out.
    QString errors;
};

// kelvane run SCRIPT ARGS with XDG_CONFIG_HOME at \a configHome (when given).
Run runScript(const QStringList& arguments, const QString& configHome = QString(),
              const QProcessEnvironment& extra = QProcessEnvironment())
{
    QProcess host;
    // Starts from this process's environment, which after initTestCase holds this run's
    // XDG_CONFIG_HOME. An explicit configHome replaces it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!configHome.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    // Both host variables are dropped before \a extra is merged in. A test row therefore sees them
    // only when it sets them itself, and the "option before environment" row expects
    // openInQtCreator false for that reason.
    environment.remove(QStringLiteral("KELVANE_TOOLS_FOLDER"));
    environment.remove(QStringLiteral("KELVANE_OPEN_IN_QT_CREATOR"));
    const QStringList keys = extra.keys();
    for (const QString& key : keys)
        environment.insert(key, extra.value(key));
    host.setProcessEnvironment(environment);
    // "run" always comes first, so \a arguments start with host options or the script path. The
    // program comes from KELVANE_HOST, which initTestCase requires to be set.
    host.start(qEnvironmentVariable("KELVANE_HOST"), QStringList{ QStringLiteral("run") } + arguments);
    Run run;
    // Waits 120000 ms, which is two minutes. A run still going after that is killed and reaped,
    // and the Run is returned with exitCode -1 and no captured errors.
    if (!host.waitForFinished(120000)) {
        host.kill();
        host.waitForFinished();
        return run;
    }
    // A crash reports no meaningful exit code, so it is mapped to -1 as well.
    run.exitCode = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    run.errors = QString::fromUtf8(host.readAllStandardError());
    return run;
}

// Scripts live in the "scripts" folder under PELLION_TEST_DIR. For example, "hostvalues.qml" gives
// PELLION_TEST_DIR + "/scripts/hostvalues.qml".
QString script(const char* name)
{
    return qEnvironmentVariable("PELLION_TEST_DIR") + QStringLiteral("/scripts/") + QLatin1String(name);
}

// The text after "PREFIX: " on the first line that has it.
QString printed(const QString& output, const QString& prefix)
{
    // Worked example: with prefix "value", the line "qml: value: Ilse" has "value: " at index 5.
    // mid(5 + 5 + 2) then returns "Ilse". Only the first matching line counts, and an empty string
    // comes back when no line matches.
    const QStringList lines = output.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const int at = line.indexOf(prefix + QStringLiteral(": "));
        if (at >= 0)
            return line.mid(at + prefix.size() + 2);
    }
    return QString();
}

// QVERIFY and QCOMPARE inside this helper record a failure and return from the helper only. The
// calling test function goes on after that.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

} // namespace

// Runs each private slot as a Qt Test case. initTestCase runs once, and init runs before every
// case, including every data row.
class TestPellionCore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void settingsRoundTrip_data();
    void settingsRoundTrip();
    void settingsDefaultRemovesKey();
    void settingsBoolValue_data();
    void settingsBoolValue();
    void settingsEmptyKey();
    void settingsSharedAcrossObjects();
    void settingsAcrossProcesses();

    void fileReads_data();
    void fileReads();
    void fileJsonErrors_data();
    void fileJsonErrors();
    void folderOperations();
    void folderMakeBlocked();

    void resolvedPathDelegates_data();
    void resolvedPathDelegates();

    void localeInfo_data();
    void localeInfo();

    void scaleFactorOverrides();
    void uuidsAreDistinctAndWellFormed();
    void userAgentReplaceable();

    void hostValues_data();
    void hostValues();
    void hostOptionErrors_data();
    void hostOptionErrors();

private:
    // Temporary folder that is both this process's settings store and XDG_CONFIG_HOME for host
    // runs that pass it. init clears its settings before every case.
    QTemporaryDir m_config;
    // Working folder for the file, folder and path cases. Nothing clears it between cases, so
    // those cases pick distinct names such as "read.json", "blocker" and "tools/a/b".
    QTemporaryDir m_dir;
};

void TestPellionCore::initTestCase()
{
    QVERIFY(m_config.isValid());
    // Before the first QSettings: the store of this run only.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    // Points native-format, user-scope QSettings at the same temporary folder, so writes from
    // Settings and the direct QSettings checks land there.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config.path());
    // Every host run starts the program named by KELVANE_HOST, so the whole run stops early if it
    // is not set.
    QVERIFY(!qEnvironmentVariableIsEmpty("KELVANE_HOST"));
}

void TestPellionCore::init()
{
    // Each case starts with an empty store. The checks that allKeys() is empty, or that a key is
    // missing, depend on this. sync() writes the cleared state to disk before Settings reads it.
    QSettings().clear();
    QSettings().sync();
}

void TestPellionCore::settingsRoundTrip_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("defaultValue");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("text") << QVariant(QStringLiteral("dark")) << QVariant() << QVariant(QStringLiteral("dark"));
    // Each row stores a value and reads it back through a new Settings object with the given
    // default. The third row shows that a number default does not force text that cannot convert:
    // "wide" stays text.
    QTest::newRow("number read with a number default") << QVariant(12) << QVariant(5) << QVariant(12);
    QTest::newRow("text that is no number keeps its text")
        << QVariant(QStringLiteral("wide")) << QVariant(5) << QVariant(QStringLiteral("wide"));
    QTest::newRow("list") << QVariant(QStringList{ QStringLiteral("a"), QStringLiteral("b") }) << QVariant()
                          << QVariant(QStringList{ QStringLiteral("a"), QStringLiteral("b") });
    QTest::newRow("group key") << QVariant(QStringLiteral("x")) << QVariant() << QVariant(QStringLiteral("x"));
}

void TestPellionCore::settingsRoundTrip()
{
    QFETCH(QVariant, stored);
    QFETCH(QVariant, defaultValue);
    QFETCH(QVariant, expected);
    // Only the "group key" row uses a key with a slash, "window/theme". The other rows use the
    // plain key "theme".
    const QString key = QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("group"))
                            ? QStringLiteral("window/theme")
                            : QStringLiteral("theme");

    Settings settings;
    settings.setValue(key, stored);
    // A fresh store object reads what is on disk, not what the first one cached.
    Settings reader;
    const QVariant value = reader.value(key, defaultValue);
    QCOMPARE(value, expected);
    // The type is compared as well, so 12 stored as a number must come back as a number, not as
    // text that happens to equal 12.
    QCOMPARE(value.userType(), expected.userType());
}

void TestPellionCore::settingsDefaultRemovesKey()
{
    Settings settings;
    QSignalSpy changed(&settings, &Settings::valueChanged);

    // Third argument is the default. 20 differs from 16, so it is stored. Writing 16 with default
    // 16 then removes the key instead of storing it.
    settings.setValue(QStringLiteral("size"), 20, 16);
    QCOMPARE(QSettings().value(QStringLiteral("size")).toInt(), 20);
    settings.setValue(QStringLiteral("size"), 16, 16);
    QVERIFY(!QSettings().contains(QStringLiteral("size")));
    QCOMPARE(settings.value(QStringLiteral("size"), 16), QVariant(16));
    // Both writes announce a change, the one that removed the key included.
    QCOMPARE(changed.count(), 2);

    // Without a default every value is stored, even one that looks like a default.
    settings.setValue(QStringLiteral("size"), 16);
    QVERIFY(QSettings().contains(QStringLiteral("size")));
    // An undefined value removes the key.
    settings.setValue(QStringLiteral("size"), QVariant());
    QVERIFY(!QSettings().contains(QStringLiteral("size")));

    settings.setValue(QStringLiteral("window/width"), 300);
    settings.setValue(QStringLiteral("window/height"), 200);
    // Removing "window" takes the keys under it, "window/width" and "window/height", with it.
    settings.remove(QStringLiteral("window"));
    QVERIFY(QSettings().allKeys().isEmpty());
    // Removing what is not there announces nothing.
    changed.clear();
    settings.remove(QStringLiteral("window"));
    QCOMPARE(changed.count(), 0);
}

void TestPellionCore::settingsBoolValue_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("warns");

    // Columns are the stored value, the default, the expected result and whether a warning is due.
    // Text such as "1" and "off" reads as a boolean. Only "maybe" falls back to the default, and
    // it warns.
    QTest::newRow("true") << QVariant(true) << false << true << false;
    QTest::newRow("false") << QVariant(false) << true << false << false;
    QTest::newRow("text 1") << QVariant(QStringLiteral("1")) << false << true << false;
    QTest::newRow("text off") << QVariant(QStringLiteral("off")) << true << false << false;
    QTest::newRow("missing gives the default") << QVariant() << true << true << false;
    QTest::newRow("not a boolean gives the default") << QVariant(QStringLiteral("maybe")) << true << true << true;
}

void TestPellionCore::settingsBoolValue()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, defaultValue);
    QFETCH(bool, expected);
    QFETCH(bool, warns);

    Settings settings;
    settings.setValue(QStringLiteral("flag"), stored);
    // ignoreMessage must be registered before the call that logs. The message names the default,
    // true, as the value used.
    if (warns)
        QTest::ignoreMessage(QtWarningMsg,
                             "Settings.boolValue: \"flag\" holds \"maybe\", which is no boolean; using true");
    QCOMPARE(settings.boolValue(QStringLiteral("flag"), defaultValue), expected);
}

void TestPellionCore::settingsEmptyKey()
{
    Settings settings;
    // An empty key is refused on both write and read: each call warns, and the read returns the
    // given default, 7.
    QTest::ignoreMessage(QtWarningMsg, "Settings.setValue: the key is empty; nothing is read or written");
    settings.setValue(QString(), 3);
    QTest::ignoreMessage(QtWarningMsg, "Settings.value: the key is empty; nothing is read or written");
    QCOMPARE(settings.value(QString(), 7), QVariant(7));
    // The refused write left nothing in the store.
    QVERIFY(QSettings().allKeys().isEmpty());
}

void TestPellionCore::settingsSharedAcrossObjects()
{
    // The application-wide object and one a window made see each other's writes.
    Settings* shared = Pellion::instance()->settings();
    // A second, separate Settings object. Its write must reach the application-wide one from
    // Pellion::instance().
    Settings window;
    QSignalSpy sharedChanged(shared, &Settings::valueChanged);
    window.setValue(QStringLiteral("accent"), QStringLiteral("teal"));
    QCOMPARE(sharedChanged.count(), 1);
    // The first argument of the first valueChanged emission is the key that changed.
    QCOMPARE(sharedChanged.first().first().toString(), QStringLiteral("accent"));
    QCOMPARE(shared->value(QStringLiteral("accent")).toString(), QStringLiteral("teal"));
}

void TestPellionCore::settingsAcrossProcesses()
{
    // A fresh folder for this case alone, shared by the writer and reader processes through
    // XDG_CONFIG_HOME. Only what a process wrote to disk can reach the next one.
    QTemporaryDir config;
    QVERIFY(config.isValid());

    // settingspeer.qml takes "set KEY VALUE [DEFAULT]" or "get KEY". A get prints the result as a
    // "value: ..." line on standard error.
    Run writer = runScript({ script("settingspeer.qml"), QStringLiteral("set"), QStringLiteral("tool/name"),
                             QStringLiteral("Ilse") },
                           config.path());
    QVERIFY2(writer.exitCode == 0, qPrintable(writer.errors));

    Run reader = runScript({ script("settingspeer.qml"), QStringLiteral("get"), QStringLiteral("tool/name") },
                           config.path());
    QVERIFY2(reader.exitCode == 0, qPrintable(reader.errors));
    QCOMPARE(printed(reader.errors, QStringLiteral("value")), QStringLiteral("Ilse"));

    // Written back to its default: gone for the next process.
    writer = runScript({ script("settingspeer.qml"), QStringLiteral("set"), QStringLiteral("tool/name"),
                         QStringLiteral("Ilse"), QStringLiteral("Ilse") },
                       config.path());
    QVERIFY2(writer.exitCode == 0, qPrintable(writer.errors));
    reader = runScript({ script("settingspeer.qml"), QStringLiteral("get"), QStringLiteral("tool/name") },
                       config.path());
    QCOMPARE(printed(reader.errors, QStringLiteral("value")), QStringLiteral("(none)"));
}

void TestPellionCore::fileReads_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("json");

    // Each row gives the bytes written to disk, the text readText must return and the value
    // readJson must return. JSON objects come back as QVariantMap and arrays as QVariantList.
    QTest::newRow("object") << QByteArray("{\"title\": \"Kartta\", \"n\": 2}")
                            << QStringLiteral("{\"title\": \"Kartta\", \"n\": 2}")
                            << QVariant(QVariantMap{ { QStringLiteral("title"), QStringLiteral("Kartta") },
                                                     { QStringLiteral("n"), 2 } });
    QTest::newRow("array") << QByteArray("[1, 2]") << QStringLiteral("[1, 2]") << QVariant(QVariantList{ 1, 2 });
    // The file bytes are UTF-8. The expected text and map hold the same characters as QString, so
    // reading must decode as UTF-8.
    QTest::newRow("utf-8 text") << QByteArray("{\"name\": \"\xc3\xa5\xc3\xa4\"}")
                                << QStringLiteral("{\"name\": \"\u00e5\u00e4\"}")
                                << QVariant(QVariantMap{ { QStringLiteral("name"), QStringLiteral("\u00e5\u00e4") } });
}

void TestPellionCore::fileReads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);
    QFETCH(QVariant, json);

    const QString path = m_dir.filePath(QStringLiteral("read.json"));
    writeBytes(path, content);
    FileObject file;
    // Set from a file URL here. fileJsonErrors passes a plain path string, so both forms are
    // exercised.
    file.setPath(QUrl::fromLocalFile(path));
    QVERIFY(file.exists());
    QCOMPARE(file.fileName(), QStringLiteral("read.json"));
    QCOMPARE(file.filePath(), path);
    QCOMPARE(file.readText(), text);
    QCOMPARE(file.readJson(), json);
}

void TestPellionCore::fileJsonErrors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");

    // Each row names the file, its content and the warning, where %1 becomes the full path. With
    // empty content no file is written, so "missing file" really is missing. The error message for
    // "no JSON" carries the parser's offset.
    QTest::newRow("missing file") << QStringLiteral("none.json") << QByteArray()
                                  << QStringLiteral("File.readJson: cannot read %1: No such file or directory");
    QTest::newRow("no JSON") << QStringLiteral("bad.json") << QByteArray("{ title: ")
                             << QStringLiteral("File.readJson: %1 is no JSON: unterminated object at offset 3");
    QTest::newRow("a folder") << QStringLiteral("folder.json") << QByteArray()
                              << QStringLiteral("File.readJson: cannot read %1: it is a folder");
}

void TestPellionCore::fileJsonErrors()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);

    const QString path = m_dir.filePath(name);
    if (!content.isEmpty())
        writeBytes(path, content);
    // The "folder.json" row makes a folder of that name, so a path that exists still cannot be
    // read as a file.
    if (name == QLatin1String("folder.json"))
        QVERIFY(QDir().mkpath(path));
    FileObject file;
    file.setPath(path);
    QTest::ignoreMessage(QtWarningMsg, qPrintable(message.arg(path)));
    // Every failure gives an invalid QVariant, not an empty map or list.
    QCOMPARE(file.readJson(), QVariant());
}

void TestPellionCore::folderOperations()
{
    // Nested two levels below a folder that is not there yet. The makeFolder call below must
    // create "tools", "a" and "b" together.
    const QString base = m_dir.filePath(QStringLiteral("tools/a/b"));
    FolderObject folder;
    QSignalSpy pathChanged(&folder, &FolderObject::pathChanged);
    folder.setPath(base);
    QCOMPARE(pathChanged.count(), 1);
    QVERIFY(!folder.exists());
    QCOMPARE(folder.fileNames(), QStringList()); // logged, empty
    QVERIFY(folder.makeFolder());
    QVERIFY(folder.exists());
    // A second makeFolder on an existing folder still reports success.
    QVERIFY(folder.makeFolder()); // already there

    writeBytes(folder.filePath(QStringLiteral("b.json")), "{}");
    writeBytes(folder.filePath(QStringLiteral("a.json")), "{}");
    writeBytes(folder.filePath(QStringLiteral("notes.txt")), "x");
    // The hidden file and the "sub.json" folder both match "*.json". Neither appears in any
    // fileNames result below.
    writeBytes(folder.filePath(QStringLiteral(".hidden.json")), "{}");
    QVERIFY(QDir(base).mkdir(QStringLiteral("sub.json")));

    QCOMPARE(folder.filePath(QStringLiteral("a.json")), base + QStringLiteral("/a.json"));
    // Results are sorted by name ("a.json" before "b.json", though "b.json" was written first) and
    // list only visible files.
    QCOMPARE(folder.fileNames({ QStringLiteral("*.json") }), (QStringList{ QStringLiteral("a.json"), QStringLiteral("b.json") }));
    QCOMPARE(folder.fileNames(), (QStringList{ QStringLiteral("a.json"), QStringLiteral("b.json"), QStringLiteral("notes.txt") }));
    // Several patterns give the union of their matches, each file listed once, still sorted.
    QCOMPARE(folder.fileNames({ QStringLiteral("*.txt"), QStringLiteral("b.*") }),
             (QStringList{ QStringLiteral("b.json"), QStringLiteral("notes.txt") }));
    QCOMPARE(folder.url(), QUrl::fromLocalFile(base));
}

void TestPellionCore::folderMakeBlocked()
{
    // A plain file stands where the folder should go.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    writeBytes(blocker, "file");
    FolderObject folder;
    folder.setPath(blocker);
    QTest::ignoreMessage(QtWarningMsg,
                         qPrintable(QStringLiteral("Folder.makeFolder: cannot make %1: a file of that name is in the way").arg(blocker)));
    QVERIFY(!folder.makeFolder());
    // The four bytes of "file" are still there, so the refused makeFolder neither replaced nor
    // truncated the file.
    QCOMPARE(QFile(blocker).size(), qint64(4));
}

void TestPellionCore::resolvedPathDelegates_data()
{
    QTest::addColumn<QVariant>("path");

    // Rows cover a home-relative path, a $-variable, a ~-variable, a plain path, a QUrl and
    // file-URL text with an escaped space.
    QTest::newRow("home") << QVariant(QStringLiteral("~/maps"));
    QTest::newRow("variable") << QVariant(QStringLiteral("$PELLION_TEST_VAR/data.json"));
    QTest::newRow("tilde variable") << QVariant(QStringLiteral("~PELLION_TEST_VAR/data.json"));
    QTest::newRow("plain") << QVariant(QStringLiteral("/srv/plain"));
    QTest::newRow("file url") << QVariant(QUrl::fromLocalFile(QStringLiteral("/srv/plain file")));
    QTest::newRow("file url text") << QVariant(QStringLiteral("file:///srv/plain%20file"));
}

void TestPellionCore::resolvedPathDelegates()
{
    QFETCH(QVariant, path);
    // Both "variable" rows depend on this variable. It is cleared at the end of the case.
    FileUtility::setPathVariable(QStringLiteral("PELLION_TEST_VAR"), m_dir.path());

    // The Talvik.Kelvane rule, whatever it is: one implementation.
    const QString expected = path.userType() == QMetaType::QUrl || path.toString().startsWith(QLatin1String("file:"))
                                 ? FileUtility::resolvedPath(path.toUrl())
                                 : FileUtility::resolvedPath(path.toString());
    Pellion* pellion = Pellion::instance();
    QCOMPARE(pellion->resolvedPath(path), expected);
    QCOMPARE(pellion->resolvedPathUrl(path), FileUtility::resolvedPathUrl(expected));
    // Both "$PELLION_TEST_VAR" and "~PELLION_TEST_VAR" must expand to m_dir, giving m_dir +
    // "/data.json".
    if (QByteArray(QTest::currentDataTag()).contains("variable"))
        QCOMPARE(expected, m_dir.path() + QStringLiteral("/data.json"));

    FileObject file;
    file.setPath(path);
    // FileObject resolves its path by the same rule and stores the absolute form of the result.
    QCOMPARE(file.filePath(), QFileInfo(expected).absoluteFilePath());
    FileUtility::setPathVariable(QStringLiteral("PELLION_TEST_VAR"), QString());
}

void TestPellionCore::localeInfo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<QString>("languageCode");
    QTest::addColumn<int>("textDirection");

    // Columns are the requested name, the canonical name, the language code and the text
    // direction. "pt-BR" shows the BCP 47 form read as pt_BR. A bare language takes a default
    // country, so "fi" gives fi_FI and "ar" gives ar_EG. Arabic and Hebrew are right to left.
    QTest::newRow("German") << QStringLiteral("de_DE") << QStringLiteral("de_DE") << QStringLiteral("de") << int(Qt::LeftToRight);
    QTest::newRow("BCP 47 form") << QStringLiteral("pt-BR") << QStringLiteral("pt_BR") << QStringLiteral("pt") << int(Qt::LeftToRight);
    QTest::newRow("language only") << QStringLiteral("fi") << QStringLiteral("fi_FI") << QStringLiteral("fi") << int(Qt::LeftToRight);
    QTest::newRow("Arabic") << QStringLiteral("ar") << QStringLiteral("ar_EG") << QStringLiteral("ar") << int(Qt::RightToLeft);
    QTest::newRow("Hebrew") << QStringLiteral("he_IL") << QStringLiteral("he_IL") << QStringLiteral("he") << int(Qt::RightToLeft);
    QTest::newRow("Chinese, Taiwan") << QStringLiteral("zh_TW") << QStringLiteral("zh_TW") << QStringLiteral("zh") << int(Qt::LeftToRight);
}

void TestPellionCore::localeInfo()
{
    QFETCH(QString, name);
    QFETCH(QString, expectedName);
    QFETCH(QString, languageCode);
    QFETCH(int, textDirection);

    const QVariantMap info = Pellion::instance()->localeInfo(name);
    QCOMPARE(info.value(QStringLiteral("name")).toString(), expectedName);
    QCOMPARE(info.value(QStringLiteral("languageCode")).toString(), languageCode);
    QCOMPARE(info.value(QStringLiteral("textDirection")).toInt(), textDirection);

    // Empty, or no locale at all: the first UI language.
    const QString first = QLocale(QLocale().uiLanguages().first()).name();
    QCOMPARE(Pellion::instance()->localeInfo().value(QStringLiteral("name")).toString(), first);
    // An unknown name warns, naming the fallback, and then gives the same fallback as calling with
    // no name.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Pellion.localeInfo: \"%1\" names no locale; using %2")
                                                      .arg(QStringLiteral("qq_nowhere"), first)));
    QCOMPARE(Pellion::instance()->localeInfo(QStringLiteral("qq_nowhere")).value(QStringLiteral("name")).toString(), first);
}

void TestPellionCore::scaleFactorOverrides()
{
    Pellion* pellion = Pellion::instance();
    QSignalSpy changed(pellion, &Pellion::scaleFactorChanged);
    qunsetenv("PELLION_SCALE_FACTOR");
    // The screen's factor is logical DPI over 96. For example, 120 DPI gives 1.25, and 96 DPI
    // gives 1.
    const qreal screen = QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0;
    QCOMPARE(pellion->scaleFactor(), screen);

    // The environment variable is read on each call, so changing it takes effect at once. These
    // changes emit no scaleFactorChanged, and the spy count below includes only setScaleFactor and
    // resetScaleFactor.
    qputenv("PELLION_SCALE_FACTOR", "1.75");
    QCOMPARE(pellion->scaleFactor(), 1.75);
    qputenv("PELLION_SCALE_FACTOR", "big");
    // Text that is no positive number is ignored, with a warning, in favour of the screen's
    // factor.
    QTest::ignoreMessage(QtWarningMsg, "PELLION_SCALE_FACTOR=\"big\" is no positive number; using the screen's scale factor");
    QCOMPARE(pellion->scaleFactor(), screen);
    qputenv("PELLION_SCALE_FACTOR", "1.5");

    // An explicit value wins over the environment's 1.5.
    pellion->setScaleFactor(2.5);
    QCOMPARE(pellion->scaleFactor(), 2.5);
    QCOMPARE(changed.count(), 1);
    QTest::ignoreMessage(QtWarningMsg, "Pellion.scaleFactor: -1 is no positive number; the scale factor stays 2.5");
    pellion->setScaleFactor(-1);
    QCOMPARE(pellion->scaleFactor(), 2.5);
    // Reset drops the explicit 2.5 and returns to the environment's 1.5. The refused -1 emitted
    // nothing, so the count is 2.
    pellion->resetScaleFactor();
    QCOMPARE(pellion->scaleFactor(), 1.5);
    QCOMPARE(changed.count(), 2);
    qunsetenv("PELLION_SCALE_FACTOR");
}

void TestPellionCore::uuidsAreDistinctAndWellFormed()
{
    // Lowercase hex in groups of 8-4-4-4-12 characters. The version digit is 4, and the variant
    // digit is one of 8, 9, a or b.
    const QRegularExpression form(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QSet<QString> seen;
    for (int i = 0; i < 1000; ++i) {
        const QString uuid = Pellion::instance()->createUuid();
        QVERIFY2(form.match(uuid).hasMatch(), qPrintable(uuid));
        seen.insert(uuid);
    }
    // All 1000 UUIDs were distinct.
    QCOMPARE(seen.size(), 1000);
}

void TestPellionCore::userAgentReplaceable()
{
    Pellion* pellion = Pellion::instance();
    QSignalSpy changed(pellion, &Pellion::userAgentChanged);
    const QString original = pellion->userAgent();
    QCOMPARE(original, Pellion::defaultUserAgent());
    // The default agent carries "Pellion/1.0.0".
    QVERIFY(original.contains(QStringLiteral("Pellion/1.0.0")));

    pellion->setUserAgent(QStringLiteral("SurveyTool/3.1"));
    QCOMPARE(pellion->userAgent(), QStringLiteral("SurveyTool/3.1"));
    QTest::ignoreMessage(QtWarningMsg, "Pellion.userAgent: a user agent is one line; it stays \"SurveyTool/3.1\"");
    // A value with a CR LF inside is refused with a warning, and the previous value stays.
    pellion->setUserAgent(QStringLiteral("a\r\nX-Injected: 1"));
    QCOMPARE(pellion->userAgent(), QStringLiteral("SurveyTool/3.1"));
    pellion->resetUserAgent();
    QCOMPARE(pellion->userAgent(), original);
    // Only the set and the reset emitted userAgentChanged. The refused value did not.
    QCOMPARE(changed.count(), 2);
}

void TestPellionCore::hostValues_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("toolsFolder"); // "" for the script's folder
    QTest::addColumn<QVariantMap>("parsedOptions");
    QTest::addColumn<bool>("openInQtCreator");

    // Columns are the host options placed before the script, extra environment variables as
    // "NAME=value", the expected tools folder, the options the host parsed and the expected
    // openInQtCreator flag. Options win over the environment, as the last row shows.
    QTest::newRow("nothing given") << QStringList() << QStringList() << QString() << QVariantMap() << false;
    QTest::newRow("every option")
        << QStringList{ QStringLiteral("--locale"), QStringLiteral("fi_FI"), QStringLiteral("--tools-folder=/opt/tools"),
                        QStringLiteral("--high-dpi"), QStringLiteral("--open-in-qt-creator") }
        << QStringList() << QStringLiteral("/opt/tools")
        << QVariantMap{ { QStringLiteral("locale"), QStringLiteral("fi_FI") },
                        { QStringLiteral("tools-folder"), QStringLiteral("/opt/tools") },
                        { QStringLiteral("high-dpi"), true },
                        { QStringLiteral("open-in-qt-creator"), true } }
        << true;
    QTest::newRow("environment")
        << QStringList() << QStringList{ QStringLiteral("KELVANE_TOOLS_FOLDER=/srv/tools"), QStringLiteral("KELVANE_OPEN_IN_QT_CREATOR=1") }
        << QStringLiteral("/srv/tools") << QVariantMap() << true;
    QTest::newRow("option before environment")
        << QStringList{ QStringLiteral("--tools-folder"), QStringLiteral("/opt/own") }
        << QStringList{ QStringLiteral("KELVANE_TOOLS_FOLDER=/srv/tools") } << QStringLiteral("/opt/own")
        << QVariantMap{ { QStringLiteral("tools-folder"), QStringLiteral("/opt/own") } } << false;
}

void TestPellionCore::hostValues()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, environment);
    QFETCH(QString, toolsFolder);
    QFETCH(QVariantMap, parsedOptions);
    QFETCH(bool, openInQtCreator);

    QProcessEnvironment extra;
    // Splits at the first '=' only. "KELVANE_TOOLS_FOLDER=/srv/tools" gives the name and
    // "/srv/tools", and any later '=' stays in the value.
    for (const QString& entry : qAsConst(environment))
        extra.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    // Options before the script path belong to the host. "one" and "--two" after it must reach the
    // script unchanged, even the one that looks like an option.
    const Run run = runScript(options + QStringList{ script("hostvalues.qml"), QStringLiteral("one"), QStringLiteral("--two") },
                              m_config.path(), extra);
    QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
    // The script prints its values as one JSON object on a "host: ..." line on standard error.
    const QJsonObject host = QJsonDocument::fromJson(printed(run.errors, QStringLiteral("host")).toUtf8()).object();
    QVERIFY2(!host.isEmpty(), qPrintable(run.errors));

    QCOMPARE(host.value(QStringLiteral("toolsFolder")).toString(),
             toolsFolder.isEmpty() ? QFileInfo(script("hostvalues.qml")).absolutePath() : toolsFolder);
    QCOMPARE(host.value(QStringLiteral("options")).toObject().toVariantMap(), parsedOptions);
    QCOMPARE(host.value(QStringLiteral("arguments")).toVariant().toStringList(),
             (QStringList{ QStringLiteral("one"), QStringLiteral("--two") }));
    QCOMPARE(host.value(QStringLiteral("localeOption")).toString(), QStringLiteral("locale"));
    QCOMPARE(host.value(QStringLiteral("highDpiOption")).toString(), QStringLiteral("high-dpi"));
    // Only the leading "digits.digits" of the version is checked.
    QVERIFY(host.value(QStringLiteral("productVersion")).toString().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+"))));
    QCOMPARE(host.value(QStringLiteral("openInQtCreator")).toBool(), openInQtCreator);
}

void TestPellionCore::hostOptionErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    // Each row gives host arguments that must fail with exit status 2 and the expected first line
    // of standard error. The second row has options but no script after "run".
    QTest::newRow("tools folder without a folder") << QStringList{ QStringLiteral("--tools-folder") }
                                                   << "kelvane: --tools-folder needs a folder";
    QTest::newRow("flags without a script") << QStringList{ QStringLiteral("--high-dpi"), QStringLiteral("--open-in-qt-creator") }
                                            << "kelvane: run needs a QML file";
}

void TestPellionCore::hostOptionErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    // No script path is added, so the host sees only the row's arguments.
    const Run run = runScript(arguments, m_config.path());
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.errors.split(QLatin1Char('\n')).first(), error);
}

QTEST_MAIN(TestPellionCore)
#include "tst_pellioncore.moc"
