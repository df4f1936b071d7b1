import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A horizontal tab: its text, and a bar under it in the highlight colour while current.
TabButton {
    id: root

    // The tab's text.
    property string buttonText: text
    // Drawn as the current tab; by default while checked.
    property bool current: checked

    function sf(value) { return value * Pellion.scaleFactor }

    hoverEnabled: true
    padding: sf(10)
    font.family: current ? QuorlenTheme.avenirDemi : QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    contentItem: Text {
        text: root.buttonText
        textFormat: Text.PlainText
        font: root.font
        color: root.current || root.hovered ? QuorlenTheme.primaryForeground : QuorlenTheme.secondaryForeground
        opacity: root.enabled ? (root.current || root.hovered ? 1 : 0.75) : 0.4
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        implicitHeight: root.sf(40)
        color: root.hovered && !root.current ? QuorlenTheme.appActionButtonHoverBackground : "transparent"

        Rectangle {
            objectName: "indicator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: root.sf(3)
            visible: root.current
            color: QuorlenTheme.highlightBorderColor
        }
    }
}
