// The JSON object that tool processes share through a shared memory segment:
// two real processes, the limits of the segment, damaged and foreign
// segments, and the builder's own object.

#include "messagerecorder.h"
#include "utility/jsonutility.h"
#include "utility/shareddata.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSharedMemory>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstring>
#include <memory>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The segment's header, as another program sees it.
struct Header
{
    // The tests treat a change of this value alone as a change of the data: raising it by one is
    // announced by a polling reader, and a wrap to 0 counts too.
    quint32 counter;
    // Byte count of the UTF-8 text that follows the 8-byte header, so a 65536-byte segment leaves
    // 65536 - 8 = 65528 bytes of room for text.
    qint32 length;
};

// Unique per run, test function and data row: segments of an earlier,
// crashed run cannot get in the way.
QString testKey()
{
    // The pid separates this run from earlier or concurrent ones, and the function name and data
    // tag separate rows, so each row gets a fresh segment.
    return QStringLiteral("tst_shareddata %1 %2 %3")
        .arg(QCoreApplication::applicationPid())
        .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag()));
}

// Copies the header under the segment's lock so a concurrent writer cannot change it halfway; if
// locking fails, the zero-initialised header comes back, reading as counter 0 and length 0.
Header readHeader(QSharedMemory& memory)
{
    Header header{};
    if (memory.lock()) {
        std::memcpy(&header, memory.constData(), sizeof header);
        memory.unlock();
    }
    return header;
}

// Overwrites one 32-bit header field at offset (pass offsetof(Header, ...)), leaving the other
// field and the text alone; used to fake a change or damage the length.
void pokeHeader(QSharedMemory& memory, std::size_t offset, qint32 value)
{
    // Aborts the whole run, because a poke that silently did nothing would make every later check
    // of that test meaningless.
    if (!memory.lock())
        qFatal("cannot lock %s", qPrintable(memory.key()));
    std::memcpy(static_cast<char*>(memory.data()) + offset, &value, sizeof value);
    memory.unlock();
}

QJsonObject signInRecord()
{
    // Non-ASCII text, nesting, numbers and booleans: what a sign-in record holds.
    return QJsonDocument::fromJson(u8R"({"user":"Åsa Þórs 😀","token":{"refresh":"r-1","expires":3600.5},)"
                                   u8R"("scopes":["read",2,true],"remember":false})")
        .object();
}

// Runs the program named by SHAREDPEER to completion and returns its exit code; a peer still
// running after 10 s is killed, and that or a crash yields -1, so a hang fails the caller's
// comparison with 0 instead of blocking it.
int runPeer(const QStringList& arguments)
{
    QProcess peer;
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(qEnvironmentVariable("SHAREDPEER"), arguments);
    if (!peer.waitForFinished(10000)) {
        peer.kill();
        // Reaps the killed process so the QProcess is not destroyed while it still runs.
        peer.waitForFinished();
        return -1;
    }
    return peer.exitStatus() == QProcess::NormalExit ? peer.exitCode() : -1;
}

// Mode bits of the segment behind \a nativeKey. Qt 5 on Linux uses System V
// segments whose native key is a file (for ftok); a build configured for
// POSIX IPC has a name under /dev/shm instead.
int segmentMode(const QString& nativeKey)
{
    // A key file on disk means System V: ftok with project id 'Q', as PlantedSegment also uses,
    // turns the file into the IPC key.
    if (QFileInfo::exists(nativeKey)) {
        const key_t ipcKey = ftok(QFile::encodeName(nativeKey).constData(), 'Q');
        // Size 0 and no flags only look up an existing segment and never create one.
        const int id = shmget(ipcKey, 0, 0);
        shmid_ds status{};
        // Any failed step, a missing segment included, gives -1, which no permission mode equals,
        // so ownerOnly fails instead of passing by accident.
        if (ipcKey == -1 || id == -1 || shmctl(id, IPC_STAT, &status) == -1)
            return -1;
        // Only the permission bits are kept: 0600 means read and write for the owner and nothing
        // for group or others.
        return int(status.shm_perm.mode & 0777);
    }
    struct stat status{};
    // The concatenation relies on the native key beginning with a slash.
    if (::stat(QFile::encodeName(QStringLiteral("/dev/shm") + nativeKey).constData(), &status) == -1)
        return -1;
    return int(status.st_mode & 0777);
}

// The fixed key that both builder tests attach to directly, so it must match the key the host
// program uses for Kelvane.sharedData.
const QString builderKey = QStringLiteral(" Quorlen");

// Objects and arrays \a depth levels deep (at least 2), the outermost an
// object holding the rest under "a":
//   objects            {"a":{"a":...{"leaf":1}...}}
//   arrays             {"a":[[...[1]...]]}
//   JSON in a map      as objects, all but the outermost a QJsonObject
// Built level by level: building or converting them recursively is what
// overflows the stack.
struct DeepValue
{
    // Input for setObject: the nested value stored under "a".
    QVariantMap map;
    QByteArray json;   // the text it is written as
    QByteArray script; // statements that assign it to shared.object

