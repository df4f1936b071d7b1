import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// The app gallery: a grid of cards, one per app of `appInfoList`, or the
// theme's empty-state picture with "No results found" when there is none.
Item {
    id: gallery

    // The apps shown: an AppListModel of Talvik.Pellion.Desktop (or any model of app records).
    property var appInfoList: null
    // The current card, or null; its `appInfo` is the current app.
    readonly property Item currentItem: grid.currentItem
    // The card made for each app; it gets `appInfo`, `portal`, `current` and the card signals.
    property Component appDelegate: defaultDelegate
    // The portal the user is signed in to, or null.
    property var portal: null
    // The list holds no apps at all.
    readonly property bool noApps: grid.count === 0 && d.searchText === ""
    // There are apps, but none matches the search.
    readonly property bool noFilteredApps: grid.count === 0 && d.searchText !== ""
    // The gallery offers new apps to start from (cards without dates or menus).
    property bool newAppsGallery: false
    // Width the cards are designed for.
    property real referenceWidth: 200
    // Scale of the cards.
    property real galleryCardSizeRatio: 1.0
    // Size of one card before scaling.
    property real galleryItemFixedWidth: 158
    property real galleryItemFixedHeight: 200
    // Space around each card.
    property real cellMargin: 9
    // Index of the current card.
    property alias currentIndex: grid.currentIndex
    // The grid itself.
    readonly property alias gridView: grid

    // A card was clicked or double-clicked with \a button.
    signal clicked(var appInfo, int button)
    signal doubleClicked(var appInfo, int button)
    // A card's status badge was clicked.
    signal statusClicked(var appInfo, int status)
    // A card was held down.
    signal pressAndHold(var appInfo)
    // A card was right-clicked at (rx, ry) in the gallery.
    signal rightClicked(var appInfo, int rx, int ry)
    // The pointer came onto a card, or left it.
    signal mouseEnteredGalleryItem()
    signal mouseExitedGalleryItem()

    function sf(value) { return value * Pellion.scaleFactor }

    QtObject {
        id: d
        readonly property string searchText: gallery.appInfoList && gallery.appInfoList.searchText !== undefined
                                             ? gallery.appInfoList.searchText : ""
    }

    GridView {
        id: grid
        objectName: "grid"
        anchors.fill: parent
        anchors.leftMargin: Math.max(0, (parent.width - Math.floor(parent.width / cellWidth) * cellWidth) / 2)
        clip: true
        model: gallery.appInfoList
        currentIndex: -1
        cellWidth: gallery.sf(gallery.galleryItemFixedWidth * gallery.galleryCardSizeRatio + 2 * gallery.cellMargin)
        cellHeight: gallery.sf(gallery.galleryItemFixedHeight * gallery.galleryCardSizeRatio + 2 * gallery.cellMargin)
        delegate: gallery.appDelegate
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
    }

    Component {
        id: defaultDelegate

        Item {
            // The card's app.
            readonly property var appInfo: card.appInfo

            width: grid.cellWidth
            height: grid.cellHeight

            GalleryItem {
                id: card
                anchors.centerIn: parent
                width: gallery.sf(gallery.galleryItemFixedWidth * gallery.galleryCardSizeRatio)
                height: gallery.sf(gallery.galleryItemFixedHeight * gallery.galleryCardSizeRatio)
                appInfo: model.app !== undefined ? model.app : modelData
                portal: gallery.portal
                current: GridView.isCurrentItem
                newAppsGalleryItem: gallery.newAppsGallery
                onMouseEntered: gallery.mouseEnteredGalleryItem()
                onMouseExited: gallery.mouseExitedGalleryItem()
                onClicked: {
                    grid.currentIndex = index;
                    gallery.clicked(appInfo, button);
                }
                onDoubleClicked: {
                    grid.currentIndex = index;
                    gallery.doubleClicked(appInfo, button);
                }
                onPressAndHold: gallery.pressAndHold(appInfo)
                onRightClicked: {
                    grid.currentIndex = index;
                    var point = card.mapToItem(gallery, mouseX, mouseY);
                    gallery.rightClicked(appInfo, point.x, point.y);
                }
            }
        }
    }

    Column {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: Math.min(parent.width, gallery.sf(320))
        visible: gallery.noApps || gallery.noFilteredApps
        spacing: gallery.sf(12)

        Image {
            objectName: "emptyStatePicture"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, gallery.sf(160))
            height: width
            source: gallery.noFilteredApps ? QuorlenTheme.noSearchResultsImage : QuorlenTheme.noAppsImage
            sourceSize: Qt.size(width, height)
            fillMode: Image.PreserveAspectFit
        }
        Text {
            objectName: "emptyStateText"
            width: parent.width
            text: qsTr("No results found")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            color: QuorlenTheme.secondaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.mediumFontSizePoint
        }
    }
}
