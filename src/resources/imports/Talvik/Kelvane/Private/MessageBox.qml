import QtQuick 2.15
import QtQuick.Dialogs 1.3

// A message or a yes/no question in a dialog, with the answer passed to
// callbacks: confirmYesNo() asks, message() tells. Each call replaces the
// callbacks of the one before.
MessageDialog {
    id: messageBox

    // Called when an OK kind of button is pressed (message()).
    property var acceptedCallback: null
    // Called when a Cancel kind of button is pressed or the box is closed (message()).
    property var rejectedCallback: null
    // Called when Yes is pressed (confirmYesNo()).
    property var yesCallback: null
    // Called when No is pressed or the question is closed (confirmYesNo()).
    property var noCallback: null
    // True while the box asks a yes/no question.
    property bool yesNo: false
    // True while the box tells a message with OK (and Cancel when there is a rejected callback).
    property bool acceptReject: false

    // Asks a yes/no question; onYes or onNo is called with the answer.
    function confirmYesNo(title, text, onYes, onNo) {
        messageBox.title = title || "";
        messageBox.text = text || "";
        informativeText = "";
        detailedText = "";
        icon = StandardIcon.Question;
        yesCallback = typeof onYes === "function" ? onYes : null;
        noCallback = typeof onNo === "function" ? onNo : null;
        acceptedCallback = null;
        rejectedCallback = null;
        yesNo = true;
        acceptReject = false;
        standardButtons = StandardButton.Yes | StandardButton.No;
        open();
    }

    // Tells a message; onAccepted is called on OK, onRejected on Cancel
    // (offered only when onRejected is given) or when the box is closed.
    function message(icon, title, text, informativeText, detailedText, onAccepted, onRejected) {
        messageBox.icon = icon === undefined || icon === null ? StandardIcon.Information : icon;
        messageBox.title = title || "";
        messageBox.text = text || "";
        messageBox.informativeText = informativeText || "";
        messageBox.detailedText = detailedText || "";
        acceptedCallback = typeof onAccepted === "function" ? onAccepted : null;
        rejectedCallback = typeof onRejected === "function" ? onRejected : null;
        yesCallback = null;
        noCallback = null;
        yesNo = false;
        acceptReject = true;
        standardButtons = rejectedCallback ? StandardButton.Ok | StandardButton.Cancel : StandardButton.Ok;
        open();
    }

    // Calls callback once after delay milliseconds.
    function setTimeout(callback, delay) {
        if (typeof callback !== "function") {
            console.warn("MessageBox.setTimeout: the callback is not a function");
            return;
        }
        const timer = internal.timer.createObject(messageBox, { interval: Math.max(0, Number(delay) || 0) });
        timer.triggered.connect(function () {
            timer.destroy();
            callback();
        });
        timer.start();
    }

    onYes: internal.finish(yesCallback)
    onNo: internal.finish(noCallback)
    onAccepted: {
        if (acceptReject)
            internal.finish(acceptedCallback);
    }
    onRejected: {
        if (yesNo)
            internal.finish(noCallback);
        else if (acceptReject)
            internal.finish(rejectedCallback);
    }

    // Implementation details of the box, not for tools to use.
    readonly property QtObject internal: QtObject {
        property Component timer: Component {
            Timer { repeat: false }
        }

        // Ends the question or message, then calls the answer's callback.
        function finish(callback) {
            messageBox.yesNo = false;
            messageBox.acceptReject = false;
            if (callback)
                callback();
        }
    }
}
