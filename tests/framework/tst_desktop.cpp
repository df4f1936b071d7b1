// Talvik.Pellion.Desktop on real folders: app records, the app list, and
// app packages downloaded from a loopback server and unpacked (zip archives
// written by makezip.py, which keeps hostile entry names as given).

#include "desktop/appdownloader.h"
#include "desktop/appinfo.h"
#include "desktop/applistmodel.h"
#include "testserver.h"
#include "utility/fileutility.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates the parent folders first. A failing QVERIFY or QCOMPARE here returns only from this
// helper; the failure is still recorded, but the caller goes on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// The map as indented JSON text, ready to be written as a manifest.
QByteArray manifest(const QVariantMap& fields)
{
    return QJsonDocument::fromVariant(fields).toJson();
}

// The smallest set of fields the tests treat as a valid manifest: format version 1 and a title.
QVariantMap validFields(const QString& title)
{
    return { { QStringLiteral("formatVersion"), 1 }, { QStringLiteral("title"), title } };
}

// An app folder: the manifest (raw bytes) and a main.qml unless \a withMain is false.
void makeApp(const QString& folder, const QByteArray& manifestBytes, bool withMain = true)
{
    // A null byte array means no manifest file, yet the folder is still made. An empty but
    // non-null array would write an empty manifest.
    if (!manifestBytes.isNull())
        writeBytes(folder + QStringLiteral("/pellionapp.json"), manifestBytes);
    else
        QVERIFY(QDir().mkpath(folder));
    if (withMain)
        writeBytes(folder + QStringLiteral("/main.qml"), "import QtQuick 2.15\nItem {}\n");
}

// Every path below \a folder, relative, hidden ones included.
QStringList tree(const QString& folder)
{
    // Includes folders ("images") and hidden entries (".download…"). The list is sorted, so
    // comparisons do not depend on the order of the walk.
    QStringList list;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        list << QDir(folder).relativeFilePath(it.next());
    list.sort();
    return list;
}

// Passes the output path and each entry as separate arguments, in the forms the data rows use. It
// succeeds only if the script exits normally with code 0 within 30 s.
bool makeZip(const QString& out, const QStringList& entries)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 QStringList{ qEnvironmentVariable("PELLION_TEST_DIR") + QStringLiteral("/helpers/makezip.py"), out } + entries);
    return python.waitForFinished(30000) && python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void appRecord();
    void invalidApps_data();
    void invalidApps();
    void appList();
    void appListDefaultFolder();
    void appListPortalSearch();
    void updateDetails_data();
    void updateDetails();
    void refusedDetails_data();
    void refusedDetails();

    void download_data();
    void download();
    void refusedPackages_data();
    void refusedPackages();
    void badItemId();

private:
    // m_dir holds the served folder and the files tests write outside app folders; its tree is
    // compared to catch writes that escape.
    QTemporaryDir m_dir;
    QString m_served;
    // Serves m_served under /files/ for the whole test case; its destructor ends the process.
    TestServer m_server;
};

void TestDesktop::initTestCase()
{
    // Needed so QSignalSpy can record the AppInfo* argument of completed and the test can read it
    // back with value<AppInfo*>().
    qRegisterMetaType<AppInfo*>();
    QVERIFY(m_dir.isValid());
    m_served = m_dir.filePath(QStringLiteral("served"));
    QVERIFY(QDir().mkpath(m_served));
    QVERIFY(m_server.start(m_served));
}

