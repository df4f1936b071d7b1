import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 300
    height: 200

    TestCase {
        when: windowShown
        id: testCase
        name: "StyledButton"

        Component {
            id: buttonComponent
            StyledButton { text: "Delete"; width: 120; height: 32 }
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }

        // Fires once, well after the activation delay would have run out.
        Timer { id: afterDelay; interval: 400 }
        SignalSpy { id: afterDelaySpy; target: afterDelay; signalName: "triggered" }

        function createButton(delay) {
            afterDelaySpy.clear();
            const button = createTemporaryObject(buttonComponent, root, { activateDelay: delay });
            return button;
        }

        function spy(button, signalName) {
            return createTemporaryObject(spyComponent, root, { target: button, signalName: signalName });
        }

        function test_heldThroughTheDelayActivates() {
            const button = createButton(150);
            const activated = spy(button, "activated");
            mousePress(button);
            verify(button.pressed);
            compare(activated.count, 0);
            activated.wait(3000);
            compare(activated.count, 1);
            verify(button.activateProgress > 0);
            mouseRelease(button);
            compare(button.activateProgress, 0);
            compare(activated.count, 1);
        }

        function test_shortPressOnlyClicks() {
            const button = createButton(150);
            const activated = spy(button, "activated");
            const clicked = spy(button, "clicked");
            mousePress(button);
            mouseRelease(button);
            compare(clicked.count, 1);
            afterDelay.start();
            afterDelaySpy.wait(3000);
            compare(activated.count, 0);
            compare(button.activateProgress, 0);
        }

        function test_withoutDelayAClickActivates() {
            const button = createButton(0);
            const activated = spy(button, "activated");
            mouseClick(button);
            compare(activated.count, 1);
        }
    }
}
