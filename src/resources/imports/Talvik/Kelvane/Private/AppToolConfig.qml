import QtQuick 2.15
import Talvik.Pellion 1.0
import "private/defaults.js" as Defaults
import "private/Deployment.js" as Deployment
import "private/UserAgent.js" as UserAgent

// The older tool shell's persistent configuration: which portal and content
// groups the tool works with, this machine's device id, the user agent of
// every portal call, and the shell's colours. Loaded when complete; save()
// writes it back. A setting written elsewhere in the process is read again.
Item {
    id: config

    // The settings object the configuration reads and writes.
    property Settings settings: Pellion.settings

    // The identifier under which the tools are registered with the portal.
    readonly property string clientId: "zadovuzevi"
    // Key prefix of the portal settings.
    readonly property string portalGroup: "Portal/"
    // Key prefix of the content settings.
    readonly property string contentGroup: "Content/"

    // The portal address used when none is configured (the build's deployment value).
    property string defaultPortalUrl: Deployment.portalUrl
    // The portal name used when none is configured.
    property string defaultPortalName: qsTr("Talvik Online")
    // Content portal and group ids used when none are configured (the build's deployment values).
    property string defaultContentPortalUrl: defaultPortalUrl
    // Default id of the featured apps group.
    property string defaultFeaturedGroupId: Deployment.featuredGroupId
    // Default id of the samples group.
    property string defaultSamplesGroupId: Deployment.samplesGroupId
    // Default id of the templates group.
    property string defaultProFormaGroupId: Deployment.templatesGroupId
    // Id of the public group of published apps.
    property string quorlenAppsPublicGroupId: Deployment.appsPublicGroupId

    // Facts about the system that the user agent tells (the framework's platform facts).
    property var platform: Pellion.platform
    // The locale the user agent names.
    property string localeName: Pellion.localeInfo().name

    // The device id (settings key "udid", made once by readUdid()).
    property string udid
    // The user agent sent with every portal call (buildUserAgent()).
    property string userAgent
    // The portal address (setting "Portal/portalUrl").
    property string portalUrl: defaultPortalUrl
    // The portal's display name (setting "Portal/name").
    property string portalName: defaultPortalName
    // Whether certificate errors of the portal are accepted (setting "Portal/ignoreSslErrors").
    property bool ignoreSslErrors: false
    // True when the portal address differs from the default one.
    readonly property bool showPortalUrl: portalUrl !== defaultPortalUrl
    // The content portal address (setting "Content/portalUrl").
    property string contentPortalUrl: defaultContentPortalUrl
    // Id of the featured apps group (setting "Content/featuredGroupId").
    property string featuredGroupId: defaultFeaturedGroupId
    // Id of the samples group (setting "Content/samplesGroupId").
    property string samplesGroupId: defaultSamplesGroupId
    // Id of the templates group (setting "Content/templatesGroupId").
    property string proFormaGroupId: defaultProFormaGroupId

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

    // load() has read the settings.
    signal loadComplete()

    // Reads the device id and the settings, builds the user agent and makes
    // it the framework's for every network request.
    function load() {
        udid = readUdid();
        userAgent = buildUserAgent(udid);
        for (const key in internal.keys)
            internal.read(key);
        loadComplete();
        Pellion.userAgent = userAgent;
    }

    // Writes the portal and content settings; an empty content portal or
    // group id goes back to its default first.
    function save() {
        if (!settings)
            return;
        settings.setValue(portalGroup + "portalUrl", portalUrl, defaultPortalUrl);
        settings.setValue(portalGroup + "name", portalName, defaultPortalName);
        settings.setValue(portalGroup + "ignoreSslErrors", ignoreSslErrors, false);
        if (contentPortalUrl === "")
            contentPortalUrl = defaultContentPortalUrl;
        if (featuredGroupId === "")
            featuredGroupId = defaultFeaturedGroupId;
        if (samplesGroupId === "")
            samplesGroupId = defaultSamplesGroupId;
        if (proFormaGroupId === "")
            proFormaGroupId = defaultProFormaGroupId;
        settings.setValue(contentGroup + "portalUrl", contentPortalUrl);
        settings.setValue(contentGroup + "featuredGroupId", featuredGroupId);
        settings.setValue(contentGroup + "samplesGroupId", samplesGroupId);
        settings.setValue(contentGroup + "templatesGroupId", proFormaGroupId);
    }

    // The device id kept under "udid"; a new one is made and kept when there is none.
    function readUdid() {
        let id = settings ? String(settings.value("udid", "")) : "";
        if (id === "") {
            id = Pellion.createUuid();
            if (settings)
                settings.setValue("udid", id);
        }
        return id;
    }

    // The operating system's name as people read it, for a Qt.platform.os name.
    function getOSPrettyName(os) {
        return UserAgent.prettyOsName(os);
    }

    // "Pellion/VERSION (OS OSVERSION; LOCALE; CPU; UDID) APP/APPVERSION (Qt
    // QTVERSION; ABI; OSNAME) KERNEL/KERNELVERSION", each empty value named
    // by its placeholder.
    function buildUserAgent(udid) {
        const facts = platform || {};
        return UserAgent.build({
            frameworkVersion: facts.frameworkVersion,
            osName: Qt.platform.os,
            osVersion: facts.osVersion,
            localeName: localeName,
            cpuArchitecture: facts.cpuArchitecture,
            udid: udid,
            applicationName: Qt.application.name,
            applicationVersion: Qt.application.version,
            qtVersion: facts.qtVersion,
            buildAbi: facts.buildAbi,
            osDisplayName: facts.osDisplayName,
            kernelType: facts.kernelType,
            kernelVersion: facts.kernelVersion,
        });
    }

    Component.onCompleted: load()

    Connections {
        target: config.settings
        function onValueChanged(key) {
            if (internal.keys.hasOwnProperty(key))
                internal.read(key);
        }
    }

    QtObject {
        id: internal

        // Each setting's key: its property and its default.
        readonly property var keys: ({
            "Portal/portalUrl": { property: "portalUrl", fallback: "defaultPortalUrl" },
            "Portal/name": { property: "portalName", fallback: "defaultPortalName" },
            "Portal/ignoreSslErrors": { property: "ignoreSslErrors", flag: true },
            "Content/portalUrl": { property: "contentPortalUrl", fallback: "defaultContentPortalUrl" },
            "Content/featuredGroupId": { property: "featuredGroupId", fallback: "defaultFeaturedGroupId" },
            "Content/samplesGroupId": { property: "samplesGroupId", fallback: "defaultSamplesGroupId" },
            "Content/templatesGroupId": { property: "proFormaGroupId", fallback: "defaultProFormaGroupId" },
        })

        function read(key) {
            const entry = keys[key];
            if (entry.flag) {
                config[entry.property] = config.settings ? config.settings.boolValue(key, false) : false;
                return;
            }
            const fallback = config[entry.fallback];
            const value = config.settings ? config.settings.value(key, fallback) : fallback;
            config[entry.property] = value === undefined || value === null ? fallback : String(value);
        }
    }
}
