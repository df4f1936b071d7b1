import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 100
    height: 100

    StatusIndicator { id: indicator }

    TestCase {
        when: windowShown
        name: "StatusIndicator"

        SignalSpy { id: clickedSpy; target: indicator; signalName: "clicked" }

        function init() {
            clickedSpy.clear();
            indicator.showUnpublished = true;
            indicator.showLocalUpdate = false;
        }

        // The first matching row wins: unpublished, update available, local change.
        function test_pictureOrder_data() {
            const upload = "images/uploadIndicator.png";
            const download = "images/downloadIndicator.png";
            return [
                { tag: "no app", app: null, unpublished: true, local: true, picture: "" },
                { tag: "invalid app", app: { valid: false, itemId: "" }, unpublished: true, local: true, picture: "" },
                { tag: "unpublished", app: { itemId: "" }, unpublished: true, local: false, picture: upload },
                { tag: "unpublished, not shown", app: { itemId: "" }, unpublished: false, local: false, picture: "" },
                { tag: "unpublished before update", app: { itemId: "", updateAvailable: true }, unpublished: true, local: true, picture: upload },
                { tag: "update available", app: { itemId: "a1", updateAvailable: true }, unpublished: true, local: false, picture: download },
                { tag: "update before local change", app: { itemId: "a1", updateAvailable: true, locallyUpdated: true }, unpublished: true, local: true, picture: download },
                { tag: "local change", app: { itemId: "a1", locallyUpdated: true }, unpublished: true, local: true, picture: upload },
                { tag: "local change, not shown", app: { itemId: "a1", locallyUpdated: true }, unpublished: true, local: false, picture: "" },
                { tag: "published and current", app: { itemId: "a1", updateAvailable: false, locallyUpdated: false }, unpublished: true, local: true, picture: "" },
            ];
        }

        function test_pictureOrder(data) {
            indicator.showUnpublished = data.unpublished;
            indicator.showLocalUpdate = data.local;
            indicator.appInfo = data.app;
            const source = String(indicator.source);
            if (data.picture === "")
                compare(source, "");
            else
                verify(source.endsWith("/Talvik/Kelvane/Private/" + data.picture), source);
            compare(indicator.visible, data.picture !== "");
        }

        function test_clickReportsStatus() {
            indicator.appInfo = { itemId: "a1", updateAvailable: true };
            mouseClick(indicator);
            compare(clickedSpy.count, 1);
            compare(clickedSpy.signalArguments[0][0], indicator.statusUpdateAvailable);
        }
    }
}
