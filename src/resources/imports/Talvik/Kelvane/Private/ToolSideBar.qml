import QtQuick 2.15
import QtQuick.Controls 1.4
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import "private/defaults.js" as Defaults

// The tool's information side bar: a banner with the tool's icon and name,
// the tool's help text, links that start the other tools, the product
// version and a link to the portal.
SideBar {
    id: sideBar

    // The tool's name, shown on the banner.
    property string toolName
    // The tool's icon, shown on the banner.
    property url toolIcon
    // The help text (simple rich text; links open in the browser).
    property string infoText
    // The version shown at the bottom.
    property string version: Pellion.host.productVersion
    // The portal the tool works with, for the portal link; null shows no link.
    property var portal: null
    // The tool configuration for the colours; null uses the shell's defaults.
    property var toolConfig: null
    // The other tools to offer: a list of { title, command, arguments }.
    property var tools: []
    // The current app, handed to the tools started from the side bar.
    property var appInfo: null
    // The folder the tools' programs lie in.
    property string toolsFolder: Pellion.host.toolsFolder
    // The banner's background picture.
    property url bannerImage: "images/banner.png"
    // The tools started from here that are still running.
    readonly property int runningToolCount: internal.processes.length

    // A tool's program was started; process reports its output and end.
    signal toolStarted(var process)
    // A tool could not be started; message says why.
    signal toolFailed(string command, string message)

    // Starts the tool program command (a name in toolsFolder, or a path)
    // through the builder, with the current app's folder, the host's locale
    // option and args. Returns the process, or null when nothing started.
    function runTool(command, args) {
        const name = String(command === undefined || command === null ? "" : command).trim();
        if (name === "")
            return internal.fail(name, qsTr("No program is given for the tool."));

        let program = name;
        if (!internal.isAbsolute(name)) {
            if (toolsFolder === "")
                return internal.fail(name, qsTr("The folder of the tools is not known."));
            program = toolsFolder + "/" + name;
            if (Qt.platform.os === "osx")
                program += ".app/Contents/MacOS/" + name;
        }

        const argumentList = [];
        if (appInfo && appInfo.valid && appInfo.folderPath)
            argumentList.push(String(appInfo.folderPath));
        const localeOption = Pellion.host.localeOption;
        const options = Pellion.host.options;
        if (localeOption !== "" && options[localeOption] !== undefined)
            argumentList.push("--" + localeOption, String(options[localeOption]));
        if (Array.isArray(args)) {
            for (let i = 0; i < args.length; ++i)
                argumentList.push(String(args[i]));
        }

        const process = Kelvane.run(program, argumentList);
        if (!process)
            return internal.fail(name, qsTr("The program %1 could not be started.").arg(program));
        internal.keep(process, name);
        toolStarted(process);
        return process;
    }

    color: toolConfig ? toolConfig.backgroundColor : Defaults.backgroundColor

    QtObject {
        id: internal

        // Running processes stay referenced here, so that the script engine
        // does not collect (and so end) a tool while it runs.
        property var processes: []

        function isAbsolute(path) {
            return path.startsWith("/") || /^[A-Za-z]:[\\/]/.test(path);
        }

        function escaped(text) {
            return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
        }

        function fail(command, message) {
            console.warn("ToolSideBar: cannot start the tool \"" + command + "\": " + message);
            sideBar.toolFailed(command, message);
            return null;
        }

        function keep(process, command) {
            processes = processes.concat([process]);
            const release = function () {
                processes = processes.filter(function (p) { return p !== process; });
            };
            const checkError = function () {
                if (process.error === Process.FailedToStart) {
                    release();
                    fail(command, qsTr("The program %1 could not be started.").arg(process.program));
                }
            };
            process.finished.connect(release);
            process.errorChanged.connect(checkError);
            checkError();
        }
    }

    // Banner: the tool's icon and name on the banner picture.
    Rectangle {
        id: banner
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 110
        color: sideBar.toolConfig ? sideBar.toolConfig.bannerColor : Defaults.bannerColor
        clip: true

        Image {
            anchors.fill: parent
            source: sideBar.bannerImage
            fillMode: Image.PreserveAspectCrop
        }

        Image {
            id: icon
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            width: 48
            height: 48
            source: sideBar.toolIcon
            sourceSize.width: width * 2
            fillMode: Image.PreserveAspectFit
            visible: String(source) !== ""
        }

        StyledText {
            anchors.left: icon.visible ? icon.right : parent.left
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            text: sideBar.toolName
            color: sideBar.toolConfig ? sideBar.toolConfig.bannerTextColor : Defaults.bannerTextColor
            textFormat: Text.PlainText
            font.pointSize: 16
            font.bold: true
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }

    // Footer: the other tools, the version and the portal link.
    Column {
        id: footer
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        spacing: 6

        StyledText {
            width: parent.width
            visible: toolRepeater.count > 0
            text: qsTr("Tools")
            color: sideBar.toolConfig ? sideBar.toolConfig.textColor : Defaults.textColor
            textFormat: Text.PlainText
            font.bold: true
            horizontalAlignment: Text.AlignLeft
        }

        Repeater {
            id: toolRepeater
            model: Array.isArray(sideBar.tools) ? sideBar.tools : []

            delegate: StyledText {
                objectName: "tool_" + (modelData.command || "")
                width: footer.width
                text: modelData.title || modelData.command || ""
                color: toolMouse.containsMouse ? Defaults.bannerColor : (sideBar.toolConfig ? sideBar.toolConfig.textColor : Defaults.textColor)
                textFormat: Text.PlainText
                font.underline: toolMouse.containsMouse
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                wrapMode: Text.NoWrap

                MouseArea {
                    id: toolMouse
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: sideBar.runTool(modelData.command, modelData.arguments)
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: sideBar.lineColor
        }

        Row {
            width: parent.width
            spacing: 6
            visible: !!sideBar.portal

            Image {
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                source: sideBar.portal && sideBar.portal.signedIn ? "images/user.png" : "images/no_user.png"
                sourceSize.width: width * 2
            }

            StyledText {
                objectName: "portalLink"
                readonly property string address: sideBar.portal ? String(sideBar.portal.portalUrl || sideBar.portal.url || "") : ""
                width: parent.width - 26
                anchors.verticalCenter: parent.verticalCenter
                readonly property string name: sideBar.portal ? String(sideBar.portal.name || address) : ""
                text: address !== "" ? "<a href=\"" + internal.escaped(address) + "\">" + internal.escaped(name) + "</a>"
                                     : internal.escaped(name)
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
                horizontalAlignment: Text.AlignLeft
            }
        }

        StyledText {
            width: parent.width
            visible: sideBar.version !== ""
            text: qsTr("Version %1").arg(sideBar.version)
            color: sideBar.toolConfig ? sideBar.toolConfig.textColor : Defaults.textColor
            textFormat: Text.PlainText
            font.pointSize: 9
            horizontalAlignment: Text.AlignLeft
        }
    }

    // The help text between banner and footer, scrolled when long.
    ScrollView {
        id: infoScroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: banner.bottom
        anchors.bottom: footer.top
        anchors.topMargin: 8
        anchors.bottomMargin: 8
        frameVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        StyledText {
            width: infoScroll.viewport.width - 24
            x: 12
            text: sideBar.infoText
            color: sideBar.toolConfig ? sideBar.toolConfig.textColor : Defaults.textColor
            textFormat: Text.RichText
            horizontalAlignment: Text.AlignLeft
        }
    }
}
