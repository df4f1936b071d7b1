import QtQml 2.15
import QtQuick 2.15
import Talvik.Pellion 1.0
import "private/PortalItems.js" as PortalItems

// One item on a portal: add it, update, delete and describe it, download
// its data and its thumbnail. Each operation ends in its own signal, or in
// failed() with the portal's error or the HTTP status.
Item {
    id: item

    // The portal the item lives on (signed in for anything not public).
    property var portal: null
    // The user's folder the item is in; empty for the user's root folder.
    property string folderId
    // The item's id (32 hexadecimal digits on a portal).
    property string itemId
    // The item's description, from requestInfo().
    property var itemInfo: null
    // How far the running operation has come, 0 to 1.
    property real progress: 0
    // The item's page on the portal.
    readonly property string itemUrl: portal ? portal.owningSystemUrl + "/home/item.html?id=" + itemId : ""
    // The signed-in user's content (in folderId when one is set).
    readonly property string userContentUrl: portal
        ? portal.restUrl + "/content/users/" + encodeURIComponent(portal.username)
          + (folderId !== "" ? "/" + encodeURIComponent(folderId) : "")
        : ""
    // The item's content.
    readonly property string contentUrl: portal ? portal.restUrl + "/content/items/" + itemId : ""

    // addItem() made the item; itemId is its id.
    signal added()
    // update() changed the item.
    signal updated()
    // deleteItem() removed the item.
    signal deleted()
    // download() saved the item's data at path.
    signal downloaded(string path)
    // downloadThumbnail() saved the thumbnail at path.
    signal thumbnailDownloaded(string path)
    // An operation failed: the portal's error object, or { code, message }.
    signal failed(var error)

    // Adds an item to the user's content from its description (tags as an array or text).
    function addItem(itemInfo) {
        if (!internal.checkUser("add an item"))
            return;
        internal.send(addRequest, userContentUrl + "/addItem", prepareItemInfo(itemInfo));
    }

    // Updates the item (itemInfo.id, else itemId) from its description.
    function update(itemInfo) {
        if (itemInfo && itemInfo.id)
            itemId = itemInfo.id;
        if (internal.checkUser("update an item") && internal.checkItemId("update"))
            internal.send(updateRequest, userContentUrl + "/items/" + itemId + "/update", prepareItemInfo(itemInfo));
    }

    // Deletes the item (id, else itemId).
    function deleteItem(id) {
        if (id)
            itemId = id;
        if (internal.checkUser("delete an item") && internal.checkItemId("delete"))
            internal.send(deleteRequest, userContentUrl + "/items/" + itemId + "/delete", {});
    }

    // Reads the item's description (id, else itemId) into itemInfo; with
    // user, as its owner sees it.
    function requestInfo(id, user) {
        if (id)
            itemId = id;
        if (!internal.checkItemId("describe") || (user && !internal.checkUser("describe an item of the user")))
            return;
        infoRequest.asOwner = !!user;
        internal.send(infoRequest, user ? userContentUrl + "/" + itemId : contentUrl, {});
    }

    // Downloads the item's data (id, else itemId), a zip archive, to filePath.
    function download(id, filePath) {
        if (id)
            itemId = id;
        if (!internal.checkItemId("download") || !internal.checkPath(filePath, "download"))
            return;
        dataRequest.responsePath = filePath;
        internal.send(dataRequest, contentUrl + "/data", {});
    }

    // Downloads the thumbnail named in itemInfo (of the item itemInfo.id) to filePath.
    function downloadThumbnail(itemInfo, filePath) {
        if (itemInfo && itemInfo.id)
            itemId = itemInfo.id;
        const name = PortalItems.thumbnailPath(itemInfo ? itemInfo.thumbnail : "");
        if (!internal.checkItemId("download the thumbnail of") || !internal.checkPath(filePath, "download a thumbnail"))
            return;
        if (name === "") {
            internal.refuse("PortalItem: the item " + itemId + " names no usable thumbnail");
            return;
        }
        thumbnailRequest.responsePath = filePath;
        internal.send(thumbnailRequest, contentUrl + "/info/" + name, {});
    }

    // A deep copy of itemInfo in which every array is its elements joined by ", ".
    function prepareItemInfo(itemInfo) {
        return PortalItems.prepareItemInfo(itemInfo);
    }

    PortalRequest {
        id: addRequest
        portal: item.portal
        onSuccess: {
            item.itemId = response.id;
            item.added();
        }
        onFailed: item.failed(error)
        onUploadProgressChanged: internal.track(bytesSent, bytesToSend)
    }

    PortalRequest {
        id: updateRequest
        portal: item.portal
        onSuccess: item.updated()
        onFailed: item.failed(error)
        onUploadProgressChanged: internal.track(bytesSent, bytesToSend)
    }

    PortalRequest {
        id: deleteRequest
        portal: item.portal
        onSuccess: item.deleted()
        onFailed: item.failed(error)
    }

    PortalRequest {
        id: infoRequest
        // Asked as the owner: the answer holds the item under "item".
        property bool asOwner: false
        portal: item.portal
        onSuccess: item.itemInfo = asOwner && response.item ? response.item : response
        onFailed: item.failed(error)
    }

    PortalRequest {
        id: dataRequest
        portal: item.portal
        method: "GET"
        responseType: "zip"
        onSuccess: item.downloaded(Pellion.resolvedPath(responsePath))
        onFailed: item.failed(error)
        onDownloadProgressChanged: internal.track(bytesReceived, bytesTotal)
    }

    PortalRequest {
        id: thumbnailRequest
        portal: item.portal
        method: "GET"
        responseType: "image"
        onSuccess: item.thumbnailDownloaded(Pellion.resolvedPath(responsePath))
        onFailed: item.failed(error)
        onDownloadProgressChanged: internal.track(bytesReceived, bytesTotal)
    }

    QtObject {
        id: internal

        function send(request, address, form) {
            item.progress = 0;
            request.url = address;
            request.sendRequest(form);
        }

        function track(done, total) {
            if (total > 0)
                item.progress = Math.min(1, done / total);
        }

        function refuse(message) {
            console.warn(message);
            item.failed({ code: 0, message: message });
        }

        function checkUser(what) {
            if (!item.portal || item.portal.username === "") {
                refuse("PortalItem: cannot " + what + " without a signed-in user");
                return false;
            }
            if (item.folderId !== "" && !PortalItems.isId(item.folderId)) {
                refuse("PortalItem: \"" + item.folderId + "\" is no folder id");
                return false;
            }
            return true;
        }

        function checkItemId(what) {
            if (!item.portal) {
                refuse("PortalItem: cannot " + what + " an item without a portal");
                return false;
            }
            if (!PortalItems.isId(item.itemId)) {
                refuse("PortalItem: cannot " + what + " the item \"" + item.itemId + "\": that is no item id");
                return false;
            }
            return true;
        }

        function checkPath(filePath, what) {
            if (!filePath || String(filePath) === "") {
                refuse("PortalItem: cannot " + what + " without a file to save it in");
                return false;
            }
            return true;
        }
    }
}