    // With depth 4 and "objects", inner is 2 and json is {"a":{"a":{"a":{"leaf":1}}}}: outer
    // object, two wrappers, leaf object; with "arrays" it is {"a":[[[1]]]}.
    DeepValue(const QString& layout, int depth)
    {
        const bool arrays = layout == QLatin1String("arrays");
        // Two levels are fixed, the outer object and the innermost [1] or {"leaf":1}; inner counts
        // the wrappers between them.
        const int inner = depth - 2;
        json = R"({"a":)" + QByteArray(arrays ? "[" : R"({"a":)").repeated(inner)
               + (arrays ? "[1]" : R"({"leaf":1})") + QByteArray(arrays ? "]" : "}").repeated(inner) + "}";
        // The script builds the same shape in a loop, so the QML engine never parses a deeply
        // nested literal; the last assignment adds the outer object.
        script = "var value = " + QByteArray(arrays ? "[1]" : "{ leaf: 1 }") + "; for (var level = 0; level < "
                 + QByteArray::number(inner) + "; ++level) value = " + (arrays ? "[value]" : "{ a: value }")
                 + "; shared.object = { a: value }";
        // This layout shares the json and script of the object layout built above; the return
        // skips the QVariant build below.
        if (layout == QLatin1String("JSON in a map")) {
            QJsonObject object{ { QStringLiteral("leaf"), 1 } };
            // One wrapper per iteration keeps building free of recursion at any depth.
            for (int level = 0; level < inner; ++level)
                object = QJsonObject{ { QStringLiteral("a"), object } };
            map.insert(QStringLiteral("a"), object);
            return;
        }
        // After inner iterations value is inner + 1 levels deep, and the map around it adds the
        // outermost, giving depth.
        QVariant value = arrays ? QVariant(QVariantList{ 1 }) : QVariant(QVariantMap{ { QStringLiteral("leaf"), 1 } });
        for (int level = 0; level < inner; ++level)
            value = arrays ? QVariant(QVariantList{ value }) : QVariant(QVariantMap{ { QStringLiteral("a"), value } });
        map.insert(QStringLiteral("a"), value);
    }
};

// Runs \a statements in a QML engine that knows \a data as "shared", as a
// tool script would assign to Kelvane.sharedData.
void runScript(SharedData& data, const QByteArray& statements)
{
    // The engine is local and destroyed on return, before data, so its context never refers to a
    // dead object and nothing lingers between calls.
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("shared"), &data);
    QQmlComponent component(&engine);
    // The statements run in Component.onCompleted, so they take effect inside create(), before
    // this function returns.
    component.setData("import QtQml 2.15\nQtObject { Component.onCompleted: { " + statements + " } }\n",
                      QUrl(QStringLiteral("file:///script.qml")));
    // create() returns null when the component has errors; the error string then explains the
    // failure.
    const std::unique_ptr<QObject> object(component.create());
    QVERIFY2(object, qPrintable(component.errorString()));
}

