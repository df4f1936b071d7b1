import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0

// A tool process for the shared sign-in tests, run as
//   kelvane run signinwindow.qml NAME PORTAL CONTROL
// It configures PORTAL as its portal, opens a tool window with a portal,
// and reports on standard error, one line "SIGNIN {json}" each: when it has
// started, when the sign-in dialog opens, when the portal signs in or out,
// when the dialog closed without a code, when the shared data changed, and
// when asked. It takes commands from the loopback portal's control address
// CONTROL (/control/next?for=NAME): signIn, signOut, report, quit.
QtObject {
    id: harness

    readonly property string name: scriptArguments[0]
    readonly property string portalAddress: scriptArguments[1]
    readonly property string controlAddress: scriptArguments[2]
    property var window: null
    // How often the sign-in dialog has opened.
    property int dialogsShown: 0

    function report(event) {
        const portal = window.portal;
        console.log("SIGNIN " + JSON.stringify({
            tool: name,
            event: event,
            signedIn: portal.signedIn,
            token: portal.token,
            refreshToken: portal.refreshToken,
            dialogsShown: dialogsShown,
            dialogVisible: window.signInDialog.visible,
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

    property NetworkRequest listener: NetworkRequest {
        timeout: 0
        onReadyStateChanged: {
            if (readyState !== NetworkRequest.ReadyStateComplete)
                return;
            if (errorText !== "") {
                // Without the test there is nothing more to do.
                console.warn("signinwindow: no command: " + errorText);
                Qt.exit(3);
                return;
            }
            const command = String(response);
            harness.obey(command);
            if (command !== "quit")
                Qt.callLater(harness.listen);
        }
    }

    property Component windowComponent: Component {
        AppToolWindow {
            id: toolWindow
            width: 800
            height: 500
            visible: true
            toolShortName: "Sign-in " + harness.name
            portal: toolPortal

            Portal { id: toolPortal }

            onFailedToLogin: harness.report("failedToLogin")

            Connections {
                target: toolWindow.signInDialog
                property bool shown: false
                function onVisibilityChanged() {
                    if (toolWindow.signInDialog.visible && !shown) {
                        harness.dialogsShown++;
                        // It may open while the window is still being made.
                        Qt.callLater(function () { harness.report("dialogOpened"); });
                    }
                    shown = toolWindow.signInDialog.visible;
                }
            }
            Connections {
                target: toolPortal
                function onSignedInChanged() {
                    const event = toolPortal.signedIn ? "signedIn" : "signedOut";
                    Qt.callLater(function () { harness.report(event); });
                }
            }
            Connections {
                target: Kelvane.sharedData
                function onDataChanged() { Qt.callLater(function () { harness.report("shared"); }); }
            }
        }
    }

    Component.onCompleted: {
        Pellion.settings.setValue("Portal/portalUrl", portalAddress);
        window = windowComponent.createObject(null);
        listen();
        report("started");
    }
}
