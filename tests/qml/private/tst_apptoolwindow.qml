import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 200
    height: 200

    TestCase {
        when: windowShown
        id: testCase
        name: "AppToolWindow"

        Component {
            id: windowComponent
            AppToolWindow {
                width: 800
                height: 500
                toolShortName: "Layout"
                toolSideBar.animationDuration: 0
                property alias content: content
                Rectangle { id: content; anchors.fill: parent; color: "steelblue" }
            }
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        function createWindow(properties) {
            const window = createTemporaryObject(windowComponent, root, properties);
            window.visible = true;
            window.toolSideBar.show();
            // The window lays its content out before it draws the first frame.
            tryCompare(window.shell, "width", window.width);
            tryCompare(window.toolSideBar, "offset", window.toolSideBar.width);
            return window;
        }

        // Runs data/hostwindow.qml in the kelvane host, a real child process,
        // and returns what the window reported.
        function runHostWindow(options, args) {
            const host = Pellion.resolvedPath("$KELVANE_HOST");
            const script = Pellion.resolvedPath(Qt.resolvedUrl("data/hostwindow.qml"));
            const process = Kelvane.run(host, ["run"].concat(options, [script], args));
            const received = { text: "" };
            process.standardError.connect(function (text) { received.text += text; });
            tryCompare(process, "state", Process.NotRunning, 60000);
            compare(process.exitCode, 0, received.text);
            const match = /LAYOUT (\{.*\})/.exec(received.text);
            verify(match, received.text);
            return JSON.parse(match[1]);
        }

        // Where the side bar and the tool area are in the window.
        function layoutOf(window) {
            return {
                sideBarX: window.toolSideBar.mapToItem(null, 0, 0).x,
                toolAreaX: window.content.mapToItem(null, 0, 0).x,
            };
        }

        function test_childrenGoIntoTheToolArea() {
            const window = createWindow({});
            compare(window.content.parent, window.toolItem);
            compare(window.content.width, window.width - window.toolSideBar.width);
            window.toolSideBar.hide();
            tryCompare(window.content, "width", window.width);
        }

        function test_mirroredLanguages_data() {
            return [
                { tag: "ar", language: "ar", mirrored: true },
                { tag: "ar_EG", language: "ar_EG", mirrored: true },
                { tag: "he", language: "he", mirrored: true },
                { tag: "he-IL", language: "he-IL", mirrored: true },
                { tag: "en", language: "en", mirrored: false },
                { tag: "de_DE", language: "de_DE", mirrored: false },
                { tag: "fa is not mirrored", language: "fa", mirrored: false },
            ];
        }

        function test_mirroredLanguages(data) {
            const window = createWindow({ language: data.language });
            compare(window.mirrored, data.mirrored);
            const layout = layoutOf(window);
            if (data.mirrored) {
                compare(layout.sideBarX, window.width - window.toolSideBar.width);
                compare(layout.toolAreaX, 0);
            } else {
                compare(layout.sideBarX, 0);
                compare(layout.toolAreaX, window.toolSideBar.width);
            }
        }

        // The host's --locale option reaches the window's layout.
        function test_hostLocaleOption_data() {
            return [
                { tag: "--locale ar", options: ["--locale", "ar"], language: "ar", mirrored: true },
                { tag: "--locale he_IL", options: ["--locale", "he_IL"], language: "he_IL", mirrored: true },
                { tag: "--locale fi_FI", options: ["--locale", "fi_FI"], language: "fi_FI", mirrored: false },
            ];
        }

        function test_hostLocaleOption(data) {
            const layout = runHostWindow(data.options, []);
            compare(layout.language, data.language);
            compare(layout.mirrored, data.mirrored);
            if (data.mirrored) {
                compare(layout.sideBarX, 800 - layout.sideBarWidth);
                compare(layout.toolAreaX, 0);
            } else {
                compare(layout.sideBarX, 0);
                compare(layout.toolAreaX, layout.sideBarWidth);
            }
            compare(layout.toolAreaWidth, 800 - layout.sideBarWidth);
        }

        // A window that needs an app takes the host's first argument as the app.
        function test_hostArgumentNamesTheApp() {
            const layout = runHostWindow([], [Pellion.resolvedPath(Qt.resolvedUrl("data/app"))]);
            compare(layout.appTitle, "Sample App");
        }

        function test_infoButtonTogglesTheSideBar() {
            const window = createWindow({});
            const button = findChild(window.contentItem, "infoButton");
            verify(button);
            verify(window.toolSideBar.shown);
            mouseClick(button);
            verify(!window.toolSideBar.shown);
            mouseClick(button);
            verify(window.toolSideBar.shown);
        }

        function test_appFolderLoadsTheApp() {
            const window = createWindow({});
            window.appFolder = Pellion.resolvedPath(Qt.resolvedUrl("data/app"));
            verify(window.appInfo.valid);
            compare(window.title, "Layout - Sample App");
            ignoreWarning(new RegExp("^AppToolWindow: /no/such/app is not a usable app: "));
            window.appFolder = "/no/such/app";
            verify(!window.appInfo.valid);
            compare(window.title, "Layout");
        }
    }
}
