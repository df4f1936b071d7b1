import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import "../shared"

// The standard tool window against the loopback portal: it signs in through
// the real web view, its gallery lists the portal's apps, one of them is
// downloaded into the apps folder; other tool processes (standard and older
// windows) then sign in without a page.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }
    SignInTools { id: tools; testCase: testCase; server: server }

    Component {
        id: windowComponent
        AppWindow {
            appRequired: false
            title: "Harbour Tool"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "AppWindowSignIn"
        when: windowShown

        function initTestCase() {
            server.begin();
            Pellion.settings.setValue("Portal/portalUrl", server.portalUrl);
        }

        function init() {
            server.reset();
            Kelvane.sharedData.object = {};
        }

        function cleanup() {
            tools.quitAll();
        }

        function titles(list) {
            const found = [];
            for (let row = 0; row < list.count; ++row)
                found.push(list.data(list.index(row, 0), 257));
            return found;
        }

        function test_signInListsAndDownloads() {
            const appsFolder = TestFixture.temporaryFolder();
            const window = createTemporaryObject(windowComponent, root, { appFolder: appsFolder });
            const portal = window.portal;
            compare(portal.url, server.portalUrl);
            compare(portal.clientId, "zadovuzevi");
            compare(portal.userAgent, window.toolConfig.userAgent);
            compare(portal.ignoreSslErrors, false);
            compare(window.appInfoList.count, 0);

            portal.signIn();
            tryVerify(function () { return portal.signedIn; }, 30000, "signed in through the page");
            const record = Kelvane.sharedData.object;
            compare(record.signedIn, true);
            compare(record.portalUrl, server.portalUrl);
            compare(record.refreshToken, portal.refreshToken);

            // The gallery: the user's own and organisation apps, and the public
            // apps of the user's organisation; no installers, no code samples
            // without the qml tag, no other organisation's public apps.
            tryVerify(function () { return window.appInfoList.count > 0 && !window.appInfoList.searching; }, 10000);
            compare(titles(window.appInfoList), ["Bus Stops", "Field Survey", "Trail Notes"]);
            const search = server.requests("/sharing/rest/search")[0];
            compare(search.form.token, portal.token);
            compare(search.form.q, "((type:\"Native Application\" AND NOT type:\"Native Application Installer\")"
                    + " OR (tags:\"app\" AND tags:\"qml\" AND type:\"Code Sample\"))"
                    + " AND (access:shared OR access:private OR access:org OR (group:"
                    + window.toolConfig.quorlenAppsPublicGroupId + " AND access:public) OR (orgid:org1 AND access:public))");

            // Download the user's private app into the apps folder.
            const trailNotes = window.appInfoList.data(window.appInfoList.index(2, 0), 265);
            compare(trailNotes.itemId, "a0000000000000000000000000000001");
            window.downloadApp(trailNotes, null, true);
            tryVerify(function () { return window.appInfo.valid; }, 30000, "the download became the current app");
            compare(window.appInfo.folderPath, appsFolder + "/a0000000000000000000000000000001");
            compare(window.appInfo.title, "Trail Notes");
            compare(window.appInfo.itemId, "a0000000000000000000000000000001");
            const box = findChild(window, "messageBox");
            tryVerify(function () { return box.opened; });
            compare(box.title, "Download Completed");
            compare(box.text, "Trail Notes download completed");
            box.close();
            tryVerify(function () { return !window.appInfoList.searching; }, 10000);
            compare(titles(window.appInfoList), ["Bus Stops", "Field Survey", "Trail Notes"], "listed once");
            verify(window.appInfoList.get(2) !== null, "now the folder's App");

            // Signed out, the portal's apps leave the gallery.
            portal.signOut();
            tryVerify(function () { return !window.appInfoList.searching; }, 10000);
            compare(titles(window.appInfoList), ["Trail Notes"]);
            compare(Kelvane.sharedData.object, { signedIn: false });
        }

        function test_pageRefusedIsFailedToLogin() {
            server.configure({ authorize: "deny" });
            const window = createTemporaryObject(windowComponent, root, { appFolder: TestFixture.temporaryFolder() });
            const failed = createTemporaryObject(spyComponent, root, { target: window, signalName: "failedToLogin" });
            window.portal.signIn();
            failed.wait(30000);
            verify(!window.portal.signedIn);
            compare(server.requests("/sharing/rest/oauth2/token").length, 0);
        }

        // Tool processes sign in once: the first through the page, the others
        // with the shared refresh token, whichever window they are.
        function test_otherProcessesSignInWithoutPage_data() {
            return [
                { tag: "standard window, then standard window", first: "AppWindow", second: "AppWindow" },
                { tag: "standard window, then older window", first: "AppWindow", second: "AppToolWindow" },
                { tag: "older window, then standard window", first: "AppToolWindow", second: "AppWindow" },
            ];
        }

        function test_otherProcessesSignInWithoutPage(data) {
            const a = tools.start(data.first, "A", server.portalUrl);
            const first = tools.signInThroughThePage(a);
            compare(server.requests("/sharing/rest/oauth2/authorize/").length, 1);
            const b = tools.start(data.second, "B", server.portalUrl);
            const second = tools.waitFor(b, "signedIn");
            compare(second.pagesShown, 0);
            compare(second.refreshToken, first.refreshToken);
            compare(server.requests("/sharing/rest/oauth2/authorize/").length, 1, "no second sign-in page");
            if (data.second === "AppWindow") {
                const listed = tools.waitFor(b, "gallery", b.reports.indexOf(second));
                compare(listed.gallery, ["Bus Stops", "Field Survey", "Trail Notes"]);
            }
        }
    }
}
