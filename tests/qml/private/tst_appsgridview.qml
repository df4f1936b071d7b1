import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0

// The TestCase itself is invisible: what is tested lives in root.
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        when: windowShown
        id: testCase
        name: "AppsGridView"

        Component {
            id: galleryComponent
            AppsGridView {}
        }

        ListModel {
            id: apps
            ListElement { title: "First"; itemId: "a1" }
            ListElement { title: "Second"; itemId: "a2" }
            ListElement { title: "Third"; itemId: "a3" }
        }

        function test_cells_data() {
            return [
                { tag: "narrower than one column", width: 150, reference: 200, cells: 1, size: 150 },
                { tag: "one column exactly", width: 200, reference: 200, cells: 1, size: 200 },
                { tag: "just short of two", width: 399, reference: 200, cells: 1, size: 399 },
                { tag: "two columns", width: 400, reference: 200, cells: 2, size: 200 },
                { tag: "space shared out", width: 650, reference: 200, cells: 3, size: 216 },
                { tag: "other reference width", width: 650, reference: 100, cells: 6, size: 108 },
                { tag: "no width", width: 0, reference: 200, cells: 1, size: 0 },
                { tag: "no reference width", width: 500, reference: 0, cells: 1, size: 500 },
            ];
        }

        function test_cells(data) {
            const gallery = createTemporaryObject(galleryComponent, root, { referenceWidth: data.reference });
            compare(gallery.cellsFor(data.width), data.cells);
            compare(gallery.cellSizeFor(data.width), data.size);
        }

        function test_cellsFollowTheWidth() {
            const gallery = createTemporaryObject(galleryComponent, root, { width: 650, height: 400 });
            const gridWidth = gallery.gridView.width;
            verify(gridWidth > 600 && gridWidth <= 650, "grid width " + gridWidth);
            compare(gallery.cells, 3);
            compare(gallery.gridView.cellWidth, Math.floor(gridWidth / 3));
            compare(gallery.gridView.cellHeight, gallery.gridView.cellWidth);
            gallery.width = 420;
            compare(gallery.cells, 2);
            compare(gallery.gridView.cellHeight, gallery.gridView.cellWidth);
        }

        function test_clickSelectsAndReports() {
            const gallery = createTemporaryObject(galleryComponent, root, { width: 650, height: 400, appInfoList: apps });
            const clicked = createTemporaryObject(spyComponent, root, { target: gallery, signalName: "clicked" });
            const rightClicked = createTemporaryObject(spyComponent, root, { target: gallery, signalName: "rightClicked" });
            const size = gallery.cellSize;
            tryVerify(function () { return gallery.gridView.itemAtIndex(2) !== null; });
            mouseClick(gallery, size * 1.5, size / 2);
            compare(gallery.currentIndex, 1);
            compare(clicked.count, 1);
            compare(clicked.signalArguments[0][1], Qt.LeftButton);
            mouseClick(gallery, size * 2.5, size / 2, Qt.RightButton);
            compare(gallery.currentIndex, 2);
            compare(rightClicked.count, 1);
            compare(clicked.signalArguments[1][1], Qt.RightButton);
        }

        Component {
            id: spyComponent
            SignalSpy {}
        }
    }
}
