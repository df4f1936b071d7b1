import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0

// Tools started detached from the host's tools folder: the stand-in tools
// there (links to toolstandin under the tool names) write how they were
// started into NAME.PID.json beside themselves.
TestCase {
    id: testCase
    name: "QuorlenActionWithTool"

    property string toolsFolder

    App { id: plainApp; path: Qt.resolvedUrl("data/apps/plain") }
    App { id: highDpiApp; path: Qt.resolvedUrl("data/apps/highdpi") }
    App { id: noApp }

    QuorlenActionWithTool { id: action }
    SignalSpy { id: errors; target: action; signalName: "toolProcessError" }
    File { id: record }

    function hostValues(options) {
        return { "toolsFolder": toolsFolder, "options": options, "localeOption": "locale", "highDpiOption": "high-dpi" };
    }

    // The record the tool started as process \a pid under \a program's name wrote.
    function recordOf(program, pid) {
        record.path = toolsFolder + "/" + program + "." + pid + ".json";
        tryVerify(function () { return record.exists; }, 10000, "the tool wrote " + record.filePath);
        return record.readJson();
    }

    function initTestCase() {
        var standIn = TestFixture.environment("TOOLSTANDIN");
        verify(standIn !== "", "TOOLSTANDIN names the stand-in tool");
        toolsFolder = TestFixture.temporaryFolder();
        ["Trevvel", "Ossick", "Vessary", "Sketcher"].forEach(function (name) {
            compare(Kelvane.runSynchronous("ln", ["-s", standIn, toolsFolder + "/" + name]).exitCode, 0);
        });
        verify(plainApp.valid, plainApp.errorText);
        verify(highDpiApp.valid, highDpiApp.errorText);
    }

    function init() {
        TestFixture.setHostValues(hostValues({}));
        TestFixture.clearOpenedUrls();
        action.currentApp = null;
        action.toolPid = 0;
        errors.clear();
    }

    function test_runTool_data() {
        return [
            { tag: "on the app, with the host's locale", command: "Ossick", appContext: true, app: plainApp,
              options: { "locale": "fi_FI" }, expected: ["@app", "--locale", "fi_FI"] },
            { tag: "on the app, no locale given", command: "Ossick", appContext: true, app: plainApp,
              options: { "tools-folder": "x" }, expected: ["@app"] },
            { tag: "Trevvel on a high-DPI app", command: "Trevvel", appContext: true, app: highDpiApp,
              options: { "locale": "de_DE" }, expected: ["@app", "--locale", "de_DE", "--high-dpi"] },
            { tag: "Trevvel on an app without high DPI", command: "Trevvel", appContext: true, app: plainApp,
              options: {}, expected: ["@app"] },
            { tag: "another tool on a high-DPI app", command: "Ossick", appContext: true, app: highDpiApp,
              options: {}, expected: ["@app"] },
            { tag: "outside the app's context, an app open", command: "Vessary", appContext: false, app: plainApp,
              options: { "locale": "sv" }, expected: ["@app", "--locale", "sv"] },
            { tag: "outside the app's context, no app", command: "Vessary", appContext: false, app: null,
              options: { "locale": "sv" }, expected: [] },
            { tag: "outside the app's context, an invalid app", command: "Trevvel", appContext: false, app: noApp,
              options: {}, expected: [] },
        ];
    }

    function test_runTool(data) {
        TestFixture.setHostValues(hostValues(data.options));
        action.currentApp = data.app;
        var pid = action.runTool("Tool", data.command, data.appContext, false);
        verify(pid > 0);
        compare(action.toolPid, pid);
        compare(errors.count, 0);
        var started = recordOf(data.command, pid);
        compare(started.program, data.command);
        var expected = data.expected.map(function (arg) { return arg === "@app" ? data.app.folderPath : arg; });
        compare(started.arguments, expected);
        compare(action.toolProcess.program, toolsFolder + "/" + data.command);
        compare(action.toolProcess.arguments, expected);
    }

    function test_triggerRunsItsOwnTool() {
        TestFixture.setHostValues(hostValues({ "locale": "it" }));
        action.quorlenToolName = "Preview";
        action.quorlenToolCommand = "Trevvel";
        action.appContext = true;
        action.currentApp = highDpiApp;
        action.trigger();
        verify(action.toolPid > 0);
        compare(recordOf("Trevvel", action.toolPid).arguments,
                [highDpiApp.folderPath, "--locale", "it", "--high-dpi"]);
    }

    function test_filesOpensTheAppFolder() {
        action.currentApp = plainApp;
        compare(action.runTool("Files", "Ossick", true, false), 0);
        compare(TestFixture.openedUrls.length, 1);
        compare(TestFixture.openedUrls[0], Pellion.resolvedPathUrl(plainApp.folderPath));
        compare(action.toolPid, 0);
        compare(errors.count, 0);
    }

    function test_customTool() {
        Pellion.settings.setValue("Tool-Sketcher/command", toolsFolder + "/Sketcher");
        action.currentApp = plainApp;
        TestFixture.setHostValues(hostValues({ "locale": "ja" }));
        var pid = action.runTool("Sketcher", "", false, false);
        verify(pid > 0);
        compare(recordOf("Sketcher", pid).arguments, [plainApp.folderPath, "--locale", "ja"]);
        compare(action.runCustomTool("Sketcher", ["--new"]), action.toolPid);
        compare(recordOf("Sketcher", action.toolPid).arguments, ["--new"]);
        Pellion.settings.remove("Tool-Sketcher");
    }

    function test_failures_data() {
        return [
            { tag: "custom tool without a command", run: function () { return action.runCustomTool("Unset", []); },
              warning: /no command is set for the tool Unset \(settings key Tool-Unset\/command\)/,
              error: "Unable to start " },
            { tag: "custom tool whose program is missing",
              run: function () {
                  Pellion.settings.setValue("Tool-Gone/command", testCase.toolsFolder + "/no-such-tool");
                  return action.runCustomTool("Gone", []);
              },
              warning: /Error starting detached command: .*no-such-tool/,
              error: "Unable to start " + toolsFolder + "/no-such-tool" },
            { tag: "tool missing from the tools folder", run: function () { return action.runTool("X", "Absent", false, false); },
              warning: /Error starting detached command: .*Absent/,
              error: "Unable to start " + toolsFolder + "/Absent" },
            { tag: "app context without an app", run: function () { return action.runTool("Preview", "Trevvel", true, false); },
              warning: /Preview works on an app, and none is open/,
              error: "Preview needs an open app" },
            { tag: "host without a tools folder",
              run: function () {
                  TestFixture.setHostValues({});
                  return action.runTool("Preview", "Trevvel", false, false);
              },
              warning: /the host names no tools folder to start Trevvel from/,
              error: "Unable to start Trevvel" },
        ];
    }

    function test_failures(data) {
        ignoreWarning(data.warning);
        compare(data.run(), 0);
        compare(action.toolPid, 0);
        compare(errors.count, 1);
        compare(errors.signalArguments[0][0], data.error);
        Pellion.settings.remove("Tool-Gone");
    }
}
