import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A menu in the theme's colours; items made from actions are themed too.
Menu {
    id: root

    // Height of each item before scaling.
    property real menuItemHeight: 35

    function sf(value) { return value * Pellion.scaleFactor }

    padding: sf(4)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint
    delegate: ThemeMenuItem {}

    background: Rectangle {
        implicitWidth: root.sf(180)
        color: QuorlenTheme.floatingPanelBackground
        border.color: QuorlenTheme.floatingPanelBorderColor
        border.width: 1
    }
}
