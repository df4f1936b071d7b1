import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4
import "private/defaults.js" as Defaults

// A tab view whose tabs are coloured blocks: the selected one in the accent
// colour, the others in tabColor.
TabView {
    // Colour of the selected tab.
    property color selectedColor: Defaults.accentColor
    // Colour of the other tabs.
    property color tabColor: "#d6d6d6"
    // Colour of the selected tab's text.
    property color selectedTextColor: "white"
    // Colour of the other tabs' text.
    property color textColor: Defaults.textColor
    // Height of the tab bar.
    property real tabHeight: 30

    style: TabViewStyle {
        frameOverlap: 0
        tabOverlap: 0
        tab: Rectangle {
            implicitWidth: Math.max(tabText.implicitWidth + 24, 80)
            implicitHeight: control.tabHeight
            color: styleData.selected ? control.selectedColor : control.tabColor
            border.color: Qt.darker(color, 1.1)

            Text {
                id: tabText
                anchors.centerIn: parent
                text: styleData.title
                color: styleData.selected ? control.selectedTextColor : control.textColor
                font.pointSize: 11
                font.bold: styleData.selected
                renderType: Text.NativeRendering
            }
        }
        frame: Rectangle {
            color: "white"
            border.color: control.selectedColor
        }
    }
}
