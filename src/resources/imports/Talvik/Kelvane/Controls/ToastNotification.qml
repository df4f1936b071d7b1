import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0
import "private/Contrast.js" as Contrast

// A transient status bar: a message in the colours of its type (success,
// info, warning, error), shown with show() and hidden with hide(), the
// dismiss button, or by itself `hideAfter` milliseconds after being shown.
Rectangle {
    id: root

    // Message type for a success: background and border colours, icon.
    readonly property var success: ({ "backgroundColor": "#295429", "borderColor": "#295429", "glyph": "checkmark" })
    // Message type for information.
    readonly property var info: ({ "backgroundColor": "#D2E9F9", "borderColor": "#3B8FC4", "glyph": "information" })
    // Message type for a warning.
    readonly property var warning: ({ "backgroundColor": "#F3EDC7", "borderColor": "#D9BF2B", "glyph": "warning" })
    // Message type for an error, in the theme's dark red.
    readonly property var error: ({ "backgroundColor": QuorlenTheme.quorlenRed3, "borderColor": QuorlenTheme.quorlenRed3, "glyph": "alert" })

    // The type of the message: success, info, warning or error (the map, or its name).
    property var messageType: success
    // The type map drawn: messageType, or success for a type that is none of the four.
    readonly property var currentType: typeOf(messageType)
    // Hide by itself `hideAfter` milliseconds after being shown.
    property bool hideAutomatically: false
    // Show a button that hides the notification.
    property bool showDismissButton: true
    // Show an arrow on the top edge pointing up at what the message is about.
    property bool showArrow: false
    // Lines of a wrapped message closer together.
    property bool narrowLineHeight: false
    // Fade in and out instead of appearing and vanishing at once.
    property bool useFadeAnimation: true
    // Milliseconds between being shown and hiding by itself.
    property int hideAfter: 30000
    // Height of the bar (more when the message wraps).
    property real containerHeight: 50
    // Size of the message text in pixels.
    property real statusTextFontSize: 14
    // Width of the border in the type's border colour.
    property real indicatorBorderWidth: 1
    // Colour of the message text (a light text is used where it would not read on the type's background).
    property color statusTextFontColor: "#111"
    // The message; links in it are reported by linkClicked().
    property string message

    // Shows the notification (and starts the automatic hiding).
    signal show()
    // Hides the notification.
    signal hide()
    // A link in the message was clicked.
    signal linkClicked(string link)

    function sf(value) { return value * Pellion.scaleFactor }

    function typeOf(type) {
        if (typeof type === "string" && ["success", "info", "warning", "error"].indexOf(type) >= 0)
            return root[type];
        if (type && type.backgroundColor !== undefined && type.borderColor !== undefined)
            return type;
        console.warn("ToastNotification: unknown message type " + JSON.stringify(type) + "; shown as success");
        return success;
    }

    // The text colour drawn: statusTextFontColor, unless it does not read on the background.
    readonly property color textColor: Contrast.readableOn(color, statusTextFontColor)

    visible: false
    opacity: 0
    implicitWidth: sf(480)
    implicitHeight: Math.max(sf(containerHeight), messageText.implicitHeight + sf(16))
    color: currentType.backgroundColor
    border.color: currentType.borderColor
    border.width: indicatorBorderWidth

    onShow: {
        fade.stop();
        visible = true;
        if (useFadeAnimation) {
            fade.to = 1;
            fade.start();
        } else {
            opacity = 1;
        }
        if (hideAutomatically)
            hideTimer.restart();
    }
    onHide: {
        hideTimer.stop();
        if (!visible)
            return;
        if (useFadeAnimation) {
            fade.to = 0;
            fade.restart();
        } else {
            opacity = 0;
            visible = false;
        }
    }
    onHideAutomaticallyChanged: {
        if (hideAutomatically && visible)
            hideTimer.restart();
        else if (!hideAutomatically)
            hideTimer.stop();
    }

    NumberAnimation {
        id: fade
        target: root
        property: "opacity"
        duration: 250
        onFinished: {
            if (root.opacity === 0)
                root.visible = false;
        }
    }

    Timer {
        id: hideTimer
        interval: root.hideAfter
        onTriggered: root.hide()
    }

    Canvas {
        id: arrow
        visible: root.showArrow
        width: root.sf(16)
        height: root.sf(8)
        anchors.bottom: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        readonly property color fill: root.color
        readonly property color line: root.border.color
        onFillChanged: requestPaint()
        onLineChanged: requestPaint()
        onPaint: {
            var ctx = getContext("2d");
            ctx.reset();
            ctx.fillStyle = fill;
            ctx.strokeStyle = line;
            ctx.lineWidth = root.indicatorBorderWidth;
            ctx.beginPath();
            ctx.moveTo(0, height);
            ctx.lineTo(width / 2, 0);
            ctx.lineTo(width, height);
            ctx.fill();
            ctx.stroke();
        }
    }

    QuorlenIcon {
        id: typeIcon
        anchors.left: parent.left
        anchors.leftMargin: root.sf(14)
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.currentType.glyph ? QuorlenTheme.icon.getIconByName(root.currentType.glyph) : ""
        visible: glyph !== ""
        color: root.textColor
        iconImageSize: 18
    }

    Text {
        id: messageText
        objectName: "message"
        anchors.left: typeIcon.visible ? typeIcon.right : parent.left
        anchors.leftMargin: root.sf(typeIcon.visible ? 10 : 14)
        anchors.right: dismiss.visible ? dismiss.left : parent.right
        anchors.rightMargin: root.sf(10)
        anchors.verticalCenter: parent.verticalCenter
        text: root.message
        textFormat: Text.StyledText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 4
        lineHeight: root.narrowLineHeight ? 0.85 : 1
        color: root.textColor
        linkColor: root.textColor
        font.family: QuorlenTheme.avenir
        font.pixelSize: root.sf(root.statusTextFontSize)
        onLinkActivated: root.linkClicked(link)

        HoverHandler {
            cursorShape: messageText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    AppActionButton {
        id: dismiss
        objectName: "dismiss"
        anchors.right: parent.right
        anchors.rightMargin: root.sf(6)
        anchors.verticalCenter: parent.verticalCenter
        visible: root.showDismissButton
        glyph: QuorlenTheme.icon.close
        tooltip: qsTr("Dismiss")
        backgroundColor: "transparent"
        hoverBackgroundColor: Qt.rgba(0, 0, 0, 0.15)
        textColor: root.textColor
        noHorizontalPadding: false
        onClicked: root.hide()
    }
}
