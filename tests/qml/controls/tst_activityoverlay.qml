import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Item {
    id: scene
    width: 600
    height: 400

    Button { id: under; anchors.fill: parent; text: "under the overlay" }
    TextInput { id: field; width: 100; height: 20; text: "focus" }
    ActivityOverlay { id: overlay; titleText: "Downloading" }

    SignalSpy { id: clicks; target: under; signalName: "clicked" }

    TestCase {
        name: "ActivityOverlay"
        when: windowShown

        function init() {
            clicks.clear();
            overlay.percentage = 0;
            overlay.secondsRemaining = 0;
            overlay.activityText = "";
        }

        function cleanup() {
            overlay.hide();
        }

        function test_showAndHide() {
            verify(!overlay.visible);
            overlay.show("Downloading My App");
            verify(overlay.visible);
            compare(overlay.activityText, "Downloading My App");
            compare(findChild(overlay, "activity").text, "Downloading My App");
            compare(findChild(overlay, "title").text, "Downloading");
            compare(overlay.width, scene.width);
            overlay.hide();
            verify(!overlay.visible);
            overlay.show();
            compare(overlay.activityText, "Downloading My App");
        }

        function test_progress_data() {
            return [
                { tag: "start", percentage: 0, seconds: 0, value: 0, estimate: "0%", indeterminate: false },
                { tag: "seconds", percentage: 40, seconds: 42, value: 0.4, estimate: "40%  \u00b7  About 42 seconds left", indeterminate: false },
                { tag: "one second", percentage: 99, seconds: 1.2, value: 0.99, estimate: "99%  \u00b7  About 1 second left", indeterminate: false },
                { tag: "one minute", percentage: 75.4, seconds: 70, value: 0.754, estimate: "75%  \u00b7  About 1 minute left", indeterminate: false },
                { tag: "minutes", percentage: 10, seconds: 300, value: 0.1, estimate: "10%  \u00b7  About 5 minutes left", indeterminate: false },
                { tag: "unknown size", percentage: -1, seconds: 0, value: 0, estimate: "", indeterminate: true },
                { tag: "over 100", percentage: 130, seconds: 0, value: 1, estimate: "130%", indeterminate: false },
            ];
        }

        function test_progress(data) {
            overlay.show("Working");
            overlay.percentage = data.percentage;
            overlay.secondsRemaining = data.seconds;
            fuzzyCompare(overlay.progressValue, data.value, 1e-9);
            var bar = findChild(overlay, "progress");
            compare(bar.indeterminate, data.indeterminate);
            fuzzyCompare(bar.value, data.value, 1e-9);
            compare(findChild(overlay, "estimate").text, data.estimate);
        }

        // While shown, the overlay takes the keys; hiding gives the focus back.
        function test_keyboardFocus() {
            field.forceActiveFocus();
            overlay.show("Busy");
            verify(!field.activeFocus);
            keyClick(Qt.Key_X);
            compare(field.text, "focus");
            overlay.hide();
            verify(field.activeFocus);
            keyClick(Qt.Key_X);
            compare(field.text, "focusx");
        }

        // While shown, the overlay takes the clicks meant for what it covers.
        function test_blocksInput() {
            mouseClick(under);
            compare(clicks.count, 1);
            overlay.show("Busy");
            mouseClick(under);
            compare(clicks.count, 1);
            overlay.hide();
            mouseClick(under);
            compare(clicks.count, 2);
        }
    }
}
