import QtQuick 2.15

// A themed switch whose text has an icon (a picture or a glyph) before it;
// without either, the text is bold.
ThemeSwitch {
    id: root

    // A picture shown before the text.
    property url customIcon
    // An icon map entry shown before the text (when there is no customIcon).
    property string glyph
    // Bold text; by default when there is no icon.
    property bool boldText: String(customIcon) === "" && glyph === ""
    // The icon element.
    readonly property alias controlIcon: icon

    contentItem: Item {
        implicitWidth: leading + (icon.visible ? icon.implicitWidth + row.spacing : 0) + label.implicitWidth
        implicitHeight: row.implicitHeight
        readonly property real leading: root.indicator ? root.indicator.width + root.spacing : 0
        opacity: root.enabled ? 1 : 0.4

        Row {
            id: row
            anchors.verticalCenter: parent.verticalCenter
            x: root.mirrored ? 0 : parent.leading
            width: parent.width - parent.leading
            spacing: root.sf(6)
            layoutDirection: root.mirrored ? Qt.RightToLeft : Qt.LeftToRight

            QuorlenIcon {
                id: icon
                anchors.verticalCenter: parent.verticalCenter
                visible: String(root.customIcon) !== "" || root.glyph !== ""
                icon: root.customIcon
                glyph: String(root.customIcon) !== "" ? "" : root.glyph
                color: String(root.customIcon) !== "" ? "transparent" : QuorlenTheme.primaryForeground
                iconImageSize: 18
            }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, row.width - (icon.visible ? icon.width + row.spacing : 0))
                text: root.text
                textFormat: Text.PlainText
                font.family: root.boldText ? QuorlenTheme.avenirBold : QuorlenTheme.avenir
                font.pointSize: root.font.pointSize
                font.bold: root.boldText
                color: QuorlenTheme.primaryForeground
                elide: Text.ElideRight
            }
        }
    }
}
