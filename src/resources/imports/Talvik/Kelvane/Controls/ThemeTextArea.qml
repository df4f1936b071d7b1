import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A text area in the theme's colours, with the cut/copy/paste `menu` on a right click.
TextArea {
    id: root

    // The cut/copy/paste menu.
    readonly property alias menu: contextMenu

    function sf(value) { return value * Pellion.scaleFactor }

    selectByMouse: true
    wrapMode: TextEdit.Wrap
    padding: sf(8)
    color: QuorlenTheme.primaryForeground
    selectionColor: QuorlenTheme.highlightBorderColor
    selectedTextColor: QuorlenTheme.primaryBackground
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.5)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    RightToLeftAlignment { field: root }

    background: Rectangle {
        implicitWidth: root.sf(200)
        implicitHeight: root.sf(80)
        color: QuorlenTheme.tertiaryBackground
        border.width: root.activeFocus ? root.sf(1.5) : 1
        border.color: root.activeFocus ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryBorderColor
        opacity: root.enabled ? 1 : 0.5
    }

    onPressed: {
        if (event.button === Qt.RightButton)
            contextMenu.openAt(event.x, event.y);
    }

    TextEditMenu {
        id: contextMenu
        target: root
    }

}
