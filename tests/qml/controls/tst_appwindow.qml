import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0
import Talvik.Pellion.Networking 1.0
import "../shared"
import "../shared/apps.js" as Apps

// The standard tool window: start-up with the host's arguments, choosing an
// app, downloads from the loopback server, help pages, the update check and
// the shared rules (dates, keys, versions).
TestCase {
    id: testCase
    name: "AppWindow"
    when: windowShown

    property string appsFolder
    property string served

    Component {
        id: windowComponent
        AppWindow {
            property int initialized: 0
            title: "Tide Tool"
            onAppWindowInitialized: initialized++
        }
    }

    LoopbackServer { id: server }
    Process { id: host; bufferedStandardError: true }
    SignalSpy { id: hostFinished; target: host; signalName: "finished" }

    // A window made with the host's \a args; \a properties are set before it completes.
    function makeWindow(args, properties) {
        TestFixture.setHostValues({ "arguments": args || [], "productVersion": "3.1.4" });
        var props = properties || {};
        if (props.appRequired === undefined)
            props.appRequired = false;
        var window = createTemporaryObject(windowComponent, testCase, props);
        verify(window);
        compare(window.initialized, 1);
        return window;
    }

    function part(window, name) {
        var found = findChild(window, name);
        verify(found, name);
        return found;
    }

    // Writes an app package, a zip holding the app's manifest, main.qml and
    // `padding` bytes of data (stored, so the download takes a while).
    function makePackage(name, manifest, padding) {
        var script = "import sys, zipfile, os\n"
                + "with zipfile.ZipFile(sys.argv[1], 'w', zipfile.ZIP_STORED) as z:\n"
                + "    z.writestr('pellionapp.json', sys.argv[2])\n"
                + "    z.writestr('main.qml', 'import QtQuick 2.15\\nItem {}\\n')\n"
                + "    z.writestr('data.bin', os.urandom(int(sys.argv[3])))\n";
        var run = Kelvane.runSynchronous("python3", ["-c", script, served + "/" + name, JSON.stringify(manifest), String(padding || 0)]);
        compare(run.exitCode, 0, run.standardError);
    }

    function initTestCase() {
        appsFolder = TestFixture.temporaryFolder();
        served = TestFixture.temporaryFolder();
        Apps.makeApp(appsFolder, "walk", { "title": "Harbour Walk", "itemId": "walk", "owner": "ana" });
        Apps.makeApp(appsFolder, "tides", { "title": "Tide Tables", "itemId": "tides", "locallyUpdated": true });
        makePackage("lighthouse.zip", { "formatVersion": 1, "title": "Lighthouse" }, 4 * 1024 * 1024);
        TestFixture.writeTextFile(served + "/notes.txt", "not a package");
        TestFixture.writeTextFile(served + "/success.html", "<html><head><title>SUCCESS code=7f3a9c21</title></head><body></body></html>");
        TestFixture.writeTextFile(served + "/denied.html", "<html><head><title>Denied error=access_denied</title></head><body></body></html>");
        TestFixture.writeTextFile(served + "/releases.json", JSON.stringify({
            "secured": { "linux": { "versions": { "3.2": { "url": "https://downloads.example.invalid/3.2" } } } }
        }));
        server.files = served;
        server.begin();
        tryVerify(function () { return server.port > 0; }, 30000, "the test server listens");
    }

    function init() {
        TestFixture.setDefaultLocale("en_US");
        TestFixture.clearOpenedUrls();
        hostFinished.clear();
    }

    // --- start-up ---

    function test_startOpensTheArgument_data() {
        return [
            { tag: "a folder", argument: function () { return appsFolder + "/walk"; } },
            { tag: "a file of the app", argument: function () { return appsFolder + "/walk/main.qml"; } },
            { tag: "a file URL", argument: function () { return "file://" + appsFolder + "/walk"; } },
        ];
    }

    function test_startOpensTheArgument(data) {
        var window = makeWindow([data.argument()], { appRequired: true });
        verify(window.appInfo.valid, window.appInfo.errorText);
        compare(window.appInfo.folderPath, appsFolder + "/walk");
        compare(window.appTitle, "Harbour Walk");
        compare(window.appDisplayTitle, "Harbour Walk");
        verify(!part(window, "appsDialog").visible);
        verify(!part(window, "messageBox").visible);
    }

    function test_startAsksForTheApp_data() {
        return [
            { tag: "no argument, apps dialog", args: [], fileDialog: false, dialog: "appsDialog", title: "Tide Tool - Select App" },
            { tag: "empty argument, apps dialog", args: [""], fileDialog: false, dialog: "appsDialog", title: "Tide Tool - Select App" },
            { tag: "no argument, folder dialog", args: [], fileDialog: true, dialog: "appFolderDialog", title: "Tide Tool - Select App Folder" },
        ];
    }

    function test_startAsksForTheApp(data) {
        var window = makeWindow(data.args, { appRequired: true, useAppFileDialog: data.fileDialog });
        var dialog = part(window, data.dialog);
        tryVerify(function () { return dialog.visible; });
        compare(dialog.title, data.title);
        verify(!window.appInfo.valid);
        dialog.close();
    }

    function test_startWithoutNeedingAnApp() {
        var window = makeWindow([], { appRequired: false });
        verify(!part(window, "appsDialog").visible);
        verify(!window.appInfo.valid);
    }

    function test_invalidAppFolder() {
        var missing = appsFolder + "/missing";
        ignoreWarning("App: " + missing + " is no folder");
        var window = makeWindow([missing], { appRequired: true });
        var box = part(window, "messageBox");
        tryVerify(function () { return box.opened; });
        compare(box.title, "Tide Tool");
        compare(box.text, "Folder does not contain a valid app project");
        compare(box.informativeText, missing);
        compare(box.icon, MessageBox.Critical);
        box.accept();
        var dialog = part(window, "appsDialog");
        tryVerify(function () { return dialog.visible; });
        compare(dialog.title, "Tide Tool - Select App");
        dialog.close();
    }

    function test_rejectingTheQuestionQuits_data() {
        return [
            { tag: "apps dialog", mode: "apps", title: "Quitter - Select App" },
            { tag: "folder dialog", mode: "folder", title: "Quitter - Select App Folder" },
        ];
    }

    function test_rejectingTheQuestionQuits(data) {
        var said = "";
        var collect = function (text) { said += text; };
        host.standardError.connect(collect);
        host.start(TestFixture.environment("KELVANE_HOST"), ["run", Qt.resolvedUrl("scripts/startwithoutapp.qml").toString().replace("file://", ""), "", data.mode]);
        hostFinished.wait(30000);
        host.standardError.disconnect(collect);
        verify(said.indexOf("asked: " + data.title + "\n") >= 0, said);
        verify(said.indexOf("still running") < 0, said);
        compare(host.exitCode, 0);
    }

    // --- the current app ---

    function test_setAndClearActiveApp() {
        var window = makeWindow([], { appFolder: appsFolder });
        var box = part(window, "messageBox");
        window.setActiveApp(window.appInfoList.get(0));
        compare(window.appInfo.folderPath, window.appInfoList.get(0).folderPath);
        verify(window.appInfo.valid);
        window.clearActiveApp();
        verify(!window.appInfo.valid);
        compare(window.appTitle, "");
        compare(window.appDisplayTitle, "Tide Tool");
        verify(!box.visible);
        // A record of an app that is not here is downloaded, once confirmed.
        window.setActiveApp({ "itemId": "elsewhere", "title": "Elsewhere" });
        tryVerify(function () { return box.opened; });
        compare(box.title, "Download App");
        box.close();
    }

    function test_downloadConfirmation_data() {
        return [
            { tag: "not here", itemId: "lighthouse", title: "Lighthouse",
              text: "Lighthouse is not on your local system.\n\nWould you like to download it now?" },
            { tag: "here, unchanged", itemId: "walk", title: "Harbour Walk",
              text: "Harbour Walk is already on your local system.\n\nWould you like to download it again?" },
            { tag: "here, changed", itemId: "tides", title: "Tide Tables",
              text: "Tide Tables has been updated locally. Downloading will write over local changes.\n\nWould you like to download it again?" },
        ];
    }

    function test_downloadConfirmation(data) {
        var window = makeWindow([], { appFolder: appsFolder });
        var box = part(window, "messageBox");
        window.downloadApp({ "itemId": data.itemId, "title": data.title, "url": server.url("/files/none.zip") });
        tryVerify(function () { return box.opened; });
        compare(box.title, "Download App");
        compare(box.text, data.text);
        verify(box.yesNo);
        box.reject();
        tryVerify(function () { return !box.visible; });
        verify(!part(window, "activityOverlay").visible);
    }

    function test_download() {
        var downloads = TestFixture.temporaryFolder();
        var window = makeWindow([], { appFolder: downloads });
        var overlay = part(window, "activityOverlay");
        var box = part(window, "messageBox");
        var progress = createTemporaryObject(spyComponent, testCase, { target: overlay, signalName: "percentageChanged" });
        var called = 0;
        window.downloadApp({ "itemId": "lighthouse", "title": "Lighthouse", "owner": "ana",
                             "url": server.url("/files/lighthouse.zip") }, function () { called++; });
        // Asked first; "Yes" downloads.
        tryVerify(function () { return box.opened; });
        box.accept();
        tryVerify(function () { return overlay.visible; });
        compare(overlay.activityText, "Downloading Lighthouse");
        tryVerify(function () { return box.opened && box.title === "Download Completed"; }, 30000);
        verify(!overlay.visible);
        compare(box.text, "Lighthouse download completed");
        compare(box.icon, MessageBox.Information);
        verify(progress.count > 0);
        compare(overlay.percentage, 100);
        verify(overlay.secondsRemaining >= 0);
        compare(window.appInfo.folderPath, downloads + "/lighthouse");
        verify(window.appInfo.valid);
        compare(window.appInfo.owner, "ana");
        compare(window.appInfoList.count, 1);
        compare(called, 0);
        box.accept();
        tryVerify(function () { return called === 1; });
    }

    function test_downloadWithoutPrompt() {
        var downloads = TestFixture.temporaryFolder();
        var window = makeWindow([], { appFolder: downloads });
        var box = part(window, "messageBox");
        window.downloadApp({ "itemId": "lighthouse", "title": "Lighthouse", "url": server.url("/files/lighthouse.zip") }, null, true);
        verify(part(window, "activityOverlay").visible);
        // One download at a time: a second one while the first runs is refused.
        ignoreWarning(/the download of lighthouse is still running; other is not downloaded/);
        window.downloadApp({ "itemId": "other", "title": "Other", "url": server.url("/files/lighthouse.zip") }, null, true);
        compare(part(window, "activityOverlay").activityText, "Downloading Lighthouse");
        tryVerify(function () { return box.opened; }, 30000);
        compare(box.title, "Download Completed");
        verify(window.appInfo.valid);
        compare(window.appInfo.folderPath, downloads + "/lighthouse");
        compare(window.appInfoList.count, 1);
        box.accept();
    }

    function test_downloadError_data() {
        return [
            { tag: "no such package", itemId: "gone", route: "/status/404", details: /404/,
              warnings: [/NetworkRequest: Error transferring .*\/status\/404/, /AppDownloader: The app could not be downloaded: .*404/] },
            { tag: "not a package", itemId: "notes", route: "/files/notes.txt", details: /no zip archive/,
              warnings: [/NetworkRequest: .*notes.txt is no zip archive/, /AppDownloader: The app could not be downloaded: .*no zip archive/] },
            { tag: "an item id that names no folder", itemId: "../up", route: "/files/lighthouse.zip", details: /no item id/,
              warnings: [/AppDownloader: The app cannot be downloaded: "..\/up" is no item id/] },
        ];
    }

    function test_downloadError(data) {
        var downloads = TestFixture.temporaryFolder();
        var window = makeWindow([], { appFolder: downloads });
        var box = part(window, "messageBox");
        data.warnings.forEach(function (warning) { ignoreWarning(warning); });
        window.downloadApp({ "itemId": data.itemId, "title": "Broken", "url": server.url(data.route) }, null, true);
        tryVerify(function () { return box.opened; }, 30000);
        verify(!part(window, "activityOverlay").visible);
        compare(box.title, "Download Error");
        compare(box.icon, MessageBox.Critical);
        verify(box.text !== "");
        verify(data.details.test(box.detailedText), box.detailedText);
        verify(!window.appInfo.valid);
        box.close();
    }

    Component { id: spyComponent; SignalSpy {} }

    Component {
        id: galleryWindowComponent
        AppWindow {
            property alias card: card
            appRequired: false
            GalleryItem { id: card; updateAvailable: true }
        }
    }

    function test_galleryCardDownloadsThroughItsWindow() {
        TestFixture.setHostValues({ "arguments": [] });
        var window = createTemporaryObject(galleryWindowComponent, testCase, { appFolder: appsFolder });
        window.card.appInfo = { "itemId": "walk", "title": "Harbour Walk", "url": server.url("/files/none.zip") };
        compare(window.card.downloadAction.text, "Update");
        window.card.downloadAction.trigger();
        var box = part(window, "messageBox");
        tryVerify(function () { return box.opened; });
        compare(box.text, "Harbour Walk is already on your local system.\n\nWould you like to download it again?");
        box.close();
    }

    // --- sign-in ---

    // Stands in for the portal connection: it asks for the sign-in and takes the code.
    Component {
        id: portalComponent
        QtObject {
            property bool signedIn: false
            property url authorizationUrl
            property string code
            signal oAuthSignIn()
            function setAuthorizationCode(authorizationCode) { code = authorizationCode; }
        }
    }

    function test_signInPage_data() {
        return [
            { tag: "signed in", page: "/files/success.html", code: "7f3a9c21", failed: 0 },
            { tag: "refused", page: "/files/denied.html", code: "", failed: 1 },
        ];
    }

    function test_signInPage(data) {
        var window = makeWindow([]);
        var failed = createTemporaryObject(spyComponent, testCase, { target: window, signalName: "failedToLogin" });
        var portal = createTemporaryObject(portalComponent, testCase, { authorizationUrl: server.url(data.page) });
        window.portal = portal;
        portal.oAuthSignIn();
        var dialog = part(window, "signInDialog");
        compare(dialog.authorizationUrl, server.url(data.page));
        tryVerify(function () { return !dialog.visible && (portal.code !== "" || failed.count > 0); }, 30000);
        compare(portal.code, data.code);
        compare(failed.count, data.failed);
    }

    // --- help pages ---

    function test_htmlFileName_data() {
        return [
            { tag: "language and region", locale: "pt_BR", file: "info_pt_BR.html" },
            { tag: "language", locale: "de_AT", file: "info_de.html" },
            { tag: "another region of the language", locale: "fr_BE", file: "html/info_fr_CA.html" },
            { tag: "no page in the language", locale: "ja_JP", file: "info_en.html" },
        ];
    }

    function test_htmlFileName(data) {
        TestFixture.setDefaultLocale(data.locale);
        var window = makeWindow([], { htmlFolder: Qt.resolvedUrl("data/html").toString().replace("file://", "") });
        compare(window.getHtmlFileName("info"), data.file);
    }

    function test_helpPage() {
        TestFixture.setDefaultLocale("de_DE");
        var window = makeWindow([], { htmlFolder: Qt.resolvedUrl("data/html").toString().replace("file://", "") });
        verify(window.currentInfoText.indexOf("Auf Deutsch") >= 0, window.currentInfoText);
        var help = part(window, "helpButton");
        verify(help.visible);
        waitForRendering(help);
        mouseClick(help);
        var dialog = part(window, "helpDialog");
        tryVerify(function () { return dialog.opened; });
        compare(dialog.toolInfoText, window.currentInfoText);
        dialog.close();
    }

    function test_noHelpPages() {
        var window = makeWindow([]);
        compare(window.htmlFolder, ":/html");
        compare(window.currentInfoText, "");
        verify(!part(window, "helpButton").visible);
    }

    // --- the update check ---

    function test_updateButton_data() {
        return [
            { tag: "a newer release", version: "3.1.9", shown: true },
            { tag: "no newer release", version: "3.2.0", shown: false },
        ];
    }

    function test_updateButton(data) {
        TestFixture.setHostValues({ "arguments": [], "productVersion": data.version });
        var window = createTemporaryObject(windowComponent, testCase, { appRequired: false, releaseListUrl: server.url("/files/releases.json") });
        tryCompare(part(window, "versionCheck"), "readyState", NetworkRequest.ReadyStateComplete, 10000);
        var button = part(window, "updateButton");
        compare(button.visible, data.shown);
        if (data.shown) {
            compare(button.text, "Update to 3.2");
            waitForRendering(button);
            mouseClick(button);
            compare(TestFixture.openedUrls, ["https://downloads.example.invalid/3.2"]);
        }
    }

    // --- settings ---

    function test_autoRefreshSetting() {
        Pellion.settings.remove("autoRefreshAppGallery");
        var window = makeWindow([]);
        verify(window.autoRefreshAppGallery);
        verify(window.appsAutoRefresh.running);
        window.autoRefreshAppGallery = false;
        verify(!Pellion.settings.boolValue("autoRefreshAppGallery", true));
        verify(!window.appsAutoRefresh.running);
        var second = makeWindow([]);
        verify(!second.autoRefreshAppGallery);
        second.autoRefreshAppGallery = true;
        // The default is not stored.
        compare(Pellion.settings.value("autoRefreshAppGallery", "unset"), "unset");
    }

    // --- shared rules ---

    function test_i18nWithoutCatalogue() {
        var window = makeWindow([]);
        compare(window.i18n("Item does not exist or is inaccessible."), "Item does not exist or is inaccessible.");
        compare(window.i18n("Something else."), "Something else.");
    }

    // What a window says under `kelvane run --locale NAME`: the catalogue's
    // texts with their plural forms (English ones for a language without a
    // catalogue), i18n() passing a message no catalogue knows, dates in the
    // chosen locale rather than the system's, and text fields starting from
    // the right and the header mirrored in a right-to-left language.
    function test_translatedTexts_data() {
        return [
            { tag: "German", locale: "de_DE", texts: [
                  "Sie haben keine Berechtigung, auf diese Ressource zuzugreifen oder diesen Vorgang auszuführen.",
                  "Das Element existiert nicht oder ist nicht zugänglich.", "Some other message.",
                  "Vor 1 Tag", "Vor 3 Tagen", "Noch etwa 1 Minute", "Noch etwa 3 Minuten",
                  "01.03.26", "field aligned left", "title left of the user button"] },
            { tag: "French", locale: "fr_FR", texts: [
                  "Vous n'avez pas l'autorisation d'accéder à cette ressource ou d'effectuer cette opération.",
                  "L'élément n'existe pas ou est inaccessible.", "Some other message.",
                  "Il y a 1 jour", "Il y a 3 jours", "Environ 1 minute restante", "Environ 3 minutes restantes",
                  "01/03/2026", "field aligned left", "title left of the user button"] },
            { tag: "Japanese", locale: "ja_JP", texts: [
                  "このリソースにアクセスする権限、またはこの操作を実行する権限がありません。",
                  "アイテムが存在しないか、アクセスできません。", "Some other message.",
                  "1 日前", "3 日前", "残り約 1 分", "残り約 3 分",
                  "2026/03/01", "field aligned left", "title left of the user button"] },
            { tag: "Finnish", locale: "fi_FI", texts: [
                  "Sinulla ei ole oikeuksia käyttää tätä resurssia tai suorittaa tätä toimintoa.",
                  "Kohdetta ei ole olemassa, tai siihen ei ole käyttöoikeutta.", "Some other message.",
                  "1 päivä sitten", "3 päivää sitten", "Noin 1 minuutti jäljellä", "Noin 3 minuuttia jäljellä",
                  "1.3.2026", "field aligned left", "title left of the user button"] },
            { tag: "Arabic, right to left", locale: "ar_SA", texts: [
                  "ليس لديك إذن بالوصول إلى هذا المورد أو بتنفيذ هذه العملية.",
                  "العنصر غير موجود أو يتعذّر الوصول إليه.", "Some other message.",
                  "منذ 1 يوم", "منذ 3 أيام", "الوقت المتبقي حوالي 1 دقيقة", "الوقت المتبقي حوالي 3 دقائق",
                  "١\u200f/٣\u200f/٢٠٢٦", "field aligned right", "title right of the user button"] },
            { tag: "no catalogue (Greek)", locale: "el_GR", texts: [
                  "You do not have permissions to access this resource or perform this operation.",
                  "Item does not exist or is inaccessible.", "Some other message.",
                  "Days ago: 1", "Days ago: 3", "About 1 minute left", "About 3 minutes left",
                  "1/3/26", "field aligned left", "title left of the user button"] },
        ];
    }

    function test_translatedTexts(data) {
        var said = "";
        var collect = function (text) { said += text; };
        host.standardError.connect(collect);
        host.start(TestFixture.environment("KELVANE_HOST"), ["run", "--locale", data.locale, Qt.resolvedUrl("scripts/translations.qml").toString().replace("file://", "")]);
        hostFinished.wait(30000);
        host.standardError.disconnect(collect);
        compare(host.exitCode, 0);
        var lines = said.split("\n").filter(function (line) { return line.indexOf("text: ") >= 0; })
                .map(function (line) { return line.substring(line.indexOf("text: ") + 6); });
        compare(lines, data.texts);
    }

    function test_toolKey() {
        var window = makeWindow([]);
        compare(window.toolKey("Sketcher", "command"), "Tool-Sketcher/command");
    }

    function test_rot13_data() {
        return [
            { tag: "letters", text: "Hello", rotated: "Uryyb" },
            { tag: "wraps around", text: "xyzXYZ", rotated: "klmKLM" },
            { tag: "other characters stay", text: "a1-b2 ä!", rotated: "n1-o2 ä!" },
            { tag: "empty", text: "", rotated: "" },
        ];
    }

    function test_rot13(data) {
        var window = makeWindow([]);
        compare(window.rot13(data.text), data.rotated);
        compare(window.rot13(window.rot13(data.text)), data.text);
    }

    function test_runtimeMajorVersion_data() {
        return [
            { tag: "a number", settings: { "talvikRuntime": 4 }, major: 4 },
            { tag: "an object with version.major", settings: { "talvikRuntime": { "version": { "major": 5, "minor": 1 } } }, major: 5 },
            { tag: "an object without a major version", settings: { "talvikRuntime": { "version": "1.0" } }, major: 0 },
            { tag: "text", settings: { "talvikRuntime": "6" }, major: 0 },
            { tag: "no setting", settings: {}, major: 0 },
        ];
    }

    function test_runtimeMajorVersion(data) {
        var folder = Apps.makeApp(TestFixture.temporaryFolder(), "runtime", { "title": "Runtime", "settings": data.settings });
        var window = makeWindow([folder], { appRequired: true });
        verify(window.appInfo.valid);
        compare(window.getTalvikRuntimeMajorVersion(window.appInfo), data.major);
        compare(window.getTalvikRuntimeMajorVersion(), data.major);
        compare(window.getTalvikRuntimeMajorVersion(null), 0);
    }

    function test_formatRelativeDate_data() {
        var now = Date.now();
        var minute = 60 * 1000, hour = 60 * minute, day = 24 * hour;
        return [
            { tag: "no date", date: undefined, text: "App Unmodified" },
            { tag: "empty text", date: "", text: "App Unmodified" },
            { tag: "not a date", date: "someday", text: "App Unmodified" },
            { tag: "the epoch", date: new Date(0), text: "App Unmodified" },
            { tag: "in the future", date: new Date(now + 3 * day), text: "Just now" },
            { tag: "seconds ago", date: new Date(now - 20 * 1000), text: "Just now" },
            { tag: "minutes ago", date: new Date(now - 5 * minute - 10 * 1000), text: "Minutes ago: 5" },
            { tag: "hours ago, rounded", date: new Date(now - 3 * hour - 40 * minute), text: "Hours ago: 4" },
            { tag: "days ago", date: new Date(now - 2 * day - hour), text: "Days ago: 2" },
            { tag: "weeks ago", date: new Date(now - 15 * day), text: "Weeks ago: 2" },
            { tag: "as ISO text", date: new Date(now - 2 * day - hour).toISOString(), text: "Days ago: 2" },
            { tag: "more than 30 days ago", date: new Date(2024, 0, 15, 12), text: "@date" },
        ];
    }

    function test_formatRelativeDate(data) {
        var window = makeWindow([]);
        var expected = data.text === "@date" ? data.date.toLocaleDateString(Qt.locale(), Locale.ShortFormat) : data.text;
        compare(window.formatRelativeDate(data.date), expected);
    }

    function test_formatDate() {
        var window = makeWindow([]);
        var date = new Date(2025, 10, 20, 8, 0);
        compare(window.formatDate(date), date.toLocaleDateString(Qt.locale(), Locale.ShortFormat));
        compare(window.formatDate("not a date"), "");
        compare(window.formatDate(null), "");
    }
}
