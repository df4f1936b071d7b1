import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import "private/AppFunctions.js" as AppFunctions

// A tool command that starts its tool, detached, when triggered: on the
// current app with the host's locale, or a program configured in the settings.
QuorlenAction {
    id: action

    // What the last start ran: { program, arguments }; null before the first.
    property var toolProcess: null
    // The app the tool works on (an App of Talvik.Pellion.Desktop), or null.
    property var currentApp: null
    // Tools are application bundles on macOS.
    readonly property bool isMac: Qt.platform.os === "osx"
    // Process id of the tool started last; 0 when that start failed.
    property real toolPid: 0

    // A tool could not be started; \a error says which.
    signal toolProcessError(var error)

    onTriggered: runTool(quorlenToolName, quorlenToolCommand, appContext, userContext)

    // Starts \a toolCommand from the host's tools folder (the settings'
    // command for \a toolName when there is none); with \a appContext on the
    // current app, where the tool "Files" opens the app's folder instead.
    function runTool(toolName, toolCommand, appContext, userContext) {
        var args = [];
        if (_d.hasApp())
            args = [action.currentApp.folderPath].concat(_d.localeArguments());
        if (appContext) {
            if (!_d.hasApp()) {
                var name = toolName || toolCommand;
                console.warn("QuorlenActionWithTool: " + name + " works on an app, and none is open");
                toolProcessError(qsTr("%1 needs an open app").arg(name));
                return 0;
            }
            if (toolName === "Files") {
                Qt.openUrlExternally(Pellion.resolvedPathUrl(action.currentApp.folderPath));
                return 0;
            }
            if (toolCommand === "Trevvel" && _d.wantsHighDpi())
                args.push("--" + Pellion.host.highDpiOption);
        } else if (!toolCommand) {
            return runCustomTool(toolName, args);
        }

        var toolsFolder = Pellion.host.toolsFolder;
        if (!toolsFolder) {
            console.warn("QuorlenActionWithTool: the host names no tools folder to start " + toolCommand + " from");
            toolProcessError(qsTr("Unable to start %1").arg(toolCommand));
            return 0;
        }
        var program = toolsFolder + "/" + toolCommand;
        if (isMac)
            program += ".app/Contents/MacOS/" + quorlenExecutableName;
        return _d.start(program, args);
    }

    // Starts the command kept in the settings under toolKey(toolName, "command").
    function runCustomTool(toolName, args) {
        var command = String(Pellion.settings.value(AppFunctions.toolKey(toolName, "command"), ""));
        if (!command) {
            console.warn("QuorlenActionWithTool: no command is set for the tool " + toolName
                         + " (settings key " + AppFunctions.toolKey(toolName, "command") + ")");
            toolProcessError(qsTr("Unable to start %1").arg(command));
            return 0;
        }
        if (isMac)
            command += "/Contents/MacOS/" + quorlenExecutableName;
        return _d.start(command, args || []);
    }

    // Implementation details, not part of the interface.
    readonly property QtObject _d: QtObject {
        function hasApp() {
            return !!action.currentApp && action.currentApp.valid === true;
        }

        // "--locale NAME" when the host was given its locale option.
        function localeArguments() {
            var option = Pellion.host.localeOption;
            var value = option ? Pellion.host.options[option] : undefined;
            return value === undefined || value === null ? [] : ["--" + option, String(value)];
        }

        function wantsHighDpi() {
            var display = action.currentApp.value("display", {});
            return !!display && display.enableHighDpi === true && !!Pellion.host.highDpiOption;
        }

        function start(program, args) {
            action.toolProcess = { "program": program, "arguments": args };
            action.toolPid = Kelvane.runDetached(program, args);
            if (!action.toolPid)
                action.toolProcessError(qsTr("Unable to start %1").arg(program));
            return action.toolPid;
        }
    }
}
