import QtQuick 2.15
import QtQuick.Controls 2.15

// A control showing one glyph, coloured by the control palette.
Control {
    id: control

    // Forwarded to the inner GlyphItem.
    property alias name: glyphItem.name
    property alias glyphSet: glyphItem.glyphSet
    readonly property alias glyphChar: glyphItem.glyphChar
    property alias fontScale: glyphItem.fontScale
    property alias color: glyphItem.color
    property alias style: glyphItem.style
    property alias styleColor: glyphItem.styleColor
    property alias mirror: glyphItem.mirror
    readonly property alias glyph: glyphItem.glyph
    // Draws a red circle and centre cross over the control.
    property bool debug: false

    implicitWidth: glyphItem.implicitWidth + leftPadding + rightPadding
    implicitHeight: glyphItem.implicitHeight + topPadding + bottomPadding

    contentItem: GlyphItem {
        id: glyphItem
        color: control.palette.windowText
    }

    Rectangle {
        visible: control.debug
        anchors.centerIn: parent
        width: Math.min(control.width, control.height)
        height: width
        radius: width / 2
        color: "transparent"
        border.color: "red"
        border.width: 1
    }
    Rectangle {
        visible: control.debug
        anchors.verticalCenter: parent.verticalCenter
        width: control.width
        height: 1
        color: "red"
    }
    Rectangle {
        visible: control.debug
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1
        height: control.height
        color: "red"
    }
}
