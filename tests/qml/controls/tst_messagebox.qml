import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Item {
    id: scene
    width: 800
    height: 600

    MessageBox { id: box }

    SignalSpy { id: yesSpy; target: box; signalName: "yes" }
    SignalSpy { id: noSpy; target: box; signalName: "no" }
    SignalSpy { id: closedSpy; target: box; signalName: "closed" }

    TestCase {
        name: "MessageBox"
        when: windowShown

        property var calls: []

        function record(name) {
            return function () { calls.push(name); };
        }

        function init() {
            calls = [];
            yesSpy.clear();
            noSpy.clear();
            closedSpy.clear();
        }

        function cleanup() {
            if (box.visible)
                box.close();
            tryCompare(box, "visible", false);
        }

        // Clicks a standard button of the open box, as a user would.
        function press(standardButton) {
            tryCompare(box, "opened", true);
            var button = box.standardButton(standardButton);
            verify(button, "the box has no such button");
            waitForItemPolished(box.footer.contentItem);
            mouseClick(button);
        }

        function test_confirmYesNo_data() {
            return [
                { tag: "yes", button: Dialog.Yes, expected: ["yes"], yes: 1, no: 0 },
                { tag: "no", button: Dialog.No, expected: ["no"], yes: 0, no: 1 },
            ];
        }

        function test_confirmYesNo(data) {
            box.confirmYesNo("Download App", "Download it now?", record("yes"), record("no"));
            compare(box.title, "Download App");
            compare(box.text, "Download it now?");
            verify(box.standardButton(Dialog.Yes));
            verify(box.standardButton(Dialog.No));
            verify(!box.standardButton(Dialog.Ok));
            press(data.button);
            tryCompare(box, "visible", false);
            tryVerify(function () { return calls.length > 0; });
            compare(calls, data.expected);
            compare(yesSpy.count, data.yes);
            compare(noSpy.count, data.no);
        }

        function test_escapeAnswersNo() {
            box.confirmYesNo("Question", "Really?", record("yes"), record("no"));
            tryCompare(box, "opened", true);
            keyClick(Qt.Key_Escape);
            tryVerify(function () { return calls.length > 0; });
            compare(calls, ["no"]);
            compare(noSpy.count, 1);
        }

        function test_message_data() {
            return [
                { tag: "ok without reject", reject: false, button: Dialog.Ok, expected: ["accepted"], cancel: false },
                { tag: "ok with reject", reject: true, button: Dialog.Ok, expected: ["accepted"], cancel: true },
                { tag: "cancel", reject: true, button: Dialog.Cancel, expected: ["rejected"], cancel: true },
            ];
        }

        function test_message(data) {
            box.message(MessageBox.Critical, "Download Error", "The item does not exist.", "More words",
                        "HTTP 404", record("accepted"), data.reject ? record("rejected") : undefined);
            compare(box.informativeText, "More words");
            compare(box.detailedText, "HTTP 404");
            compare(!!box.standardButton(Dialog.Cancel), data.cancel);
            press(data.button);
            tryVerify(function () { return calls.length > 0; });
            compare(calls, data.expected);
            compare(yesSpy.count + noSpy.count, 0);
        }

        // One box answers one question after another: a callback may open it again,
        // and the callbacks of an earlier question never run for a later one.
        function test_callbackOpensTheBoxAgain() {
            box.confirmYesNo("First", "First question", function () {
                calls.push("first yes");
                box.message(MessageBox.Information, "Second", "Done", "", "", record("second ok"));
            }, record("first no"));
            press(Dialog.Yes);
            tryCompare(box, "title", "Second");
            tryCompare(box, "opened", true);
            compare(calls, ["first yes"]);
            press(Dialog.Ok);
            tryVerify(function () { return calls.length > 1; });
            compare(calls, ["first yes", "second ok"]);
            compare(noSpy.count, 0);
        }

        function test_unknownIcon() {
            ignoreWarning("MessageBox: unknown icon \"fatal\"; the box has none");
            box.message("fatal", "Title", "Text", "", "");
            box.close();
        }

        function test_textIsShownAsPlainText() {
            box.message("warning", "Title", "<b>not bold</b>", "", "");
            var label = findChild(box.contentItem, "text");
            compare(label.textFormat, Text.PlainText);
            compare(label.text, "<b>not bold</b>");
        }

        function test_setTimeout() {
            var fired = [];
            box.setTimeout(function () { fired.push("late"); }, 60);
            box.setTimeout(function () { fired.push("soon"); }, 0);
            tryCompare(fired, "length", 2);
            compare(fired, ["soon", "late"]);
        }

        function test_setTimeoutWithoutFunction() {
            ignoreWarning("MessageBox.setTimeout: the callback is not a function; nothing is scheduled");
            box.setTimeout("not a function", 10);
        }
    }
}