// After a write on \a data, which held "before": the text is \a stored, it
// reads back as the same object and the write was announced once; or, for
// an empty \a stored, the segment still holds "before" and nothing was announced.
void checkWrite(SharedData& data, const QSignalSpy& changed, const QByteArray& stored)
{
    // An empty expectation stands for a refused write: the previous text must remain and no change
    // may be announced.
    if (stored.isEmpty()) {
        QCOMPARE(data.stringData(), QStringLiteral("before"));
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(data.stringData().toUtf8(), stored);
    // The object read back, serialised with JsonUtility::toBytes, must equal the stored bytes, so
    // reading is checked along with storing.
    QCOMPARE(JsonUtility::toBytes(data.object()), stored);
    QCOMPARE(changed.count(), 1);
}

// Another user on the same machine (nobody on Debian).
const uid_t otherUser = 65534;

// A segment under a key, made the way another program might make it before
// we attach: its creator, owner and mode as given (a foreign creator or owner
// needs root), holding a record. It stays attached while the object lives,
// so it outlives the SharedData under test, and is removed afterwards.
class PlantedSegment
{
public:
    // Any failed step returns early with isReady() false, leaving errno from that step for the
    // caller to print.
    PlantedSegment(const QString& key, uid_t creator, uid_t owner, int mode, const QByteArray& text)
        : m_keyFile(QSharedMemory(key).nativeKey())
    {
        // ftok needs an existing file, so an empty key file is created first.
        QFile file(m_keyFile);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.close();
        const key_t ipcKey = ftok(QFile::encodeName(m_keyFile).constData(), 'Q');
        const uid_t self = geteuid();
        // Switching the effective user makes that user the segment's creator; only root may do
        // this for another user.
        if (ipcKey == -1 || (creator != self && seteuid(creator) == -1))
            return;
        // IPC_EXCL fails if a segment already exists under this key, so a leftover is never
        // adopted; the 0600 mode here is replaced by IPC_SET below.
        m_id = shmget(ipcKey, 65536, IPC_CREAT | IPC_EXCL | 0600);
        shmid_ds status{};
        if (m_id != -1 && shmctl(m_id, IPC_STAT, &status) == 0) {
            // IPC_SET can change owner and mode but never the creator, which is why the creator
            // was set through seteuid above.
            status.shm_perm.uid = owner;
            status.shm_perm.mode = mode;
            m_ready = shmctl(m_id, IPC_SET, &status) == 0;
        }
        // Back to our own user before attaching; staying another user would taint the rest of the
        // run, so a failure aborts.
        if (creator != self && seteuid(self) == -1)
            qFatal("cannot become user %u again", unsigned(self));
        if (!m_ready)
            return;
        // shmat reports failure as (char*)-1, not as null.
        m_address = static_cast<char*>(shmat(m_id, nullptr, 0));
        m_ready = m_address != reinterpret_cast<char*>(-1);
        if (m_ready) {
            // Counter 1 and the record's length, so the tests can tell whether anything was
            // written over it.
            const Header header{ 1, qint32(text.size()) };
            std::memcpy(m_address, &header, sizeof header);
            std::memcpy(m_address + sizeof header, text.constData(), size_t(text.size()));
        }
    }
    // Detach before IPC_RMID: removal only marks the segment, which goes once the last attachment
    // ends; the key file goes too.
    ~PlantedSegment()
    {
        if (m_ready)
            shmdt(m_address);
        // Runs even when attaching failed, because the segment exists once shmget has succeeded.
        if (m_id != -1)
            shmctl(m_id, IPC_RMID, nullptr);
        QFile::remove(m_keyFile);
    }
    PlantedSegment(const PlantedSegment&) = delete;
    PlantedSegment& operator=(const PlantedSegment&) = delete;

    bool isReady() const { return m_ready; }
    // Reads the attached memory directly; call only when isReady() is true, since m_address is
    // null otherwise.
    Header header() const
    {
        Header header{};
        std::memcpy(&header, m_address, sizeof header);
        return header;
    }
    QByteArray text() const
    {
        // Bounding the stored length to 65536 - 8 = 65528 keeps a damaged header from making the
        // copy run past the segment.
        const qint32 length = qBound(0, header().length, 65536 - int(sizeof(Header)));
        return QByteArray(m_address + sizeof(Header), length);
    }
    // Raises only the counter, as another writer would, to check that a foreign change is not
    // announced.
    void touch()
    {
        Header changed = header();
        ++changed.counter;
        std::memcpy(m_address, &changed, sizeof changed);
    }

private:
    // Path passed to ftok; removed by the destructor.
    QString m_keyFile;
    // Stays -1 until shmget succeeds; the destructor removes only a segment it created.
    int m_id = -1;
    char* m_address = nullptr;
    // True only once the segment is created, its owner and mode set, and it is attached.
    bool m_ready = false;
};

} // namespace

// Each test builds SharedData objects on its own per-row key; the two builder tests use builderKey
// and need the KELVANE_HOST program and a QML import path from the environment.
class tst_SharedData : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void peerSeesOurWrite();
    void weSeePeerWrite();
    void sizeLimit_data();
    void sizeLimit();
    void shorterTextAfterLonger();
    void counterWrapIsAChange();
    void noPollingWithoutInterval();
    void freshSegmentReadsEmpty();
    void damagedLength_data();
    void damagedLength();
    void repeatedName_data();
    void repeatedName();
    void capacityOfForeignSegment();
    void withoutSegment();
    void ownerOnly();
    void notOurSegment_data();
    void notOurSegment();
    void deepObject_data();
    void deepObject();
    void deepObjectFromScript_data();
    void deepObjectFromScript();
    void widelySharedMap();
    void scriptValue_data();
    void scriptValue();
    void builderSegmentLifetime_data();
    void builderSegmentLifetime();
    void builderProperty();

private:
    // Rows shared by both deep tests; deepObject_data adds rows for the JSON-in-a-map layout.
    static void addDepthRows();
};

void tst_SharedData::initTestCase()
{
    // Checked once here so that every peer test does not fail later with a vaguer QProcess error.
    QVERIFY2(QFileInfo::exists(qEnvironmentVariable("SHAREDPEER")), "SHAREDPEER must name the peer program");
    // A parse failure is only visible as a debug line of the JSON utility.
    QLoggingCategory::setFilterRules(QStringLiteral("Talvik.Runtime.Utility.debug=true"));
}

