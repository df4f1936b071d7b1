import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import "private/AppFunctions.js" as AppFunctions

// A card about one app: thumbnail, title, version, owner, and when it was
// made and last changed, with a link to its details.
Item {
    id: summary

    // The app shown (an App of Talvik.Pellion.Desktop), or null.
    property var appInfo: null

    // The user asked for the app's details.
    signal moreDetails()

    function sf(value) { return value * Pellion.scaleFactor }

    // \a d as a short date of the current locale ("" for no date).
    function formatDate(d) { return AppFunctions.formatDate(d) }

    implicitWidth: sf(240)
    implicitHeight: column.implicitHeight + 2 * sf(12)

    Rectangle {
        anchors.fill: parent
        color: QuorlenTheme.secondaryBackground
        border.color: QuorlenTheme.primaryDividerColor
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: summary.sf(12) }
        spacing: summary.sf(6)

        Rectangle {
            width: parent.width
            height: width * 0.6
            color: QuorlenTheme.tertiaryBackground

            Image {
                id: thumbnail
                anchors.fill: parent
                source: summary.appInfo && summary.appInfo.thumbnail ? summary.appInfo.thumbnail : ""
                sourceSize: Qt.size(width, height)
                fillMode: Image.PreserveAspectCrop
                visible: status === Image.Ready
            }
            QuorlenIcon {
                anchors.centerIn: parent
                visible: !thumbnail.visible
                glyph: QuorlenTheme.icon.quorlen
                iconFontSizeMultiplier: 3
                iconImageSize: 48
                color: QuorlenTheme.secondaryForeground
            }
        }

        Text {
            objectName: "title"
            width: parent.width
            text: summary.appInfo ? summary.appInfo.title : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.mediumFontSizePoint
        }

        Repeater {
            model: [
                { name: "version", text: summary.appInfo && summary.appInfo.version ? qsTr("Version %1").arg(summary.appInfo.version) : "" },
                { name: "owner", text: summary.appInfo && summary.appInfo.owner ? qsTr("By %1").arg(summary.appInfo.owner) : "" },
                { name: "created", text: summary.appInfo && summary.formatDate(summary.appInfo.created) !== ""
                                         ? qsTr("Created: %1").arg(summary.formatDate(summary.appInfo.created)) : "" },
                { name: "modified", text: summary.appInfo && summary.formatDate(summary.appInfo.modified) !== ""
                                          ? qsTr("Last modified: %1").arg(summary.formatDate(summary.appInfo.modified)) : "" },
            ]

            Text {
                objectName: modelData.name
                width: column.width
                visible: text !== ""
                text: modelData.text
                textFormat: Text.PlainText
                // A long label and date in some languages take a second line.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: QuorlenTheme.secondaryForeground
                font.family: QuorlenTheme.avenir
                font.pointSize: QuorlenTheme.smallFontSizePoint
            }
        }

        MaterialButton {
            objectName: "moreDetails"
            visible: summary.appInfo !== null
            buttonType: QuorlenTheme.hyperlinkButton
            text: qsTr("More details")
            buttonTextPointSize: QuorlenTheme.smallFontSizePoint
            leftPadding: 0
            rightPadding: 0
            width: implicitContentWidth
            onClicked: summary.moreDetails()
        }
    }
}
