import QtQuick 2.15
import QtQuick.Controls 2.15
import "private/MessageBoxIcons.js" as MessageBoxIcons

// A message or a yes/no question in a modal dialog. One box serves many
// questions: confirmYesNo() and message() fill it and open it, and the
// callbacks given to them run once the box has closed.
QuorlenDialog {
    id: root

    // Icons for message(); the values are those of Qt's standard dialog icons.
    enum Icon { NoIcon, Information, Warning, Critical, Question }

    // Runs when a message is accepted ("OK").
    property var acceptedCallback: null
    // Runs when a message is rejected ("Cancel", Escape).
    property var rejectedCallback: null
    // Runs when a question is answered "Yes".
    property var yesCallback: null
    // Runs when a question is answered "No" (also Escape).
    property var noCallback: null
    // The box asks a question with "Yes" and "No".
    property bool yesNo: false
    // The box has "OK" and "Cancel" (otherwise a message has "OK" alone).
    property bool acceptReject: false
    // The main text.
    property string text
    // A second, smaller text under the main text.
    property string informativeText
    // Details shown on request under the texts.
    property string detailedText
    // The icon: a MessageBox.Icon value, or "information", "warning", "critical", "question".
    property var icon: MessageBox.NoIcon

    // "Yes" was chosen.
    signal yes()
    // "No" was chosen, or the question was closed without an answer.
    signal no()

    // Asks a question; onYes or onNo runs with the answer.
    function confirmYesNo(title, text, onYes, onNo) {
        prepare(title, text, "", "", MessageBox.Question);
        yesNo = true;
        acceptReject = false;
        yesCallback = onYes || null;
        noCallback = onNo || null;
        open();
    }

    // Shows a message; onAccepted runs on "OK". With onRejected the box also has "Cancel".
    function message(icon, title, text, informativeText, detailedText, onAccepted, onRejected) {
        prepare(title, text, informativeText, detailedText, icon);
        yesNo = false;
        acceptReject = typeof onRejected === "function";
        acceptedCallback = onAccepted || null;
        rejectedCallback = onRejected || null;
        open();
    }

    // Calls cb once, delay milliseconds from now.
    function setTimeout(cb, delay) {
        if (typeof cb !== "function") {
            console.warn("MessageBox.setTimeout: the callback is not a function; nothing is scheduled");
            return;
        }
        var timer = timerComponent.createObject(root, { interval: Math.max(0, Number(delay) || 0) });
        timer.triggered.connect(function () {
            timer.destroy();
            cb();
        });
        timer.start();
    }

    function prepare(title, text, informativeText, detailedText, icon) {
        root.title = title || "";
        root.text = text || "";
        root.informativeText = informativeText || "";
        root.detailedText = detailedText || "";
        root.icon = icon === undefined || icon === null ? MessageBox.NoIcon : icon;
        if (MessageBoxIcons.kindOf(root.icon) === "" && root.icon !== MessageBox.NoIcon && root.icon !== "")
            console.warn("MessageBox: unknown icon " + JSON.stringify(root.icon) + "; the box has none");
        acceptedCallback = rejectedCallback = yesCallback = noCallback = null;
        details.shown = false;
    }

    standardButtons: yesNo ? (Dialog.Yes | Dialog.No) : acceptReject ? (Dialog.Ok | Dialog.Cancel) : Dialog.Ok
    width: Math.min(sf(520), Overlay.overlay ? Overlay.overlay.width - sf(40) : sf(520))

    onAboutToShow: answer.given = undefined
    onAccepted: answer.given = true
    onRejected: answer.given = false
    // Callbacks run after the box has closed, so that one may open the box again.
    onClosed: Qt.callLater(answer.deliver)

    QtObject {
        id: answer
        // true, false, or undefined while there is no answer.
        property var given
        property bool delivered: true

        function deliver() {
            if (root.visible || delivered)
                return;
            delivered = true;
            var accepted = given === true;
            var callback;
            if (root.yesNo) {
                callback = accepted ? root.yesCallback : root.noCallback;
                if (accepted)
                    root.yes();
                else
                    root.no();
            } else {
                callback = accepted ? root.acceptedCallback : root.rejectedCallback;
            }
            if (typeof callback === "function")
                callback();
        }
    }
    onOpened: answer.delivered = false

    Component {
        id: timerComponent
        Timer { repeat: false }
    }

    contentItem: Column {
        spacing: root.sf(10)

        Row {
            width: parent.width
            spacing: root.sf(14)

            QuorlenIcon {
                id: iconItem
                readonly property string kind: MessageBoxIcons.kindOf(root.icon)
                visible: kind !== ""
                glyph: kind !== "" ? QuorlenTheme.icon.getIconByName(MessageBoxIcons.iconName[kind]) : ""
                color: kind === "critical" ? QuorlenTheme.quorlenRed1 : kind === "warning" ? "#D9BF2B" : QuorlenTheme.highlightBorderColor
                iconFontSizeMultiplier: 2
                iconImageSize: 32
            }

            Column {
                width: parent.width - (iconItem.visible ? iconItem.width + parent.spacing : 0)
                spacing: root.sf(6)

                Label {
                    objectName: "text"
                    width: parent.width
                    text: root.text
                    visible: text !== ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: QuorlenTheme.primaryForeground
                    font.family: QuorlenTheme.avenir
                    font.pointSize: QuorlenTheme.baseFontSizePoint
                }
                Label {
                    objectName: "informativeText"
                    width: parent.width
                    text: root.informativeText
                    visible: text !== ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: QuorlenTheme.secondaryForeground
                    font.family: QuorlenTheme.avenir
                    font.pointSize: QuorlenTheme.smallFontSizePoint
                }
            }
        }

        MaterialButton {
            id: details
            property bool shown: false
            visible: root.detailedText !== ""
            buttonType: QuorlenTheme.hyperlinkButton
            text: shown ? qsTr("Hide Details...") : qsTr("Show Details...")
            buttonTextPointSize: QuorlenTheme.smallFontSizePoint
            noHorizontalPadding: true
            onClicked: shown = !shown
        }

        ScrollView {
            width: parent.width
            height: root.sf(120)
            visible: details.shown && root.detailedText !== ""
            clip: true

            TextArea {
                objectName: "detailedText"
                text: root.detailedText
                readOnly: true
                selectByMouse: true
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: QuorlenTheme.primaryForeground
                font.family: QuorlenTheme.avenir
                font.pointSize: QuorlenTheme.smallFontSizePoint
                background: Rectangle { color: QuorlenTheme.tertiaryBackground }
            }
        }
    }
}
