import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A text field in the theme's colours, with the cut/copy/paste menu on a right click.
TextField {
    id: root

    // Draw a border (highlighted while the field has focus).
    property bool useBorder: true
    // Hint shown while the field is empty, in a dimmed theme colour.
    property string placeholderTextCustom
    // The cut/copy/paste menu.
    readonly property alias menu: contextMenu

    function sf(value) { return value * Pellion.scaleFactor }

    selectByMouse: true
    leftPadding: sf(8)
    rightPadding: sf(8)
    topPadding: sf(6)
    bottomPadding: sf(6)
    color: QuorlenTheme.primaryForeground
    selectionColor: QuorlenTheme.highlightBorderColor
    selectedTextColor: QuorlenTheme.primaryBackground
    placeholderText: placeholderTextCustom
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.5)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    RightToLeftAlignment { field: root }

    background: Rectangle {
        implicitWidth: root.sf(200)
        implicitHeight: root.sf(32)
        color: QuorlenTheme.tertiaryBackground
        border.width: root.useBorder ? (root.activeFocus ? root.sf(1.5) : 1) : 0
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
