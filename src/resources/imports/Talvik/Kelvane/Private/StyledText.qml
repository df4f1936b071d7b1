import QtQuick 2.15
import "private/defaults.js" as Defaults

// Text in the older tool shell's style: its text colour and size, simple
// rich text, links in the highlight colour that open in the system's browser.
Text {
    color: Defaults.textColor
    linkColor: Qt.darker(Defaults.highlightColor, 1.6)
    font.pointSize: 11
    textFormat: Text.StyledText
    wrapMode: Text.WordWrap
    onLinkActivated: Qt.openUrlExternally(link)
}
