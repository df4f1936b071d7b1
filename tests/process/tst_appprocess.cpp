/*
 * Runs the helper program from program() under AppProcess and checks what the object reports. This
 * covers the text and order of its output signals in buffered and unbuffered mode, the order of
 * its state and property signals, failures, setters and detaching. Each row describes the helper's
 * behaviour as argument steps built with out, err, waitForTest and exitWith. Where a step list
 * holds waitForTest, the test pairs each one with Handshake::waitForTurn and release, so the test
 * decides when the helper writes on. Recorder turns every signal into one ordered list, which
 * tests filter with only() before comparing.
 */
#include "process/appprocess.h"

#include "chunksteps.h"
#include "handshake.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

using namespace ChunkSteps;

namespace {

// Milliseconds, used by every signal-spy wait and polling macro in this file.
const int waitLimit = 10000;

// Writes every signal of a process into one list, in the order they come.
// Output signals carry their text: "out:TEXT", "err:TEXT".
class Recorder : public QObject
{
public:
    // All signals feed one list, so the order across different signals can be compared. Output
    // lambdas prefix their channel so only() can filter on it.
    explicit Recorder(AppProcess* process)
    {
        note(process, &AppProcess::started, "started");
        note(process, &AppProcess::finished, "finished");
        note(process, &AppProcess::stateChanged, "stateChanged");
        note(process, &AppProcess::errorChanged, "errorChanged");
        note(process, &AppProcess::processIdChanged, "processIdChanged");
        note(process, &AppProcess::exitCodeChanged, "exitCodeChanged");
        note(process, &AppProcess::exitStatusChanged, "exitStatusChanged");
        note(process, &AppProcess::programChanged, "programChanged");
        note(process, &AppProcess::argumentsChanged, "argumentsChanged");
        note(process, &AppProcess::workingDirectoryChanged, "workingDirectoryChanged");
        note(process, &AppProcess::bufferedStandardErrorChanged, "bufferedStandardErrorChanged");
        note(process, &AppProcess::bufferedStandardOutputChanged, "bufferedStandardOutputChanged");
        connect(process, &AppProcess::standardOutput, this,
                [this](const QString& text) { events << QStringLiteral("out:") + text; });
        connect(process, &AppProcess::standardError, this,
                [this](const QString& text) { events << QStringLiteral("err:") + text; });
    }

    // The events whose names are in \a names (output events count as "out" and "err").
    QStringList only(const QStringList& names) const
    {
        QStringList kept;
        for (const QString& event : events) {
            // The kind is the text before the first ':'. For example, "out:a:b" counts as "out",
            // and a plain name without a colon is taken whole.
            if (names.contains(event.section(QLatin1Char(':'), 0, 0)))
                kept << event;
        }
        return kept;
    }

    // Public so tests can clear it between phases and compare it directly.
    QStringList events;

private:
    template<typename Signal>
    void note(AppProcess* process, Signal signal, const char* name)
    {
        // The name pointer itself is captured. It stays valid because every caller passes a string
        // literal.
        connect(process, signal, this, [this, name] { events << QLatin1String(name); });
    }
};

// Puts a real U+0000 between the parts, which a single char literal could not hold. For example,
// withZero("a", "b") has length 3.
QString withZero(const char* before, const char* after)
{
    return QLatin1String(before) + QChar(0) + QLatin1String(after);
}

} // namespace

class TestAppProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void output_data();
    void output();
    void largeOutput_data();
    void largeOutput();
    void switchingBufferedMode_data();
    void switchingBufferedMode();

    void signalOrder();
    void startWithProperties();
    void failures_data();
    void failures();
    void settersEmitOnlyOnChange_data();
    void settersEmitOnlyOnChange();

    void detachedChildOutlivesObject();
    void detachWithoutChild();
};

void TestAppProcess::initTestCase()
{
    // Stops the run at once if program() does not name an executable, and the message points to
    // CHUNKWRITER.
    QVERIFY2(QFileInfo(program()).isExecutable(), "CHUNKWRITER must name the helper program");
}