void tst_SharedData::peerSeesOurWrite()
{
    // Created here, so the peer attaches to an unwritten segment and has
    // nothing to announce until we write.
    SharedData data(testKey(), 65536, 0);
    QProcess peer;
    // Only stderr is forwarded; stdout stays in the pipe for the ready line and the object.
    peer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    peer.start(qEnvironmentVariable("SHAREDPEER"), { testKey(), QStringLiteral("watch") });
    // Waiting for "ready" before writing ensures the peer has attached and noted the counter, so
    // our write counts as a change for it.
    QTRY_VERIFY_WITH_TIMEOUT(peer.canReadLine(), 10000);
    QCOMPARE(peer.readLine(), QByteArray("ready\n"));

    data.setObject(signInRecord().toVariantMap());

    QVERIFY(peer.waitForFinished(10000));
    QCOMPARE(peer.exitCode(), 0);
    // Everything after the ready line is the object the peer read, as JSON; it must match exactly,
    // non-ASCII text included.
    const QJsonDocument seen = QJsonDocument::fromJson(peer.readAllStandardOutput());
    QCOMPARE(seen.object(), signInRecord());
}

void tst_SharedData::weSeePeerWrite()
{
    // A nonzero last argument makes the object poll on a timer; with 0 it never announces a
    // foreign write (see noPollingWithoutInterval).
    SharedData data(testKey(), 65536, 50);
    // The spy exists before the peer runs, so its write cannot be missed.
    QSignalSpy changed(&data, &SharedData::dataChanged);

    // Compact JSON as a single argument; QProcess passes it unchanged, with no shell quoting.
    const QByteArray json = QJsonDocument(signInRecord()).toJson(QJsonDocument::Compact);
    QCOMPARE(runPeer({ testKey(), QStringLiteral("write"), QString::fromUtf8(json) }), 0);

    // The peer's write reaches us only through polling, so this waits for a timer tick after the
    // peer has exited.
    QVERIFY(changed.wait(10000));
    QCOMPARE(QJsonObject::fromVariantMap(data.object()), signInRecord());
}

void tst_SharedData::sizeLimit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("refusal");

    // Two UTF-8 bytes per character: the limit counts bytes, not characters.
    const QString full(65528 / 2, QChar(0xE4));
    QTest::newRow("exactly the room") << full << QByteArray();
    // One ASCII byte more gives 65529 bytes, one past the room; the refusal names both numbers.
    QTest::newRow("one byte more") << full + QLatin1Char('x')
                                   << QByteArray("void SharedData::setStringData(const QString&) Object data too large "
                                                 "65529 > 65528");
}

void tst_SharedData::sizeLimit()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, refusal);

    SharedData data(testKey(), 65536, 10);
    // 65536 bytes less the 8-byte header.
    QCOMPARE(data.capacity(), 65528);
    // Known prior text, so a refused write can be shown to leave it untouched.
    data.setStringData(QStringLiteral("before"));
    QSharedMemory raw(testKey());
    QVERIFY(raw.attach());
    // Read through a separate attachment, so the check sees the segment itself and not state held
    // inside data.
    const quint32 counterBefore = readHeader(raw).counter;
    QSignalSpy changed(&data, &SharedData::dataChanged);

    // ignoreMessage also makes the row fail if the refusal is never logged.
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, refusal.constData());
    data.setStringData(text);
    // Our own write is announced at once, and not again by the next polls.
    const int announcements = refusal.isEmpty() ? 1 : 0;
    QCOMPARE(changed.count(), announcements);
    // If the object took its own counter change for a foreign one, these direct polls would
    // announce it a second time.
    for (int poll = 0; poll < 10; ++poll)
        data.poll();
    QCOMPARE(changed.count(), announcements);

    if (refusal.isEmpty()) {
        QCOMPARE(data.stringData(), text);
    } else {
        QCOMPARE(data.stringData(), QStringLiteral("before"));
        // A refused write must leave the segment entirely alone, counter included.
        QCOMPARE(readHeader(raw).counter, counterBefore);
    }
}

void tst_SharedData::shorterTextAfterLonger()
{
    SharedData data(testKey(), 65536, 0);
    // {"token":"ttt…"} with 2000 t's is 2012 bytes; the next, 2-byte text must not pick up any of
    // them.
    data.setObject({ { QStringLiteral("token"), QString(2000, QLatin1Char('t')) } });

    // The longer text's tail stays in the segment; only the length bounds it.
    data.setObject(QVariantMap());
    QCOMPARE(data.stringData(), QStringLiteral("{}"));
    QCOMPARE(data.object(), QVariantMap());
}

void tst_SharedData::counterWrapIsAChange()
{
    // The reader polls; the writer never does.
    SharedData reader(testKey(), 65536, 20);
    SharedData writer(testKey(), 65536, 0);
    QSharedMemory raw(testKey());
    QVERIFY(raw.attach());
    QSignalSpy changed(&reader, &SharedData::dataChanged);

    pokeHeader(raw, offsetof(Header, counter), qint32(-1)); // 4294967295
    // Any counter differing from the one last seen counts as a change, seen here on a poll.
    QVERIFY(changed.wait(10000));
    // Cleared so the next wait sees only the writer's announcement.
    changed.clear();

    // The writer raises 4294967295 by one, which wraps to 0; the reader must still see a change
    // though the counter went down.
    writer.setStringData(QStringLiteral(R"({"after":"wrap"})"));
    QCOMPARE(readHeader(raw).counter, 0u);
    QVERIFY(changed.wait(10000));
    QCOMPARE(reader.stringData(), QStringLiteral(R"({"after":"wrap"})"));
}

