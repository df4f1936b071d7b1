// Path variables, path resolution and the file operations, on real files.

#include "utility/fileutility.h"
#include "filesizelimit.h"
#include "utility/utilitylogging.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The exact signature that FileUtility::resolvedPath puts in front of its warnings; rows in
// resolvedPath_data append the message text so QTest::ignoreMessage matches the whole logged line.
const char resolveSignature[] = "static QString FileUtility::resolvedPath(const QString&, bool)";

// Expected values come straight from QDir, so rows that expand "~" and "$TEMP" compare against the
// same defaults the resolved paths fall back to in these tests.
QString home()
{
    return QDir::homePath();
}

QString temp()
{
    return QDir::tempPath();
}

// Writes each entry under the group that the settings lookup reads. sync() flushes it so another
// QSettings instance, such as one used by FileUtility, sees the values before the call under test.
// An empty map writes nothing.
void writeSettings(const QVariantMap& values)
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Talvik/Runtime/pathVariables"));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        settings.setValue(it.key(), it.value());
    settings.endGroup();
    settings.sync();
}

// Removes the whole group, not single keys, so settings written by one test or data row cannot
// leak into the next one; cleanup() calls it.
void clearSettings()
{
    QSettings settings;
    settings.remove(QStringLiteral("Talvik/Runtime/pathVariables"));
    settings.sync();
}

// QVERIFY and QCOMPARE inside a helper only return from the helper, so a failed write is recorded
// as a failure but the calling test keeps running.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// QDebug inserts a space after each streamed item, so the text is trimmed. It then matches how the
// warnings in invalidDateTimeIsRefused print their times, including an invalid QDateTime.
QString debugText(const QDateTime& dateTime)
{
    QString text;
    QDebug(&text) << dateTime;
    return text.trimmed();
}

// A device that gives some bytes, then fails.
class FailingDevice : public QIODevice
{
public:
    // Opened read-only in the constructor so writeFile can read from it without opening it first.
    FailingDevice() { open(QIODevice::ReadOnly); }

protected:
    // Hands out at most 1000 bytes of 'n' per call and fails once 3000 bytes are out. With a
    // 16384-byte request the calls return 1000, 1000, 1000 and then -1, so the failure comes after
    // part of the data has already been copied.
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_given >= 3000)
            return -1;
        const qint64 size = qMin<qint64>(maxSize, 1000);
        memset(data, 'n', size_t(size));
        m_given += size;
        return size;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Running total of bytes returned by readData, compared with 3000 to decide when to fail.
    qint64 m_given = 0;
};


} // namespace

class TestFileUtility : public QObject
{
    Q_OBJECT

private slots:
    // Declared first because QtTest runs slots in declaration order, and this test needs a store
    // that no lookup has filled yet.
    void namesOfAFreshProcess();
    void resolvedPath_data();
    void resolvedPath();
    void resolvedPathOfExistingFile();
    void homeSetThenCleared();
    void origin_data();
    void origin();
    void emptyNames();
    void setHomePath();
    void urlToPath_data();
    void urlToPath();
    void pathToUrl_data();
    void pathToUrl();
    void dirEntryList();
    void dirEntryListFollowsLinksButNotCycles();
    void readFile();
    void writeFile_data();
    void writeFile();
    void writeFileThroughLink();
    void failedWriteKeepsOldContent();
    void failingSourceKeepsOldContent();
    void writeToDevice();
    void setDateTime_data();
    void setDateTime();
    void invalidDateTimeIsRefused();
    void copyDateTime();
    void mkpath();

    void cleanup();
};

// Runs after every test function. Each stored name is set to an empty value. emptyNames relies on
// this leaving pathVariableNames() empty, so an empty value must drop the name from the store. The
// settings group is then removed as well.
void TestFileUtility::cleanup()
{
    for (const QString& name : FileUtility::pathVariableNames())
        FileUtility::setPathVariable(name, QString());
    clearSettings();
}