// Output as the script sees it: which signals carry which text, and that all
// of it comes before finished().
void TestAppProcess::output_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("bufferedOutput");
    QTest::addColumn<bool>("bufferedError");
    QTest::addColumn<QStringList>("expected");

    // Every expected list ends with finished, so any output that arrives after it fails the
    // comparison.
    const QString fin = QStringLiteral("finished");

    // Buffered mode: whole lines only, at most one signal per chunk.
    QTest::newRow("buffered: lines completed across chunks")
        << outChunks({ "a\nb", "c\r\nd" }) << true << false
        << QStringList{ "out:a\n", "out:bc\r\n", "out:d", fin };
    // "x\ny\nz" in one read gives one signal "x\ny\n", and "z" waits for the end.
    QTest::newRow("buffered: several lines in one chunk give one signal")
        << outChunks({ "x\ny\nz" }) << true << false << QStringList{ "out:x\ny\n", "out:z", fin };
    // A chunk ending in '\r' ends the line there. The '\n' that follows then starts the next
    // signal rather than completing a CRLF.
    QTest::newRow("buffered: lone carriage return at chunk end ends the line")
        << outChunks({ "a\r", "\nb\n" }) << true << false << QStringList{ "out:a\r", "out:\nb\n", fin };
    // "abc" has no line end and is held until the helper ends, so the later standard error text is
    // reported first.
    QTest::newRow("buffered: text without line end waits for the end")
        << QStringList{ out("abc"), waitForTest(), err("later"), waitForTest() } << true << false
        << QStringList{ "err:later", "out:abc", fin };
    QTest::newRow("buffered: standard error is split the same way")
        << QStringList{ err("e1\ne"), waitForTest(), err("2\n"), waitForTest(), err("e3") } << false << true
        << QStringList{ "err:e1\n", "err:e2\n", "err:e3", fin };
    // At the end, the held remainders come out, standard output before standard error, and both
    // before finished.
    QTest::newRow("buffered: unfinished lines of both channels come before finished")
        << QStringList{ out("o1\no2"), waitForTest(), err("e1\ne2"), waitForTest(), exitWith(0) } << true << true
        << QStringList{ "out:o1\n", "err:e1\n", "out:o2", "err:e2", fin };
    // Without buffering each read is passed on as it is, wherever the line ends fall, so three
    // chunks give three signals.
    QTest::newRow("unbuffered: each chunk as it arrives")
        << outChunks({ "a\nb", "c\r\nd", "\n" }) << false << false
        << QStringList{ "out:a\nb", "out:c\r\nd", "out:\n", fin };

    // Decoding: characters and zero bytes survive the way the output is read.
    QTest::newRow("two-byte character split between reads")
        << outChunks({ "a\xC3", "\xA9z" }) << false << false << QStringList{ "out:a", QStringLiteral("out:\u00E9z"), fin };
    // The bytes arrive split 2 + 2. The first read holds no complete character and gives no
    // signal, so a single signal carries the whole character.
    QTest::newRow("four-byte character split between reads")
        << outChunks({ "\xF0\x9F", "\x98\x80" }) << false << false
        << QStringList{ QStringLiteral("out:") + QString::fromUtf8("\xF0\x9F\x98\x80"), fin };
    // Standard error joins a split character just as standard output does.
    QTest::newRow("split character on standard error")
        << QStringList{ err("\xC3"), waitForTest(), err("\xA9") } << false << false
        << QStringList{ QStringLiteral("err:\u00E9"), fin };
    // The line is emitted only once its '\n' arrives, by which time the character is complete.
    QTest::newRow("split character in buffered mode")
        << outChunks({ "\xE2\x82", "\xAC\n" }) << true << false << QStringList{ QStringLiteral("out:\u20AC\n"), fin };
    // The zero byte stays in the text, so "a\0b" arrives as three characters.
    QTest::newRow("zero byte on standard output")
        << QStringList{ out(QByteArray("a\0b", 3)) } << false << false
        << QStringList{ QStringLiteral("out:") + withZero("a", "b"), fin };
    QTest::newRow("zero byte on standard error, buffered")
        << QStringList{ err(QByteArray("a\0b\n", 4)) } << false << true
        << QStringList{ QStringLiteral("err:") + withZero("a", "b\n"), fin };

    // Standard error written right before the end is output, not an error.
    QTest::newRow("standard error just before exit")
        << QStringList{ err("last words"), exitWith(3) } << false << false << QStringList{ "err:last words", fin };
    // Output written immediately before the helper exits still arrives, ahead of finished.
    QTest::newRow("both channels just before exit, buffered")
        << QStringList{ out("o"), err("e"), exitWith(0) } << true << true << QStringList{ "out:o", "err:e", fin };
}