void TestDesktop::appRecord()
{
    const QString folder = m_dir.filePath(QStringLiteral("record/survey"));
    // Title and tags come with stray spaces: " Field Survey " must read "Field Survey", and
    // ["field", " ", "maps "] must read ["field", "maps"], the blank tag dropped.
    makeApp(folder, manifest({ { QStringLiteral("formatVersion"), 1 },
                               { QStringLiteral("title"), QStringLiteral(" Field Survey ") },
                               { QStringLiteral("itemId"), QStringLiteral("9f1c2e") },
                               { QStringLiteral("owner"), QStringLiteral("ana") },
                               { QStringLiteral("description"), QStringLiteral("Plots of the survey") },
                               { QStringLiteral("tags"), QStringList{ QStringLiteral("field"), QStringLiteral(" "), QStringLiteral("maps ") } },
                               { QStringLiteral("version"), QStringLiteral("2.1") },
                               { QStringLiteral("created"), QStringLiteral("2025-11-20T08:00:00Z") },
                               { QStringLiteral("modified"), QStringLiteral("2026-05-01T10:30:00Z") },
                               { QStringLiteral("thumbnail"), QStringLiteral("images/thumb.png") },
                               { QStringLiteral("locallyUpdated"), true },
                               { QStringLiteral("settings"),
                                 QVariantMap{ { QStringLiteral("talvikRuntime"), QVariantMap{ { QStringLiteral("version"), QStringLiteral("1.0") } } },
                                              { QStringLiteral("display"), QVariantMap{ { QStringLiteral("orientation"), QStringLiteral("portrait") } } } } } }));
    writeBytes(folder + QStringLiteral("/images/thumb.png"), "png");

    AppInfo app;
    QSignalSpy changed(&app, &AppInfo::changed);
    // Loading through setPath must emit changed exactly once.
    app.setPath(QUrl::fromLocalFile(folder));
    QCOMPARE(changed.count(), 1);
    QVERIFY2(app.isValid(), qPrintable(app.errorText()));
    QCOMPARE(app.title(), QStringLiteral("Field Survey"));
    QCOMPARE(app.folderPath(), folder);
    QCOMPARE(app.mainUrl(), QUrl::fromLocalFile(folder + QStringLiteral("/main.qml")));
    QCOMPARE(app.itemId(), QStringLiteral("9f1c2e"));
    QCOMPARE(app.owner(), QStringLiteral("ana"));
    QCOMPARE(app.description(), QStringLiteral("Plots of the survey"));
    QCOMPARE(app.tags(), QStringList({ QStringLiteral("field"), QStringLiteral("maps") }));
    QCOMPARE(app.version(), QStringLiteral("2.1"));
    QCOMPARE(app.created(), QDateTime(QDate(2025, 11, 20), QTime(8, 0), Qt::UTC));
    QCOMPARE(app.modified(), QDateTime(QDate(2026, 5, 1), QTime(10, 30), Qt::UTC));
    QCOMPARE(app.thumbnail(), QUrl::fromLocalFile(folder + QStringLiteral("/images/thumb.png")));
    // The manifest has no "local" field, so the app counts as not local.
    QVERIFY(!app.isLocal());
    QVERIFY(app.isLocallyUpdated());
    QCOMPARE(app.value(QStringLiteral("talvikRuntime")).toMap().value(QStringLiteral("version")).toString(), QStringLiteral("1.0"));
    QCOMPARE(app.value(QStringLiteral("display")).toMap().value(QStringLiteral("orientation")).toString(), QStringLiteral("portrait"));
    // A key absent from settings gives back the supplied default.
    QCOMPARE(app.value(QStringLiteral("missing"), 5), QVariant(5));

    // A thumbnail outside the folder is no thumbnail; the app stays valid.
    writeBytes(m_dir.filePath(QStringLiteral("record/outside.png")), "png");
    // The manifest is rewritten with only the required fields and an escaping thumbnail, then
    // reread through refresh().
    QVariantMap fields = validFields(QStringLiteral("Escaping"));
    fields.insert(QStringLiteral("thumbnail"), QStringLiteral("../outside.png"));
    writeBytes(folder + QStringLiteral("/pellionapp.json"), manifest(fields));
    app.refresh();
    QVERIFY(app.isValid());
    QCOMPARE(app.thumbnail(), QUrl());
    QVERIFY(!app.created().isValid());
    // Without a date in the manifest, the manifest's own time.
    QCOMPARE(app.modified(), QFileInfo(folder + QStringLiteral("/pellionapp.json")).lastModified());
}

// In the first row, the comma text "harbour, walks,, " must split into ["harbour", "walks"], with
// the empty pieces dropped. The second row's list must lose its leading space.
void TestDesktop::updateDetails_data()
{
    QTest::addColumn<QString>("itemId");
    QTest::addColumn<QVariant>("tags");
    QTest::addColumn<bool>("locallyUpdated");

    QTest::newRow("a downloaded app, tags as text") << "4be01f" << QVariant(QStringLiteral("harbour, walks,, ")) << true;
    QTest::newRow("an app made here, tags as a list")
        << QString() << QVariant(QStringList{ QStringLiteral("harbour"), QStringLiteral(" walks") }) << false;
}