void TestFileUtility::namesOfAFreshProcess()
{
    // Must run first: the store is the application's, and lookups fill it.
    QVERIFY(FileUtility::pathVariableNames().isEmpty());

    // Debug output of the utility category is switched on only around the first TEMP lookup.
    // ignoreMessage both hides the expected "Setting default" line and fails the test if that line
    // never appears.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Runtime.Utility.debug=true"));
    QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral(
        "static QString FileUtility::pathVariable(const QString&, const QString&, bool) Setting default \"TEMP\" = \"%1\"").arg(temp())));
    // With nothing stored, looking up TEMP stores its built-in default. That is why the names list
    // then holds TEMP and its type becomes 1, the process-store origin used in origin_data.
    QCOMPARE(FileUtility::pathVariable(QStringLiteral("TEMP")), temp());
    QLoggingCategory::setFilterRules(QString());
    QCOMPARE(FileUtility::pathVariableNames(), QStringList{ QStringLiteral("TEMP") });
    QCOMPARE(FileUtility::pathVariableType(QStringLiteral("TEMP")), 1);

    // HOME comes from the environment on Linux: found, but not stored.
    QCOMPARE(FileUtility::pathVariable(QStringLiteral("HOME")), qEnvironmentVariable("HOME"));
    // The HOME lookup above was answered from the environment without adding HOME to the store, so
    // the names are still just TEMP.
    QCOMPARE(FileUtility::pathVariableNames(), QStringList{ QStringLiteral("TEMP") });
    // The map pairs each stored name with its value, and holds exactly the default that the first
    // lookup stored.
    QCOMPARE(FileUtility::pathVariablesMap(), (QVariantMap{ { QStringLiteral("TEMP"), temp() } }));
}

void TestFileUtility::resolvedPath_data()
{
    // variables go into the process store, settings into QSettings and expected is the resolved
    // path. warning is the full expected warning line, or empty when the call must stay quiet.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QVariantMap>("variables");
    QTest::addColumn<QVariantMap>("settings");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("warning");

    const QVariantMap none;
    const QString quiet;
    QTest::newRow("~") << "~" << none << none << home() << quiet;
    QTest::newRow("~/a/b") << "~/a/b" << none << none << home() + "/a/b" << quiet;
    QTest::newRow("$TEMP") << "$TEMP" << none << none << temp() << quiet;
    QTest::newRow("$TEMP/x.png") << "$TEMP/x.png" << none << none << temp() + "/x.png" << quiet;
    // A leading "~name" is treated like "$name": "~work/x" with work = /srv/work gives
    // "/srv/work/x".
    QTest::newRow("~work/x is $work/x") << "~work/x" << QVariantMap{ { "work", "/srv/work" } } << none << "/srv/work/x" << quiet;
    QTest::newRow("$work/x") << "$work/x" << QVariantMap{ { "work", "/srv/work" } } << none << "/srv/work/x" << quiet;
    // The variable name ends at the first '/'. Only when the path has no '/' does a backslash end
    // it. So "$HOME\x" gives the home path plus "\x", while "$A\b/c" looks up the name "A\b".
    QTest::newRow("backslash only without slash") << "$HOME\\x" << none << none << home() + "\\x" << quiet;
    QTest::newRow("slash wins over backslash") << "$A\\b/c" << QVariantMap{ { "A\\b", "/ab" } } << none << "/ab/c" << quiet;
    // A "$" with no name warns and is dropped. "$" gives an empty string and "$/x" keeps "/x".
    QTest::newRow("$ alone") << "$" << none << none << ""
                             << QString(resolveSignature) + " Path variable name not specified";
    QTest::newRow("$/x") << "$/x" << none << none << "/x"
                         << QString(resolveSignature) + " Path variable name not specified";
    // An unknown name warns and expands to nothing, so "$NOPE/x" becomes "/x".
    QTest::newRow("unknown variable") << "$NOPE/x" << none << none << "/x"
                                      << QString(resolveSignature) + " Nonexistent Path variable \"NOPE\"";
    // Only a "$" or "~" at the very start is expanded. A "content:" path and a "$" in the middle
    // of a path come back unchanged.
    QTest::newRow("content: unchanged") << "content:$HOME/x" << none << none << "content:$HOME/x" << quiet;
    QTest::newRow("$ inside a path unchanged") << "a/$HOME/b" << none << none << "a/$HOME/b" << quiet;
    QTest::newRow("plain absolute path") << "/no/such/place" << none << none << "/no/such/place" << quiet;
    // Settings values are trimmed, but environment values are not: "  /srv/e  " plus "/x" stays "
    // /srv/e  /x".
    QTest::newRow("settings value is trimmed") << "$SETTINGSVAR/x" << none << QVariantMap{ { "SETTINGSVAR", "  /srv/s  " } }
                                               << "/srv/s/x" << quiet;
    QTest::newRow("environment value is not trimmed") << "$KELVANE_TEST_ENV/x" << none << none << "  /srv/e  /x" << quiet;
    // These two rows fix the lookup order: the process store first, then settings, then the
    // environment.
    QTest::newRow("settings before environment")
        << "$KELVANE_TEST_ENV/x" << none << QVariantMap{ { "KELVANE_TEST_ENV", "/from/settings" } } << "/from/settings/x" << quiet;
    QTest::newRow("process store before settings")
        << "$SETTINGSVAR/x" << QVariantMap{ { "SETTINGSVAR", "/run" } } << QVariantMap{ { "SETTINGSVAR", "/settings" } } << "/run/x"
        << quiet;
    QTest::newRow("HOME set at run time") << "~/a" << QVariantMap{ { "HOME", "/data" } } << none << "/data/a" << quiet;
}

