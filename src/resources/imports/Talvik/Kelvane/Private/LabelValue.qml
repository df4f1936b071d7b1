import QtQuick 2.15
import "private/defaults.js" as Defaults

// A label and its value side by side, for details panels.
Item {
    id: labelValue

    // The label text.
    property string label
    // The value text.
    property string value
    // Font of both texts.
    property font font: Qt.font({ pointSize: 11 })
    // Colour of the label.
    property color color: Defaults.textColor
    // Colour of the value.
    property color valueColor: color
    // Width of the label column; the value takes the rest.
    property real labelWidth: width * 0.35

    // The pair was clicked.
    signal clicked()

    implicitWidth: labelText.implicitWidth + valueText.implicitWidth + row.spacing
    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

    Row {
        id: row
        anchors.fill: parent
        spacing: 8

        StyledText {
            id: labelText
            width: labelValue.labelWidth
            text: labelValue.label
            font: labelValue.font
            color: labelValue.color
            textFormat: Text.PlainText
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
            horizontalAlignment: Text.AlignLeft
        }

        StyledText {
            id: valueText
            width: Math.max(0, labelValue.width - labelText.width - row.spacing)
            text: labelValue.value
            font: labelValue.font
            color: labelValue.valueColor
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: labelValue.clicked()
    }
}
