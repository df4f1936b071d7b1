import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 600
    height: 400

    TestCase {
        when: windowShown
        id: testCase
        name: "SideBar"

        Component {
            id: sideBarComponent
            Item {
                property alias bar: bar
                anchors.fill: parent
                SideBar {
                    id: bar
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    width: 200
                    animationDuration: 40
                }
            }
        }

        // Fires once, a little after a short auto-hide timeout would have.
        Timer { id: laterThanTimeout; interval: 300 }
        SignalSpy { id: laterSpy; target: laterThanTimeout; signalName: "triggered" }

        function createBar() {
            laterSpy.clear();
            return createTemporaryObject(sideBarComponent, root).bar;
        }

        function test_showSlidesInAndHideSlidesOut() {
            const bar = createBar();
            compare(bar.offset, 0);
            verify(!bar.visible);
            bar.show();
            verify(bar.shown);
            tryCompare(bar, "offset", 200);
            compare(bar.x, 0);
            bar.toggle();
            verify(!bar.shown);
            tryCompare(bar, "offset", 0);
            compare(bar.x, -200);
            verify(!bar.visible);
        }

        function test_autoHide() {
            const bar = createBar();
            bar.autoHide = true;
            bar.autoHideTimeout = 50;
            bar.show();
            verify(bar.shown);
            tryCompare(bar, "shown", false, 2000);
            tryCompare(bar, "offset", 0);
        }

        function test_stopTimerKeepsTheBar() {
            const bar = createBar();
            bar.autoHide = true;
            bar.autoHideTimeout = 50;
            bar.show();
            bar.stopTimer();
            laterThanTimeout.start();
            laterSpy.wait(2000);
            verify(bar.shown);
            bar.startTimer();
            tryCompare(bar, "shown", false, 2000);
        }

        function test_withoutAutoHideTheBarStays() {
            const bar = createBar();
            bar.autoHideTimeout = 50;
            bar.show();
            laterThanTimeout.start();
            laterSpy.wait(2000);
            verify(bar.shown);
        }

        function test_mirroredBarSlidesFromTheRight() {
            const holder = createTemporaryObject(sideBarComponent, root, { "LayoutMirroring.enabled": true, "LayoutMirroring.childrenInherit": true });
            const bar = holder.bar;
            bar.show();
            tryCompare(bar, "offset", 200);
            compare(bar.x, root.width - 200);
            bar.hide();
            tryCompare(bar, "offset", 0);
            compare(bar.x, root.width);
        }
    }
}