void tst_SharedData::noPollingWithoutInterval()
{
    SharedData quiet(testKey(), 65536, 0);
    SharedData polling(testKey(), 65536, 20);
    QSignalSpy quietChanged(&quiet, &SharedData::dataChanged);
    QSignalSpy pollingChanged(&polling, &SharedData::dataChanged);

    // Another process writes; only the polling object may announce it.
    QCOMPARE(runPeer({ testKey(), QStringLiteral("write"), QStringLiteral(R"({"from":"peer"})") }), 0);
    QVERIFY(pollingChanged.wait(10000));
    // Ten more changes of the counter alone, each seen by a poll of the
    // timer-driven object: the quiet one had as long to poll.
    QSharedMemory raw(testKey());
    QVERIFY(raw.attach());
    for (int poll = 0; poll < 10; ++poll) {
        // Each poke raises the counter by one from its current value, and the wait ensures the
        // polling object saw it before the next.
        pokeHeader(raw, offsetof(Header, counter), qint32(readHeader(raw).counter + 1));
        QVERIFY(pollingChanged.wait(10000));
    }
    QCOMPARE(quietChanged.count(), 0);
    // Reading on demand still returns the current data: polling only drives the signal.
    QCOMPARE(quiet.object(), QVariantMap({ { QStringLiteral("from"), QStringLiteral("peer") } }));

    // Its own write is announced even without a timer.
    quiet.setObject({ { QStringLiteral("from"), QStringLiteral("quiet") } });
    QCOMPARE(quietChanged.count(), 1);
}

void tst_SharedData::freshSegmentReadsEmpty()
{
    // Created here and never written, so the stored length is 0.
    SharedData data(testKey(), 65536, 0);
    // Recording starts after construction so only the reads are captured: an empty text must read
    // as nothing without reaching the JSON parser, whose failure would log a line.
    const MessageRecorder utilityLines("Talvik.Runtime.Utility");
    QCOMPARE(data.stringData(), QString());
    QCOMPARE(data.object(), QVariantMap());
    QCOMPARE(utilityLines.texts(), QStringList());
}

void tst_SharedData::damagedLength_data()
{
    QTest::addColumn<qint32>("length");

    QTest::newRow("negative") << qint32(-1);
    // 65528 is the largest valid length in a 65536-byte segment.
    QTest::newRow("one past the room") << qint32(65529);
    // A length no segment of this size could hold.
    QTest::newRow("far past the segment") << qint32(INT_MAX);
}

void tst_SharedData::damagedLength()
{
    QFETCH(qint32, length);

    SharedData data(testKey(), 65536, 0);
    // Valid data first, so an empty result is due to the damaged length and not to a missing text.
    data.setStringData(QStringLiteral(R"({"a":1})"));
    QSharedMemory raw(testKey());
    QVERIFY(raw.attach());
    // Only the length changes; counter and text stay valid.
    pokeHeader(raw, offsetof(Header, length), length);

    // The expected message quotes the length as stored, so -1 and INT_MAX appear as such.
    const QByteArray line = "QString SharedData::stringData() Invalid data size: " + QByteArray::number(length)
                            + " capacity: 65528";
    QTest::ignoreMessage(QtCriticalMsg, line.constData());
    QCOMPARE(data.stringData(), QString());
}

void tst_SharedData::repeatedName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("refused");

    QTest::newRow("one name twice") << QStringLiteral(R"({"a":[1],"a":[2]})") << true;
    QTest::newRow("one name twice, once escaped") << QStringLiteral(R"({"a\u0061":{},"aa":{"b":1}})") << true;
    QTest::newRow("one name as UTF-8 and escaped") << QStringLiteral(u"{\"\u00e9\":1,\"\\u00e9\":[]}") << true;
    QTest::newRow("names that differ after a zero byte")
        << QString::fromUtf8(R"({"a)" "\0" R"(x":[1],"a)" "\0" R"(y":[2]})", 21) << true;
    // The same name in separate objects is allowed.
    QTest::newRow("one name in different objects") << QStringLiteral(R"({"a":{"a":1},"b":[{"a":2},{"a":[3]}]})")
                                                   << false;
    // Names repeated as values are allowed.
    QTest::newRow("a name as a value") << QStringLiteral(R"({"a":"a","b":"a","c":["a","a"]})") << false;
}

void tst_SharedData::repeatedName()
{
    QFETCH(QString, text);
    QFETCH(bool, refused);

    SharedData data(testKey(), 65536, 0);
    // Stored as given with no message; the check happens on reading.
    data.setStringData(text);
    if (refused) {
        QTest::ignoreMessage(QtCriticalMsg,
                             "QVariantMap SharedData::object() Invalid data: a member name repeats in one object");
        QCOMPARE(data.object(), QVariantMap());
    } else {
        // Accepted text must read back as Qt's own parse of it.
        QCOMPARE(data.object(), QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap());
    }
}

