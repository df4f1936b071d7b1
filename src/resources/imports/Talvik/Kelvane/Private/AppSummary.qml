import QtQuick 2.15
import "private/defaults.js" as Defaults

// A card with an app's thumbnail, title, version and owner.
Rectangle {
    id: summary

    // The app: an App of the framework, or an item record with "title",
    // "version", "owner" and "thumbnail".
    property var appInfo: null
    // Colour of the texts.
    property color textColor: Defaults.textColor
    // Picture shown when the app has no thumbnail.
    property url nullThumbnail: ""

    // The app's version; empty when it names none.
    readonly property string version: {
        const app = appInfo;
        if (!app)
            return "";
        // An App names its version in the manifest; older manifests keep it in the settings.
        if (app.version !== undefined && app.version !== null && String(app.version) !== "")
            return String(app.version);
        return typeof app.value === "function" ? String(app.value("version", "")) : "";
    }

    implicitWidth: 320
    implicitHeight: Math.max(thumbnail.height, texts.implicitHeight) + 16
    color: "white"
    border.color: Qt.darker(Defaults.backgroundColor, 1.1)
    radius: 3

    Image {
        id: thumbnail
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        width: 96
        height: 64
        fillMode: Image.PreserveAspectCrop
        clip: true
        source: summary.appInfo && summary.appInfo.thumbnail ? summary.appInfo.thumbnail : summary.nullThumbnail
        sourceSize.width: width * 2
    }

    Column {
        id: texts
        anchors.left: thumbnail.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 8
        spacing: 2

        StyledText {
            width: parent.width
            text: summary.appInfo ? summary.appInfo.title || "" : ""
            color: summary.textColor
            textFormat: Text.PlainText
            font.pointSize: 13
            font.bold: true
            elide: Text.ElideRight
            wrapMode: Text.NoWrap
        }

        StyledText {
            width: parent.width
            visible: summary.version !== ""
            text: qsTr("Version %1").arg(summary.version)
            color: summary.textColor
            textFormat: Text.PlainText
        }

        StyledText {
            readonly property string owner: summary.appInfo && summary.appInfo.owner ? summary.appInfo.owner : ""
            width: parent.width
            visible: owner !== ""
            text: qsTr("Owner <b>%1</b>").arg(escaped(owner))
            color: summary.textColor
            elide: Text.ElideRight
            wrapMode: Text.NoWrap

            function escaped(s) {
                return s.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
            }
        }
    }
}
