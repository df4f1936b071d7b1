// A batch of launch sets, which composes and encodes the pictures of the
// next set ahead, writes what the calls it stands for write: the same files,
// byte for byte, the same report entries and the same log lines, in the
// same order, also when files fail half-way through a set.

#include "assets/assetbatch.h"
#include "assets/launchimages.h"
#include "assets/platforms.h"
#include "base/kelvanedebug.h"
#include "pictures/assetreport.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Log lines of the builder's categories, as they come.
QStringList* logLines = nullptr;
// The handler that was installed before recordLine. It is kept so that lines recordLine does not
// capture still reach it, and cleanupTestCase puts it back.
QtMessageHandler previousHandler = nullptr;

// Captures a line only while logLines points at a list and the line's category starts with
// "Talvik.Kelvane". The line is stored as the message type's number, a space, then the text; a
// warning (QtWarningMsg is 1) "x" becomes "1 x". Every other line, and every line outside a run,
// goes on to the previous handler.
void recordLine(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (logLines && QByteArray(context.category).startsWith("Talvik.Kelvane")) {
        logLines->append(QStringLiteral("%1 %2").arg(int(type)).arg(message));
        return;
    }
    previousHandler(type, context, message);
}

// Everything a run of requests tells: files written, problems, log lines,
// with the run's folder spelt "@".
struct Told
{
    // Each written file, each problem and each request's completion, in the order the reports
    // raised them.
    QStringList events;
    QStringList lines;
    // Digests are keyed by path relative to the run's root, so two runs in different temporary
    // folders compare by content, byte for byte.
    QMap<QString, QByteArray> files; // relative path, digest
};

// Replaces every occurrence of the root, so "/tmp/x/ios/a.png" with root "/tmp/x" becomes
// "@/ios/a.png". This lets events and lines from two different roots compare equal.
QString relative(QString text, const QString& root)
{
    return text.replace(root, QStringLiteral("@"));
}

// Walks every file below the root, hidden ones and subfolders included. QMap sorts the keys, so
// the walk's order does not matter.
QMap<QString, QByteArray> filesBelow(const QString& root)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(root).relativeFilePath(path), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
    }
    return files;
}

// A request: runs its set into \a root, alone or as request \a number of a batch.
struct Request
{
    // Runs the set directly and returns whether it completed.
    std::function<bool(const QString& root, AssetReport& report)> alone;
    // Adds the set to the batch and returns the number that is later handed to AssetBatch::run.
    std::function<int(AssetBatch& batch, const QString& root)> add;
};

// Runs the requests into root, either one by one or through one batch. It returns everything they
// told so that the two ways can be compared.
Told run(const QVector<Request>& requests, const QString& root, bool batched, const QStringList& blocked,
         const QStringList& folders)
{
    for (const QString& folder : folders)
        QDir().mkpath(QDir(root).filePath(folder));
    // Each blocked path is created as a folder, so writing a file with that name fails. For
    // example, "installer/watermark.png" becomes a directory, and the picture meant for it cannot
    // be written.
    for (const QString& folder : blocked)
        QDir().mkpath(QDir(root).filePath(folder));
    Told told;
    QStringList lines;
    // Capture starts before the batch exists, so lines logged while requests are added are
    // compared too.
    logLines = &lines;
    AssetBatch batch;
    QVector<int> numbers;
    // Every request is added before any is run, so the batch can work ahead. numbers[i] stays
    // paired with requests[i].
    if (batched) {
        for (const Request& request : requests)
            numbers << request.add(batch, root);
    }
    for (int i = 0; i < requests.size(); ++i) {
        // A fresh report for each request, whose handlers append to the run's single event list.
        // The order of events across requests is therefore compared too.
        AssetReport report;
        report.onFileWritten([&](const WrittenFile& file) {
            told.events << relative(QStringLiteral("file %1 %2 %3x%4 %5 %6")
                                        .arg(file.path, file.format)
                                        .arg(file.size.width())
                                        .arg(file.size.height())
                                        .arg(file.pictures)
                                        .arg(file.bytes),
                                    root);
        });
        report.onProblem([&](const AssetProblem& problem) {
            told.events << relative(QStringLiteral("problem %1 %2 %3").arg(problem.line(), problem.path, problem.reason), root);
        });
        const bool complete = batched ? batch.run(numbers.at(i), report) : requests.at(i).alone(root, report);
        // The bool is formatted the same way as in the check in sameAsCallsAlone, so that the two
        // strings can match.
        told.events << QStringLiteral("complete %1").arg(complete);
    }
    // Capture stops before the lines are rewritten. From here on, the categories go to the
    // previous handler again.
    logLines = nullptr;
    for (const QString& line : qAsConst(lines))
        told.lines << relative(line, root);
    told.files = filesBelow(root);
    return told;
}

} // namespace

// Lets QVector<Request> be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(QVector<Request>)

class TestAssetBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void sameAsCallsAlone_data();
    void sameAsCallsAlone();
    void requestsRunInOrderOnce();

private:
    // Holds the source icon for the whole test case; m_source is its path.
    QTemporaryDir m_dir;
    QString m_source;
};

void TestAssetBatch::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The icon has a gradient rounded square on transparent pixels, so the encoded pictures carry
    // both colour and alpha.
    QImage icon(300, 300, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient shade(0, 0, 300, 300);
    shade.setColorAt(0, QColor(40, 150, 220));
    shade.setColorAt(1, QColor(30, 60, 140));
    painter.setBrush(shade);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(20, 20, 260, 260), 60, 60);
    painter.end();
    m_source = m_dir.filePath(QStringLiteral("icon.png"));
    QVERIFY(icon.save(m_source));

    // Every line, the debug traces included.
    KelvaneDebug::setAllEnabled(true);
    // Installed after all categories are enabled, so debug traces are captured and compared as
    // well.
    previousHandler = qInstallMessageHandler(recordLine);
}

