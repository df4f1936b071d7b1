import QtQuick 2.15
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0
import "private/AppFunctions.js" as AppFunctions
import "private/Deployment.js" as Deployment

// Asks the release list whether a newer release of the authoring tool is
// out for this platform. The list is a JSON object:
//   { "secured": { "linux": { "versions": { "3.2": { "url": "https://..." } } } } }
// whose versions are walked in the order they are written.
NetworkRequest {
    id: versionCheck

    // Where the release list is; empty: no check (the build's value by default).
    property url releaseListUrl: Deployment.releaseListUrl
    // The running release, compared with the list's versions.
    property string productVersion: Pellion.host.productVersion
    // The list's key for this platform ("mac", "windows86", "linux"); empty where there is none.
    readonly property string platformKey: Qt.platform.os === "osx" ? "mac"
                                          : Qt.platform.os === "windows" ? "windows86"
                                          : Qt.platform.os === "linux" || Qt.platform.os === "unix" ? "linux" : ""
    // The newer release found ("" until one is).
    property string updateVersion
    // The list's entry of that release.
    property var updateVersionInfo: null
    // Where that release is to be had (its entry's "url").
    property string updateLink

    // A newer release than productVersion is listed; \a versionInfo is its entry.
    signal newVersionAvailable(var versionInfo)

    method: "POST"
    responseType: "text"
    url: releaseListUrl

    // Sends the check; false when there is nothing to ask (no list, no platform key).
    function check() {
        if (String(releaseListUrl) === "" || platformKey === "")
            return false;
        return send();
    }

    // Takes the first version of this platform in \a versionInfo (the
    // parsed release list) that is newer than productVersion.
    function checkVersion(versionInfo) {
        var secured = versionInfo && versionInfo.secured;
        var platform = secured && secured[platformKey];
        var versions = platform && platform.versions;
        if (!versions || typeof versions !== "object") {
            console.warn("QuorlenVersionCheck: the release list names no versions for " + platformKey);
            return false;
        }
        var keys = Object.keys(versions);
        for (var i = 0; i < keys.length; ++i) {
            if (isNewer(keys[i], productVersion)) {
                var entry = versions[keys[i]];
                updateVersion = keys[i];
                updateVersionInfo = entry;
                updateLink = entry && typeof entry.url === "string" ? entry.url : "";
                newVersionAvailable(entry);
                return true;
            }
        }
        return false;
    }

    // Whether \a versionKey is a newer release than \a appVersion (the first two parts count).
    function isNewer(versionKey, appVersion) {
        return AppFunctions.isNewer(versionKey, appVersion);
    }

    onReadyStateChanged: {
        if (readyState !== NetworkRequest.ReadyStateComplete)
            return;
        if (status !== 200) {
            console.warn("QuorlenVersionCheck: the release list " + url + " gave no answer: "
                         + (errorText || status + " " + statusText));
            return;
        }
        var list;
        try {
            list = JSON.parse(response);
        } catch (error) {
            console.warn("QuorlenVersionCheck: the release list " + url + " is no JSON: " + error.message);
            return;
        }
        checkVersion(list);
    }
}