void TestDesktop::updateDetails()
{
    QFETCH(QString, itemId);
    QFETCH(QVariant, tags);
    QFETCH(bool, locallyUpdated);

    // A folder per data tag, so the rows never share a manifest.
    const QString folder = m_dir.filePath(QStringLiteral("details/") + QString::fromLatin1(QTest::currentDataTag()));
    QVariantMap fields = validFields(QStringLiteral("Harbour"));
    fields.insert(QStringLiteral("itemId"), itemId);
    fields.insert(QStringLiteral("owner"), QStringLiteral("ana"));
    // A settings value that is not a detail; it must survive the rewrite.
    fields.insert(QStringLiteral("settings"), QVariantMap{ { QStringLiteral("talvikRuntime"), 4 } });
    makeApp(folder, manifest(fields));

    AppInfo app(folder);
    QVERIFY2(app.isValid(), qPrintable(app.errorText()));
    QSignalSpy changed(&app, &AppInfo::changed);
    // One millisecond early, so a stamp written within the same millisecond still counts as after
    // it.
    const QDateTime before = QDateTime::currentDateTimeUtc().addMSecs(-1);
    QVERIFY(app.updateDetails({ { QStringLiteral("title"), QStringLiteral(" Harbour Walks ") },
                                { QStringLiteral("description"), QStringLiteral("Walks along the harbour") },
                                { QStringLiteral("tags"), tags },
                                { QStringLiteral("version"), QStringLiteral("1.1") } }));
    QCOMPARE(changed.count(), 1);

    // Read back by a record of its own.
    AppInfo reread(folder);
    QCOMPARE(reread.title(), QStringLiteral("Harbour Walks"));
    QCOMPARE(reread.description(), QStringLiteral("Walks along the harbour"));
    QCOMPARE(reread.tags(), QStringList({ QStringLiteral("harbour"), QStringLiteral("walks") }));
    QCOMPARE(reread.version(), QStringLiteral("1.1"));
    QCOMPARE(reread.isLocallyUpdated(), locallyUpdated);
    QCOMPARE(reread.itemId(), itemId);
    QCOMPARE(reread.owner(), QStringLiteral("ana"));
    QCOMPARE(reread.value(QStringLiteral("talvikRuntime")).toInt(), 4);
    QVERIFY(reread.modified() >= before && reread.modified() <= QDateTime::currentDateTimeUtc());
    QCOMPARE(app.title(), reread.title());
}

// Each reason is the warning text that follows "App.updateDetails: ".
void TestDesktop::refusedDetails_data()
{
    QTest::addColumn<QVariantMap>("details");
    QTest::addColumn<bool>("validApp");
    QTest::addColumn<QString>("reason");

    QTest::newRow("empty title") << QVariantMap{ { QStringLiteral("title"), QStringLiteral("  ") } } << true
                                 << "an app needs a title";
    QTest::newRow("another field") << QVariantMap{ { QStringLiteral("itemId"), QStringLiteral("x") } } << true
                                   << "\"itemId\" is not a detail people edit";
    QTest::newRow("invalid app") << QVariantMap{ { QStringLiteral("title"), QStringLiteral("New") } } << false
                                 << "the app is not valid";
}

void TestDesktop::refusedDetails()
{
    QFETCH(QVariantMap, details);
    QFETCH(bool, validApp);
    QFETCH(QString, reason);

    const QString folder = m_dir.filePath(QStringLiteral("refused/") + QString::fromLatin1(QTest::currentDataTag()));
    const QByteArray bytes = manifest(validFields(QStringLiteral("Kept")));
    // Without main.qml the app is invalid, which is how the "invalid app" row is made.
    makeApp(folder, bytes, validApp);
    if (!validApp)
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App: ")));
    AppInfo app(folder);
    QCOMPARE(app.isValid(), validApp);

    // An ignored message that never arrives makes the test fail, so this also checks that the
    // refusal is logged with that reason.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App.updateDetails: ") + QRegularExpression::escape(reason)));
    QVERIFY(!app.updateDetails(details));
    // The manifest must be byte for byte as written, so a refused update writes nothing.
    QFile file(folder + QStringLiteral("/pellionapp.json"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), bytes);
}

void TestDesktop::invalidApps_data()
{
    // A null array means no manifest file is written.
    QTest::addColumn<QByteArray>("manifestBytes"); // null: no manifest
    QTest::addColumn<bool>("withMain");
    QTest::addColumn<QString>("reason");

    QVariantMap newer = validFields(QStringLiteral("Newer"));
    newer.insert(QStringLiteral("formatVersion"), 2);
    QVariantMap untitled = validFields(QStringLiteral("  "));
    QVariantMap escaping = validFields(QStringLiteral("Escaping"));
    escaping.insert(QStringLiteral("main"), QStringLiteral("../outside.qml"));

    QTest::newRow("no manifest") << QByteArray() << true << "cannot be read";
    QTest::newRow("no JSON") << QByteArray("{ title") << true << "is no JSON object";
    QTest::newRow("a JSON array") << QByteArray("[1]") << true << "is no JSON object";
    // The missing version prints as nothing between "version" and ";". "1 to 1" is the range of
    // versions the reader knows.
    QTest::newRow("no format version") << manifest({ { QStringLiteral("title"), QStringLiteral("Old") } }) << true
                                       << "has format version ; this reader knows 1 to 1";
    QTest::newRow("newer format version") << manifest(newer) << true << "has format version 2; this reader knows 1 to 1";
    QTest::newRow("no title") << manifest(untitled) << true << "gives the app no title";
    QTest::newRow("no main file") << manifest(validFields(QStringLiteral("Empty"))) << false
                                  << "the app's main file \"main.qml\" is not in";
    QTest::newRow("main file outside the folder") << manifest(escaping) << true
                                                  << "the app's main file \"../outside.qml\" is not in";
}

