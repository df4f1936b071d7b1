// The standard tool window signed in to a portal: it starts the project's
// loopback portal (tests/helpers/portalserver.py, on 127.0.0.1), signs in on
// its page in the web view (the page signs the sample user in by itself),
// lists the portal's apps in the gallery and downloads one into a scratch
// apps folder. Run it with:
//   build/bin/kelvane run examples/signin.qml [PICTURE]
// With PICTURE it saves the signed-in window there and quits (offscreen, as
// `make screenshots` does for docs/signin.png; as root add
// QTWEBENGINE_DISABLE_SANDBOX=1, which Chromium's sandbox needs then):
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu \
//       build/bin/kelvane run examples/signin.qml docs/signin.png
// A second tool started while this one is signed in (another run of this
// example, or any tool window on the same portal) signs in without the page.
import QtQuick 2.15
import QtQuick.Window 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

AppWindow {
    id: window

    readonly property string picture: scriptArguments.length > 0 ? scriptArguments[0] : ""

    title: qsTr("Portal Apps")
    width: sf(1000)
    height: sf(640)
    appRequired: false
    showStatusBar: true
    appFolder: Pellion.resolvedPath("$TEMP") + "/kelvane-signin-example/apps"
    appGlyph: QuorlenTheme.icon.portal

    Column {
        id: status
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: window.sf(16) }
        spacing: window.sf(4)

        Text {
            text: !window.portal.signedIn ? qsTr("Signing in to %1...").arg(window.portal.portalUrl)
                : qsTr("Signed in to %1 (version %2) as %3").arg(window.portal.info.name || window.portal.portalUrl)
                      .arg(window.portal.portalVersion).arg(window.portal.user.fullName || window.portal.username)
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.mediumFontSizePoint
            elide: Text.ElideRight
            width: parent.width
        }
        Text {
            text: qsTr("Apps in the gallery, from this computer and the portal: %1").arg(window.appInfoList.count)
            color: QuorlenTheme.secondaryForeground
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.baseFontSizePoint
        }
    }

    AppsGridView {
        anchors { left: parent.left; right: parent.right; top: status.bottom; bottom: parent.bottom; margins: window.sf(12) }
        appInfoList: window.appInfoList
        portal: window.portal
        onDoubleClicked: window.setActiveApp(appInfo)
    }

    // The loopback portal, for as long as the example runs.
    Process {
        id: server
        property string address
        bufferedStandardOutput: true
        onStandardOutput: {
            const match = /port (\d+)/.exec(output);
            if (!match)
                return;
            address = "http://127.0.0.1:" + match[1];
            window.portal.url = address;
            window.portal.signIn();
        }
        onFinished: {
            if (address === "") {
                console.warn("signin: the loopback portal did not start");
                Qt.exit(1);
            }
        }
    }

    // Once signed in and listed: download the user's first app (again, when
    // an earlier run downloaded it already).
    Connections {
        target: window.appInfoList
        function onSearchingChanged() {
            if (!window.portal.signedIn || window.appInfoList.searching || window.appInfo.valid || download.started)
                return;
            for (let row = 0; row < window.appInfoList.count; ++row) {
                const app = window.appInfoList.data(window.appInfoList.index(row, 0), 265);
                if (app && app.owner === window.portal.username) {
                    download.started = true;
                    window.downloadApp(app, null, true);
                    return;
                }
            }
        }
    }

    QtObject {
        id: download
        property bool started: false
    }

    // With PICTURE: once the download is the current app, the completion box
    // is read and the window saved.
    Connections {
        target: window.appInfo
        function onValidChanged() {
            if (window.appInfo.valid && window.picture !== "")
                settle.then(function () { closeBoxes(); settle.then(shoot); });
        }
    }

    function closeBoxes() {
        for (let i = 0; i < contentData.length; ++i) {
            if (contentData[i].objectName === "messageBox")
                contentData[i].close();
        }
    }

    function part(name) {
        for (let i = 0; i < contentData.length; ++i) {
            if (contentData[i].objectName === name)
                return contentData[i];
        }
        return null;
    }

    // The saved picture: header, body and status bar taken one by one, then
    // put together in one offscreen window.
    Window {
        id: sheet
        width: parts.width
        height: parts.height
        visible: false
        color: QuorlenTheme.primaryBackground

        Column {
            id: parts
            Image { id: headerShot; cache: false }
            Image { id: contentShot; cache: false }
            Image { id: footerShot; cache: false }
        }
    }

    function shoot() {
        window.header.grabToImage(function (header) {
            headerShot.source = header.url;
            part("body").grabToImage(function (content) {
                contentShot.source = content.url;
                window.footer.grabToImage(function (footer) {
                    footerShot.source = footer.url;
                    sheet.visible = true;
                    settle.then(function () {
                        sheet.contentItem.grabToImage(function (result) {
                            if (!result.saveToFile(window.picture)) {
                                console.warn("signin: cannot write " + window.picture);
                                Qt.exit(1);
                                return;
                            }
                            console.log("wrote " + window.picture);
                            Qt.quit();
                        });
                    });
                });
            });
        });
    }

    // Runs a step once the window has drawn what the last one changed.
    Timer {
        id: settle
        property var step: null
        interval: 600
        function then(f) { step = f; restart(); }
        onTriggered: step()
    }

    Component.onCompleted: {
        const script = Pellion.resolvedPath(Qt.resolvedUrl("../tests/helpers/portalserver.py"));
        server.start("python3", [script]);
    }
}
