import QtQuick 2.15
import Talvik.Kelvane.Controls 1.0

// The cut/copy/paste menu wired to one text field or area: opened by a
// right click on it, items enabled as the field allows.
TextControlsContextMenu {
    id: root

    // The TextField or TextArea the menu works on.
    property Item target

    // Opens the menu at a point of the target.
    function openAt(x, y) {
        cutButton.enabled = !target.readOnly && target.selectedText !== "" && target.echoMode !== 2;
        copyButton.enabled = target.selectedText !== "" && target.echoMode !== 2;
        pasteButton.enabled = !target.readOnly && target.canPaste;
        popup(target, x, y);
    }

    onCut: target.cut()
    onCopy: target.copy()
    onPaste: target.paste()
}