void TestDesktop::invalidApps()
{
    QFETCH(QByteArray, manifestBytes);
    QFETCH(bool, withMain);
    QFETCH(QString, reason);

    // A folder of its own per row, so outside.qml sits right next to the app folder.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("app"));
    makeApp(folder, manifestBytes, withMain);
    // outside.qml exists, so the escaping row fails because of where the main file is, not because
    // it is missing.
    writeBytes(dir.filePath(QStringLiteral("outside.qml")), "Item {}");

    // The reason may appear anywhere after "App: ". It is escaped because the reasons contain
    // regex characters such as "." and "(".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App: .*") + QRegularExpression::escape(reason)));
    AppInfo app(folder);
    QVERIFY(!app.isValid());
    QVERIFY2(app.errorText().contains(reason), qPrintable(app.errorText()));
    // An invalid record still answers: empty title, empty URL and the caller's default for any
    // setting.
    QCOMPARE(app.title(), QString());
    QCOMPARE(app.mainUrl(), QUrl());
    QCOMPARE(app.value(QStringLiteral("display"), QStringLiteral("none")), QVariant(QStringLiteral("none")));
}

void TestDesktop::appList()
{
    QTemporaryDir apps;
    QVariantMap alpha = validFields(QStringLiteral("alpha survey"));
    alpha.insert(QStringLiteral("owner"), QStringLiteral("ben"));
    alpha.insert(QStringLiteral("locallyUpdated"), true);
    QVariantMap beta = validFields(QStringLiteral("Beta Map"));
    beta.insert(QStringLiteral("owner"), QStringLiteral("ana"));
    beta.insert(QStringLiteral("local"), true);
    // Folder names and titles are crossed on purpose. "b-folder" holds "alpha survey" and comes
    // first, so rows follow titles, not folders. Case is ignored as well: by plain character
    // codes, "B" (66) would sort before "a" (97).
    makeApp(apps.filePath(QStringLiteral("b-folder")), manifest(alpha));
    makeApp(apps.filePath(QStringLiteral("a-folder")), manifest(beta));
    makeApp(apps.filePath(QStringLiteral("broken")), QByteArray("{"));
    // "notes", "broken" and ".download-x1" must all stay out of the list: only the two rows
    // remain.
    makeApp(apps.filePath(QStringLiteral("notes")), QByteArray(), false);
    makeApp(apps.filePath(QStringLiteral(".download-x1")), manifest(validFields(QStringLiteral("Half done"))));

    AppListModel model;
    QSignalSpy countChanged(&model, &AppListModel::countChanged);
    // Between classBegin and componentComplete, setting the folder reads nothing, so countChanged
    // stays at 0 until completion.
    model.classBegin();
    model.setFolder(apps.path());
    QCOMPARE(countChanged.count(), 0); // read once, when complete
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App: .*broken/pellionapp.json is no JSON object")));
    model.componentComplete();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(countChanged.count(), 1);

    const auto at = [&](int row, AppListModel::Role role) { return model.data(model.index(row), role); };
    QCOMPARE(at(0, AppListModel::TitleRole).toString(), QStringLiteral("alpha survey"));
    QCOMPARE(at(1, AppListModel::TitleRole).toString(), QStringLiteral("Beta Map"));
    QCOMPARE(at(0, AppListModel::PathRole).toString(), apps.filePath(QStringLiteral("b-folder")));
    QCOMPARE(at(0, AppListModel::LocallyUpdatedRole).toBool(), true);
    QCOMPARE(at(1, AppListModel::LocalRole).toBool(), true);
    QCOMPARE(at(1, AppListModel::OwnerRole).toString(), QStringLiteral("ana"));
    // AppRole carries the same AppInfo object that get() returns; get() past the last row gives
    // nullptr.
    QCOMPARE(at(1, AppListModel::AppRole).value<AppInfo*>(), model.get(1));
    QCOMPARE(model.get(2), nullptr);
    QCOMPARE(model.roleNames().value(AppListModel::LocallyUpdatedRole), QByteArray("locallyUpdated"));

    // The search text matches titles and owners, in any case.
    const QList<QPair<QString, QStringList>> searches = {
        { QStringLiteral("MAP"), { QStringLiteral("Beta Map") } },
        { QStringLiteral("ben"), { QStringLiteral("alpha survey") } },
        { QStringLiteral("nothing"), {} },
        { QString(), { QStringLiteral("alpha survey"), QStringLiteral("Beta Map") } },
    };
    // Each search narrows the rows that are shown; the empty text brings back both apps in title
    // order.
    for (const auto& search : searches) {
        model.setSearchText(search.first);
        QStringList titles;
        for (int row = 0; row < model.rowCount(); ++row)
            titles << at(row, AppListModel::TitleRole).toString();
        QCOMPARE(titles, search.second);
    }

    // A new app shows after refresh(), and the search still applies.
    makeApp(apps.filePath(QStringLiteral("c-folder")), manifest(validFields(QStringLiteral("City map"))));
    model.setSearchText(QStringLiteral("map"));
    QCOMPARE(model.rowCount(), 1);
    // refresh() rereads every folder, so the broken manifest warns again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App: .*broken")));
    model.refresh();
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(at(0, AppListModel::TitleRole).toString(), QStringLiteral("Beta Map"));
    QCOMPARE(at(1, AppListModel::TitleRole).toString(), QStringLiteral("City map"));
}

