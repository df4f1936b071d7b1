import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion.Networking 1.0
import "../shared"

// The update check against release lists served from the loopback server.
TestCase {
    id: testCase
    name: "QuorlenVersionCheck"

    LoopbackServer { id: server; files: Qt.resolvedUrl("data/releases") }

    QuorlenVersionCheck { id: versionCheck }
    SignalSpy { id: newVersion; target: versionCheck; signalName: "newVersionAvailable" }

    function initTestCase() {
        server.begin();
        tryVerify(function () { return server.port > 0; }, 30000, "the test server listens");
    }

    function init() {
        newVersion.clear();
        versionCheck.updateVersion = "";
        versionCheck.updateVersionInfo = null;
        versionCheck.updateLink = "";
    }

    // Sends the check and waits until the answer is in.
    function checkAgainst(route) {
        versionCheck.releaseListUrl = server.url(route);
        verify(versionCheck.check());
        tryCompare(versionCheck, "readyState", NetworkRequest.ReadyStateComplete, 10000);
    }

    function test_isNewer_data() {
        return [
            { tag: "minor ahead of a longer version", key: "3.2", app: "3.1.9", newer: true },
            { tag: "only the third part ahead", key: "3.1.5", app: "3.1.0", newer: false },
            { tag: "minor ahead, major behind", key: "2.9", app: "3.0", newer: false },
            { tag: "major ahead", key: "4", app: "3.9.9", newer: true },
            { tag: "same release", key: "3.1", app: "3.1", newer: false },
            { tag: "numbers, not text", key: "3.10", app: "3.9", newer: true },
            { tag: "missing parts count as 0", key: "3", app: "3.0.7", newer: false },
            { tag: "no version at all", key: "", app: "0.1", newer: false },
        ];
    }

    function test_isNewer(data) {
        compare(versionCheck.isNewer(data.key, data.app), data.newer);
    }

    function test_platformKey() {
        compare(versionCheck.platformKey, "linux");
    }

    function test_checkVersion_data() {
        var versions = { "3.0": { "url": "a" }, "3.5": { "url": "b" }, "3.9": { "url": "c" } };
        return [
            { tag: "first newer in order", app: "3.1.2", found: "3.5", link: "b" },
            { tag: "the oldest is newer", app: "2.8", found: "3.0", link: "a" },
            { tag: "none newer", app: "3.9.1", found: "" },
        ].map(function (row) { row.list = { "secured": { "linux": { "versions": versions } } }; return row; });
    }

    function test_checkVersion(data) {
        versionCheck.productVersion = data.app;
        compare(versionCheck.checkVersion(data.list), data.found !== "");
        compare(versionCheck.updateVersion, data.found);
        compare(newVersion.count, data.found !== "" ? 1 : 0);
        if (data.found !== "") {
            compare(newVersion.signalArguments[0][0], data.list.secured.linux.versions[data.found]);
            compare(versionCheck.updateVersionInfo.url, data.link);
            compare(versionCheck.updateLink, data.link);
        }
    }

    function test_newerReleaseServed() {
        versionCheck.productVersion = "3.1.9";
        checkAgainst("/files/releases.json");
        newVersion.wait(5000);
        // The list's order, not the sorted one: 4.0 comes first.
        compare(versionCheck.updateVersion, "4.0");
        compare(versionCheck.updateLink, "https://downloads.example.invalid/linux/4.0");
        compare(newVersion.signalArguments[0][0].notes, "Runtime 4");
    }

    function test_noNewerRelease() {
        versionCheck.productVersion = "4.0.2";
        checkAgainst("/files/releases.json");
        compare(versionCheck.status, 200);
        compare(newVersion.count, 0);
        compare(versionCheck.updateVersion, "");
    }

    function test_unusableLists_data() {
        return [
            { tag: "no answer", route: "/status/404", warning: /QuorlenVersionCheck: the release list .*\/status\/404 gave no answer/,
              requestWarning: /NetworkRequest: Error transferring .*\/status\/404/ },
            { tag: "no JSON", route: "/files/notes.txt", warning: /QuorlenVersionCheck: the release list .*notes\.txt is no JSON/ },
            { tag: "no entry for the platform", route: "/files/nolinux.json", warning: "QuorlenVersionCheck: the release list names no versions for linux" },
        ];
    }

    function test_unusableLists(data) {
        versionCheck.productVersion = "1.0";
        ignoreWarning(data.warning);
        if (data.requestWarning)
            ignoreWarning(data.requestWarning);
        checkAgainst(data.route);
        compare(newVersion.count, 0);
        compare(versionCheck.updateVersion, "");
    }

    function test_noListNoCheck() {
        versionCheck.releaseListUrl = "";
        verify(!versionCheck.check());
    }
}