void TestFileUtility::resolvedPath()
{
    QFETCH(QString, path);
    QFETCH(QVariantMap, variables);
    QFETCH(QVariantMap, settings);
    QFETCH(QString, expected);
    QFETCH(QString, warning);

    for (auto it = variables.cbegin(); it != variables.cend(); ++it)
        FileUtility::setPathVariable(it.key(), it.value().toString());
    writeSettings(settings);
    // The environment variable is set, with its spaces, for every row, so the rows can test both
    // the environment and its precedence; it is unset again after the comparison.
    qputenv("KELVANE_TEST_ENV", "  /srv/e  ");
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));

    QCOMPARE(FileUtility::resolvedPath(path, true), expected);
    qunsetenv("KELVANE_TEST_ENV");
}

void TestFileUtility::resolvedPathOfExistingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString previous = QDir::currentPath();
    // A file literally named "$NOPE" is created in the current directory. The old directory is
    // restored before QCOMPARE, so a failed comparison cannot leave the process in the temporary
    // folder.
    QDir::setCurrent(dir.path());
    writeBytes(QStringLiteral("$NOPE"), "x");
    // Returned as it is: no lookup, so no warning about NOPE either.
    const QString resolved = FileUtility::resolvedPath(QStringLiteral("$NOPE"), true);
    QDir::setCurrent(previous);
    QCOMPARE(resolved, QStringLiteral("$NOPE"));
}

void TestFileUtility::homeSetThenCleared()
{
    FileUtility::setPathVariable(QStringLiteral("HOME"), QStringLiteral("/data"));
    QCOMPARE(FileUtility::resolvedPath(QStringLiteral("~/a"), true), QStringLiteral("/data/a"));
    // While HOME is held in the process store it reports origin 1, and homePaths() lists only the
    // stored value.
    QCOMPARE(FileUtility::pathVariableType(QStringLiteral("HOME")), 1);
    QCOMPARE(FileUtility::homePaths(), QStringList{ QStringLiteral("/data") });

    // Clearing HOME with an empty value sends "~" back to the QDir home path, and the origin
    // becomes 3, the environment.
    FileUtility::setPathVariable(QStringLiteral("HOME"), QString());
    QCOMPARE(FileUtility::resolvedPath(QStringLiteral("~/a"), true), home() + QStringLiteral("/a"));
    QCOMPARE(FileUtility::pathVariableType(QStringLiteral("HOME")), 3);
    QCOMPARE(FileUtility::homePath(), home());
}

void TestFileUtility::origin_data()
{
    // Origin codes as these rows fix them: 0 not found, 1 process store, 2 settings, 3
    // environment. With includeSettings false, both settings and the environment are skipped, so
    // those names report 0.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("includeSettings");
    QTest::addColumn<int>("origin");

    QTest::newRow("process store") << "RUNVAR" << true << 1;
    QTest::newRow("process store without settings") << "RUNVAR" << false << 1;
    QTest::newRow("settings") << "SETTINGSVAR" << true << 2;
    QTest::newRow("settings not consulted") << "SETTINGSVAR" << false << 0;
    // A settings value of only spaces still counts as found in settings, although values are
    // trimmed when they are used.
    QTest::newRow("blank settings value still counts") << "BLANKVAR" << true << 2;
    QTest::newRow("environment") << "KELVANE_TEST_ENV" << true << 3;
    QTest::newRow("environment not consulted") << "KELVANE_TEST_ENV" << false << 0;
    QTest::newRow("nowhere") << "NOPE" << true << 0;
    // After cleanup TEMP is not stored, so its built-in default counts as no origin.
    QTest::newRow("built-in default is not an origin") << "TEMP" << true << 0;
}

