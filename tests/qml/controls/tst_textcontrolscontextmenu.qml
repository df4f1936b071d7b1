import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

// The cut/copy/paste menu of the themed text field, driven with the mouse.
Item {
    id: scene
    width: 400
    height: 300

    ThemeTextField { id: field; x: 10; y: 10; width: 300; text: "hello" }

    TestCase {
        name: "TextControlsContextMenu"
        when: windowShown

        function test_cutAndPaste() {
            var menu = field.menu;
            field.forceActiveFocus();
            field.select(0, 0);
            mouseClick(field, 20, field.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            verify(!menu.cutButton.enabled);
            verify(!menu.copyButton.enabled);
            menu.close();
            tryCompare(menu, "visible", false);

            field.selectAll();
            mouseClick(field, 20, field.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            verify(menu.cutButton.enabled);
            verify(menu.copyButton.enabled);
            mouseClick(menu.cutButton);
            compare(field.text, "");
            tryCompare(menu, "visible", false);

            mouseClick(field, 20, field.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            verify(menu.pasteButton.enabled);
            mouseClick(menu.pasteButton);
            compare(field.text, "hello");

            field.readOnly = true;
            field.selectAll();
            mouseClick(field, 20, field.height / 2, Qt.RightButton);
            tryCompare(menu, "opened", true);
            verify(!menu.cutButton.enabled);
            verify(!menu.pasteButton.enabled);
            verify(menu.copyButton.enabled);
            menu.close();
        }
    }
}
