import QtQuick 2.15
import "private/defaults.js" as Defaults

// One portal item in a list: thumbnail, title, type and owner, with a mark
// on items of the type "Code Sample".
Item {
    id: view

    // The item record: "title", "type", "owner", "snippet" and "thumbnail".
    property var itemInfo: null
    // Whether the item is the list's current one.
    property bool selected: false
    // Colour of the texts.
    property color textColor: Defaults.textColor
    // Background of the selected item.
    property color highlightColor: Defaults.highlightColor
    // Picture shown when the item has no thumbnail.
    property url nullThumbnail: ""
    // True for items of the type "Code Sample".
    readonly property bool isCodeSample: !!itemInfo && itemInfo.type === "Code Sample"

    // The item was clicked or double-clicked with the given mouse button.
    signal clicked(var itemInfo, int button)
    signal doubleClicked(var itemInfo, int button)

    implicitWidth: 360
    implicitHeight: 72

    Rectangle {
        anchors.fill: parent
        color: view.selected ? view.highlightColor : mouseArea.containsMouse ? Qt.lighter(Defaults.backgroundColor, 1.02) : "transparent"
    }

    Image {
        id: thumbnail
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 6
        width: 90
        height: parent.height - 12
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: view.itemInfo && view.itemInfo.thumbnail ? view.itemInfo.thumbnail : view.nullThumbnail
        sourceSize.width: width * 2
    }

    Column {
        anchors.left: thumbnail.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: 8
        anchors.rightMargin: 6
        spacing: 2

        Row {
            width: parent.width
            spacing: 6

            StyledText {
                width: parent.width - (codeSampleMark.visible ? codeSampleMark.width + parent.spacing : 0)
                text: view.itemInfo && view.itemInfo.title ? view.itemInfo.title : ""
                color: view.textColor
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }

            Rectangle {
                id: codeSampleMark
                objectName: "codeSampleMark"
                visible: view.isCodeSample
                width: markText.implicitWidth + 10
                height: markText.implicitHeight + 4
                radius: 2
                color: Defaults.bannerColor

                StyledText {
                    id: markText
                    anchors.centerIn: parent
                    text: qsTr("Code Sample")
                    color: Defaults.bannerTextColor
                    textFormat: Text.PlainText
                    font.pointSize: 8
                    wrapMode: Text.NoWrap
                }
            }
        }

        StyledText {
            width: parent.width
            text: view.itemInfo && view.itemInfo.snippet ? view.itemInfo.snippet : ""
            visible: text !== ""
            color: view.textColor
            textFormat: Text.PlainText
            font.pointSize: 9
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }

        StyledText {
            width: parent.width
            text: view.itemInfo && view.itemInfo.owner ? view.itemInfo.owner : ""
            visible: text !== ""
            color: view.textColor
            textFormat: Text.PlainText
            font.pointSize: 9
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }
    }

    MouseArea {
        id: mouseArea
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onClicked: view.clicked(view.itemInfo, mouse.button)
        onDoubleClicked: view.doubleClicked(view.itemInfo, mouse.button)
    }
}
