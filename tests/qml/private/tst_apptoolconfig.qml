import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0

TestCase {
    id: testCase
    name: "AppToolConfig"

    Settings { id: store }

    Component {
        id: configComponent
        AppToolConfig { settings: store; defaultPortalUrl: "https://default.example.invalid" }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    function cleanup() {
        store.remove("Portal");
        store.remove("Content");
        store.remove("udid");
        Pellion.userAgent = undefined;
    }

    function test_settingsAreReadUnderTheirGroups_data() {
        return [
            { tag: "portal address", key: "Portal/portalUrl", value: "https://mine.example.invalid", property: "portalUrl" },
            { tag: "portal name", key: "Portal/name", value: "Mine", property: "portalName" },
            { tag: "content portal", key: "Content/portalUrl", value: "https://content.example.invalid", property: "contentPortalUrl" },
            { tag: "featured group", key: "Content/featuredGroupId", value: "0123456789abcdef0123456789abcdef", property: "featuredGroupId" },
            { tag: "certificate errors", key: "Portal/ignoreSslErrors", value: true, property: "ignoreSslErrors" },
            { tag: "templates group", key: "Content/templatesGroupId", value: "fedcba9876543210fedcba9876543210", property: "proFormaGroupId" },
        ];
    }

    function test_settingsAreReadUnderTheirGroups(data) {
        const config = createTemporaryObject(configComponent, testCase);
        verify(config[data.property] !== data.value);
        store.setValue(data.key, data.value);
        compare(config[data.property], data.value);
        store.remove(data.key);
        verify(config[data.property] !== data.value);
    }

    function test_showPortalUrlWhenNotTheDefault() {
        const config = createTemporaryObject(configComponent, testCase);
        compare(config.portalUrl, "https://default.example.invalid");
        verify(!config.showPortalUrl);
        store.setValue("Portal/portalUrl", "https://mine.example.invalid");
        verify(config.showPortalUrl);
    }

    function test_loadReadsAndTells() {
        store.setValue("Portal/portalUrl", "https://mine.example.invalid");
        store.setValue("Portal/ignoreSslErrors", true);
        const config = createTemporaryObject(configComponent, testCase);
        compare(config.portalUrl, "https://mine.example.invalid");
        compare(config.ignoreSslErrors, true);
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(config.udid), config.udid);
        compare(Pellion.userAgent, config.userAgent);
        const loaded = createTemporaryObject(spyComponent, testCase, { target: config, signalName: "loadComplete" });
        config.load();
        compare(loaded.count, 1);
    }

    // The device id is made once and kept.
    function test_readUdid() {
        const first = createTemporaryObject(configComponent, testCase);
        compare(store.value("udid", ""), first.udid);
        const second = createTemporaryObject(configComponent, testCase);
        compare(second.udid, first.udid);
        compare(second.readUdid(), first.udid);
    }

    // save() keeps only what differs from the defaults; empty content values go back to theirs.
    function test_save() {
        const config = createTemporaryObject(configComponent, testCase);
        config.portalUrl = "https://mine.example.invalid";
        config.ignoreSslErrors = true;
        config.featuredGroupId = "";
        config.samplesGroupId = "0123456789abcdef0123456789abcdef";
        config.save();
        compare(store.value("Portal/portalUrl", "none"), "https://mine.example.invalid");
        compare(store.boolValue("Portal/ignoreSslErrors", false), true);
        compare(store.value("Portal/name", "none"), "none");
        compare(store.value("Content/samplesGroupId", "none"), "0123456789abcdef0123456789abcdef");
        compare(config.featuredGroupId, config.defaultFeaturedGroupId);
        config.portalUrl = config.defaultPortalUrl;
        config.ignoreSslErrors = false;
        config.save();
        compare(store.value("Portal/portalUrl", "none"), "none");
        compare(store.value("Portal/ignoreSslErrors", "none"), "none");
    }

    function test_getOSPrettyName_data() {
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
            { tag: "not a platform", os: "toString", name: "Unknown OS" },
        ];
    }

    function test_getOSPrettyName(data) {
        compare(createTemporaryObject(configComponent, testCase).getOSPrettyName(data.os), data.name);
    }

    // Each empty fact of the user agent is named by its placeholder (not the
    // application's name: Qt gives the program's name when none is set).
    function test_userAgentPlaceholders_data() {
        const facts = {
            frameworkVersion: "1.0.0", osVersion: "12", cpuArchitecture: "x86_64", qtVersion: "5.15.8",
            buildAbi: "x86_64-little_endian-lp64", osDisplayName: "Debian GNU/Linux 12 (bookworm)",
            kernelType: "linux", kernelVersion: "6.1.0-18-amd64",
        };
        const full = "Pellion/1.0.0 (Linux 12; fi_FI; x86_64; UDID) Harbour/2.1 (Qt 5.15.8; x86_64-little_endian-lp64; "
                + "Debian GNU/Linux 12 (bookworm)) linux/6.1.0-18-amd64";
        const without = function (name) {
            const copy = Object.assign({}, facts);
            copy[name] = "";
            return copy;
        };
        return [
            { tag: "every fact", platform: facts, expected: full },
            { tag: "OS version", platform: without("osVersion"), expected: full.replace("Linux 12;", "Linux _osVersion;") },
            { tag: "locale", platform: facts, locale: "", expected: full.replace("fi_FI", "_unknownLocale") },
            { tag: "CPU", platform: without("cpuArchitecture"), expected: full.replace("; x86_64;", "; _cpuArchitecture;") },
            { tag: "application version", platform: facts, appVersion: "", expected: full.replace("/2.1", "/_appVersion") },
            { tag: "build ABI", platform: without("buildAbi"), expected: full.replace("x86_64-little_endian-lp64", "_buildAbi") },
            { tag: "OS display name", platform: without("osDisplayName"),
              expected: full.replace("Debian GNU/Linux 12 (bookworm)", "_osDisplayName") },
            { tag: "kernel type", platform: without("kernelType"), expected: full.replace("linux/", "_kernalType/") },
            { tag: "kernel version", platform: without("kernelVersion"), expected: full.replace("6.1.0-18-amd64", "_kernalVersion") },
            { tag: "a fact that looks like a placeholder", platform: Object.assign({}, facts, { osVersion: "%7" }),
              expected: full.replace("Linux 12;", "Linux %7;") },
        ];
    }

    function test_userAgentPlaceholders(data) {
        const config = createTemporaryObject(configComponent, testCase, {
            platform: data.platform, localeName: data.locale === undefined ? "fi_FI" : data.locale });
        const name = Qt.application.name;
        const version = Qt.application.version;
        Qt.application.name = "Harbour";
        Qt.application.version = data.appVersion === undefined ? "2.1" : data.appVersion;
        const agent = config.buildUserAgent("UDID");
        Qt.application.name = name;
        Qt.application.version = version;
        compare(agent, Qt.platform.os === "linux" ? data.expected : data.expected.replace("(Linux", "(" + config.getOSPrettyName(Qt.platform.os)));
    }
}