// The apps folder and the loopback portal's public items in one list.
void TestDesktop::appListPortalSearch()
{
    TestServer portal;
    QVERIFY(portal.startScript(qEnvironmentVariable("PELLION_TEST_DIR") + QStringLiteral("/../helpers/portalserver.py")));
    // The portal's REST root. Portal-only thumbnails are built from it below.
    const QString rest = portal.url(QStringLiteral("/sharing/rest")).toString();

    // Two of the portal's items are in the folder, one older than the portal's copy.
    QTemporaryDir apps;
    // Makes a folder app tied to a portal item by item id and modified time, which is what the
    // update check compares.
    const auto downloaded = [&](const QString& folder, const QString& title, const QString& itemId, const QString& modified) {
        QVariantMap fields = validFields(title);
        fields.insert(QStringLiteral("itemId"), itemId);
        fields.insert(QStringLiteral("owner"), QStringLiteral("ben"));
        fields.insert(QStringLiteral("modified"), modified);
        makeApp(apps.filePath(folder), manifest(fields));
    };
    // Older than the portal's copy, so it must be flagged as having an update.
    downloaded(QStringLiteral("ferry"), QStringLiteral("Ferry Times"), QStringLiteral("a0000000000000000000000000000006"),
               QStringLiteral("2025-06-01T00:00:00Z"));
    // Newer than the portal's copy, so no update.
    downloaded(QStringLiteral("bus"), QStringLiteral("Bus Stops"), QStringLiteral("a0000000000000000000000000000007"),
               QStringLiteral("2027-06-01T00:00:00Z"));
    makeApp(apps.filePath(QStringLiteral("notes")), manifest(validFields(QStringLiteral("Home Notes"))));

    AppListModel model;
    model.classBegin();
    model.setFolder(apps.path());
    model.setRestUrl(QUrl(rest));
    model.setSearchQuery(QStringLiteral("access:public"));
    model.componentComplete();
    // The three folder apps are there as soon as the component completes; portal rows arrive only
    // when the search answers.
    QCOMPARE(model.rowCount(), 3); // the folder at once, the portal when it answers
    QVERIFY(model.isSearching());
    QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 10000);
    QCOMPARE(model.searchError(), QString());

    const auto titles = [&]() {
        QStringList list;
        for (int row = 0; row < model.rowCount(); ++row)
            list << model.data(model.index(row), AppListModel::TitleRole).toString();
        return list;
    };
    const auto at = [&](int row, AppListModel::Role role) { return model.data(model.index(row), role); };
    // Five rows, not seven: the portal's copies of Bus Stops and Ferry Times merge with the folder
    // apps that have the same item ids.
    QCOMPARE(titles(), (QStringList{ QStringLiteral("Bus Stops"), QStringLiteral("Ferry Times"), QStringLiteral("Harbour Map"),
                                     QStringLiteral("Home Notes"), QStringLiteral("Tide Table") }));
    QCOMPARE(at(0, AppListModel::UpdateAvailableRole).toBool(), false);
    QCOMPARE(at(1, AppListModel::UpdateAvailableRole).toBool(), true);
    QCOMPARE(model.get(1)->updateAvailable(), true);
    QCOMPARE(at(1, AppListModel::PathRole).toString(), apps.filePath(QStringLiteral("ferry")));

    // An item found on the portal only is a record with an App's members.
    QCOMPARE(model.get(2), nullptr);
    // A row found only on the portal has no AppInfo; AppRole gives a map with the same members,
    // empty folderPath and valid false.
    const QVariantMap record = at(2, AppListModel::AppRole).toMap();
    QCOMPARE(record.value(QStringLiteral("itemId")).toString(), QStringLiteral("a0000000000000000000000000000002"));
    QCOMPARE(record.value(QStringLiteral("owner")).toString(), QStringLiteral("ben"));
    QCOMPARE(record.value(QStringLiteral("type")).toString(), QStringLiteral("Code Sample"));
    QCOMPARE(record.value(QStringLiteral("folderPath")).toString(), QString());
    QCOMPARE(record.value(QStringLiteral("valid")).toBool(), false);
    // The portal's modified time is compared as milliseconds since the epoch, in UTC.
    QCOMPARE(record.value(QStringLiteral("modified")).toDateTime(), QDateTime::fromMSecsSinceEpoch(1767312000000, Qt::UTC));
    QCOMPARE(at(2, AppListModel::ThumbnailRole).toUrl(),
             QUrl(rest + QStringLiteral("/content/items/a0000000000000000000000000000002/info/thumbnail/a0000000000000000000000000000002.png")));
    QCOMPARE(at(2, AppListModel::LocalRole).toBool(), false);

    // The search text applies to records too.
    model.setSearchText(QStringLiteral("harbour"));
    QCOMPARE(titles(), QStringList{ QStringLiteral("Harbour Map") });
    model.setSearchText(QString());

    // A search the portal refuses keeps what was found before.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^AppListModel: the search of .* failed: Unable to perform query")));
    model.setSearchQuery(QStringLiteral("access:public AND ("));
    QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 10000);
    QVERIFY(model.searchError().startsWith(QStringLiteral("Unable to perform query")));
    QCOMPARE(model.rowCount(), 5);

    // Without a search the folder's apps stay, and no longer hear of updates.
    model.setSearchQuery(QString());
    QTRY_VERIFY_WITH_TIMEOUT(!model.isSearching(), 10000);
    QCOMPARE(titles(), (QStringList{ QStringLiteral("Bus Stops"), QStringLiteral("Ferry Times"), QStringLiteral("Home Notes") }));
    QCOMPARE(model.get(1)->updateAvailable(), false);
}

