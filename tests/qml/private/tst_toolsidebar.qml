import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0

// The side bar starts other tools as real child processes: the helper
// program prints the arguments it was given.
// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 400
    height: 600

    TestCase {
        when: windowShown
        id: testCase
        name: "ToolSideBar"

        readonly property string recorder: Pellion.resolvedPath("$ARGRECORDER")
        readonly property string helpersFolder: recorder.substring(0, recorder.lastIndexOf("/"))
        readonly property string recorderName: recorder.substring(recorder.lastIndexOf("/") + 1)

        App { id: sampleApp; path: Qt.resolvedUrl("data/app") }

        Component {
            id: sideBarComponent
            ToolSideBar {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.left: parent.left
                animationDuration: 0
                toolName: "Builder"
            }
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        function createSideBar(properties) {
            const sideBar = createTemporaryObject(sideBarComponent, root, properties);
            sideBar.show();
            return sideBar;
        }

        // The process's whole standard output once it has finished.
        function outputOf(process) {
            const received = { text: "" };
            process.standardOutput.connect(function (text) { received.text += text; });
            const finished = createTemporaryObject(spyComponent, root, { target: process, signalName: "finished" });
            if (process.state !== Process.NotRunning)
                finished.wait(10000);
            tryVerify(function () { return received.text.endsWith("\n"); }, 5000);
            return JSON.parse(received.text);
        }

        function test_init() {
            verify(recorder !== "" && recorder !== "$ARGRECORDER", "ARGRECORDER names the helper program");
            verify(sampleApp.valid, sampleApp.errorText);
        }

        function test_toolLinkStartsTheProgram_data() {
            return [
                { tag: "with the current app", app: true, args: ["--flag", "two words"], expected: [true, "--flag", "two words"] },
                { tag: "without an app", app: false, args: ["--flag"], expected: ["--flag"] },
                { tag: "no extra arguments", app: true, args: undefined, expected: [true] },
            ];
        }

        function test_toolLinkStartsTheProgram(data) {
            const sideBar = createSideBar({
                toolsFolder: helpersFolder,
                appInfo: data.app ? sampleApp : null,
                tools: [{ title: "Record", command: recorderName, arguments: data.args }],
            });
            const started = createTemporaryObject(spyComponent, root, { target: sideBar, signalName: "toolStarted" });
            const link = findChild(sideBar, "tool_" + recorderName);
            verify(link, "the side bar shows a link for the tool");
            mouseClick(link);
            compare(started.count, 1);
            const process = started.signalArguments[0][0];
            compare(process.program, recorder);
            const expected = data.expected.map(function (a) { return a === true ? sampleApp.folderPath : a; });
            compare(outputOf(process), expected);
            tryCompare(sideBar, "runningToolCount", 0);
        }

        function test_failures_data() {
            return [
                { tag: "empty command", folder: "/tmp", command: "", message: "No program is given for the tool." },
                { tag: "no tools folder", folder: "", command: "tool", message: "The folder of the tools is not known." },
                { tag: "missing program", folder: "/no/such/folder", command: "tool", message: "The program /no/such/folder/tool could not be started." },
            ];
        }

        function test_failures(data) {
            const sideBar = createSideBar({ toolsFolder: data.folder });
            const failed = createTemporaryObject(spyComponent, root, { target: sideBar, signalName: "toolFailed" });
            ignoreWarning("ToolSideBar: cannot start the tool \"" + data.command + "\": " + data.message);
            sideBar.runTool(data.command, []);
            failed.wait(10000);
            compare(failed.signalArguments[0][0], data.command);
            compare(failed.signalArguments[0][1], data.message);
            compare(sideBar.runningToolCount, 0);
        }

        function test_portalLink() {
            const sideBar = createSideBar({ portal: null });
            const link = findChild(sideBar, "portalLink");
            verify(!link.parent.visible);
            sideBar.portal = { name: "R&D <Portal>", portalUrl: "https://portal.example.invalid/a?b=\"c\"", signedIn: false };
            verify(link.parent.visible);
            compare(link.text, "<a href=\"https://portal.example.invalid/a?b=&quot;c&quot;\">R&amp;D &lt;Portal&gt;</a>");
            sideBar.portal = null;
            verify(!link.parent.visible);
        }
    }
}
