/*
 * Tests Kelvane's three ways of starting a program. `run` hands back an `AppProcess` that finishes
 * later, `runSynchronous` hands back a `SynchronousProcess` that has already ended, and
 * `runDetached` returns a pid, or 0 on failure. Most cases start the helper from `program()` and
 * build its arguments with `exitWith`. The returned objects have no parent and carry JavaScript
 * ownership, so each test holds them in a `unique_ptr` or deletes them itself. `debugLines` turns
 * logging rules on and `cleanup` resets them after every test, while `DetachedChildren` lets the
 * unusable-folder cases count whether any child started at all.
 */
#include "process/appprocess.h"
#include "plugin/kelvane.h"
#include "process/synchronousprocess.h"

#include "chunksteps.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/prctl.h>
#include <sys/wait.h>

using namespace ChunkSteps;

namespace {

// Milliseconds, used both for signal-spy waits and for QTRY polling of marker files.
const int waitLimit = 10000;

// Selects which Kelvane call a `debugLines` row exercises; `Q_DECLARE_METATYPE` below lets it
// serve as a test data column.
enum class Operation { Run, RunSynchronous, RunDetached };

// While it lives, a process started detached stays a child of this one
// instead of passing to init, so that the test can tell whether anything
// was started at all, without waiting for something not to happen.
class DetachedChildren
{
public:
    // `prctl` returns 0 on success; on any other result `adopting()` stays false and the test
    // using this class skips.
    DetachedChildren() { m_adopting = ::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0; }
    ~DetachedChildren()
    {
        // Collects any remaining children before turning the subreaper flag off, so none is left
        // unwaited.
        reap();
        ::prctl(PR_SET_CHILD_SUBREAPER, 0);
    }
    DetachedChildren(const DetachedChildren&) = delete;
    DetachedChildren& operator=(const DetachedChildren&) = delete;

    bool adopting() const { return m_adopting; }
    // Waits for every child to end; returns how many there were.
    int reap()
    {
        int count = 0;
        // Blocks until some child ends and stops once `waitpid` finds no children left; it counts
        // every child of this process, not just detached ones.
        while (::waitpid(-1, nullptr, 0) > 0)
            ++count;
        return count;
    }

private:
    bool m_adopting = false;
};

} // namespace

Q_DECLARE_METATYPE(Operation)

class TestKelvaneProcesses : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void runWithCommandOnly();
    void runSynchronous_data();
    void runSynchronous();
    void runDetachedMissingProgram();
    void runDetachedInWorkingDirectory_data();
    void runDetachedInWorkingDirectory();
    void runDetachedUnusableWorkingDirectory_data();
    void runDetachedUnusableWorkingDirectory();
    void debugLines_data();
    void debugLines();
};

void TestKelvaneProcesses::initTestCase()
{
    // Every later test starts this helper, so a wrong setting fails here once instead of in each
    // test.
    QVERIFY2(QFileInfo(program()).isExecutable(), "CHUNKWRITER must name the helper program");
}

void TestKelvaneProcesses::cleanup()
{
    // Clears the rules set by `debugLines`, so enabled debug output does not reach the tests that
    // run after it.
    QLoggingCategory::setFilterRules(QString());
}