void TestDesktop::appListDefaultFolder()
{
    QTemporaryDir apps;
    makeApp(apps.filePath(QStringLiteral("one")), manifest(validFields(QStringLiteral("One"))));
    // The PELLION_APPS path variable sets a new model's default folder. Clearing it afterwards
    // keeps it from leaking into later tests.
    FileUtility::setPathVariable(QStringLiteral("PELLION_APPS"), apps.path());
    AppListModel model;
    QCOMPARE(model.folderPath(), apps.path());
    // There is no classBegin/componentComplete here, so refresh() is what reads the folder.
    model.refresh();
    QCOMPARE(model.rowCount(), 1);
    FileUtility::setPathVariable(QStringLiteral("PELLION_APPS"), QString());
    // With the variable cleared, the default is Pellion/Apps under the home folder.
    QCOMPARE(AppInfo::defaultAppsFolder(), QDir::homePath() + QStringLiteral("/Pellion/Apps"));
}

void TestDesktop::download_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("earlierVersion");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QStringList>("files");

    // The manifest at the root wins over the downloader's title and owner.
    QTest::newRow("manifest at the root")
        << QStringList{ QStringLiteral("pellionapp.json={\"formatVersion\": 1, \"title\": \"Field Survey\", \"owner\": \"ana\", \"settings\": {\"display\": {\"theme\": \"dark\"}}}"),
                        QStringLiteral("main.qml=Item {}"), QStringLiteral("images/thumb.png=png") }
        << false << "Field Survey" << "ana"
        << QStringList{ QStringLiteral("images"), QStringLiteral("images/thumb.png"), QStringLiteral("main.qml"), QStringLiteral("pellionapp.json") };
    // A single top folder's contents are lifted into the app folder. With no manifest in the
    // package, one is written from the downloader's title and owner.
    QTest::newRow("one top folder, no manifest")
        << QStringList{ QStringLiteral("survey/"), QStringLiteral("survey/main.qml=Item {}"), QStringLiteral("survey/data/roads.json={}") }
        << false << "Survey Tool" << "portal owner"
        << QStringList{ QStringLiteral("data"), QStringLiteral("data/roads.json"), QStringLiteral("main.qml"), QStringLiteral("pellionapp.json") };
    // The expected tree lacks old-only.txt, so the earlier version must be replaced, not merged.
    QTest::newRow("replaces an earlier version")
        << QStringList{ QStringLiteral("main.qml=Item { id: second }") }
        << true << "Survey Tool" << "portal owner"
        << QStringList{ QStringLiteral("main.qml"), QStringLiteral("pellionapp.json") };
}

