import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Item {
    id: scene
    width: 600
    height: 300

    ToastNotification { id: toast; width: 500; message: "Saved" }
    ToastNotification { id: quickToast; y: 100; width: 500; message: "Gone soon"; hideAutomatically: true; hideAfter: 50 }

    SignalSpy { id: hidden; target: toast; signalName: "hide" }

    TestCase {
        name: "ToastNotification"
        when: windowShown

        function init() {
            hidden.clear();
            toast.messageType = toast.success;
            toast.hideAutomatically = false;
            toast.useFadeAnimation = true;
        }

        function cleanup() {
            toast.hide();
            quickToast.hide();
            tryCompare(toast, "visible", false);
            tryCompare(quickToast, "visible", false);
        }

        function test_types_data() {
            return [
                { tag: "success", type: "success", background: "#295429", border: "#295429", text: "#ffffff" },
                { tag: "info", type: "info", background: "#d2e9f9", border: "#3b8fc4", text: "#111111" },
                { tag: "warning", type: "warning", background: "#f3edc7", border: "#d9bf2b", text: "#111111" },
                { tag: "error", type: "error", background: "#8c2907", border: "#8c2907", text: "#ffffff" },
                { tag: "warning by name", type: "warning", byName: true, background: "#f3edc7", border: "#d9bf2b", text: "#111111" },
                { tag: "unknown name", type: "fatal", byName: true, background: "#295429", border: "#295429", text: "#ffffff",
                  warning: "ToastNotification: unknown message type \"fatal\"; shown as success" },
            ];
        }

        // The colours of each type; the message reads on every background.
        function test_types(data) {
            toast.messageType = toast.info;
            if (data.warning)
                ignoreWarning(data.warning);
            toast.messageType = data.byName ? data.type : toast[data.type];
            compare(String(toast.color), data.background);
            compare(String(toast.border.color), data.border);
            compare(String(findChild(toast, "message").color), data.text);
        }

        function test_showAndHide() {
            toast.show();
            compare(toast.visible, true);
            tryCompare(toast, "opacity", 1);
            toast.hide();
            tryCompare(toast, "visible", false);
            compare(toast.opacity, 0);
        }

        function test_withoutFade() {
            toast.useFadeAnimation = false;
            toast.show();
            compare(toast.opacity, 1);
            toast.hide();
            compare(toast.visible, false);
        }

        // Hides by itself after hideAfter; a toast without hideAutomatically stays.
        function test_hidesAutomatically() {
            toast.show();
            quickToast.show();
            compare(quickToast.visible, true);
            tryCompare(quickToast, "visible", false);
            compare(toast.visible, true);
        }

        // Showing again restarts the time to hiding.
        function test_showAgainRestartsTheTimer() {
            quickToast.hideAfter = 400;
            quickToast.show();
            var shownAt = Date.now();
            wait(250);
            quickToast.show();
            var secondShow = Date.now();
            tryCompare(quickToast, "visible", false);
            verify(Date.now() - secondShow >= 390, "hid " + (Date.now() - secondShow) + " ms after being shown again");
            quickToast.hideAfter = 50;
        }

        function test_dismissButton() {
            toast.show();
            tryCompare(toast, "opacity", 1);
            var dismiss = findChild(toast, "dismiss");
            verify(dismiss.visible);
            mouseClick(dismiss);
            compare(hidden.count, 1);
            tryCompare(toast, "visible", false);
        }
    }
}