void TestKelvaneProcesses::runWithCommandOnly()
{
    Kelvane kelvane;
    std::unique_ptr<AppProcess> process(kelvane.run(program()));
    QVERIFY(process);
    QSignalSpy finished(process.get(), &AppProcess::finished);

    // With JavaScript ownership and no parent, nothing in C++ deletes the object except the
    // `unique_ptr` here.
    QCOMPARE(QQmlEngine::objectOwnership(process.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(process->parent(), nullptr);
    QCOMPARE(process->program(), program());
    QCOMPARE(process->arguments(), QStringList());
    // `run` returns before the process ends, so its state is already past NotRunning but not yet
    // finished.
    QVERIFY(process->state() != AppProcess::ProcessState::NotRunning);

    // The exit code is only meaningful after `finished`, so the test waits for the signal first.
    QVERIFY(finished.wait(waitLimit));
    QCOMPARE(process->exitCode(), 0);
}

void TestKelvaneProcesses::runSynchronous_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("command only") << QStringList() << QString() << QString() << 0;
    // The expected output equals the input, and the exit code comes from `exitWith(4)`; the
    // non-ASCII character checks that text survives the round trip unchanged.
    QTest::newRow("standard input fed")
        << QStringList{ "stdin", exitWith(4) } << QStringLiteral("fed \u00E4") << QStringLiteral("fed \u00E4") << 4;
}

void TestKelvaneProcesses::runSynchronous()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(int, exitCode);

    Kelvane kelvane;
    // An empty argument list selects the one-argument overload, so the "command only" row covers
    // its default arguments and empty input.
    std::unique_ptr<SynchronousProcess> process(arguments.isEmpty() ? kelvane.runSynchronous(program())
                                                                    : kelvane.runSynchronous(program(), arguments, input));
    QVERIFY(process);

    QCOMPARE(QQmlEngine::objectOwnership(process.get()), QQmlEngine::JavaScriptOwnership);
    QCOMPARE(process->parent(), nullptr);
    // The synchronous call has already waited, so the process is reported as ended with a normal
    // exit.
    QCOMPARE(process->state(), SynchronousProcess::ProcessState::NotRunning);
    QCOMPARE(process->exitStatus(), SynchronousProcess::ExitStatus::NormalExit);
    QCOMPARE(process->arguments(), arguments);
    QCOMPARE(process->standardInput(), input);
    QCOMPARE(process->standardOutput(), output);
    QCOMPARE(process->exitCode(), exitCode);
}

void TestKelvaneProcesses::runDetachedMissingProgram()
{
    Kelvane kelvane;
    // The exact warning must be emitted, otherwise QTest fails the test for the message it never
    // received.
    QTest::ignoreMessage(QtWarningMsg,
                         "quint64 Kelvane::runDetached(const QString&, const QStringList&, const QString&) "
                         "Error starting detached command: \"/no/such/program\" arguments: (\"a\", \"b\") "
                         "workingDirectory: \"/tmp\"");
    // 0 is the failure value; a real pid is always positive.
    QCOMPARE(kelvane.runDetached(QStringLiteral("/no/such/program"), { "a", "b" }, QStringLiteral("/tmp")),
             quint64(0));
}

void TestKelvaneProcesses::runDetachedInWorkingDirectory_data()
{
    QTest::addColumn<bool>("given");

    QTest::newRow("the folder given") << true;
    QTest::newRow("none given: this process's folder") << false;
}

void TestKelvaneProcesses::runDetachedInWorkingDirectory()
{
    QFETCH(bool, given);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    const QString marker = directory.filePath(QStringLiteral("marker"));
    // When no folder is given, the child is expected to start in this test process's own current
    // directory.
    const QString expected = given ? directory.path() : QDir::currentPath();

    Kelvane kelvane;
    const quint64 pid = kelvane.runDetached(QStringLiteral("/bin/sh"),
                                            { "-c", QStringLiteral("pwd -P > %1.tmp && mv %1.tmp %1").arg(marker) },
                                            given ? directory.path() : QString());
    QVERIFY(pid > 0);

    // A detached child cannot be waited on here, so the test polls for its marker instead.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(marker), waitLimit);
    QFile file(marker);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // `pwd -P` prints the physical path, so the expected folder is canonicalised too, in case it
    // lies under a symbolic link; the trailing newline comes from `pwd`.
    QCOMPARE(QString::fromUtf8(file.readAll()), QFileInfo(expected).canonicalFilePath() + QLatin1Char('\n'));
}

void TestKelvaneProcesses::runDetachedUnusableWorkingDirectory_data()
{
    QTest::addColumn<QString>("folder"); // in the test's temporary folder
    QTest::addColumn<QString>("file");   // made there first
    QTest::addColumn<QString>("link");   // made there first, to "gone"

    // The file "gone" is never created, so the "link" row yields a dangling link.
    QTest::newRow("missing folder") << "missing" << QString() << QString();
    QTest::newRow("missing folder below a missing one") << "missing/below" << QString() << QString();
    QTest::newRow("a plain file") << "file" << "file" << QString();
    QTest::newRow("a link to a missing folder") << "link" << QString() << "link";
}

