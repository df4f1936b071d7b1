import QtQuick 2.15
import QtQuick.Controls 2.15

// The "Cut", "Copy", "Paste" menu of the text fields. It only reports the
// choice; the field it belongs to does the work and enables the items.
ThemeMenu {
    id: root

    // The "Copy" item.
    readonly property alias copyButton: copyItem
    // The "Cut" item.
    readonly property alias cutButton: cutItem
    // The "Paste" item.
    readonly property alias pasteButton: pasteItem

    // "Copy" was chosen.
    signal copy()
    // "Cut" was chosen.
    signal cut()
    // "Paste" was chosen.
    signal paste()

    ThemeMenuItem {
        id: cutItem
        objectName: "cut"
        text: qsTr("Cut")
        glyph: QuorlenTheme.icon.cut
        onTriggered: root.cut()
    }
    ThemeMenuItem {
        id: copyItem
        objectName: "copy"
        text: qsTr("Copy")
        glyph: QuorlenTheme.icon.copy
        onTriggered: root.copy()
    }
    ThemeMenuItem {
        id: pasteItem
        objectName: "paste"
        text: qsTr("Paste")
        glyph: QuorlenTheme.icon.paste
        onTriggered: root.paste()
    }
}
