import QtQuick 2.15
import Talvik.Pellion 1.0

// A label and its value side by side ("Owner  ana").
Item {
    id: root

    // The label text.
    property string label
    // The value text.
    property string value
    // Font of both texts.
    property font font: Qt.font({ family: QuorlenTheme.avenir, pointSize: QuorlenTheme.baseFontSizePoint })
    // Colour of the label.
    property color color: QuorlenTheme.secondaryForeground
    // Colour of the value.
    property color valueColor: QuorlenTheme.primaryForeground

    // The label or the value was clicked.
    signal clicked()

    implicitWidth: labelText.implicitWidth + row.spacing + valueText.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row
        spacing: 6 * Pellion.scaleFactor
        layoutDirection: Qt.application.layoutDirection

        Text {
            id: labelText
            objectName: "label"
            text: root.label
            textFormat: Text.PlainText
            font: root.font
            color: root.color
        }
        Text {
            id: valueText
            objectName: "value"
            width: Math.min(implicitWidth, Math.max(0, root.width - labelText.width - row.spacing))
            text: root.value
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.family: root.font.family
            font.pointSize: root.font.pointSize
            font.weight: Font.DemiBold
            color: root.valueColor
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
