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

    function cleanup() {
        store.remove("Portal");
        store.remove("Content");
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
}