void TestAppProcess::output()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, bufferedOutput);
    QFETCH(bool, bufferedError);
    QFETCH(QStringList, expected);

    AppProcess process;
    process.setBufferedStandardOutput(bufferedOutput);
    process.setBufferedStandardError(bufferedError);
    Recorder recorder(&process);
    QSignalSpy finished(&process, &AppProcess::finished);
    Handshake handshake;
    QVERIFY(handshake.isValid());

    // The handshake step goes first, ahead of the row's own steps.
    process.start(program(), QStringList{ handshake.step() } + steps);
    // The helper writes the next chunk only once the one before has been read.
    for (int stop = steps.count(waitForTest()); stop > 0; --stop) {
        // One wait and one release for each waitForTest step, so a row without any simply runs on
        // to finished.
        QVERIFY(handshake.waitForTurn(process.processId()));
        handshake.release();
    }
    QVERIFY(finished.wait(waitLimit));

    // State and property signals are filtered out. errorChanged stays in, so an unexpected error
    // changes the list.
    QCOMPARE(recorder.only({ "out", "err", "errorChanged", "finished" }), expected);
    QCOMPARE(process.exitStatus(), AppProcess::ExitStatus::NormalExit);
}

// Much output in many reads: nothing lost or doubled, however long a line grows.
void TestAppProcess::largeOutput_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("oneSignal");

    // 2000 writes of 4096 'y' form one buffered line of 8,192,000 characters plus its '\n'. That
    // line must arrive as a single signal.
    QTest::newRow("one 8 MB line in 2000 writes")
        << QStringList{ "chunks:2000:4096" } << QString(2000 * 4096, QLatin1Char('y')) + QLatin1Char('\n') << true;
    // 30000 lines of 99 'x' plus '\n' is 3,000,000 characters. The number of signals is not fixed.
    QString lines;
    for (int i = 0; i < 30000; ++i)
        lines += QString(99, QLatin1Char('x')) + QLatin1Char('\n');
    QTest::newRow("30000 lines in large writes") << QStringList{ "lines:30000:99" } << lines << false;
}

void TestAppProcess::largeOutput()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    QFETCH(bool, oneSignal);

    AppProcess process;
    process.setBufferedStandardOutput(true);
    QStringList received;
    connect(&process, &AppProcess::standardOutput, this, [&](const QString& text) { received << text; });
    QSignalSpy finished(&process, &AppProcess::finished);

    process.start(program(), steps);
    QVERIFY(finished.wait(waitLimit));

    // Every signal in buffered mode must end on a line end, even when a read splits a line.
    if (oneSignal)
        QCOMPARE(received.size(), 1);
    for (const QString& text : qAsConst(received))
        QVERIFY(text.endsWith(QLatin1Char('\n')));
    // Joining all signals must give the text exactly, with nothing lost or repeated.
    QCOMPARE(received.join(QString()), expected);
}

void TestAppProcess::switchingBufferedMode_data()
{
    QTest::addColumn<bool>("errorChannel");
    QTest::newRow("standard output") << false;
    QTest::newRow("standard error") << true;
}

// Switching buffered mode while text is pending: off flushes it, on again is no change.
void TestAppProcess::switchingBufferedMode()
{
    QFETCH(bool, errorChannel);

    AppProcess process;
    // The lambdas pick the channel from the row, so both channels run the same steps.
    const auto setBuffered = [&](bool on) {
        errorChannel ? process.setBufferedStandardError(on) : process.setBufferedStandardOutput(on);
    };
    const QString channel = QLatin1String(errorChannel ? "err" : "out");
    const QString changed = QLatin1String(errorChannel ? "bufferedStandardErrorChanged"
                                                       : "bufferedStandardOutputChanged");
    const auto write = [&](const QByteArray& bytes) { return errorChannel ? err(bytes) : out(bytes); };

    // Buffered mode is switched on before the recorder exists, so its change signal is not
    // recorded.
    setBuffered(true);
    Recorder recorder(&process);
    QSignalSpy firstOutput(&process, errorChannel ? &AppProcess::standardError : &AppProcess::standardOutput);
    QSignalSpy finished(&process, &AppProcess::finished);
    Handshake handshake;
    QVERIFY(handshake.isValid());

    // "c\nd" comes only when the test lets the helper go on, after the checks.
    process.start(program(), { handshake.step(), write("a\nb"), waitForTest(), write("c\nd") });
    // The first signal carries "a\n". "b" stays pending because the helper is held before it
    // writes "c\nd".
    QVERIFY(firstOutput.wait(waitLimit));
    QCOMPARE(recorder.only({ channel }), QStringList{ channel + ":a\n" });

    recorder.events.clear();
    // Setting the mode the channel already has emits nothing and flushes nothing.
    setBuffered(true);
    QCOMPARE(recorder.events, QStringList());

    setBuffered(false);
    // Switching off flushes the pending "b" first, and only then emits the change signal.
    QCOMPARE(recorder.events, (QStringList{ channel + ":b", changed }));

    recorder.events.clear();
    // After release the rest arrives unbuffered, as the single chunk "c\nd".
    handshake.release();
    QVERIFY(finished.wait(waitLimit));
    QCOMPARE(recorder.only({ channel }), QStringList{ channel + ":c\nd" });
}

