import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0
import "../shared/apps.js" as Apps

// One gallery card: who may upload its app, its download and upload actions,
// and what it shows.
Item {
    id: root
    width: 400
    height: 300

    App { id: app }
    GalleryItem { id: card; appInfo: app }
    File { id: record }

    TestCase {
        id: testCase
        name: "GalleryItem"
        when: windowShown

        property string appsFolder
        property string toolsFolder

        function initTestCase() {
            appsFolder = TestFixture.temporaryFolder();
            Apps.makeApp(appsFolder, "mine", { "title": "Mine", "owner": "ana" });
            Apps.makeApp(appsFolder, "published", { "title": "Published", "owner": "ana", "itemId": "7c1d" });
            Apps.makeApp(appsFolder, "changed", { "title": "Changed", "owner": "ana", "itemId": "8e2f", "locallyUpdated": true });
            Apps.makeApp(appsFolder, "nobody", { "title": "Nobody's" });
            Apps.makeApp(appsFolder, "hers", { "title": "Hers", "owner": "bo" });
            toolsFolder = TestFixture.temporaryFolder();
            compare(Kelvane.runSynchronous("ln", ["-s", TestFixture.environment("TOOLSTANDIN"), toolsFolder + "/Ossick"]).exitCode, 0);
        }

        function init() {
            card.portal = null;
            card.updateAvailable = false;
        }

        function test_canDeploy_data() {
            var ana = { "signedIn": true, "username": "ana" };
            return [
                { tag: "no owner, signed out", app: "nobody", portal: null, deploy: true },
                { tag: "own app, unpublished", app: "mine", portal: ana, deploy: true },
                { tag: "own app, published and unchanged", app: "published", portal: ana, deploy: false },
                { tag: "own app, changed since publishing", app: "changed", portal: ana, deploy: true },
                { tag: "own app, signed out", app: "mine", portal: { "signedIn": false, "username": "ana" }, deploy: false },
                { tag: "own app, no portal", app: "mine", portal: null, deploy: false },
                { tag: "somebody else's app", app: "hers", portal: ana, deploy: false },
            ];
        }

        function test_canDeploy(data) {
            app.path = appsFolder + "/" + data.app;
            verify(app.valid, app.errorText);
            card.portal = data.portal;
            compare(card.canDeploy(app.owner), data.deploy);
            compare(card.uploadAction.enabled, data.deploy);
        }

        function test_downloadAction_data() {
            return [
                { tag: "no update", update: false, text: "Download", glyph: "download" },
                { tag: "an update", update: true, text: "Update", glyph: "refresh" },
            ];
        }

        function test_downloadAction(data) {
            card.updateAvailable = data.update;
            compare(card.downloadAction.text, data.text);
            compare(card.downloadAction.glyph, QuorlenTheme.icon.getIconByName(data.glyph));
            compare(card.downloadAction.enabled, data.update);
        }

        function test_uploadStartsTheUploader() {
            app.path = appsFolder + "/nobody";
            verify(card.uploadAction.enabled);
            TestFixture.setHostValues({ "toolsFolder": toolsFolder });
            compare(card.uploadAction.text, "Upload");
            compare(card.uploadAction.glyph, QuorlenTheme.icon.deploy_tool);
            card.uploadAction.trigger();
            verify(card.uploadAction.toolPid > 0);
            record.path = toolsFolder + "/Ossick." + card.uploadAction.toolPid + ".json";
            tryVerify(function () { return record.exists; }, 10000);
            compare(record.readJson().arguments, [app.folderPath]);
        }

        function test_shows() {
            app.path = appsFolder + "/changed";
            compare(findChild(card, "title").text, "Changed");
            // Written just now.
            compare(findChild(card, "modified").text, "Just now");
            app.path = appsFolder + "/hers";
            compare(findChild(card, "title").text, "Hers");
        }

        function test_menu() {
            app.path = appsFolder + "/mine";
            waitForRendering(card);
            mouseClick(findChild(card, "menuButton"));
            verify(card.contextMenuShown);
            var menu = findChild(card, "menu");
            compare(menu.count, 2);
            compare(menu.itemAt(0).text, "Download");
            verify(!menu.itemAt(0).enabled);
            compare(menu.itemAt(1).text, "Upload");
            menu.close();
            tryVerify(function () { return !card.contextMenuShown; });
        }
    }
}
