/*
 * Tests SynchronousProcess, which runs a program to its end inside start() and then exposes
 * outputs, exit code, state and error as properties with change signals. Each test starts the
 * helper program() with step arguments built by out, err, pause and exitWith, then reads the
 * properties once start() has returned. Recorder lists the change signals in the order they fire,
 * so signalOrder can compare a whole run's sequence. The crash, missing-program and timeout cases
 * declare the exact messages from onError and sync with QTest::ignoreMessage before starting.
 */
#include "process/synchronousprocess.h"

#include "chunksteps.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

using namespace ChunkSteps;

namespace {

// Names of the signals of one process, in the order they come.
class Recorder : public QObject
{
public:
    // Connects each of the thirteen notify signals, so any signal missing from this list would
    // never show up in events.
    explicit Recorder(SynchronousProcess* process)
    {
        note(process, &SynchronousProcess::started, "started");
        note(process, &SynchronousProcess::finished, "finished");
        note(process, &SynchronousProcess::standardInputChanged, "standardInputChanged");
        note(process, &SynchronousProcess::standardOutputChanged, "standardOutputChanged");
        note(process, &SynchronousProcess::standardErrorChanged, "standardErrorChanged");
        note(process, &SynchronousProcess::stateChanged, "stateChanged");
        note(process, &SynchronousProcess::errorChanged, "errorChanged");
        note(process, &SynchronousProcess::processIdChanged, "processIdChanged");
        note(process, &SynchronousProcess::exitCodeChanged, "exitCodeChanged");
        note(process, &SynchronousProcess::exitStatusChanged, "exitStatusChanged");
        note(process, &SynchronousProcess::programChanged, "programChanged");
        note(process, &SynchronousProcess::argumentsChanged, "argumentsChanged");
        note(process, &SynchronousProcess::workingDirectoryChanged, "workingDirectoryChanged");
    }

    QStringList events;

private:
    // The lambda ignores the signal's arguments, so one template serves signals of any parameter
    // list. It keeps only the name pointer, so callers must pass string literals.
    template<typename Signal>
    void note(SynchronousProcess* process, Signal signal, const char* name)
    {
        // Using this as context drops the connection when the Recorder is destroyed, even if the
        // process lives on.
        connect(process, signal, this, [this, name] { events << QLatin1String(name); });
    }
};

// These must match the logged text exactly. The error's integer value is appended after the
// trailing space of onErrorLine.
const char onErrorLine[] = "void SynchronousProcess::onError(QProcess::ProcessError) ";
const char startWaitFailed[] = "void SynchronousProcess::sync() waitForStarted error";
const char finishWaitFailed[] = "void SynchronousProcess::sync() waitForFinished error";

} // namespace

class TestSynchronousProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void run_data();
    void run();
    void signalOrder();
    void startWithProperties();
    void crash();
    void missingProgram();
    void finishTimeout();
    void settersEmitOnlyOnChange_data();
    void settersEmitOnlyOnChange();
};

void TestSynchronousProcess::initTestCase()
{
    // Stops the run at once when the helper is missing, instead of failing every test with a start
    // error.
    QVERIFY2(QFileInfo(program()).isExecutable(), "CHUNKWRITER must name the helper program");
}