void tst_SharedData::capacityOfForeignSegment()
{
    // Someone else made the segment, smaller than we would have.
    QSharedMemory creator(testKey());
    // Kept alive for the whole test, so the segment stays at its 100 bytes.
    QVERIFY2(creator.create(100), qPrintable(creator.errorString()));
    SharedData data(testKey(), 65536, 0);
    // 100 bytes less the 8-byte header.
    QCOMPARE(data.capacity(), 92);

    const QString full(92, QLatin1Char('f'));
    data.setStringData(full);
    QTest::ignoreMessage(QtCriticalMsg,
                         "void SharedData::setStringData(const QString&) Object data too large 93 > 92");
    data.setStringData(full + QLatin1Char('x'));
    QCOMPARE(data.stringData(), full);

    // 93 is one past this segment's 92 bytes of room: the bound follows the real segment size, not
    // the 65536 asked for.
    pokeHeader(creator, offsetof(Header, length), 93);
    QTest::ignoreMessage(QtCriticalMsg, "QString SharedData::stringData() Invalid data size: 93 capacity: 92");
    QCOMPARE(data.stringData(), QString());
}

void tst_SharedData::withoutSegment()
{
    // Size 0 and nobody else's segment: neither attaching nor creating works.
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral(
                                            R"(^SharedData::SharedData\(const QString&, int, int, QObject\*\) )"
                                            R"(Unable to create: .* "tst_shareddata )")));
    // Creation fails, so capacity is 0 - 8 = -8 and every write is refused; the 2 in the expected
    // message is the size of "{}".
    SharedData data(testKey(), 0, 10);
    QSignalSpy changed(&data, &SharedData::dataChanged);

    QCOMPARE(data.stringData(), QString());
    QCOMPARE(data.object(), QVariantMap());
    QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setStringData(const QString&) Object data too large 2 > -8");
    data.setObject(QVariantMap());
    for (int poll = 0; poll < 10; ++poll)
        data.poll();
    QCOMPARE(changed.count(), 0);
}

void tst_SharedData::ownerOnly()
{
    SharedData data(testKey(), 65536, 0);
    QSharedMemory sameKey(testKey());
    // A segment we create is readable and writable by our user alone.
    QCOMPARE(segmentMode(sameKey.nativeKey()), 0600);
}

void tst_SharedData::notOurSegment_data()
{
    QTest::addColumn<bool>("foreignCreator");
    QTest::addColumn<bool>("foreignOwner");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("problem"); // %1: our user id

    QTest::newRow("another user's, open to all") << true << true << 0666
                                                 << QStringLiteral("it belongs to another user (owner 65534, creator 65534)");
    QTest::newRow("made by another user, handed to us")
        << true << false << 0600 << QStringLiteral("it belongs to another user (owner %1, creator 65534)");
    QTest::newRow("ours, open to all") << false << false << 0666 << QStringLiteral("it is open to other users (mode 0666)");
    // Group read access alone is enough for refusal.
    QTest::newRow("ours, the group may read") << false << false << 0640
                                              << QStringLiteral("it is open to other users (mode 0640)");
}

void tst_SharedData::notOurSegment()
{
    QFETCH(bool, foreignCreator);
    QFETCH(bool, foreignOwner);
    QFETCH(int, mode);
    QFETCH(QString, problem);

    // Planting a segment for user 65534 needs seteuid, which only root may do.
    if ((foreignCreator || foreignOwner) && geteuid() != 0)
        QSKIP("only root can make a segment that belongs to another user");
    const QByteArray theirs = R"({"token":"theirs"})";
    PlantedSegment planted(testKey(), foreignCreator ? otherUser : geteuid(), foreignOwner ? otherUser : geteuid(),
                           mode, theirs);
    // errno still holds the error of the constructor's failing step.
    QVERIFY2(planted.isReady(), std::strerror(errno));

    const QString line = QStringLiteral("SharedData::SharedData(const QString&, int, int, QObject*) "
                                        "Not using the segment of \"%1\": %2")
                             .arg(testKey(), problem.replace(QLatin1String("%1"), QString::number(geteuid())));
    QTest::ignoreMessage(QtCriticalMsg, qPrintable(line));
    SharedData data(testKey(), 65536, 10);
    QSignalSpy changed(&data, &SharedData::dataChanged);

    // Nothing of theirs is read, nothing of ours reaches them.
    QCOMPARE(data.stringData(), QString());
    QCOMPARE(data.object(), QVariantMap());
    // Refused as with no segment at all: capacity -8, and {"token":"ours"} is 16 bytes.
    QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setStringData(const QString&) Object data too large 16 > -8");
    data.setObject({ { QStringLiteral("token"), QStringLiteral("ours") } });
    QCOMPARE(planted.text(), theirs);
    // Counter still 1 as planted: nothing of ours reached their segment.
    QCOMPARE(planted.header().counter, 1u);
    // A change of theirs is no change for us.
    planted.touch();
    for (int poll = 0; poll < 10; ++poll)
        data.poll();
    QCOMPARE(changed.count(), 0);
}