void TestDesktop::download()
{
    QFETCH(QStringList, entries);
    QFETCH(bool, earlierVersion);
    QFETCH(QString, title);
    QFETCH(QString, owner);
    QFETCH(QStringList, files);

    QTemporaryDir apps;
    // The zip goes into the served folder under the data tag, with spaces turned into underscores,
    // so it is reachable at /files/<name>.
    const QString zip = m_served + QStringLiteral("/") + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".zip");
    QVERIFY(makeZip(zip, entries));
    // An earlier app in the folder named by the item id, with an extra file that must not survive
    // the download.
    if (earlierVersion)
        makeApp(apps.filePath(QStringLiteral("abc123")), manifest(validFields(QStringLiteral("Old"))));
    if (earlierVersion)
        writeBytes(apps.filePath(QStringLiteral("abc123/old-only.txt")), "old");

    AppDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/files/") + QFileInfo(zip).fileName()));
    downloader.setItemId(QStringLiteral("abc123"));
    downloader.setFolder(apps.path());
    downloader.setTitle(QStringLiteral("Survey Tool"));
    downloader.setOwner(QStringLiteral("portal owner"));
    QSignalSpy completed(&downloader, &AppDownloader::completed);
    QSignalSpy failed(&downloader, &AppDownloader::failed);
    QSignalSpy progress(&downloader, &AppDownloader::progressChanged);
    // The download must be asynchronous: busy right after start, and finished only when completed
    // arrives.
    QVERIFY(downloader.start());
    QVERIFY(downloader.isBusy());
    QVERIFY(completed.wait(30000));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!downloader.isBusy());
    QVERIFY(progress.count() >= 1);
    // Received and total both equal the zip's size, so the whole file arrived.
    QCOMPARE(downloader.bytesReceived(), QFileInfo(zip).size());
    QCOMPARE(downloader.bytesTotal(), QFileInfo(zip).size());

    // completed's first argument is the new AppInfo; the test deletes it at the end through the
    // scoped pointer.
    auto* app = completed.first().first().value<AppInfo*>();
    QVERIFY(app);
    QScopedPointer<AppInfo> owned(app);
    QVERIFY2(app->isValid(), qPrintable(app->errorText()));
    QCOMPARE(app->folderPath(), apps.filePath(QStringLiteral("abc123")));
    QCOMPARE(app->title(), title);
    QCOMPARE(app->owner(), owner);
    QCOMPARE(app->itemId(), QStringLiteral("abc123"));
    QVERIFY(!app->isLocal());
    QVERIFY(!app->isLocallyUpdated());
    QVERIFY(app->modified().isValid());
    // The exact tree: nothing extra is kept and nothing old is left behind.
    QCOMPARE(tree(apps.filePath(QStringLiteral("abc123"))), files);
    // No staging entry whose name contains ".download" may remain in the apps folder.
    QCOMPARE(tree(apps.path()).filter(QStringLiteral(".download")), QStringList());
    // Only this row's manifest has display settings.
    if (QByteArray(QTest::currentDataTag()) == "manifest at the root")
        QCOMPARE(app->value(QStringLiteral("display")).toMap().value(QStringLiteral("theme")).toString(), QStringLiteral("dark"));
}

