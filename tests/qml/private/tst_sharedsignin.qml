import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import "../shared"

// One sign-in shared by tool processes: two tool windows, each a real
// `kelvane run` process with settings of its own (data/signinwindow.qml),
// sign in to the loopback portal through the shared data object.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }

    Component {
        id: toolComponent
        // One tool process and what it reported, newest last.
        Process {
            property string name
            property var reports: []
            bufferedStandardError: true
            onStandardError: {
                const found = error.split("\n").map(function (line) { return /SIGNIN (\{.*\})/.exec(line); })
                    .filter(function (match) { return match; })
                    .map(function (match) { return JSON.parse(match[1]); });
                reports = reports.concat(found);
            }
        }
    }

    TestCase {
        id: testCase
        name: "SharedSignIn"

        property var tools: []
        // Tool processes started so far; each listens for commands under a name of its own.
        property int started: 0

        function initTestCase() {
            server.begin();
        }

        function init() {
            server.reset();
            // Every test starts from an empty record.
            Kelvane.sharedData.object = {};
        }

        function cleanup() {
            tools.forEach(function (tool) {
                if (tool.state !== Process.NotRunning)
                    server.control("/control/command", { to: tool.name, command: "quit" });
            });
            tools.forEach(function (tool) {
                tryCompare(tool, "state", Process.NotRunning, 30000);
                compare(tool.exitCode, 0, tool.name + " ended well");
            });
            tools = [];
        }

        // Starts tool NAME configured for portal, with settings (and web view
        // storage) of its own, once it reports.
        function startTool(name, portal) {
            const home = Pellion.resolvedPath("$XDG_CONFIG_HOME") + "/tool-" + name;
            const tool = createTemporaryObject(toolComponent, root, { name: name + "-" + (++started) });
            tools = tools.concat([tool]);
            tool.start("env", ["XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data", Pellion.resolvedPath("$KELVANE_HOST"), "run",
                               Pellion.resolvedPath(Qt.resolvedUrl("data/signinwindow.qml")), tool.name, portal, server.portalUrl]);
            waitFor(tool, "started");
            return tool;
        }

        // The first report of tool with event (and signedIn when given), after any earlier of its kind.
        function waitFor(tool, event, after) {
            let found = null;
            tryVerify(function () {
                found = tool.reports.find(function (report, index) {
                    return index >= (after || 0) && report.event === event;
                }) || null;
                return found !== null;
            }, 60000, tool.name + " reports " + event);
            return found;
        }

        function command(tool, what) {
            const count = tool.reports.length;
            server.control("/control/command", { to: tool.name, command: what });
            return waitFor(tool, what, count);
        }

        function signInWithDialog(tool) {
            const count = tool.reports.length;
            command(tool, "signIn");
            waitFor(tool, "dialogOpened", count);
            return waitFor(tool, "signedIn", count);
        }

        function test_firstToolSignsInThroughThePage() {
            const a = startTool("A", server.portalUrl);
            const signedIn = signInWithDialog(a);
            compare(signedIn.record.signedIn, true);
            compare(signedIn.record.portalUrl, server.portalUrl);
            compare(signedIn.record.refreshToken, signedIn.refreshToken);
            verify(signedIn.record.authorizationUrl.indexOf(server.portalUrl + "/sharing/rest/oauth2/authorize/?client_id=zadovuzevi") === 0);
        }

        function test_secondToolTakesTheSharedSignIn() {
            const a = startTool("A", server.portalUrl);
            const first = signInWithDialog(a);
            const b = startTool("B", server.portalUrl);
            const second = waitFor(b, "signedIn");
            compare(second.dialogsShown, 0, "no dialog in the second tool");
            compare(second.refreshToken, first.refreshToken);
            verify(second.token !== first.token);
            const grants = server.requests("/sharing/rest/oauth2/token").map(function (entry) { return entry.form.grant_type; });
            compare(grants, ["authorization_code", "refresh_token"]);
            compare(command(b, "report").record.signedIn, true);
        }

        function test_toolOfAnotherPortalSignsInItself() {
            const a = startTool("A", server.portalUrl);
            signInWithDialog(a);
            server.configure({ autoSubmit: false });
            const other = server.portalUrl + "/other";
            const b = startTool("B", other);
            const opened = waitFor(b, "dialogOpened");
            compare(opened.signedIn, false);
            compare(opened.record, { signedIn: false });
            compare(server.requests("/sharing/rest/oauth2/token").length, 1, "the shared token was not used");
            compare(command(a, "report").signedIn, true, "the first tool stays signed in");
        }

        function test_signOutStaysInItsProcess() {
            const a = startTool("A", server.portalUrl);
            signInWithDialog(a);
            const b = startTool("B", server.portalUrl);
            waitFor(b, "signedIn");
            const count = b.reports.length;
            const signedOut = command(a, "signOut");
            compare(signedOut.signedIn, false);
            compare(signedOut.record, { signedIn: false });
            // B has seen the record change and stays signed in.
            tryVerify(function () {
                return b.reports.slice(count).some(function (report) {
                    return report.event === "shared" && report.record.signedIn === false;
                });
            }, 30000, "B saw the sign-out in the record");
            compare(command(b, "report").signedIn, true);
        }

        function test_signInInOneSignsInTheOther() {
            const b = startTool("B", server.portalUrl);
            const a = startTool("A", server.portalUrl);
            signInWithDialog(a);
            const second = waitFor(b, "signedIn");
            compare(second.dialogsShown, 0);
        }
    }
}