void tst_SharedData::addDepthRows()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("readable");

    for (const QString& layout : { QStringLiteral("objects"), QStringLiteral("arrays") }) {
        const QByteArray name = layout.toUtf8();
        // 1024 levels read back, the outer object included; 1025 is one past.
        QTest::addRow("%s, the deepest that reads back", name.constData()) << layout << 1024 << true;
        QTest::addRow("%s, one level deeper", name.constData()) << layout << 1025 << false;
        // 2000 and 20000 levels check that the refusal itself is reached without overflowing the
        // stack.
        QTest::addRow("%s, 2000 deep", name.constData()) << layout << 2000 << false;
        QTest::addRow("%s, 20000 deep", name.constData()) << layout << 20000 << false;
    }
}

void tst_SharedData::deepObject_data()
{
    addDepthRows();
    // Only object wrappers here, as QJsonObject values inside the map.
    QTest::newRow("JSON in a map, the deepest that reads back") << QStringLiteral("JSON in a map") << 1024 << true;
    QTest::newRow("JSON in a map, one level deeper") << QStringLiteral("JSON in a map") << 1025 << false;
    QTest::newRow("JSON in a map, 20000 deep") << QStringLiteral("JSON in a map") << 20000 << false;
}

void tst_SharedData::deepObject()
{
    QFETCH(QString, layout);
    QFETCH(int, depth);
    QFETCH(bool, readable);

    SharedData data(testKey(), 65536, 0);
    data.setStringData(QStringLiteral("before"));
    QSignalSpy changed(&data, &SharedData::dataChanged);
    const DeepValue deep(layout, depth);

    // A refused write must leave "before" in place and announce nothing, which checkWrite checks
    // for an empty expectation.
    if (!readable) {
        QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setObject(const QVariantMap&) "
                                            "Object nested deeper than 1024 levels: it could not be read back");
    }
    data.setObject(deep.map);
    checkWrite(data, changed, readable ? deep.json : QByteArray());
}

void tst_SharedData::deepObjectFromScript_data()
{
    addDepthRows();
}

void tst_SharedData::deepObjectFromScript()
{
    QFETCH(QString, layout);
    QFETCH(int, depth);
    QFETCH(bool, readable);

    SharedData data(testKey(), 65536, 0);
    data.setStringData(QStringLiteral("before"));
    QSignalSpy changed(&data, &SharedData::dataChanged);
    const DeepValue deep(layout, depth);

    if (!readable) {
        // Assignments from QML arrive through setScriptObject, so the refusal names that method.
        QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setScriptObject(const QVariant&) "
                                            "Object nested deeper than 1024 levels: it could not be read back");
    }
    runScript(data, deep.script);
    checkWrite(data, changed, readable ? deep.json : QByteArray());
}

void tst_SharedData::widelySharedMap()
{
    // Sixty levels that each hold the level below twice: a few kilobytes in
    // memory, 2^60 values once written.
    QVariantMap shared{ { QStringLiteral("v"), 1 } };
    for (int level = 0; level < 60; ++level)
        shared = QVariantMap{ { QStringLiteral("a"), shared }, { QStringLiteral("b"), shared } };

    SharedData data(testKey(), 65536, 0);
    data.setStringData(QStringLiteral("before"));
    QSignalSpy changed(&data, &SharedData::dataChanged);
    // The limit is 1048576 = 2^20 values, far below the 2^60 this value would take to write.
    QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setObject(const QVariantMap&) "
                                        "Object data too large: more than 1048576 values");
    data.setObject(shared);
    checkWrite(data, changed, QByteArray());
}

void tst_SharedData::scriptValue_data()
{
    QTest::addColumn<QByteArray>("statements");
    QTest::addColumn<QByteArray>("stored");  // empty: nothing stored
    QTest::addColumn<QByteArray>("refusal"); // after "void SharedData::setScriptObject(const QVariant&) "

    // The repeated object is written as {} wherever it recurs, and keys come out sorted.
    QTest::newRow("an object that holds itself")
        << QByteArray("var o = { x: 1 }; o.self = o; o.list = [o]; shared.object = o")
        << QByteArray(R"({"list":[{}],"self":{},"x":1})") << QByteArray();
    // The same object reached by two paths on each level is counted once per path.
    QTest::newRow("an object held 2^60 times")
        << QByteArray("var o = { v: 1 }; for (var i = 0; i < 60; ++i) o = { a: o, b: o }; shared.object = o")
        << QByteArray() << QByteArray("Object data too large: more than 1048576 values");
    // An array is not refused: it is stored as an empty object.
    QTest::newRow("an array") << QByteArray("shared.object = [1, { b: 2 }]") << QByteArray("{}") << QByteArray();
    // The refusal names the type the value arrived as.
    QTest::newRow("a string") << QByteArray("shared.object = 'text'") << QByteArray()
                              << QByteArray("Not an object: QString");
    QTest::newRow("undefined") << QByteArray("shared.object = undefined") << QByteArray()
                               << QByteArray("Not an object: undefined");
}

