import QtQuick 2.15
import QtQuick.Dialogs 1.3
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 400
    height: 300

    MessageBox { id: box }

    TestCase {
        when: windowShown
        id: testCase
        name: "MessageBox"

        property var calls: []

        function record(name) {
            return function () { calls.push(name); };
        }

        function init() {
            calls = [];
        }

        function cleanup() {
            box.close();
        }

        function test_confirmYesNo_data() {
            return [
                { tag: "yes", button: StandardButton.Yes, calls: ["yes"] },
                { tag: "no", button: StandardButton.No, calls: ["no"] },
            ];
        }

        function test_confirmYesNo(data) {
            box.confirmYesNo("Download App", "Download it now?", record("yes"), record("no"));
            verify(box.visible);
            compare(box.title, "Download App");
            compare(box.text, "Download it now?");
            compare(box.standardButtons, StandardButton.Yes | StandardButton.No);
            verify(box.yesNo);
            box.click(data.button);
            compare(calls, data.calls);
            verify(!box.yesNo);
        }

        function test_message_data() {
            return [
                { tag: "accepted", rejectable: true, button: StandardButton.Ok, buttons: StandardButton.Ok | StandardButton.Cancel, calls: ["accepted"] },
                { tag: "rejected", rejectable: true, button: StandardButton.Cancel, buttons: StandardButton.Ok | StandardButton.Cancel, calls: ["rejected"] },
                { tag: "OK only", rejectable: false, button: StandardButton.Ok, buttons: StandardButton.Ok, calls: ["accepted"] },
            ];
        }

        function test_message(data) {
            box.message(StandardIcon.Critical, "Download Error", "It failed", "Item does not exist", "404",
                        record("accepted"), data.rejectable ? record("rejected") : undefined);
            compare(box.icon, StandardIcon.Critical);
            compare(box.informativeText, "Item does not exist");
            compare(box.detailedText, "404");
            compare(box.standardButtons, data.buttons);
            box.click(data.button);
            compare(calls, data.calls);
        }

        function test_aNewQuestionReplacesTheCallbacks() {
            box.message(StandardIcon.Information, "Done", "Done", "", "", record("old accepted"));
            box.confirmYesNo("Sure?", "Really?", record("new yes"));
            box.click(StandardButton.Yes);
            compare(calls, ["new yes"]);
            box.confirmYesNo("Sure?", "Really?", record("yes only"));
            box.click(StandardButton.No);
            compare(calls, ["new yes"]);
        }

        function test_setTimeout() {
            box.setTimeout(record("later"), 20);
            compare(calls, []);
            tryCompare(testCase, "calls", ["later"]);
            ignoreWarning("MessageBox.setTimeout: the callback is not a function");
            box.setTimeout("not a function", 0);
        }
    }
}
