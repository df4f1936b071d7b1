import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0 as Controls
import Talvik.Kelvane.Private 1.0 as Older
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0

// A tool process for the shared sign-in tests, run as
//   kelvane run signintool.qml KIND NAME PORTAL CONTROL
// KIND is AppWindow (the standard tool window) or AppToolWindow (the older
// one, given a Portal). It configures PORTAL as its portal, opens the window
// and reports on standard error, one line "SIGNIN {json}" each: when it has
// started, when the sign-in page opens, when the portal signs in or out,
// when the page closed without a code, when the shared data changed, and
// when asked. It takes commands from the loopback portal's control address
// CONTROL (/control/next?for=NAME): signIn, signOut, report, quit.
QtObject {
    id: harness

    readonly property string kind: scriptArguments[0]
    readonly property string name: scriptArguments[1]
    readonly property string portalAddress: scriptArguments[2]
    readonly property string controlAddress: scriptArguments[3]
    property var window: null
    // How often the sign-in page has opened.
    property int pagesShown: 0

    // The window's sign-in dialog, once there is one.
    function signInDialog() {
        if (!window)
            return null;
        if (window.signInDialog)
            return window.signInDialog;
        const children = window.contentItem.children;
        for (let i = 0; i < children.length; ++i) {
            if (children[i].item && children[i].item.objectName === "signInDialog")
                return children[i].item;
        }
        return null;
    }

    function report(event) {
        const portal = window ? window.portal : null;
        const dialog = signInDialog();
        const gallery = [];
        if (window && kind === "AppWindow") {
            for (let row = 0; row < window.appInfoList.count; ++row)
                gallery.push(window.appInfoList.data(window.appInfoList.index(row, 0), 257));
        }
        console.log("SIGNIN " + JSON.stringify({
            tool: name,
            event: event,
            signedIn: portal ? portal.signedIn : false,
            token: portal ? portal.token : "",
            refreshToken: portal ? portal.refreshToken : "",
            pagesShown: pagesShown,
            pageVisible: !!dialog && dialog.visible,
            searching: window && kind === "AppWindow" ? window.appInfoList.searching : false,
            gallery: gallery,
            record: Kelvane.sharedData.object,
        }));
    }

    function listen() {
        listener.url = controlAddress + "/control/next?for=" + encodeURIComponent(name);
        listener.send();
    }

    function obey(command) {
        if (command === "signIn")
            window.portal.signIn();
        else if (command === "signOut")
            window.portal.signOut();
        else if (command === "quit")
            Qt.exit(0);
        report(command);
    }

    // Counts the page's openings (it may open while the window is still being made).
    function pageVisibilityChanged(visible) {
        if (visible && !pageWasVisible) {
            pagesShown++;
            Qt.callLater(function () { harness.report("pageOpened"); });
        }
        pageWasVisible = visible;
    }
    property bool pageWasVisible: false

    property NetworkRequest listener: NetworkRequest {
        timeout: 0
        onReadyStateChanged: {
            if (readyState !== NetworkRequest.ReadyStateComplete)
                return;
            if (errorText !== "") {
                // Without the test there is nothing more to do.
                console.warn("signintool: no command: " + errorText);
                Qt.exit(3);
                return;
            }
            const command = String(response);
            harness.obey(command);
            if (command !== "quit")
                Qt.callLater(harness.listen);
        }
    }

    // Reports what a window and its portal do.
    property Component watcher: Component {
        QtObject {
            property var window
            property Connections portalConnections: Connections {
                target: window.portal
                function onSignedInChanged() {
                    const event = window.portal.signedIn ? "signedIn" : "signedOut";
                    Qt.callLater(function () { harness.report(event); });
                }
            }
            property Connections windowConnections: Connections {
                target: window
                function onFailedToLogin() { harness.report("failedToLogin"); }
            }
            property Connections sharedConnections: Connections {
                target: Kelvane.sharedData
                function onDataChanged() { Qt.callLater(function () { harness.report("shared"); }); }
            }
            property Connections galleryConnections: Connections {
                target: harness.kind === "AppWindow" ? window.appInfoList : null
                function onSearchingChanged() {
                    if (!window.appInfoList.searching)
                        Qt.callLater(function () { harness.report("gallery"); });
                }
            }
        }
    }

    property Component appWindow: Component {
        Controls.AppWindow {
            width: 800
            height: 500
            appRequired: false
            title: "Sign-in " + harness.name
        }
    }

    property Component appToolWindow: Component {
        Older.AppToolWindow {
            id: toolWindow
            width: 800
            height: 500
            visible: true
            toolShortName: "Sign-in " + harness.name
            portal: toolPortal

            Older.Portal { id: toolPortal }

            Connections {
                target: toolWindow.signInDialog
                function onVisibilityChanged() { harness.pageVisibilityChanged(toolWindow.signInDialog.visible); }
            }
        }
    }

    // The standard window makes its dialog when the page is first wanted.
    property Timer dialogProbe: Timer {
        interval: 0
        property var dialog: null
        onTriggered: {
            if (dialog)
                return;
            dialog = harness.signInDialog();
            if (dialog) {
                dialog.visibleChanged.connect(function () { harness.pageVisibilityChanged(dialog.visible); });
                harness.pageVisibilityChanged(dialog.visible);
            }
        }
    }

    Component.onCompleted: {
        Pellion.settings.setValue("Portal/portalUrl", portalAddress);
        window = (kind === "AppWindow" ? appWindow : appToolWindow).createObject(null);
        watcher.createObject(harness, { window: window });
        if (kind === "AppWindow") {
            window.portal.oAuthSignIn.connect(function () { dialogProbe.restart(); });
            dialogProbe.restart();
        }
        listen();
        report("started");
    }
}