void TestSynchronousProcess::run_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("input");
    QTest::addColumn<qint64>("timeout");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errorOutput");
    QTest::addColumn<int>("exitCode");

    // A null QString compares equal to an empty one, so none also stands for no output at all.
    const QString none;
    const QChar zero(0);

    // "stdin" copies standard input until its end: the run only ends once the
    // write channel was closed.
    QTest::newRow("standard input fed and closed")
        << QStringList{ "stdin" } << QStringLiteral("h\u00E9llo\nworld") << qint64(30000)
        << QStringLiteral("h\u00E9llo\nworld") << none << 0;
    QTest::newRow("empty standard input still closed")
        << QStringList{ "stdin", out("end") } << none << qint64(30000) << QStringLiteral("end") << none << 0;
    // The two bytes must come back as the single character in the expected column, so output is
    // decoded as UTF-8 and not byte by byte.
    QTest::newRow("two-byte character") << QStringList{ out("\xC3\xA9") } << none << qint64(30000)
                                        << QStringLiteral("\u00E9") << none << 0;
    // The length is given explicitly so the embedded zero is kept rather than ending the literal.
    // QChar(0) in the expected value checks that the zero survives decoding.
    QTest::newRow("zero byte on both channels")
        << QStringList{ out(QByteArray("a\0b", 3)), err(QByteArray("c\0d", 3)) } << none << qint64(30000)
        << (QStringLiteral("a") + zero + QLatin1Char('b')) << (QStringLiteral("c") + zero + QLatin1Char('d')) << 0;
    QTest::newRow("exit code and both channels")
        << QStringList{ out("o"), err("e"), exitWith(7) } << none << qint64(30000) << QStringLiteral("o")
        << QStringLiteral("e") << 7;
    // Timeout -1 must still let the run finish and collect output written after a 300 ms pause.
    QTest::newRow("no time limit") << QStringList{ pause(300), out("late") } << none << qint64(-1)
                                   << QStringLiteral("late") << none << 0;
}

void TestSynchronousProcess::run()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, input);
    QFETCH(qint64, timeout);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);
    QFETCH(int, exitCode);

    // Timeout and input are set before start(), which blocks until the run is over, so the checks
    // below see final values.
    SynchronousProcess process;
    process.setTimeout(timeout);
    process.setStandardInput(input);
    process.start(program(), steps);

    QCOMPARE(process.standardOutput(), output);
    QCOMPARE(process.standardError(), errorOutput);
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(process.exitStatus(), SynchronousProcess::ExitStatus::NormalExit);
    QCOMPARE(process.state(), SynchronousProcess::ProcessState::NotRunning);
    // UnknownError is what error() reports after a run without failure.
    QCOMPARE(process.error(), SynchronousProcess::ProcessError::UnknownError);
}

// Every signal of a run has come when start() returns, the outputs last;
// a second run with the same command announces program, arguments and
// working directory again.
void TestSynchronousProcess::signalOrder()
{
    SynchronousProcess process;
    Recorder recorder(&process);
    // The order is program, arguments and working directory, then started, then the exit values,
    // and last the outputs. The second run below must repeat every entry even though the values
    // are unchanged.
    const QStringList oneRun{ "stateChanged", "programChanged", "argumentsChanged", "workingDirectoryChanged",
                              "stateChanged", "started", "processIdChanged",
                              "stateChanged", "finished", "exitCodeChanged", "exitStatusChanged",
                              "standardOutputChanged", "standardErrorChanged" };

    process.start(program(), { out("first") });
    QCOMPARE(recorder.events, oneRun);
    QCOMPARE(process.standardOutput(), QStringLiteral("first"));

    recorder.events.clear();
    process.start(program(), { out("first") });
    QCOMPARE(recorder.events, oneRun);
}

void TestSynchronousProcess::startWithProperties()
{
    SynchronousProcess process;
    process.setProgram(program());
    process.setArguments({ "stdin" });
    process.setStandardInput(QStringLiteral("again"));
    QSignalSpy programChanged(&process, &SynchronousProcess::programChanged);

    // Running twice shows the standard input set once is fed again on the next start().
    for (int run = 0; run < 2; ++run) {
        process.start();
        QCOMPARE(process.standardOutput(), QStringLiteral("again"));
    }
    // The spy is attached after setProgram, and start() without arguments does not re-set the
    // program, so the count stays zero.
    QCOMPARE(programChanged.count(), 0);
}

void TestSynchronousProcess::crash()
{
    SynchronousProcess process;
    QSignalSpy errorChanged(&process, &SynchronousProcess::errorChanged);

    // The message is logged during start(), so it must be declared before the call.
    QTest::ignoreMessage(QtCriticalMsg, QByteArray(onErrorLine + QByteArray::number(int(QProcess::Crashed))));
    process.start(program(), { out("before"), QStringLiteral("abort") });

    QCOMPARE(errorChanged.count(), 1);
    QCOMPARE(process.error(), SynchronousProcess::ProcessError::Crashed);
    QCOMPARE(process.exitStatus(), SynchronousProcess::ExitStatus::CrashExit);
    // Output written before the abort is still collected.
    QCOMPARE(process.standardOutput(), QStringLiteral("before"));
}