void TestAppProcess::signalOrder()
{
    AppProcess process;
    Recorder recorder(&process);
    QSignalSpy finished(&process, &AppProcess::finished);
    // UnknownError is the value before anything runs, and the later checks show it is unchanged
    // after a normal exit.
    QCOMPARE(process.error(), AppProcess::ProcessError::UnknownError);

    process.start(program(), { out("hi"), exitWith(3) });
    // The three change signals come from start() itself, after Qt's Starting
    // state and before the child is up.
    QCOMPARE(recorder.events,
             (QStringList{ "stateChanged", "programChanged", "argumentsChanged", "workingDirectoryChanged" }));

    QVERIFY(finished.wait(waitLimit));
    // The output event is checked apart from the rest. This test fixes only that it comes before
    // finished, not where it falls among the state signals.
    QStringList events = recorder.events;
    const int output = events.indexOf(QStringLiteral("out:hi"));
    QVERIFY(output >= 0);
    QVERIFY(output < events.indexOf(QStringLiteral("finished")));
    events.removeAt(output);
    // Then Running, and NotRunning at the end.
    QCOMPARE(events, (QStringList{ "stateChanged", "programChanged", "argumentsChanged", "workingDirectoryChanged",
                                   "stateChanged", "started", "processIdChanged",
                                   "stateChanged", "finished", "exitCodeChanged", "exitStatusChanged" }));

    QCOMPARE(process.state(), AppProcess::ProcessState::NotRunning);
    QCOMPARE(process.exitCode(), 3);
    QCOMPARE(process.exitStatus(), AppProcess::ExitStatus::NormalExit);
    QCOMPARE(process.error(), AppProcess::ProcessError::UnknownError);
    // program and arguments keep the values that were passed to start().
    QCOMPARE(process.program(), program());
    QCOMPARE(process.arguments(), (QStringList{ out("hi"), exitWith(3) }));
}

// start() without arguments runs what the properties hold, in the working directory set.
void TestAppProcess::startWithProperties()
{
    QTemporaryDir directory;
    QVERIFY(directory.isValid());
    // pwd -P prints the physical path, so the expected text goes through canonicalFilePath to
    // resolve any symbolic link in the temporary path.
    const QString pwd = QStandardPaths::findExecutable(QStringLiteral("pwd"));
    QVERIFY(!pwd.isEmpty());

    AppProcess process;
    process.setProgram(pwd);
    process.setArguments({ QStringLiteral("-P") });
    process.setWorkingDirectory(directory.path());
    QString output;
    connect(&process, &AppProcess::standardOutput, this, [&](const QString& text) { output += text; });
    QSignalSpy programChanged(&process, &AppProcess::programChanged);
    QSignalSpy finished(&process, &AppProcess::finished);

    process.start();
    QVERIFY(finished.wait(waitLimit));
    // start() with no arguments keeps the properties as set, so programChanged never fires.
    QCOMPARE(programChanged.count(), 0);
    QCOMPARE(output, QFileInfo(directory.path()).canonicalFilePath() + QLatin1Char('\n'));
}

void TestAppProcess::failures_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<AppProcess::ProcessError>("error");
    QTest::addColumn<bool>("starts");

    // A missing program fails without started or finished. The crash row starts, writes "before",
    // and then ends through its abort step.
    QTest::newRow("missing program") << QStringLiteral("/no/such/program") << QStringList()
                                     << AppProcess::ProcessError::FailedToStart << false;
    QTest::newRow("crash") << program() << QStringList{ out("before"), QStringLiteral("abort") }
                           << AppProcess::ProcessError::Crashed << true;
}

