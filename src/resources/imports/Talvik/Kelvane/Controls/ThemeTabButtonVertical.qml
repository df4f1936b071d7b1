import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A tab of a side bar: indented by its menu level, with a bar on its leading
// edge while current and a chevron when it opens a sub-menu.
TabButton {
    id: root

    // The tab's text.
    property string buttonText: text
    // Drawn as the current tab; by default while checked.
    property bool current: checked
    // Depth in the side bar's menu; each level indents the text.
    property int menuLevel: 0
    // The tab opens a sub-menu (a chevron shows).
    property bool hasSubmenu: false
    // The sub-menu is open (the chevron points up).
    property bool subMenuOpen: false
    // The tab shows a view of its own (a tab that only opens a sub-menu never becomes current).
    property bool hasView: true
    // Text size in points.
    property real buttonTextSize: QuorlenTheme.baseFontSizePoint
    // Colour behind the tab.
    property color backgroundColor: "transparent"
    // Colour behind the tab while current or hovered.
    property color highlightColor: QuorlenTheme.appActionButtonHoverBackground
    // Colour of the bar on the current tab.
    property color indicatorColor: QuorlenTheme.highlightBorderColor

    function sf(value) { return value * Pellion.scaleFactor }

    checkable: hasView
    hoverEnabled: true
    leftPadding: sf(16 + 16 * menuLevel)
    rightPadding: sf(12)
    font.family: current ? QuorlenTheme.avenirDemi : QuorlenTheme.avenir
    font.pointSize: buttonTextSize
    onClicked: {
        if (hasSubmenu)
            subMenuOpen = !subMenuOpen;
    }

    contentItem: Item {
        implicitWidth: label.implicitWidth + (chevron.visible ? chevron.width + root.sf(8) : 0)
        implicitHeight: Math.max(label.implicitHeight, chevron.implicitHeight)

        Text {
            id: label
            anchors.left: parent.left
            anchors.right: chevron.visible ? chevron.left : parent.right
            anchors.rightMargin: chevron.visible ? root.sf(8) : 0
            anchors.verticalCenter: parent.verticalCenter
            text: root.buttonText
            textFormat: Text.PlainText
            font: root.font
            color: QuorlenTheme.primaryForeground
            opacity: root.enabled ? (root.current ? 1 : 0.85) : 0.4
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
        }
        QuorlenIcon {
            id: chevron
            objectName: "chevron"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.hasSubmenu
            glyph: QuorlenTheme.icon.chevron
            color: QuorlenTheme.primaryForeground
            iconImageSize: 14
            rotation: root.subMenuOpen ? 180 : 0
        }
    }

    background: Rectangle {
        implicitWidth: root.sf(200)
        implicitHeight: root.sf(40)
        color: root.current || root.hovered ? root.highlightColor : root.backgroundColor

        Rectangle {
            objectName: "indicator"
            x: root.mirrored ? parent.width - width : 0
            width: root.sf(4)
            height: parent.height
            visible: root.current
            color: root.indicatorColor
        }
    }
}
