import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// Picks an app from a gallery with a search field. Accepting it (the "Open"
// button or a double click) leaves the chosen app in `appInfo`.
QuorlenDialog {
    id: dialog

    // The apps to pick from (an AppListModel; its search text follows the search field).
    property var appInfoList: null
    // The app picked, or null.
    readonly property var appInfo: gallery.currentItem ? gallery.currentItem.appInfo : null
    // The portal the user is signed in to, or null.
    property var portal: null

    title: qsTr("Apps")
    standardButtons: Dialog.Open | Dialog.Cancel
    width: Math.min(parent ? parent.width - sf(40) : sf(760), sf(760))
    height: Math.min(parent ? parent.height - sf(40) : sf(560), sf(560))

    onAboutToShow: {
        search.text = "";
        gallery.currentIndex = -1;
        if (appInfoList && typeof appInfoList.refresh === "function")
            appInfoList.refresh();
    }
    onAppInfoChanged: d.updateOpenButton()
    Component.onCompleted: d.updateOpenButton()

    QtObject {
        id: d
        function updateOpenButton() {
            var open = dialog.standardButton(Dialog.Open);
            if (open)
                open.enabled = dialog.appInfo !== null;
        }
    }

    contentItem: Item {
        implicitWidth: dialog.sf(720)
        implicitHeight: dialog.sf(420)

        ThemeTextField {
            id: search
            objectName: "search"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            placeholderTextCustom: qsTr("Search apps")
            onTextChanged: {
                if (dialog.appInfoList && dialog.appInfoList.searchText !== undefined)
                    dialog.appInfoList.searchText = text;
            }
        }

        // The cards stand on the window's background, as in a tool's gallery.
        Rectangle {
            anchors.fill: gallery
            color: QuorlenTheme.primaryBackground
            border.color: QuorlenTheme.primaryDividerColor
        }

        AppsGridView {
            id: gallery
            objectName: "gallery"
            anchors { left: parent.left; right: parent.right; top: search.bottom; bottom: parent.bottom; topMargin: dialog.sf(10) }
            appInfoList: dialog.appInfoList
            portal: dialog.portal
            onDoubleClicked: dialog.accept()
        }
    }
}
