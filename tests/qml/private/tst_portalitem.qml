import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0
import "../shared"

// PortalItem against the loopback portal: the six operations, the item
// description as sent, the addresses, and ids that cannot be used.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }

    Portal {
        id: ownPortal
        url: server.portalUrl
        clientId: "zadovuzevi"
    }

    Component {
        id: itemComponent
        PortalItem { portal: ownPortal }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    Component {
        id: imageComponent
        Image {}
    }

    File { id: file }

    TestCase {
        id: testCase
        name: "PortalItem"

        readonly property string trailNotes: "a0000000000000000000000000000001"

        function initTestCase() {
            server.begin();
            ownPortal.setAuthorizationCode(server.authorizationCode());
            tryVerify(function () { return ownPortal.signedIn; }, 10000, "signed in");
        }

        function createItem(properties) {
            return createTemporaryObject(itemComponent, root, properties || {});
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName });
        }

        // Runs operation on item and waits for signalName; fails on failed().
        function run(item, signalName, operation) {
            const done = spy(item, signalName);
            const failed = spy(item, "failed");
            operation();
            tryVerify(function () { return done.count + failed.count > 0; }, 10000, signalName);
            compare(failed.count, 0, failed.count ? JSON.stringify(failed.signalArguments[0][0]) : "");
            return done.signalArguments[0];
        }

        function lastForm(pathEnd) {
            const sent = server.requests().filter(function (entry) { return entry.path.endsWith(pathEnd); });
            return sent[sent.length - 1].form;
        }

        function test_addUpdateDescribeDelete() {
            const item = createItem();
            const description = { title: "Quay Walk", type: "Native Application", tags: ["app", "qml", "walk"],
                                  typeKeywords: ["Pellion"], snippet: "A walk" };
            run(item, "added", function () { item.addItem(description); });
            compare(item.itemId.length, 32);
            const added = lastForm("/addItem");
            compare(added.tags, "app, qml, walk");
            compare(added.typeKeywords, "Pellion");
            compare(added.token, ownPortal.token);
            compare(description.tags, ["app", "qml", "walk"], "the description itself is not changed");

            run(item, "updated", function () { item.update({ id: item.itemId, title: "Quay Walk 2", tags: ["walk"] }); });
            compare(lastForm("/items/" + item.itemId + "/update").tags, "walk");

            run(item, "itemInfoChanged", function () { item.requestInfo(item.itemId); });
            compare(item.itemInfo.title, "Quay Walk 2");
            compare(item.itemInfo.tags, ["walk"]);

            item.itemInfo = null;
            run(item, "itemInfoChanged", function () { item.requestInfo("", true); });
            compare(item.itemInfo.id, item.itemId, "the owner's view of the item");

            const id = item.itemId;
            run(item, "deleted", function () { item.deleteItem(id); });
            const failed = spy(item, "failed");
            item.requestInfo(id);
            failed.wait(10000);
            compare(failed.signalArguments[0][0].message, "Item does not exist or is inaccessible.");
        }

        function test_prepareItemInfo_data() {
            return [
                { tag: "tags", info: { tags: ["a", "b c"] }, prepared: { tags: "a, b c" } },
                { tag: "empty array", info: { tags: [] }, prepared: { tags: "" } },
                { tag: "nested object kept", info: { extent: { x: [1, 2] }, n: 3 }, prepared: { extent: { x: [1, 2] }, n: 3 } },
                { tag: "no description", info: undefined, prepared: {} },
            ];
        }

        function test_prepareItemInfo(data) {
            compare(createItem().prepareItemInfo(data.info), data.prepared);
        }

        function test_downloads() {
            const item = createItem();
            const folder = Pellion.resolvedPath("$TEMP") + "/portalitem";
            const data = run(item, "downloaded", function () { item.download(trailNotes, folder + "/data.zip"); });
            compare(data[0], folder + "/data.zip");
            compare(item.progress, 1);
            const sent = server.requests("/sharing/rest/content/items/" + trailNotes + "/data")[0];
            compare(sent.method, "GET");
            compare(sent.query.token, ownPortal.token);
            file.path = data[0];
            verify(file.exists);

            const picture = run(item, "thumbnailDownloaded", function () {
                item.downloadThumbnail({ id: trailNotes, thumbnail: "thumbnail/" + trailNotes + ".png" }, folder + "/thumb.png");
            });
            compare(picture[0], folder + "/thumb.png");
            const image = createTemporaryObject(imageComponent, root, { source: "file://" + picture[0] });
            tryCompare(image, "status", Image.Ready);
            compare(image.sourceSize.width, 8);
        }

        function test_addresses() {
            const item = createItem({ itemId: trailNotes });
            compare(item.itemUrl, server.portalUrl + "/home/item.html?id=" + trailNotes);
            compare(item.contentUrl, server.portalUrl + "/sharing/rest/content/items/" + trailNotes);
            compare(item.userContentUrl, server.portalUrl + "/sharing/rest/content/users/ana");
            item.folderId = "f1";
            compare(item.userContentUrl, server.portalUrl + "/sharing/rest/content/users/ana/f1");
        }

        // Ids and names that would reach another address are refused before anything is sent.
        function test_refusedIds_data() {
            return [
                { tag: "item id climbing up", call: function (item) { item.deleteItem("../../portals/self"); },
                  message: /^PortalItem: cannot delete the item "\.\.\/\.\.\/portals\/self": that is no item id$/ },
                { tag: "no item id", call: function (item) { item.download("", "/tmp/x.zip"); },
                  message: /^PortalItem: cannot download the item "": that is no item id$/ },
                { tag: "thumbnail climbing up", call: function (item) { item.downloadThumbnail({ id: "a1", thumbnail: "../data" }, "/tmp/x.png"); },
                  message: /^PortalItem: the item a1 names no usable thumbnail$/ },
                { tag: "folder with a slash", folder: "a/b", call: function (item) { item.addItem({ title: "x" }); },
                  message: /^PortalItem: "a\/b" is no folder id$/ },
            ];
        }

        function test_refusedIds(data) {
            const item = createItem({ folderId: data.folder || "" });
            const before = server.requests().length;
            const failed = spy(item, "failed");
            ignoreWarning(data.message);
            data.call(item);
            compare(failed.count, 1);
            verify(data.message.test(failed.signalArguments[0][0].message));
            compare(server.requests().length, before);
        }
    }
}
