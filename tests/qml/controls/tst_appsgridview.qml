import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0
import "../shared/apps.js" as Apps

// The gallery on a real apps folder: a card per app, the empty states, and
// the card signals reported with the card's app.
Item {
    id: root
    width: 800
    height: 600

    AppListModel { id: apps }
    AppsGridView { id: gallery; anchors.fill: parent; appInfoList: apps }

    SignalSpy { id: clicked; target: gallery; signalName: "clicked" }
    SignalSpy { id: doubleClicked; target: gallery; signalName: "doubleClicked" }
    SignalSpy { id: rightClicked; target: gallery; signalName: "rightClicked" }

    TestCase {
        id: testCase
        name: "AppsGridView"
        when: windowShown

        property string emptyFolder
        property string appsFolder

        function initTestCase() {
            emptyFolder = TestFixture.temporaryFolder();
            appsFolder = TestFixture.temporaryFolder();
            Apps.makeApp(appsFolder, "walk", { "title": "Harbour Walk", "owner": "ana" });
            Apps.makeApp(appsFolder, "tides", { "title": "Tide Tables", "owner": "bo" });
            Apps.makeApp(appsFolder, "broken", { "title": "" });
        }

        function init() {
            if (apps.folder !== appsFolder) {
                ignoreWarning(/App: .*broken\/pellionapp.json gives the app no title/);
                apps.folder = appsFolder;
            }
            apps.searchText = "";
            clicked.clear();
            doubleClicked.clear();
            rightClicked.clear();
        }

        function cardOf(title) {
            for (var i = 0; i < gallery.gridView.count; ++i) {
                gallery.gridView.currentIndex = i;
                var cell = gallery.gridView.currentItem;
                var card = cell.children[0];
                if (card.appInfo && card.appInfo.title === title)
                    return card;
            }
            return null;
        }

        function test_emptyFolder() {
            apps.folder = emptyFolder;
            compare(gallery.gridView.count, 0);
            verify(gallery.noApps);
            verify(!gallery.noFilteredApps);
            var empty = findChild(gallery, "emptyState");
            verify(empty.visible);
            compare(findChild(gallery, "emptyStateText").text, "No results found");
            verify(/\/Controls\/images\/no_apps_(dark|light)\.png$/.test(findChild(gallery, "emptyStatePicture").source));
        }

        function test_cards() {
            compare(gallery.gridView.count, 2);
            verify(!gallery.noApps);
            verify(!findChild(gallery, "emptyState").visible);
            var card = cardOf("Tide Tables");
            verify(card);
            compare(findChild(card, "title").text, "Tide Tables");
        }

        function test_noMatch() {
            apps.searchText = "lighthouse";
            compare(gallery.gridView.count, 0);
            verify(!gallery.noApps);
            verify(gallery.noFilteredApps);
            verify(findChild(gallery, "emptyState").visible);
            compare(findChild(gallery, "emptyStateText").text, "No results found");
            verify(/\/Controls\/images\/no_search_results_(dark|light)\.png$/.test(findChild(gallery, "emptyStatePicture").source));
            apps.searchText = "TIDE";
            compare(gallery.gridView.count, 1);
            verify(!findChild(gallery, "emptyState").visible);
        }

        function test_cardSignals() {
            var card = cardOf("Harbour Walk");
            gallery.gridView.currentIndex = -1;
            waitForRendering(gallery);
            mouseClick(card);
            compare(clicked.count, 1);
            compare(clicked.signalArguments[0][0].title, "Harbour Walk");
            compare(clicked.signalArguments[0][1], Qt.LeftButton);
            compare(gallery.currentItem.children[0], card);
            mouseDoubleClickSequence(card);
            compare(doubleClicked.signalArguments[0][0].title, "Harbour Walk");
            mouseClick(card, 20, 30, Qt.RightButton);
            compare(rightClicked.count, 1);
            compare(rightClicked.signalArguments[0][0].title, "Harbour Walk");
            var point = card.mapToItem(gallery, 20, 30);
            compare(rightClicked.signalArguments[0][1], Math.round(point.x));
            compare(rightClicked.signalArguments[0][2], Math.round(point.y));
            verify(card.contextMenuShown);
        }
    }
}