void TestSynchronousProcess::missingProgram()
{
    SynchronousProcess process;
    Recorder recorder(&process);

    QTest::ignoreMessage(QtCriticalMsg, QByteArray(onErrorLine + QByteArray::number(int(QProcess::FailedToStart))));
    // A missing program logs both the onError message and the failed start wait.
    QTest::ignoreMessage(QtWarningMsg, startWaitFailed);
    process.start(QStringLiteral("/no/such/program"), {});

    QCOMPARE(process.error(), SynchronousProcess::ProcessError::FailedToStart);
    QVERIFY(recorder.events.contains(QStringLiteral("errorChanged")));
    QVERIFY(!recorder.events.contains(QStringLiteral("started")));
    QVERIFY(!recorder.events.contains(QStringLiteral("standardOutputChanged")));
    // A failed start publishes no outputs: no standardOutputChanged, and the text stays empty.
    QVERIFY(process.standardOutput().isEmpty());
}

// A finish wait that runs out leaves the program running and the outputs
// empty, also after an earlier run had filled them.
void TestSynchronousProcess::finishTimeout()
{
    SynchronousProcess process;
    // Filling the outputs first proves that the timed-out run clears them rather than never having
    // set them.
    process.start(program(), { out("earlier"), err("earlier") });
    QCOMPARE(process.standardOutput(), QStringLiteral("earlier"));

    process.setTimeout(2000);
    // The recorder is created after the first run, so it sees only the second run's signals.
    Recorder recorder(&process);
    QTest::ignoreMessage(QtWarningMsg, finishWaitFailed);
    // A 60000 ms pause outlasts the 2000 ms limit, so the finish wait fails.
    process.start(program(), { out("too late"), pause(60000) });

    QVERIFY(process.standardOutput().isEmpty());
    QVERIFY(process.standardError().isEmpty());
    QVERIFY(!recorder.events.contains(QStringLiteral("standardOutputChanged")));
    QVERIFY(!recorder.events.contains(QStringLiteral("standardErrorChanged")));
    // The child is left running after the wait fails. The destructor's warning is declared next so
    // that the test does not fail.
    QCOMPARE(process.state(), SynchronousProcess::ProcessState::Running);
    // Only destroying the object ends it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QProcess: Destroyed while process .* is still running")));
}

void TestSynchronousProcess::settersEmitOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("program") << QByteArray("program") << QVariant(QStringLiteral("/bin/true"));
    QTest::newRow("arguments") << QByteArray("arguments") << QVariant(QStringList{ "a", "b" });
    QTest::newRow("workingDirectory") << QByteArray("workingDirectory") << QVariant(QStringLiteral("/tmp"));
    QTest::newRow("standardInput") << QByteArray("standardInput") << QVariant(QStringLiteral("text"));
}

void TestSynchronousProcess::settersEmitOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    SynchronousProcess process;
    // An unknown name gives index -1 and an invalid property, which the isWritable check catches.
    const QMetaProperty meta = process.metaObject()->property(process.metaObject()->indexOfProperty(property));
    QVERIFY(meta.isWritable());
    // A leading "2" is what SIGNAL() produces, so QSignalSpy accepts this string signature built
    // from the notify method.
    QSignalSpy changed(&process, QByteArray("2" + meta.notifySignal().methodSignature()).constData());

    QVERIFY(meta.write(&process, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(meta.read(&process), value);
    // Writing the same value again still succeeds but must not emit, so the count stays at one.
    QVERIFY(meta.write(&process, value));
    QCOMPARE(changed.count(), 1);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which is all QProcess and the signal checks need.
QTEST_GUILESS_MAIN(TestSynchronousProcess)

#include "tst_synchronousprocess.moc"