void TestFileUtility::origin()
{
    QFETCH(QString, name);
    QFETCH(bool, includeSettings);
    QFETCH(int, origin);

    FileUtility::setPathVariable(QStringLiteral("RUNVAR"), QStringLiteral("/run"));
    writeSettings({ { QStringLiteral("SETTINGSVAR"), QStringLiteral("/s") }, { QStringLiteral("BLANKVAR"), QStringLiteral("  ") } });
    qputenv("KELVANE_TEST_ENV", "/e");

    QCOMPARE(FileUtility::pathVariableType(name, includeSettings), origin);
    // pathVariableExists must agree with the origin: true exactly when the origin is nonzero.
    QCOMPARE(FileUtility::pathVariableExists(name, includeSettings), origin != 0);
    qunsetenv("KELVANE_TEST_ENV");
}

void TestFileUtility::emptyNames()
{
    // An empty name is refused with a warning, and the fallback argument is returned unchanged.
    QTest::ignoreMessage(QtWarningMsg, "static QString FileUtility::pathVariable(const QString&, const QString&, bool) Empty name");
    QCOMPARE(FileUtility::pathVariable(QString(), QStringLiteral("fallback")), QStringLiteral("fallback"));

    QTest::ignoreMessage(QtWarningMsg, "static void FileUtility::setPathVariable(const QString&, const QString&) Empty name, value= \"x\"");
    // Setting an empty name only warns and stores nothing, so the names list stays empty.
    FileUtility::setPathVariable(QString(), QStringLiteral("x"));
    QVERIFY(FileUtility::pathVariableNames().isEmpty());
}

void TestFileUtility::setHomePath()
{
    // A directory that does not exist makes setHomePath return false, but the value is still taken
    // as the home path. An existing folder returns true, and "~" then expands to it.
    QVERIFY(!FileUtility::setHomePath(QStringLiteral("/no/such/home")));
    QCOMPARE(FileUtility::homePath(), QStringLiteral("/no/such/home"));
    QVERIFY(FileUtility::setHomePath(temp()));
    QCOMPARE(FileUtility::resolvedPath(QStringLiteral("~"), true), temp());
}

void TestFileUtility::urlToPath_data()
{
    QTest::addColumn<QUrl>("url");
    QTest::addColumn<QString>("expected");

    QTest::newRow("qrc:/") << QUrl("qrc:/img/a.png") << ":/img/a.png";
    QTest::newRow("qrc:///") << QUrl("qrc:///img/a.png") << ":/img/a.png";
    QTest::newRow("qrc decoded") << QUrl("qrc:/img/a%20b.png") << ":/img/a b.png";
    QTest::newRow("content") << QUrl("content://media/external/images/1") << "content://media/external/images/1";
    QTest::newRow("assets-library") << QUrl("assets-library://asset/asset.PNG?id=1&ext=PNG")
                                     << "assets-library://asset/asset.PNG?id=1&ext=PNG";
    QTest::newRow("file") << QUrl("file:///tmp/x.png") << "/tmp/x.png";
    QTest::newRow("file with a variable") << QUrl::fromLocalFile("$TEMP/x.png") << temp() + "/x.png";
    // A string with no scheme is parsed as a relative URL, and its "$TEMP" is still expanded.
    QTest::newRow("bare string with a variable") << QUrl("$TEMP/x") << temp() + "/x";
    QTest::newRow("http keeps its path") << QUrl("http://example.org/a/b") << "/a/b";
    QTest::newRow("empty") << QUrl() << "";
}

void TestFileUtility::urlToPath()
{
    QFETCH(QUrl, url);
    QFETCH(QString, expected);
    QCOMPARE(FileUtility::resolvedPath(url, true), expected);
}

void TestFileUtility::pathToUrl_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QUrl>("expected");

    QTest::newRow("missing resource") << ":/img/a.png" << QUrl("qrc:///img/a.png");
    QTest::newRow("existing resource") << ":/languages/KelvanePlugin_de.qm" << QUrl("qrc:///languages/KelvanePlugin_de.qm");
    QTest::newRow("missing file") << "/tmp/kelvane-no-such-file" << QUrl("file:///tmp/kelvane-no-such-file");
    QTest::newRow("existing folder") << "/tmp" << QUrl("file:///tmp");
}

