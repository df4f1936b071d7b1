import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0

// Tool processes for the shared sign-in tests: each a real `kelvane run`
// of signintool.qml with settings (and web view storage) of its own,
// driven through the loopback portal's command queue; what it reports is
// collected in its `reports`. Every wait needs the test case that runs.
Item {
    id: tools

    // The TestCase whose tryVerify the waits use.
    property var testCase
    // The loopback portal (PortalServer).
    property var server
    // The tool processes started and not yet ended.
    property var running: []
    // Tool processes started so far; each listens for commands under a name of its own.
    property int started: 0

    // Starts a tool window of kind ("AppWindow" or "AppToolWindow") configured
    // for portal, and returns its process once it has reported.
    function start(kind, name, portal) {
        const unique = name + "-" + (++started);
        const home = Pellion.resolvedPath("$XDG_CONFIG_HOME") + "/tool-" + unique;
        const tool = toolComponent.createObject(tools, { name: unique });
        running = running.concat([tool]);
        tool.start("env", ["XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
                           Pellion.resolvedPath("$KELVANE_HOST"), "run", Pellion.resolvedPath(Qt.resolvedUrl("signintool.qml")),
                           kind, unique, portal, server.portalUrl]);
        waitFor(tool, "started");
        return tool;
    }

    // The first report of tool with event after its first `after` reports.
    function waitFor(tool, event, after) {
        let found = null;
        testCase.tryVerify(function () {
            found = tool.reports.find(function (report, index) {
                return index >= (after || 0) && report.event === event;
            }) || null;
            return found !== null;
        }, 60000, tool.name + " reports " + event);
        return found;
    }

    // Sends a command (signIn, signOut, report) and returns the report it answers with.
    function command(tool, what) {
        const count = tool.reports.length;
        server.control("/control/command", { to: tool.name, command: what });
        return waitFor(tool, what, count);
    }

    // Signs tool in through the sign-in page; returns its report of the sign-in.
    function signInThroughThePage(tool) {
        const count = tool.reports.length;
        command(tool, "signIn");
        waitFor(tool, "pageOpened", count);
        return waitFor(tool, "signedIn", count);
    }

    // Asks every running tool to quit and checks that each ended well.
    function quitAll() {
        running.forEach(function (tool) {
            if (tool.state !== Process.NotRunning)
                server.control("/control/command", { to: tool.name, command: "quit" });
        });
        running.forEach(function (tool) {
            testCase.tryCompare(tool, "state", Process.NotRunning, 30000);
            testCase.compare(tool.exitCode, 0, tool.name + " ended well");
            tool.destroy();
        });
        running = [];
    }

    Component {
        id: toolComponent
        // One tool process and what it reported, oldest first.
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
}
