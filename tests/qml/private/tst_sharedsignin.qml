import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import "../shared"

// One sign-in shared by tool processes: older tool windows, each a real
// `kelvane run` process with settings of its own, sign in to the loopback
// portal through the shared data object.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }
    SignInTools { id: tools; testCase: testCase; server: server }

    TestCase {
        id: testCase
        name: "SharedSignIn"

        function initTestCase() {
            server.begin();
        }

        function init() {
            server.reset();
            // Every test starts from an empty record.
            Kelvane.sharedData.object = {};
        }

        function cleanup() {
            tools.quitAll();
        }

        function start(name, portal) {
            return tools.start("AppToolWindow", name, portal);
        }

        function test_firstToolSignsInThroughThePage() {
            const a = start("A", server.portalUrl);
            const signedIn = tools.signInThroughThePage(a);
            compare(signedIn.record.signedIn, true);
            compare(signedIn.record.portalUrl, server.portalUrl);
            compare(signedIn.record.refreshToken, signedIn.refreshToken);
            verify(signedIn.record.authorizationUrl.indexOf(server.portalUrl + "/sharing/rest/oauth2/authorize/?client_id=zadovuzevi") === 0);
        }

        function test_secondToolTakesTheSharedSignIn() {
            const a = start("A", server.portalUrl);
            const first = tools.signInThroughThePage(a);
            const b = start("B", server.portalUrl);
            const second = tools.waitFor(b, "signedIn");
            compare(second.pagesShown, 0, "no sign-in page in the second tool");
            compare(second.refreshToken, first.refreshToken);
            verify(second.token !== first.token);
            const grants = server.requests("/sharing/rest/oauth2/token").map(function (entry) { return entry.form.grant_type; });
            compare(grants, ["authorization_code", "refresh_token"]);
            compare(tools.command(b, "report").record.signedIn, true);
        }

        function test_toolOfAnotherPortalSignsInItself() {
            const a = start("A", server.portalUrl);
            tools.signInThroughThePage(a);
            server.configure({ autoSubmit: false });
            const b = start("B", server.portalUrl + "/other");
            const opened = tools.waitFor(b, "pageOpened");
            compare(opened.signedIn, false);
            compare(opened.record, { signedIn: false });
            compare(server.requests("/sharing/rest/oauth2/token").length, 1, "the shared token was not used");
            compare(tools.command(a, "report").signedIn, true, "the first tool stays signed in");
        }

        function test_signOutStaysInItsProcess() {
            const a = start("A", server.portalUrl);
            tools.signInThroughThePage(a);
            const b = start("B", server.portalUrl);
            tools.waitFor(b, "signedIn");
            const count = b.reports.length;
            const signedOut = tools.command(a, "signOut");
            compare(signedOut.signedIn, false);
            compare(signedOut.record, { signedIn: false });
            // B has seen the record change and stays signed in.
            tryVerify(function () {
                return b.reports.slice(count).some(function (report) {
                    return report.event === "shared" && report.record.signedIn === false;
                });
            }, 30000, "B saw the sign-out in the record");
            compare(tools.command(b, "report").signedIn, true);
        }

        function test_signInInOneSignsInTheOther() {
            const b = start("B", server.portalUrl);
            const a = start("A", server.portalUrl);
            tools.signInThroughThePage(a);
            const second = tools.waitFor(b, "signedIn");
            compare(second.pagesShown, 0);
        }

        // A shared refresh token the portal no longer takes leaves the
        // record, and the tool signs in through the page.
        function test_refusedSharedToken() {
            Kelvane.sharedData.object = { signedIn: true, portalUrl: server.portalUrl, refreshToken: "rt-revoked" };
            const a = start("A", server.portalUrl);
            const signedIn = tools.waitFor(a, "signedIn");
            compare(signedIn.pagesShown, 1);
            verify(signedIn.refreshToken !== "rt-revoked");
            compare(signedIn.record.refreshToken, signedIn.refreshToken);
        }

        function test_pageClosedWithoutCode() {
            server.configure({ authorize: "deny" });
            const a = start("A", server.portalUrl);
            tools.command(a, "signIn");
            const failed = tools.waitFor(a, "failedToLogin");
            compare(failed.signedIn, false);
            compare(failed.pageVisible, false);
        }
    }
}