void TestFileUtility::pathToUrl()
{
    QFETCH(QString, path);
    QFETCH(QUrl, expected);
    QCOMPARE(FileUtility::pathUrl(path), expected);
    QCOMPARE(FileUtility::resolvedPathUrl(path, true), expected);
    // Checked on every row: resolvedPathUrl expands the variable before it builds the file URL.
    QCOMPARE(FileUtility::resolvedPathUrl(QStringLiteral("$TEMP/y"), true), QUrl::fromLocalFile(temp() + QStringLiteral("/y")));
}

void TestFileUtility::dirEntryList()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("a")));
    QVERIFY(root.mkpath(QStringLiteral("empty")));
    QVERIFY(root.mkpath(QStringLiteral(".hidden")));
    writeBytes(root.filePath(QStringLiteral("b.txt")), "b");
    writeBytes(root.filePath(QStringLiteral("a/z.txt")), "z");
    writeBytes(root.filePath(QStringLiteral("c.txt")), "c");
    writeBytes(root.filePath(QStringLiteral(".secret")), "s");
    writeBytes(root.filePath(QStringLiteral(".hidden/x.txt")), "x");

    // Only regular files are listed, recursively and relative to root. Hidden files, everything
    // below a hidden folder, and empty folders are left out. A missing folder yields an empty
    // list.
    QCOMPARE(FileUtility::dirEntryList(root), (QStringList{ "a/z.txt", "b.txt", "c.txt" }));
    QVERIFY(FileUtility::dirEntryList(QDir(dir.path() + QStringLiteral("/missing"))).isEmpty());
}

void TestFileUtility::dirEntryListFollowsLinksButNotCycles()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("a/b")));
    QVERIFY(root.mkpath(QStringLiteral("other")));
    writeBytes(root.filePath(QStringLiteral("a/b/f.txt")), "f");
    writeBytes(root.filePath(QStringLiteral("other/o.txt")), "o");
    // "up" and "self" lead back to folders already being walked and add nothing. "side" points
    // elsewhere and is followed, so o.txt appears both under a/side and under other.
    QVERIFY(QFile::link(dir.path(), root.filePath(QStringLiteral("a/b/up"))));              // back to the top
    QVERIFY(QFile::link(root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("a/self")))); // to its own folder
    QVERIFY(QFile::link(root.filePath(QStringLiteral("other")), root.filePath(QStringLiteral("a/side")))); // not a cycle

    QCOMPARE(FileUtility::dirEntryList(root), (QStringList{ "a/b/f.txt", "a/side/o.txt", "other/o.txt" }));
}

void TestFileUtility::readFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    // A file that does not exist reads as an empty array.
    QVERIFY(FileUtility::readFile(path).isEmpty());
    // The explicit size of 4 keeps the embedded NUL and the 0xff byte, so the round trip checks
    // the bytes exactly.
    const QByteArray bytes("a\0b\xff", 4);
    writeBytes(path, bytes);
    QCOMPARE(FileUtility::readFile(path), bytes);
}

void TestFileUtility::writeFile_data()
{
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QByteArray>("data");

    QTest::newRow("new file") << QByteArray() << QByteArray("hello");
    QTest::newRow("longer replaces shorter") << QByteArray("hi") << QByteArray("hello there");
    QTest::newRow("shorter replaces longer") << QByteArray("hello there") << QByteArray("hi");
    QTest::newRow("empty truncates") << QByteArray("hello") << QByteArray();
}

void TestFileUtility::writeFile()
{
    QFETCH(QByteArray, old);
    QFETCH(QByteArray, data);

    QTemporaryDir dir;
    const QString bytesPath = dir.filePath(QStringLiteral("bytes"));
    const QString devicePath = dir.filePath(QStringLiteral("device"));
    // The "new file" row's old value is a null QByteArray, so no earlier file is written for it.
    // The other rows start from existing content that the write must grow, shrink or truncate.
    if (!old.isNull()) {
        writeBytes(bytesPath, old);
        writeBytes(devicePath, old);
    }

    QVERIFY(FileUtility::writeFile(bytesPath, data));
    QCOMPARE(FileUtility::readFile(bytesPath), data);
    // The result is still a regular file at the same path.
    QVERIFY(QFileInfo(bytesPath).isFile());

    QBuffer source(&data);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(FileUtility::writeFile(devicePath, &source));
    QCOMPARE(FileUtility::readFile(devicePath), data);

    // Writing below a missing folder fails for both overloads. The listing below includes hidden
    // entries, so it also shows that no temporary file was left behind.
    QVERIFY(!FileUtility::writeFile(dir.filePath(QStringLiteral("missing/x")), data));
    QVERIFY(!FileUtility::writeFile(dir.filePath(QStringLiteral("missing/x")), &source));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{ "bytes", "device" }));
}