// The command is not started anywhere else instead: no process, no marker.
void TestKelvaneProcesses::runDetachedUnusableWorkingDirectory()
{
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, link);

    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // Opening for writing creates an empty file, which closes when `plain` leaves this scope.
    if (!file.isEmpty()) {
        QFile plain(directory.filePath(file));
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    if (!link.isEmpty())
        QVERIFY(QFile::link(directory.filePath(QStringLiteral("gone")), directory.filePath(link)));
    const QString path = directory.filePath(folder);
    const QString marker = directory.filePath(QStringLiteral("marker"));
    const QStringList arguments{ "-c", QStringLiteral("pwd -P > %1").arg(marker) };

    // The subreaper flag is set before `runDetached`, so any child started, even one whose parent
    // exits, is counted by `reap()` below.
    DetachedChildren children;
    if (!children.adopting())
        QSKIP("this system cannot keep detached processes as children (PR_SET_CHILD_SUBREAPER)");
    Kelvane kelvane;
    // The expected warning is built with the same arguments and path the call receives, so the two
    // match exactly.
    QTest::ignoreMessage(QtWarningMsg,
                         QStringLiteral("quint64 Kelvane::runDetached(const QString&, const QStringList&, const QString&) "
                                        "Error starting detached command: \"/bin/sh\" arguments: (\"-c\", \"%1\") "
                                        "workingDirectory: \"%2\"")
                             .arg(arguments.at(1), path)
                             .toUtf8()
                             .constData());
    const quint64 pid = kelvane.runDetached(QStringLiteral("/bin/sh"), arguments, path);
    // Waiting here also proves that nothing is still running that could write the marker later.
    const int started = children.reap();

    QCOMPARE(pid, quint64(0));
    QCOMPARE(started, 0);
    QVERIFY(!QFileInfo::exists(marker));
}

void TestKelvaneProcesses::debugLines_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    // Builds the tail of the expected debug line: the quoted program followed by the one argument
    // in parentheses, for example ` "<program>" ("stdin")`.
    const auto values = [](const QString& argument) {
        return QStringLiteral(" \"%1\" (\"%2\")").arg(program(), argument);
    };
    QTest::newRow("run") << Operation::Run << QStringList{ exitWith(0) }
                         << QStringLiteral("AppProcess* Kelvane::run(const QString&, const QStringList&)")
            + values(exitWith(0));
    QTest::newRow("runSynchronous")
        << Operation::RunSynchronous << QStringList{ "stdin" }
        << QStringLiteral("SynchronousProcess* Kelvane::runSynchronous(const QString&, const QStringList&, "
                          "const QString&)") + values(QStringLiteral("stdin"));
    QTest::newRow("runDetached")
        << Operation::RunDetached << QStringList{ exitWith(0) }
        << QStringLiteral("quint64 Kelvane::runDetached(const QString&, const QStringList&, const QString&)")
            + values(exitWith(0));
}

// With debug lines on, each operation names itself and the command it was
// given (neither the standard input nor the working directory).
void TestKelvaneProcesses::debugLines()
{
    QFETCH(Operation, operation);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    // Enables debug output for every category under Talvik.Kelvane.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Kelvane.*.debug=true"));
    Kelvane kelvane;
    // The expected line must appear during this test, or QTest reports it as missing.
    QTest::ignoreMessage(QtDebugMsg, line.toUtf8().constData());

    switch (operation) {
    case Operation::Run: {
        std::unique_ptr<AppProcess> process(kelvane.run(program(), arguments));
        QSignalSpy finished(process.get(), &AppProcess::finished);
        // Waiting for the process to end means the `unique_ptr` does not destroy it while it is
        // still running.
        QVERIFY(finished.wait(waitLimit));
        break;
    }
    case Operation::RunSynchronous:
        // The returned process is not needed, only the log line; the standard input is chosen so
        // that it visibly does not appear in the expected line.
        delete kelvane.runSynchronous(program(), arguments, QStringLiteral("not logged"));
        break;
    case Operation::RunDetached:
        // A working directory is passed but is absent from the expected line.
        QVERIFY(kelvane.runDetached(program(), arguments, QStringLiteral("/tmp")) > 0);
        break;
    }
}

QTEST_GUILESS_MAIN(TestKelvaneProcesses)

#include "tst_kelvaneprocesses.moc"
