import QtQuick 2.15
import QtQuick.Dialogs 1.3

// A dialog to pick an app from a gallery: OK (or a double click) takes the
// current card as appInfo, Cancel leaves appInfo as it was.
Dialog {
    id: dialog

    // The apps to pick from: an AppListModel of the framework.
    property var appInfoList: null
    // The picked app; null until one is picked.
    property var appInfo: null
    // The gallery inside the dialog.
    readonly property alias appsGridView: gallery

    title: qsTr("Apps")
    modality: Qt.WindowModal
    standardButtons: StandardButton.Ok | StandardButton.Cancel

    onVisibleChanged: {
        if (visible)
            gallery.currentIndex = -1;
    }

    onAccepted: {
        if (gallery.currentItem)
            appInfo = gallery.currentItem;
    }

    AppsGridView {
        id: gallery
        width: 620
        height: 400
        appInfoList: dialog.appInfoList
        onDoubleClicked: {
            if (appInfo)
                dialog.click(StandardButton.Ok);
        }
    }
}
