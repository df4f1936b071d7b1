import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Item {
    id: scene
    width: 400
    height: 200

    Component {
        id: editComponent
        InlineStyledTextEdit { x: 20; y: 20; width: 300; text: "My App" }
    }

    SignalSpy { id: completed; signalName: "editComplete" }

    TestCase {
        name: "InlineStyledTextEdit"
        when: windowShown

        property var edit

        function init() {
            edit = createTemporaryObject(editComponent, scene);
            completed.clear();
            completed.target = edit;
        }

        function label() { return findChild(edit, "label"); }
        function editor() { return findChild(edit, "editor"); }

        function typeText(text) {
            for (var i = 0; i < text.length; ++i)
                keyClick(text[i]);
        }

        function test_clickToEdit_data() {
            return [
                { tag: "click on the text", target: "label", useClick: true, opens: true },
                { tag: "click on the pencil", target: "pencil", useClick: false, opens: true },
                { tag: "text click turned off", target: "label", useClick: false, opens: false },
            ];
        }

        function test_clickToEdit(data) {
            edit.useClickOnTextToEdit = data.useClick;
            mouseClick(findChild(edit, data.target));
            compare(edit.editing, data.opens);
            compare(editor().visible, data.opens);
            compare(label().visible, !data.opens);
            if (data.opens) {
                compare(editor().text, "My App");
                verify(editor().activeFocus);
            }
        }

        function test_enterCompletes_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
            ];
        }

        function test_enterCompletes(data) {
            mouseClick(label());
            keyClick(Qt.Key_A, Qt.ControlModifier);
            typeText("Field Notes");
            keyClick(data.key);
            compare(edit.editing, false);
            compare(completed.count, 1);
            compare(completed.signalArguments[0][0], "Field Notes");
            compare(edit.text, "Field Notes");
            compare(label().text, "Field Notes");
            compare(edit.originalText, "My App");
            verify(edit.dirty);
        }

        function test_escapeRestores() {
            mouseClick(label());
            keyClick(Qt.Key_A, Qt.ControlModifier);
            typeText("Something else");
            keyClick(Qt.Key_Escape);
            compare(edit.editing, false);
            compare(completed.count, 0);
            compare(edit.text, "My App");
            verify(!edit.dirty);
            // The next edit starts from the kept text, not the abandoned one.
            mouseClick(label());
            compare(editor().text, "My App");
        }

        function test_unchangedTextIsNoEdit() {
            mouseClick(label());
            keyClick(Qt.Key_Return);
            compare(edit.editing, false);
            compare(completed.count, 0);
        }

        function test_emptyTextIsRefused() {
            mouseClick(label());
            keyClick(Qt.Key_A, Qt.ControlModifier);
            keyClick(Qt.Key_Delete);
            ignoreWarning("InlineStyledTextEdit: an empty text is not taken; the text stays \"My App\"");
            keyClick(Qt.Key_Return);
            compare(edit.editing, false);
            compare(completed.count, 0);
            compare(edit.text, "My App");
        }

        function test_leavingTheFieldCompletes() {
            mouseClick(label());
            keyClick(Qt.Key_End);
            typeText(" 2");
            edit.forceActiveFocus();
            scene.forceActiveFocus();
            compare(edit.editing, false);
            compare(completed.count, 1);
            compare(edit.text, "My App 2");
        }

        function test_notEditable() {
            edit.editable = false;
            mouseClick(label());
            compare(edit.editing, false);
            verify(!findChild(edit, "pencil").visible);
            edit.editable = true;
            mouseClick(label());
            verify(edit.editing);
            edit.editable = false;
            compare(edit.editing, false);
            compare(edit.text, "My App");
        }
    }
}