void TestAppProcess::failures()
{
    QFETCH(QString, command);
    QFETCH(QStringList, arguments);
    QFETCH(AppProcess::ProcessError, error);
    QFETCH(bool, starts);

    AppProcess process;
    Recorder recorder(&process);
    QSignalSpy errorChanged(&process, &AppProcess::errorChanged);

    process.start(command, arguments);
    // Both conditions are polled, so the error and the end of the run may arrive in either order.
    QTRY_COMPARE_WITH_TIMEOUT(errorChanged.count(), 1, waitLimit);
    QTRY_COMPARE_WITH_TIMEOUT(process.state(), AppProcess::ProcessState::NotRunning, waitLimit);

    QCOMPARE(process.error(), error);
    // Each failure gives exactly one errorChanged.
    QCOMPARE(errorChanged.count(), 1);
    QCOMPARE(recorder.events.contains(QStringLiteral("started")), starts);
    if (starts) {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.events.contains(QStringLiteral("finished")), waitLimit);
        QCOMPARE(process.exitStatus(), AppProcess::ExitStatus::CrashExit);
        QCOMPARE(recorder.only({ "out" }), QStringList{ "out:before" });
    } else {
        QVERIFY(!recorder.events.contains(QStringLiteral("finished")));
    }
}

void TestAppProcess::settersEmitOnlyOnChange_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");

    // The first write must emit one change signal and the second, equal write none.
    QTest::newRow("program") << QByteArray("program") << QVariant(QStringLiteral("/bin/true"));
    QTest::newRow("arguments") << QByteArray("arguments") << QVariant(QStringList{ "a", "b" });
    QTest::newRow("workingDirectory") << QByteArray("workingDirectory") << QVariant(QStringLiteral("/tmp"));
    QTest::newRow("bufferedStandardOutput") << QByteArray("bufferedStandardOutput") << QVariant(true);
    QTest::newRow("bufferedStandardError") << QByteArray("bufferedStandardError") << QVariant(true);
}

void TestAppProcess::settersEmitOnlyOnChange()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);

    AppProcess process;
    // Looks the property up by name, so the notify signal used below is the one declared for it.
    const QMetaProperty meta = process.metaObject()->property(process.metaObject()->indexOfProperty(property));
    QVERIFY(meta.isWritable());
    // The "2" prefix is what Qt's SIGNAL() macro puts before a signature. It lets QSignalSpy take
    // a signal found at run time.
    QSignalSpy changed(&process, QByteArray("2" + meta.notifySignal().methodSignature()).constData());

    QVERIFY(meta.write(&process, value));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(meta.read(&process), value);
    QVERIFY(meta.write(&process, value));
    QCOMPARE(changed.count(), 1);
}

void TestAppProcess::detachedChildOutlivesObject()
{
    // Held at its wait step, the child runs until the test kills it.
    Handshake handshake;
    QVERIFY(handshake.isValid());
    auto process = std::make_unique<AppProcess>();
    QSignalSpy started(process.get(), &AppProcess::started);
    process->start(program(), { handshake.step(), waitForTest() });
    QVERIFY(started.wait(waitLimit));
    // The pid is kept now because the object is destroyed before the checks.
    const auto pid = static_cast<pid_t>(process->processId());
    QVERIFY(pid > 0);

    QSignalSpy stateChanged(process.get(), &AppProcess::stateChanged);
    // With a child, detach returns true and moves the state to NotRunning with a single
    // stateChanged.
    QVERIFY(process->detach());
    QCOMPARE(process->state(), AppProcess::ProcessState::NotRunning);
    QCOMPARE(stateChanged.count(), 1);

    // Destroying the object would kill and reap a child it still owned.
    process.reset();
    // Signal 0 only tests whether the pid exists, and a zombie would pass too. /proc/pid/stat is
    // therefore read as well.
    const bool alive = ::kill(pid, 0) == 0;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state field follows the command name in parentheses, so ") Z " marks a zombie.
    const bool zombie = stat.open(QIODevice::ReadOnly) && stat.readAll().contains(") Z ");
    ::kill(pid, SIGKILL);
    // The child is killed before the checks, so a failing QVERIFY does not leave it running.
    QVERIFY(alive);
    QVERIFY(!zombie);
}

void TestAppProcess::detachWithoutChild()
{
    AppProcess process;
    QSignalSpy stateChanged(&process, &AppProcess::stateChanged);
    // Without a child, detach returns false and emits nothing.
    QVERIFY(!process.detach());
    QCOMPARE(stateChanged.count(), 0);
    QCOMPARE(process.state(), AppProcess::ProcessState::NotRunning);
}

QTEST_GUILESS_MAIN(TestAppProcess)

#include "tst_appprocess.moc"