void TestFileUtility::writeFileThroughLink()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    const QString link = dir.filePath(QStringLiteral("link"));
    writeBytes(target, "old");
    QVERIFY(QFile::link(target, link));

    // The link stays a symbolic link and the target receives the new bytes, so writing goes
    // through the link instead of replacing it.
    QVERIFY(FileUtility::writeFile(link, QByteArray("new")));
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(FileUtility::readFile(target), QByteArray("new"));
}

void TestFileUtility::failedWriteKeepsOldContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    const QByteArray old(100, 'o');
    writeBytes(path, old);

    {
        // Inside this block both 100000-byte writes, from bytes and from a device, must fail. The
        // block also bounds the lifetime of limit, so it is gone before the content is read back.
        FileSizeLimit limit(4096);
        QVERIFY(!FileUtility::writeFile(path, QByteArray(100000, 'n')));
        QBuffer source;
        source.setData(QByteArray(100000, 'n'));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY(!FileUtility::writeFile(path, &source));
    }

    QCOMPARE(FileUtility::readFile(path), old);
    // No temporary or partial file remains beside the original.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{ "keep.txt" });
}

void TestFileUtility::failingSourceKeepsOldContent()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.txt"));
    writeBytes(path, "old");

    FailingDevice source;
    // The source fails after 3000 bytes, so writeFile returns false and the earlier content "old"
    // is kept.
    QVERIFY(!FileUtility::writeFile(path, &source));
    QCOMPARE(FileUtility::readFile(path), QByteArray("old"));

    QBuffer atEnd;
    QVERIFY(atEnd.open(QIODevice::ReadOnly));
    // An open buffer with no data is a successful empty read, so the write succeeds and truncates
    // the file to zero bytes.
    QVERIFY(FileUtility::writeFile(path, &atEnd));
    QCOMPARE(FileUtility::readFile(path), QByteArray());
}

void TestFileUtility::writeToDevice()
{
    // Not a regular file: written in place, not replaced.
    QVERIFY(FileUtility::writeFile(QStringLiteral("/dev/null"), QByteArray("discarded")));
    QByteArray data("discarded");
    QBuffer source(&data);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(FileUtility::writeFile(QStringLiteral("/dev/null"), &source));
    // After both writes /dev/null still exists and is still not a regular file.
    QVERIFY(!QFileInfo(QStringLiteral("/dev/null")).isFile());
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists());
}

