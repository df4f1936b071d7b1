import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

Item {
    id: scene
    width: 400
    height: 300

    Component {
        id: panelComponent
        FloatingPanel {
            x: 40
            y: 40
            width: 200
            height: 120
            background: "#ff0000"
            borderColor: "#ff0000"
            useDropShadow: false
        }
    }

    PixelProbe { id: probe; x: 260 }

    TestCase {
        name: "FloatingPanel"
        when: windowShown

        function cleanup() {
            Pellion.scaleFactor = undefined;
        }

        // Flags set on a 200 × 120 panel (inset 10, arrow 20 wide, 18 long) and where the arrow ends up.
        function test_arrowPlacement_data() {
            return [
                { tag: "defaults: top centre", flags: {}, edge: "top", tip: [100, 0], body: [0, 18, 200, 102] },
                { tag: "top left", flags: { arrowTopLeft: true }, edge: "top", tip: [20, 0], body: [0, 18, 200, 102] },
                { tag: "top right", flags: { arrowTopRight: true }, edge: "top", tip: [180, 0], body: [0, 18, 200, 102] },
                { tag: "left top", flags: { arrowLeftTop: true }, edge: "left", tip: [0, 20], body: [18, 0, 182, 120] },
                { tag: "left centre", flags: { arrowTopCenter: false }, edge: "left", tip: [0, 60], body: [18, 0, 182, 120] },
                { tag: "left bottom", flags: { arrowLeftBottom: true }, edge: "left", tip: [0, 100], body: [18, 0, 182, 120] },
                { tag: "corner wins over centre", flags: { arrowLeftBottom: true, arrowTopCenter: true }, edge: "left", tip: [0, 100], body: [18, 0, 182, 120] },
                { tag: "no arrow", flags: { arrowTopCenter: false, arrowLeftCenter: false }, edge: "", tip: [0, 0], body: [0, 0, 200, 120] },
                { tag: "scaled twice", scale: 2, flags: { arrowTopRight: true }, edge: "top", tip: [160, 0], body: [0, 36, 200, 84] },
            ];
        }

        function test_arrowPlacement(data) {
            Pellion.scaleFactor = data.scale || 1;
            var panel = createTemporaryObject(panelComponent, scene, data.flags);
            compare(panel.arrowEdge, data.edge);
            compare(panel.arrowTip.x, data.tip[0]);
            compare(panel.arrowTip.y, data.tip[1]);
            compare([panel.bodyRect.x, panel.bodyRect.y, panel.bodyRect.width, panel.bodyRect.height], data.body);
            if (data.edge === "")
                return;

            // The drawn outline: filled just inside the tip, empty beside the arrow on the same edge.
            waitForRendering(panel);
            probe.capture(panel);
            tryVerify(function () { return probe.ready; });
            var into = data.edge === "top" ? [data.tip[0], data.tip[1] + 6] : [data.tip[0] + 6, data.tip[1]];
            compare(probe.pixel(into[0], into[1]), "#ffff0000", "inside the arrow at " + into);
            var arrowLength = (data.scale || 1) * 18;
            var side = data.tip[data.edge === "top" ? 0 : 1] > 60 ? -30 : 30;
            var beside = data.edge === "top" ? [data.tip[0] + side, arrowLength / 2] : [arrowLength / 2, data.tip[1] + side];
            compare(probe.pixel(beside[0], beside[1]), "#00000000", "beside the arrow at " + beside);
        }

        // Content goes into the body, inside the padding, clear of the arrow.
        function test_contentSitsInTheBody() {
            Pellion.scaleFactor = 1;
            var panel = createTemporaryObject(panelComponent, scene, { arrowLeftTop: true, padding: 12 });
            var content = createTemporaryQmlObject("import QtQuick 2.15; Item { implicitWidth: 50; implicitHeight: 30 }", scene);
            panel.contentItem = content;
            var origin = content.mapToItem(panel, 0, 0);
            compare(origin.x, 18 + 12);
            compare(origin.y, 12);
            compare(content.width, 200 - 18 - 24);
            compare(panel.implicitWidth, 50 + 24 + 18);
            compare(panel.implicitHeight, 30 + 24);
        }

        function test_showAndHide() {
            var panel = createTemporaryObject(panelComponent, scene, { visible: false });
            panel.show();
            verify(panel.visible);
            panel.hide();
            verify(!panel.visible);
        }
    }

    TestCase {
        name: "FloatingPanelPopup"
        when: windowShown

        FloatingPanelPopup { id: popup; x: 20; y: 20; width: 160; height: 100; arrowTopLeft: true }

        function test_paddingClearsTheArrow() {
            Pellion.scaleFactor = 1;
            compare(popup.arrowEdge, "top");
            compare(popup.arrowTip.x, 20);
            compare(popup.topPadding, 12 + 18);
            compare(popup.leftPadding, 12);
            popup.arrowTopLeft = false;
            popup.arrowTopCenter = false;
            compare(popup.arrowEdge, "left");
            compare(popup.arrowTip.y, 50);
            compare(popup.leftPadding, 12 + 18);
            compare(popup.topPadding, 12);
            Pellion.scaleFactor = undefined;
        }
    }
}
