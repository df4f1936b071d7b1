import QtQuick 2.15

// An app's upload or download badge: whether the app waits to be published,
// has an update on the portal, or was changed here since it was downloaded.
// Hidden when none of these holds.
Item {
    id: indicator

    // No badge.
    readonly property int statusNone: 0
    // The app has never been published (no portal item).
    readonly property int statusUnpublished: 1
    // The portal holds a newer version than the one here.
    readonly property int statusUpdateAvailable: 2
    // The app was changed here since it was downloaded.
    readonly property int statusLocalUpdate: 3

    // The app record: an App of the framework, or an item record with the
    // same members ("itemId", "updateAvailable", "locallyUpdated").
    property var appInfo: null
    // Side of the badge.
    property real size: 20
    // Whether a local change shows the upload badge.
    property bool showLocalUpdate: false
    // Whether an unpublished app shows the upload badge.
    property bool showUnpublished: true
    // Whether the pointer turns into a hand over the badge.
    property bool showCursor: false

    // The badge's status, one of the status values above.
    readonly property int status: {
        const app = appInfo;
        if (!app || app.valid === false)
            return statusNone;
        if (showUnpublished && !app.itemId)
            return statusUnpublished;
        if (app.updateAvailable === true)
            return statusUpdateAvailable;
        if (showLocalUpdate && app.locallyUpdated === true)
            return statusLocalUpdate;
        return statusNone;
    }
    // The picture shown for the status; empty when hidden.
    readonly property url source: status === statusUpdateAvailable ? "images/downloadIndicator.png"
                                : status === statusNone ? ""
                                : "images/uploadIndicator.png"

    // The badge was clicked; status tells which badge it was.
    signal clicked(int status)

    width: size
    height: size
    visible: status !== statusNone

    Image {
        anchors.fill: parent
        source: indicator.source
        sourceSize.width: width
        sourceSize.height: height
        fillMode: Image.PreserveAspectFit
    }

    MouseArea {
        anchors.fill: parent
        enabled: indicator.visible
        cursorShape: indicator.showCursor ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: indicator.clicked(indicator.status)
    }
}