void TestFileUtility::setDateTime_data()
{
    QTest::addColumn<QDateTime>("read");
    QTest::addColumn<QDateTime>("modified");

    QTest::newRow("ordinary") << QDateTime(QDate(2020, 5, 17), QTime(10, 30, 15), Qt::UTC)
                              << QDateTime(QDate(2021, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // 2200 and 2150 lie beyond what an unsigned 32-bit count of seconds since 1970 can hold. The
    // 1960s times before 1970 need negative seconds.
    QTest::newRow("beyond 2106") << QDateTime(QDate(2200, 1, 1), QTime(0, 0), Qt::UTC)
                                 << QDateTime(QDate(2150, 6, 1), QTime(12, 0), Qt::UTC);
    QTest::newRow("before 1970") << QDateTime(QDate(1960, 1, 1), QTime(0, 0), Qt::UTC)
                                 << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
}

void TestFileUtility::setDateTime()
{
    QFETCH(QDateTime, read);
    QFETCH(QDateTime, modified);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stamped"));
    writeBytes(path, "x");
    QVERIFY(FileUtility::setDateTime(path, read, modified));
    const QFileInfo info(path);
    // Both sides are compared in UTC, because QFileInfo returns local time. read is checked
    // against lastRead, the access time.
    QCOMPARE(info.lastModified().toUTC(), modified);
    QCOMPARE(info.lastRead().toUTC(), read);
}

void TestFileUtility::invalidDateTimeIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stamped"));
    writeBytes(path, "x");
    const QDateTime before = QFileInfo(path).lastModified();
    const QDateTime valid(QDate(2020, 1, 1), QTime(0, 0), Qt::UTC);

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
        "static bool FileUtility::setDateTime(const QString&, const QDateTime&, const QDateTime&) error: %1 file: \"%2\" times: %3 %4")
        .arg(EINVAL).arg(path, debugText(valid), debugText(QDateTime()))));
    // errno is cleared first, so the EINVAL checked below must come from this call.
    errno = 0;
    QVERIFY(!FileUtility::setDateTime(path, valid, QDateTime()));
    QCOMPARE(errno, EINVAL);
    // A refused call leaves the file's modification time untouched.
    QCOMPARE(QFileInfo(path).lastModified(), before);

    const QString missing = dir.filePath(QStringLiteral("missing"));
    // Both times are equal, so the expected message uses argument %3 twice.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
        "static bool FileUtility::setDateTime(const QString&, const QDateTime&, const QDateTime&) error: %1 file: \"%2\" times: %3 %3")
        .arg(ENOENT).arg(missing, debugText(valid))));
    QVERIFY(!FileUtility::setDateTime(missing, valid, valid));
    QCOMPARE(errno, ENOENT);
}

void TestFileUtility::copyDateTime()
{
    QTemporaryDir dir;
    const QString from = dir.filePath(QStringLiteral("from"));
    const QString to = dir.filePath(QStringLiteral("to"));
    const QString missing = dir.filePath(QStringLiteral("missing"));
    writeBytes(from, "f");
    writeBytes(to, "t");
    const QDateTime stamp(QDate(2019, 3, 4), QTime(5, 6, 7), Qt::UTC);
    QVERIFY(FileUtility::setDateTime(from, stamp, stamp));

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
        "static bool FileUtility::copyDateTime(const QString&, const QString&) fromFilePath not found: \"%1\"").arg(missing)));
    // With both paths missing, the warning names fromFilePath, which shows that the source is
    // checked before the destination.
    QVERIFY(!FileUtility::copyDateTime(missing, missing)); // the source is checked first

    QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral(
        "static bool FileUtility::copyDateTime(const QString&, const QString&) toFilePath not found: \"%1\"").arg(missing)));
    QVERIFY(!FileUtility::copyDateTime(from, missing));

    // Only the modification time is checked after copying; the access time is not compared.
    QVERIFY(FileUtility::copyDateTime(from, to));
    QCOMPARE(QFileInfo(to).lastModified().toUTC(), stamp);
}

void TestFileUtility::mkpath()
{
    QTemporaryDir dir;
    QVERIFY(FileUtility::mkpath(dir.path()));
    // An existing folder counts as success, and missing parent folders are created along the way.
    QVERIFY(FileUtility::mkpath(dir.filePath(QStringLiteral("x/y/z"))));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("x/y/z"))).isDir());
    QVERIFY(FileUtility::mkpath(QDir(dir.filePath(QStringLiteral("q")))));

    writeBytes(dir.filePath(QStringLiteral("file")), "f");
    // An existing regular file at that path makes mkpath fail.
    QVERIFY(!FileUtility::mkpath(dir.filePath(QStringLiteral("file"))));

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // A relative path is resolved against the current directory. That directory is restored before
    // QVERIFY, so a failure cannot leave the process in the temporary folder.
    const bool relative = FileUtility::mkpath(QStringLiteral("rel/ative"));
    QDir::setCurrent(previous);
    QVERIFY(relative);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("rel/ative"))).isDir());
}

int main(int argc, char* argv[])
{
    // Settings and configuration of this test stay out of the user's own.
    QTemporaryDir config;
    // Set before QCoreApplication exists, so QSettings writes into this temporary folder, which
    // lives until main returns.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // With TEMP unset, the TEMP name can come only from the built-in default. Otherwise
    // namesOfAFreshProcess and the "built-in default is not an origin" row would find it in the
    // environment.
    qunsetenv("TEMP");
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The organization and application names choose the settings file that writeSettings and
    // FileUtility share.
    QCoreApplication::setOrganizationName(QStringLiteral("KelvaneTests"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_fileutility"));
    TestFileUtility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_fileutility.moc"