void TestAssetBatch::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    KelvaneDebug::setAllEnabled(false);
}

void TestAssetBatch::sameAsCallsAlone_data()
{
    QTest::addColumn<QVector<Request>>("requests");
    QTest::addColumn<QStringList>("blocked"); // folders where files are to go: those writes fail

    // A copy of the path, so the lambdas capture a string by value rather than the test object.
    const QString source = m_source;
    const auto launchSets = [source](const QVariantMap& given) {
        QVariantMap options = given;
        options.insert(QStringLiteral("iconImage"), source);
        options.insert(QStringLiteral("backgroundColor"), QStringLiteral("#1a3f8c"));
        QVector<Request> requests;
        // One request for each launch platform that has a default target; the others are skipped.
        for (const LaunchPlatform& platform : Platforms::launch()) {
            if (!platform.defaultTarget)
                continue;
            const QString os = QLatin1String(platform.name);
            const QString target = QLatin1String(platform.defaultTarget);
            const LaunchPlatform* row = &platform;
            // Both lambdas take the same route for a row: by name through create or
            // addLaunchImages when it is dispatched, otherwise with the row itself. Alone and
            // batched runs therefore compare like with like.
            requests << Request{ [=](const QString& root, AssetReport& report) {
                                    return row->dispatched
                                               ? LaunchImages::create(os, QDir(root).filePath(target), options, report)
                                               : LaunchImages::writeSet(*row, QDir(root).filePath(target), options, report);
                                },
                                 [=](AssetBatch& batch, const QString& root) {
                                     return row->dispatched
                                                ? batch.addLaunchImages(os, QDir(root).filePath(target), options)
                                                : batch.addLaunchSet(*row, QDir(root).filePath(target), options);
                                 } };
        }
        return requests;
    };

    QTest::newRow("every launch set") << launchSets(QVariantMap()) << QStringList();
    QTest::newRow("launch sets, small") << launchSets({ { QStringLiteral("compression"), QStringLiteral("small") } })
                                        << QStringList();
    QTest::newRow("launch sets with night pictures, fast")
        << launchSets({ { QStringLiteral("darkBackgroundColor"), QStringLiteral("#101010") },
                        { QStringLiteral("compression"), QStringLiteral("fast") } })
        << QStringList();
    // The output lines are compared as well, so whatever the unknown "tiny" logs must match
    // between the two ways.
    QTest::newRow("unknown compression: a warning, then default")
        << launchSets({ { QStringLiteral("compression"), QStringLiteral("tiny") } }) << QStringList();
    // The four blocked paths sit in different platforms' folders, so failures happen partway
    // through several sets, not just one.
    QTest::newRow("launch sets, files failing across sets")
        << launchSets(QVariantMap())
        << QStringList{ "android/mipmap-xxxhdpi/splash_land.png", "ios/LaunchImage.launchimage/LaunchImage-320x480.png",
                        "winrt/SplashScreen620x300.png", "installer/watermark.png" };
}

void TestAssetBatch::sameAsCallsAlone()
{
    QFETCH(QVector<Request>, requests);
    QFETCH(QStringList, blocked);

    QTemporaryDir aloneRoot;
    QTemporaryDir batchRoot;
    QStringList folders;
    // Both runs start from the same tree of target folders, so the outcome does not depend on
    // which run created a folder.
    for (const LaunchPlatform& platform : Platforms::launch()) {
        if (platform.defaultTarget)
            folders << QLatin1String(platform.defaultTarget);
    }
    const Told alone = run(requests, aloneRoot.path(), false, blocked, folders);
    const Told batched = run(requests, batchRoot.path(), true, blocked, folders);
    // Without written files, equal empty results would pass trivially.
    QVERIFY(!alone.files.isEmpty());
    // Without blocks, at least one request must report completion; with blocks, at least one must
    // report that it did not complete.
    QVERIFY(alone.events.contains(QStringLiteral("complete %1").arg(blocked.isEmpty())));
    QCOMPARE(batched.events, alone.events);
    QCOMPARE(batched.lines, alone.lines);
    QCOMPARE(batched.files, alone.files);
}

// Asks for requests out of order: winrt before android fails; android then succeeds but only once;
// winrt then succeeds. A number that was never handed out fails. Lines are captured here only to
// keep them out of the test output.
void TestAssetBatch::requestsRunInOrderOnce()
{
    QStringList lines;
    logLines = &lines;
    QTemporaryDir root;
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("a")) && QDir(root.path()).mkpath(QStringLiteral("w")));
    AssetBatch batch;
    const QVariantMap options{ { QStringLiteral("iconImage"), m_source } };
    const int android = batch.addLaunchImages(QStringLiteral("android"), root.filePath(QStringLiteral("a")), options);
    const int winrt = batch.addLaunchImages(QStringLiteral("winrt"), root.filePath(QStringLiteral("w")), options);
    AssetReport report;
    QVERIFY(!batch.run(winrt, report));
    QVERIFY(batch.run(android, report));
    QVERIFY(!batch.run(android, report));
    QVERIFY(batch.run(winrt, report));
    // winrt was the last number handed out, so winrt + 1 belongs to no request.
    QVERIFY(!batch.run(winrt + 1, report));
    QVERIFY(QFileInfo::exists(root.filePath(QStringLiteral("w/SplashScreen620x300.png"))));
    logLines = nullptr;
}

QTEST_MAIN(TestAssetBatch)
#include "tst_assetbatch.moc"
