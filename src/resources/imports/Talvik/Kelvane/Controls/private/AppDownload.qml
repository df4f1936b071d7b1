import QtQuick 2.15
import Talvik.Pellion 1.0
import Talvik.Pellion.Desktop 1.0
import Talvik.Kelvane.Controls 1.0

// The tool window's app download: one package at a time into the apps
// folder, its progress (percentage, estimated seconds left) on an activity
// overlay that hides when the download ends either way.
AppDownloader {
    id: download

    // The apps folder, resolved (where a local copy would be).
    property string appsFolderPath
    // The portal to download items from when a record names no package address.
    property var portal: null
    // The overlay that shows the progress.
    property ActivityOverlay overlay: null
    // Runs when the completion is acknowledged; kept for the download running.
    property var callback: null
    // When the download started (milliseconds since the epoch).
    property real startedAt: 0

    // Starts downloading \a appInfo ({ itemId, title, owner, url }); false when it cannot start.
    function begin(appInfo, onDone) {
        if (busy) {
            console.warn("AppWindow.downloadApp: the download of " + itemId + " is still running; "
                         + (appInfo.itemId || appInfo.title) + " is not downloaded");
            return false;
        }
        url = packageUrl(appInfo);
        itemId = appInfo.itemId || "";
        title = appInfo.title || "";
        owner = appInfo.owner || "";
        callback = typeof onDone === "function" ? onDone : null;
        startedAt = Date.now();
        overlay.percentage = 0;
        overlay.secondsRemaining = 0;
        overlay.show(qsTr("Downloading %1").arg(title || itemId));
        return start();
    }

    // Where the package of \a appInfo is: its `url`, else the portal's item data.
    function packageUrl(appInfo) {
        if (appInfo.url && String(appInfo.url) !== "")
            return appInfo.url;
        if (portal && portal.restUrl && appInfo.itemId)
            return portal.restUrl + "/content/items/" + appInfo.itemId + "/data"
                    + (portal.token ? "?token=" + portal.token : "");
        return "";
    }

    // The copy of \a appInfo on this machine (the record itself when it is one), or null.
    function localCopy(appInfo) {
        if (appInfo.folderPath && appInfo.valid === true)
            return appInfo;
        var id = String(appInfo.itemId || "");
        if (!/^[A-Za-z0-9_][A-Za-z0-9._-]*$/.test(id) || appsFolderPath === "")
            return null;
        folderProbe.path = appsFolderPath + "/" + id;
        if (!folderProbe.exists)
            return null;
        existing.path = folderProbe.folderPath;
        return existing.valid ? existing : null;
    }

    onProgressChanged: {
        if (bytesTotal <= 0) {
            overlay.percentage = -1;
            return;
        }
        overlay.percentage = 100 * bytesReceived / bytesTotal;
        var seconds = (Date.now() - startedAt) / 1000;
        overlay.secondsRemaining = bytesReceived > 0 && seconds > 0
                ? (bytesTotal - bytesReceived) * seconds / bytesReceived : 0;
    }
    onCompleted: overlay.hide()
    onFailed: overlay.hide()

    // The local copy looked at last, and its folder.
    property App existing: App {}
    property Folder folderProbe: Folder {}
}