void TestDesktop::refusedPackages_data()
{
    // A list holding just "-" writes no file, so the server answers Not Found.
    QTest::addColumn<QStringList>("entries"); // empty: the served file is not a zip
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("details");

    const QString outside = m_dir.filePath(QStringLiteral("outside-absolute.txt"));
    const QString app = QStringLiteral("main.qml=Item {}");
    QTest::newRow("parent entry") << QStringList{ app, QStringLiteral("../outside.txt=evil") }
                                  << "The app could not be installed" << "the entry \"../outside.txt\" leads outside the app's folder";
    // "a/b/../../../outside.txt" goes down two folders, back up two to the app root, then one
    // more, ending outside the app folder.
    QTest::newRow("parent deep inside") << QStringList{ app, QStringLiteral("a/b/../../../outside.txt=evil") }
                                        << "The app could not be installed" << "leads outside the app's folder";
    QTest::newRow("parent folder entry") << QStringList{ app, QStringLiteral("../outside-folder/") }
                                         << "The app could not be installed" << "leads outside the app's folder";
    // An absolute path inside m_dir, so a write that escaped would show up in m_dir's tree.
    QTest::newRow("absolute entry") << QStringList{ app, outside + QStringLiteral("=evil") }
                                    << "The app could not be installed"
                                    << QStringLiteral("the entry \"%1\" leads outside the app's folder").arg(outside);
    // Links are refused by where they point, whether the target is relative ("../../") or absolute
    // ("/etc").
    QTest::newRow("link outside") << QStringList{ app, QStringLiteral("link:data=../../") }
                                  << "The app could not be installed" << "the link \"data\" points outside the app's folder (../../)";
    QTest::newRow("absolute link") << QStringList{ app, QStringLiteral("link:etc=/etc") }
                                   << "The app could not be installed" << "the link \"etc\" points outside the app's folder (/etc)";
    QTest::newRow("no app inside") << QStringList{ QStringLiteral("readme.txt=hello") }
                                   << "The app could not be installed" << "the package is no app: the app's main file";
    // Download failures say "downloaded"; packages that are refused after arrival say "installed".
    QTest::newRow("no zip archive") << QStringList() << "The app could not be downloaded" << "is no zip archive";
    QTest::newRow("not found") << QStringList{ QStringLiteral("-") } << "The app could not be downloaded" << "Not Found";
}

void TestDesktop::refusedPackages()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, message);
    QFETCH(QString, details);

    QTemporaryDir apps;
    // An earlier version that must stay whole.
    makeApp(apps.filePath(QStringLiteral("abc123")), manifest(validFields(QStringLiteral("Earlier"))));
    const QStringList before = tree(apps.path());

    const QString name = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_')) + QStringLiteral(".zip");
    if (entries.isEmpty())
        writeBytes(m_served + QLatin1Char('/') + name, "this is text");
    else if (entries != QStringList{ QStringLiteral("-") })
        QVERIFY(makeZip(m_served + QLatin1Char('/') + name, entries));
    // Taken after the zip is written, so any file that escapes the apps folder changes this tree.
    const QStringList outsideWithZip = tree(m_dir.path());

    AppDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/files/") + name));
    downloader.setItemId(QStringLiteral("abc123"));
    downloader.setFolder(apps.path());
    QSignalSpy completed(&downloader, &AppDownloader::completed);
    QSignalSpy failed(&downloader, &AppDownloader::failed);
    // The download's own line and, for a failed request, the request's.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^AppDownloader: ") + QRegularExpression::escape(message)));
    if (message.contains(QLatin1String("downloaded")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^NetworkRequest: ")));
    if (details.contains(QLatin1String("no app")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^App: ")));
    QVERIFY(downloader.start());
    // failed carries the short message first and the details second; completed must never fire.
    QVERIFY(failed.wait(30000));
    QCOMPARE(completed.count(), 0);
    QCOMPARE(failed.first().at(0).toString(), message);
    QVERIFY2(failed.first().at(1).toString().contains(details), qPrintable(failed.first().at(1).toString()));
    QCOMPARE(downloader.errorText(), message);
    QVERIFY(!downloader.isBusy());

    // Nothing new inside the apps folder, the earlier app whole, nothing written outside.
    QCOMPARE(tree(apps.path()), before);
    QVERIFY(AppInfo(apps.filePath(QStringLiteral("abc123"))).isValid());
    QCOMPARE(AppInfo(apps.filePath(QStringLiteral("abc123"))).title(), QStringLiteral("Earlier"));
    // Nothing was written elsewhere below m_dir, so escaping entries and links had no effect.
    QCOMPARE(tree(m_dir.path()), outsideWithZip);
}

void TestDesktop::badItemId()
{
    QTemporaryDir apps;
    AppDownloader downloader;
    downloader.setUrl(m_server.url(QStringLiteral("/files/x.zip")));
    downloader.setFolder(apps.path());
    // "../escape" has characters other than letters, digits, ".", "_" and "-", so it is refused as
    // an item id.
    downloader.setItemId(QStringLiteral("../escape"));
    QSignalSpy failed(&downloader, &AppDownloader::failed);
    QTest::ignoreMessage(QtWarningMsg, "AppDownloader: The app cannot be downloaded: \"../escape\" is no item id (letters, digits, \".\", \"_\" and \"-\")");
    // The refusal happens inside start(): it returns false and failed has already fired once, with
    // no waiting.
    QVERIFY(!downloader.start());
    QCOMPARE(failed.count(), 1);
    // Nothing was created in the apps folder.
    QVERIFY(tree(apps.path()).isEmpty());
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
