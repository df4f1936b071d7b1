// Run by tst_textfit through `kelvane run --locale LOCALE textfit.qml APPS`:
// opens the tool window's parts that show the library's own texts (the
// header, the app summary, the gallery with a card's menu, the details
// dialog, the download overlay, a message box, the text menu, the default
// check box and radio button labels) in that locale, then prints one
// "clipped: TEXT (WIDTH < NEEDED)" line for every text that is elided or
// wider than its box, and "checked: N" with the number of texts looked at.
import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import "items.js" as Items

AppWindow {
    id: window

    width: sf(1120)
    height: sf(720)
    visible: true
    appRequired: false
    showAppSummary: true
    showStatusBar: true
    appFolder: scriptArguments[0]

    AppsGridView {
        id: gallery
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: side.left }
        appInfoList: window.appInfoList
    }

    Column {
        id: side
        anchors { right: parent.right; top: parent.top; margins: window.sf(16) }
        width: window.sf(200)
        spacing: window.sf(10)
        ThemeCheckBox {}
        ThemeRadioButton {}
        ThemeTextField { id: field; width: parent.width }
    }

    ActivityOverlay { id: overlay }

    // Texts shown inside their item's box: a text item that is elided, or
    // one on a single line whose text is wider than the box it was given.
    property int checked: 0
    function visibleOnScreen(item) {
        for (var up = item; up; up = up.parent) {
            if (!up.visible || up.opacity === 0)
                return false;
        }
        return true;
    }
    function inspect(item, clipped) {
        if (!visibleOnScreen(item))
            return;
        if (item.hasOwnProperty("truncated") && item.hasOwnProperty("contentWidth") && String(item.text || "") !== "") {
            ++checked;
            var singleLine = item.wrapMode === Text.NoWrap && String(item.text).indexOf("\n") < 0;
            if (item.truncated || (singleLine && item.width > 0 && item.contentWidth > item.width + 1))
                clipped.push(String(item.text) + " (" + Math.round(item.width) + " < " + Math.round(item.contentWidth) + ")");
        }
        for (var i = 0; i < item.children.length; ++i)
            inspect(item.children[i], clipped);
    }

    property var reported: ({})
    function report() {
        var clipped = [];
        inspect(window.contentItem.parent, clipped);
        inspect(window.overlay, clipped);
        var count = 0;
        clipped.forEach(function (line) {
            if (!reported[line]) {
                reported[line] = true;
                ++count;
                console.log("clipped: " + line);
            }
        });
        return count;
    }

    Timer {
        id: settle
        property var step: null
        interval: 150
        function then(f) { step = f; restart(); }
        onTriggered: step()
    }

    Component.onCompleted: {
        window.setActiveApp(window.appInfoList.get(0));
        var steps = [
            function () { Items.findWith(gallery, "downloadAction").showMenu(0, 0); },
            function () { Items.findWith(window.contentItem, "moreDetails").moreDetails(); },
            function () { overlay.show(qsTranslate("AppDownload", "Downloading %1").arg(window.appInfo.title)); },
            function () { field.menu.openAt(0, 0); },
        ];
        var clippedAll = 0;
        var next = function () {
            clippedAll += report();
            if (steps.length === 0) {
                console.log("checked: " + checked);
                Qt.exit(clippedAll > 0 ? 3 : 0);
                return;
            }
            steps.shift()();
            settle.then(next);
        };
        settle.then(next);
    }
}