void tst_SharedData::scriptValue()
{
    QFETCH(QByteArray, statements);
    QFETCH(QByteArray, stored);
    QFETCH(QByteArray, refusal);

    SharedData data(testKey(), 65536, 0);
    data.setStringData(QStringLiteral("before"));
    QSignalSpy changed(&data, &SharedData::dataChanged);

    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtCriticalMsg, "void SharedData::setScriptObject(const QVariant&) " + refusal);
    runScript(data, statements);
    checkWrite(data, changed, stored);
}

void tst_SharedData::builderSegmentLifetime_data()
{
    QTest::addColumn<bool>("otherHolder");

    QTest::newRow("last process quits") << false;
    QTest::newRow("another process holds it") << true;
}

void tst_SharedData::builderSegmentLifetime()
{
    QFETCH(bool, otherHolder);

    {
        // A segment that a crashed process left behind goes with our detach;
        // one that a running tool holds stays, and then this test cannot run.
        QSharedMemory leftover(builderKey);
        // Attaching and then detaching a leftover that nobody else holds removes it, since Qt 5
        // deletes a System V segment on the last detach.
        if (leftover.attach())
            leftover.detach();
        // A second attach that succeeds means another process still holds it.
        if (leftover.attach())
            QSKIP("another process uses the builder's segment");
    }
    std::unique_ptr<SharedData> holder;
    if (otherHolder)
        holder = std::make_unique<SharedData>(builderKey, 65536, 0);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString script = dir.filePath(QStringLiteral("signin.qml"));
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script stores a token, reads it back through the same singleton and exits with 3 on a
    // mismatch, so a nonzero code shows the failure.
    file.write("import QtQml 2.15\nimport Talvik.Kelvane 1.0\nQtObject {\n"
               "    Component.onCompleted: {\n"
               "        Kelvane.sharedData.object = { refreshToken: 'r-42' }\n"
               "        Qt.exit(Kelvane.sharedData.object.refreshToken === 'r-42' ? 0 : 3)\n"
               "    }\n}\n");
    file.close();

    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedChannels);
    // KELVANE_HOST names the program that runs a QML script with the module loaded.
    host.start(qEnvironmentVariable("KELVANE_HOST"), { QStringLiteral("run"), script });
    QVERIFY(host.waitForFinished(60000));
    QCOMPARE(host.exitStatus(), QProcess::NormalExit);
    QCOMPARE(host.exitCode(), 0);

    if (otherHolder) {
        // Because we held the segment, it outlives the host process and carries the token.
        QCOMPARE(holder->object().value(QStringLiteral("refreshToken")), QVariant(QStringLiteral("r-42")));
    } else {
        // The token must not outlive the tool: nobody can attach any more.
        QSharedMemory after(builderKey);
        QVERIFY(!after.attach());
        // NotFound, not a permission error: the segment is gone, not merely closed to us.
        QCOMPARE(after.error(), QSharedMemory::NotFound);
    }
}

void tst_SharedData::builderProperty()
{
    QQmlEngine engine;
    // The module is found through the import path given in the environment.
    engine.addImportPath(qEnvironmentVariable("QML2_IMPORT_PATH"));

    QQmlComponent reader(&engine);
    reader.setData("import QtQml 2.15\nimport Talvik.Kelvane 1.0\n"
                   "QtObject { property QtObject first: Kelvane.sharedData; property QtObject second: Kelvane.sharedData }\n",
                   QUrl(QStringLiteral("file:///reader.qml")));
    std::unique_ptr<QObject> object(reader.create());
    QVERIFY2(object, qPrintable(reader.errorString()));
    QPointer<SharedData> first = qobject_cast<SharedData*>(object->property("first").value<QObject*>());
    QVERIFY(first);
    // Both properties must yield the same object.
    QCOMPARE(object->property("second").value<QObject*>(), first.data());

    QQmlComponent creator(&engine);
    creator.setData("import Talvik.Kelvane 1.0\nSharedData {}\n", QUrl(QStringLiteral("file:///creator.qml")));
    // Declaring a SharedData in QML must fail; only the singleton is reachable.
    QVERIFY(creator.isError());
    QVERIFY2(creator.errorString().contains(QStringLiteral("The Talvik type SharedData is not creatable")),
             qPrintable(creator.errorString()));

    // Let go of the builder's segment now rather than at exit.
    object.reset();
    // QPointer is null if the singleton is already gone, and deleting null does nothing.
    delete first.data();
}

// The generated main creates the application object that the QML engines and timers need.
QTEST_MAIN(tst_SharedData)
#include "tst_shareddata.moc"
