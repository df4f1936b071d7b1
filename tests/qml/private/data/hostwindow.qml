import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// Run by the window test through `kelvane run [--locale NAME] hostwindow.qml
// [APP]`: opens a tool window (that needs an app when one is named) with its
// side bar shown and prints where the side bar and the tool area ended up,
// and the app, as one line "LAYOUT {json}" on standard error.
AppToolWindow {
    id: window
    width: 800
    height: 500
    visible: true
    toolShortName: "Layout"
    appRequired: scriptArguments.length > 0
    toolSideBar.animationDuration: 0

    Rectangle { id: content; anchors.fill: parent }

    property bool reported: false

    Component.onCompleted: toolSideBar.show()

    // The window is laid out once it has drawn its first frame.
    onFrameSwapped: {
        if (!reported) {
            reported = true;
            Qt.callLater(report);
        }
    }

    function report() {
        console.log("LAYOUT " + JSON.stringify({
            language: window.language,
            mirrored: window.mirrored,
            sideBarX: toolSideBar.mapToItem(null, 0, 0).x,
            sideBarWidth: toolSideBar.width,
            toolAreaX: content.mapToItem(null, 0, 0).x,
            toolAreaWidth: content.width,
            appTitle: window.appInfo.valid ? window.appInfo.title : "",
        }));
        Qt.exit(0);
    }
}
