// Run by tst_appwindow through `kelvane run startwithoutapp.qml "" MODE`:
// a tool window that needs an app starts without one and asks for it; this
// script answers the question by rejecting it, which must end the program.
// MODE "folder" asks with the folder dialog, anything else with the apps
// dialog. Prints "asked: TITLE" before rejecting; exits with 3 if the
// program is still running 10 seconds later.
import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

AppWindow {
    id: window
    title: "Quitter"
    useAppFileDialog: scriptArguments.length > 1 && scriptArguments[1] === "folder"

    function dialog(name) {
        for (var i = 0; i < contentData.length; ++i) {
            if (contentData[i].objectName === name)
                return contentData[i];
        }
        return null;
    }

    onAppWindowInitialized: Qt.callLater(function () {
        var asking = dialog(useAppFileDialog ? "appFolderDialog" : "appsDialog");
        console.log("asked: " + asking.title + (asking.visible ? "" : " (not shown)"));
        asking.reject();
    })

    Timer {
        interval: 10000
        running: true
        onTriggered: {
            console.log("still running after the rejection");
            Qt.exit(3);
        }
    }
}
