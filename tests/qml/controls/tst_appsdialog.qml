import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion.Desktop 1.0
import "../shared/apps.js" as Apps

// Picking an app: the search narrows the gallery, "Open" waits for a pick,
// and a double click picks and accepts.
Item {
    id: root
    width: 900
    height: 700

    AppListModel { id: apps }
    AppsDialog { id: dialog; appInfoList: apps }
    SignalSpy { id: accepted; target: dialog; signalName: "accepted" }

    TestCase {
        name: "AppsDialog"
        when: windowShown

        function initTestCase() {
            var folder = TestFixture.temporaryFolder();
            Apps.makeApp(folder, "walk", { "title": "Harbour Walk" });
            Apps.makeApp(folder, "tides", { "title": "Tide Tables" });
            apps.folder = folder;
        }

        function init() {
            accepted.clear();
            dialog.open();
            tryVerify(function () { return dialog.opened; });
        }

        function cleanup() {
            dialog.close();
            tryVerify(function () { return !dialog.visible; });
        }

        function grid() { return findChild(dialog.contentItem, "gallery").gridView; }

        function test_searchAndOpen() {
            compare(dialog.title, "Apps");
            compare(grid().count, 2);
            var open = dialog.standardButton(Dialog.Open);
            verify(!open.enabled);
            findChild(dialog.contentItem, "search").text = "tide";
            compare(apps.searchText, "tide");
            compare(grid().count, 1);
            grid().currentIndex = 0;
            compare(dialog.appInfo.title, "Tide Tables");
            verify(open.enabled);
            open.clicked();
            compare(accepted.count, 1);
            compare(dialog.appInfo.title, "Tide Tables");
        }

        function test_doubleClickPicks() {
            compare(apps.searchText, "");
            compare(grid().count, 2);
            waitForRendering(dialog.contentItem);
            var cell = grid().itemAtIndex(0);
            mouseDoubleClickSequence(cell);
            compare(accepted.count, 1);
            compare(dialog.appInfo.title, "Harbour Walk");
        }
    }
}
