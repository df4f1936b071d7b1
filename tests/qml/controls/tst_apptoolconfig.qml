import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

// The tool configuration on the application's settings: what load() reads,
// what save() keeps, the device id and the user agent.
TestCase {
    id: testCase
    name: "AppToolConfig"

    Component { id: configComponent; AppToolConfig {} }
    Settings { id: store }
    SignalSpy { id: loaded; signalName: "loadComplete" }

    function init() {
        ["Portal", "Content", "udid"].forEach(function (key) { store.remove(key); });
    }

    function test_loadReadsTheSettings() {
        store.setValue("Portal/portalUrl", "https://maps.example.invalid/portal");
        store.setValue("Portal/name", "City Maps");
        store.setValue("Portal/ignoreSslErrors", true);
        store.setValue("Content/samplesGroupId", "0123456789abcdef0123456789abcdef");
        var config = createTemporaryObject(configComponent, testCase);
        compare(config.portalUrl, "https://maps.example.invalid/portal");
        compare(config.portalName, "City Maps");
        verify(config.ignoreSslErrors);
        verify(config.showPortalUrl);
        compare(config.samplesGroupId, "0123456789abcdef0123456789abcdef");
        compare(config.contentPortalUrl, "https://portal.example.invalid");
    }

    function test_loadWithoutSettings() {
        var config = createTemporaryObject(configComponent, testCase);
        compare(config.portalUrl, "https://portal.example.invalid");
        compare(config.portalName, "Talvik Online");
        verify(!config.showPortalUrl);
        loaded.target = config;
        loaded.clear();
        config.load();
        compare(loaded.count, 1);
    }

    function test_saveKeepsOnlyWhatDiffers() {
        var config = createTemporaryObject(configComponent, testCase);
        config.portalUrl = "https://maps.example.invalid/portal";
        config.ignoreSslErrors = true;
        config.contentPortalUrl = "";
        config.save();
        compare(store.value("Portal/portalUrl", ""), "https://maps.example.invalid/portal");
        verify(store.boolValue("Portal/ignoreSslErrors", false));
        // The name is the default, so nothing is stored for it.
        compare(store.value("Portal/name", "none"), "none");
        // An emptied content portal goes back to the deployment's.
        compare(config.contentPortalUrl, "https://portal.example.invalid");
        compare(store.value("Content/portalUrl", ""), "https://portal.example.invalid");

        var reread = createTemporaryObject(configComponent, testCase);
        compare(reread.portalUrl, "https://maps.example.invalid/portal");
        verify(reread.ignoreSslErrors);

        reread.portalUrl = "https://portal.example.invalid";
        reread.save();
        compare(store.value("Portal/portalUrl", "removed"), "removed");
    }

    function test_udidIsMadeOnce() {
        var first = createTemporaryObject(configComponent, testCase);
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(first.udid), first.udid);
        compare(store.value("udid", ""), first.udid);
        var second = createTemporaryObject(configComponent, testCase);
        compare(second.udid, first.udid);
        compare(second.readUdid(), first.udid);
    }

    function test_userAgent() {
        var config = createTemporaryObject(configComponent, testCase);
        var platform = Pellion.platform;
        var expected = "Pellion/" + platform.frameworkVersion + " (Linux " + (platform.osVersion || "_osVersion") + "; "
                + Pellion.localeInfo().name + "; " + platform.cpuArchitecture + "; " + config.udid + ") "
                + Qt.application.name + "/_appVersion (Qt " + platform.qtVersion + "; " + platform.buildAbi + "; "
                + platform.osDisplayName + ") " + platform.kernelType + "/" + platform.kernelVersion;
        compare(config.userAgent, expected);
        compare(config.buildUserAgent("a-b"), expected.replace(config.udid, "a-b"));
        compare(Pellion.userAgent, config.userAgent);
        Pellion.userAgent = undefined;
    }

    function test_osPrettyName_data() {
        return [
            { tag: "osx", os: "osx", name: "macOS" },
            { tag: "macos", os: "macos", name: "macOS" },
            { tag: "android", os: "android", name: "Android" },
            { tag: "ios", os: "ios", name: "iOS" },
            { tag: "windows", os: "windows", name: "Windows" },
            { tag: "linux", os: "linux", name: "Linux" },
            { tag: "tvos", os: "tvos", name: "tvOS" },
            { tag: "unix", os: "unix", name: "Unix Other" },
            { tag: "winrt", os: "winrt", name: "WinRT | UWP" },
            { tag: "another", os: "qnx", name: "Unknown OS" },
            { tag: "no name", os: "", name: "Unknown OS" },
            { tag: "not a platform", os: "hasOwnProperty", name: "Unknown OS" },
        ];
    }

    function test_osPrettyName(data) {
        var config = createTemporaryObject(configComponent, testCase);
        compare(config.getOSPrettyName(data.os), data.name);
    }
}
