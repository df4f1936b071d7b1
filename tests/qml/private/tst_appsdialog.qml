import QtQuick 2.15
import QtQuick.Dialogs 1.3
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion.Desktop 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 200
    height: 200

    // data/ holds one app folder, data/app.
    AppListModel { id: apps; folder: Qt.resolvedUrl("data") }

    AppsDialog { id: dialog; appInfoList: apps }

    TestCase {
        when: windowShown
        name: "AppsDialog"

        function init() {
            dialog.appInfo = null;
            compare(apps.count, 1);
        }

        function cleanup() {
            dialog.close();
        }

        function test_okTakesTheCurrentCard_data() {
            return [
                { tag: "a card is current", current: 0, title: "Sample App" },
                { tag: "no card is current", current: -1, title: undefined },
            ];
        }

        function test_okTakesTheCurrentCard(data) {
            dialog.open();
            compare(dialog.appsGridView.currentIndex, -1);
            dialog.appsGridView.currentIndex = data.current;
            dialog.click(StandardButton.Ok);
            if (data.title === undefined)
                compare(dialog.appInfo, null);
            else
                compare(dialog.appInfo.title, data.title);
        }

        function test_cancelKeepsTheApp() {
            dialog.open();
            dialog.appsGridView.currentIndex = 0;
            dialog.click(StandardButton.Cancel);
            compare(dialog.appInfo, null);
        }
    }
}
