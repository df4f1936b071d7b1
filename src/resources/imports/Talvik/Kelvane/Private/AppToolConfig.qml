import QtQuick 2.15
import Talvik.Pellion 1.0
import "private/defaults.js" as Defaults

// The older tool shell's persistent configuration: which portal and content
// groups the tool works with, read from the settings, and the shell's colours.
// Every setting follows the store: a value written elsewhere in the process
// is read again.
Item {
    id: config

    // The settings object the configuration reads.
    property Settings settings: Pellion.settings

    // The identifier under which the tools are registered with the portal.
    readonly property string clientId: "zadovuzevi"
    // Key prefix of the portal settings.
    readonly property string portalGroup: "Portal/"
    // Key prefix of the content settings.
    readonly property string contentGroup: "Content/"

    // The portal address used when none is configured (a deployment value).
    property string defaultPortalUrl: ""
    // The portal name used when none is configured.
    property string defaultPortalName: qsTr("Talvik Online")
    // Content portal and group ids used when none are configured (deployment values).
    property string defaultContentPortalUrl: defaultPortalUrl
    // Default id of the featured apps group.
    property string defaultFeaturedGroupId: ""
    // Default id of the samples group.
    property string defaultSamplesGroupId: ""
    // Default id of the templates group.
    property string defaultProFormaGroupId: ""
    // Id of the public group of published apps.
    property string quorlenAppsPublicGroupId: ""

    // The device id (settings key "udid"; empty until one is generated).
    readonly property string udid: internal.read("udid", "")
    // The portal address (setting "Portal/portalUrl").
    readonly property string portalUrl: internal.read(portalGroup + "portalUrl", defaultPortalUrl)
    // The portal's display name (setting "Portal/name").
    readonly property string portalName: internal.read(portalGroup + "name", defaultPortalName)
    // Whether certificate errors of the portal are accepted (setting "Portal/ignoreSslErrors").
    readonly property bool ignoreSslErrors: internal.readBool(portalGroup + "ignoreSslErrors", false)
    // True when the portal address differs from the default one.
    readonly property bool showPortalUrl: portalUrl !== defaultPortalUrl
    // The content portal address (setting "Content/portalUrl").
    readonly property string contentPortalUrl: internal.read(contentGroup + "portalUrl", defaultContentPortalUrl)
    // Id of the featured apps group (setting "Content/featuredGroupId").
    readonly property string featuredGroupId: internal.read(contentGroup + "featuredGroupId", defaultFeaturedGroupId)
    // Id of the samples group (setting "Content/samplesGroupId").
    readonly property string samplesGroupId: internal.read(contentGroup + "samplesGroupId", defaultSamplesGroupId)
    // Id of the templates group (setting "Content/templatesGroupId").
    readonly property string proFormaGroupId: internal.read(contentGroup + "templatesGroupId", defaultProFormaGroupId)

    // Colour of the side bar's banner.
    property color bannerColor: Defaults.bannerColor
    // Colour of text on the banner.
    property color bannerTextColor: Defaults.bannerTextColor
    // Colour behind the tool area.
    property color backgroundColor: Defaults.backgroundColor
    // Colour of ordinary text.
    property color textColor: Defaults.textColor
    // Colour of checked and hovered buttons.
    property color highlightColor: Defaults.highlightColor

    QtObject {
        id: internal

        // Bumped on every write to the store, so that the readers run again.
        property int revision: 0

        function read(key, defaultValue) {
            revision;
            if (!config.settings)
                return defaultValue;
            const value = config.settings.value(key, defaultValue);
            return value === undefined || value === null ? defaultValue : String(value);
        }

        function readBool(key, defaultValue) {
            revision;
            return config.settings ? config.settings.boolValue(key, defaultValue) : defaultValue;
        }
    }

    Connections {
        target: config.settings
        function onValueChanged(key) { internal.revision++; }
    }
}
