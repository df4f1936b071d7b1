import QtQuick 2.15
import QtQuick.Controls 1.4
import "private/defaults.js" as Defaults

// The older app gallery: square cards in as many columns as referenceWidth
// fits into the width, each card as wide as the width shared out evenly.
Item {
    id: gallery

    // The apps to show: an AppListModel of the framework, or any model with its roles.
    property var appInfoList: null
    // The app of the current card; null when there is none.
    readonly property var currentItem: appInfoList && currentIndex >= 0 && currentIndex < grid.count
                                       && typeof appInfoList.get === "function" ? appInfoList.get(currentIndex) : null
    // Row of the current card (-1: none).
    property alias currentIndex: grid.currentIndex
    // The grid itself.
    readonly property alias gridView: grid
    // The width one column should have at least.
    property real referenceWidth: 200
    // Space around each card inside its cell.
    property real cellMargin: 8
    // Height of the title strip below each thumbnail.
    property real titleMargin: 45
    // Point size of the titles.
    property real titlePointSize: 12
    // Number of columns.
    readonly property int cells: cellsFor(grid.width)
    // Side of each (square) cell.
    readonly property real cellSize: cellSizeFor(grid.width)
    // Colour of the titles.
    property color textColor: Defaults.textColor
    // Picture shown for an app without a thumbnail.
    property url nullThumbnail: ""

    // A card was clicked, double-clicked, held down or right-clicked.
    signal clicked(var appInfo, int button)
    signal doubleClicked(var appInfo, int button)
    signal pressAndHold(var appInfo)
    signal rightClicked(var appInfo, int rx, int ry)
    // A card's status badge was clicked.
    signal statusClicked(var appInfo, int status)
    // The pointer entered or left a card.
    signal mouseEnteredGalleryItem()
    signal mouseExitedGalleryItem()

    // How many columns fit into width: at least one.
    function cellsFor(width) {
        if (!(referenceWidth > 0) || !(width > 0))
            return 1;
        return Math.max(1, Math.floor(width / referenceWidth));
    }

    // The side of a cell when the grid is width wide.
    function cellSizeFor(width) {
        if (!(width > 0))
            return 0;
        return Math.floor(width / cellsFor(width));
    }

    ScrollView {
        id: scrollView
        anchors.fill: parent
        frameVisible: false
        horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

        GridView {
            id: grid
            width: scrollView.viewport.width
            model: gallery.appInfoList
            cellWidth: Math.max(1, gallery.cellSize)
            cellHeight: Math.max(1, gallery.cellSize)
            currentIndex: -1
            clip: true

            delegate: Item {
                id: cell
                width: grid.cellWidth
                height: grid.cellHeight

                readonly property var app: model.app !== undefined ? model.app : null

                Rectangle {
                    id: card
                    anchors.fill: parent
                    anchors.margins: gallery.cellMargin
                    color: "white"
                    border.color: cell.GridView.isCurrentItem ? Defaults.bannerColor : Qt.darker(Defaults.backgroundColor, 1.1)
                    border.width: cell.GridView.isCurrentItem ? 2 : 1

                    Image {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        anchors.bottom: title.top
                        anchors.margins: 1
                        fillMode: Image.PreserveAspectCrop
                        clip: true
                        source: model.thumbnail && String(model.thumbnail) !== "" ? model.thumbnail : gallery.nullThumbnail
                        sourceSize.width: width
                    }

                    StyledText {
                        id: title
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        height: Math.max(0, gallery.titleMargin - 4)
                        text: model.title || ""
                        color: gallery.textColor
                        textFormat: Text.PlainText
                        font.pointSize: gallery.titlePointSize
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                }

                MouseArea {
                    anchors.fill: card
                    acceptedButtons: Qt.LeftButton | Qt.RightButton
                    hoverEnabled: true
                    onEntered: gallery.mouseEnteredGalleryItem()
                    onExited: gallery.mouseExitedGalleryItem()
                    onClicked: {
                        grid.currentIndex = index;
                        if (mouse.button === Qt.RightButton)
                            gallery.rightClicked(cell.app, mouse.x, mouse.y);
                        gallery.clicked(cell.app, mouse.button);
                    }
                    onDoubleClicked: gallery.doubleClicked(cell.app, mouse.button)
                    onPressAndHold: gallery.pressAndHold(cell.app)
                }

                StatusIndicator {
                    anchors.top: card.top
                    anchors.right: card.right
                    anchors.margins: 4
                    appInfo: cell.app
                    showCursor: true
                    onClicked: gallery.statusClicked(cell.app, status)
                }
            }
        }
    }

    StyledText {
        anchors.centerIn: parent
        visible: grid.count === 0
        text: qsTr("No apps found")
        color: gallery.textColor
        textFormat: Text.PlainText
        font.pointSize: gallery.titlePointSize
    }
}
