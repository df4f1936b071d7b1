import QtQuick 2.15
import Talvik.Pellion 1.0
import "private/Deployment.js" as Deployment
// The user agent and system names of the portal components, one rule for both modules.
import "../Private/private/UserAgent.js" as UserAgent

// The tool's persistent configuration: which portal it works with, the
// portal's content groups, this machine's device id and the user agent every
// request sends. Loaded when complete; save() writes it back.
Item {
    id: config

    // The settings it reads and writes (the application's by default).
    property Settings settings: Pellion.settings
    // The id under which the tools are registered with the portal for sign-in.
    readonly property string clientId: "zadovuzevi"
    // This machine's device id (settings key "udid", made once).
    property string udid
    // Key prefix of the portal settings.
    readonly property string portalGroup: "Portal/"
    // Key prefix of the content settings.
    readonly property string contentGroup: "Content/"
    // The user agent sent with every portal request.
    property string userAgent
    // The portal's address.
    property string portalUrl: Deployment.portalUrl
    // The portal's name as people read it.
    property string portalName: d.defaultPortalName
    // Accept TLS certificates of the portal that do not verify.
    property bool ignoreSslErrors: false
    // The portal differs from the deployment's own, so its address is worth showing.
    property bool showPortalUrl: false
    // The portal that content (featured apps, samples, templates) comes from.
    property string contentPortalUrl: Deployment.portalUrl
    // Groups of featured apps, of samples and of templates on the content portal.
    property string featuredGroupId: Deployment.featuredGroupId
    property string samplesGroupId: Deployment.samplesGroupId
    property string proFormaGroupId: Deployment.templatesGroupId
    // The group of published apps (the app gallery's search).
    readonly property string quorlenAppsPublicGroupId: Deployment.appsPublicGroupId

    // load() has read the settings.
    signal loadComplete()

    // Reads the configuration from the settings and makes its user agent the
    // framework's for every request.
    function load() {
        udid = readUdid();
        userAgent = buildUserAgent(udid);
        portalUrl = settings.value(portalGroup + "portalUrl", Deployment.portalUrl);
        portalName = settings.value(portalGroup + "name", d.defaultPortalName);
        ignoreSslErrors = settings.boolValue(portalGroup + "ignoreSslErrors", false);
        contentPortalUrl = settings.value(contentGroup + "portalUrl", Deployment.portalUrl);
        featuredGroupId = settings.value(contentGroup + "featuredGroupId", Deployment.featuredGroupId);
        samplesGroupId = settings.value(contentGroup + "samplesGroupId", Deployment.samplesGroupId);
        proFormaGroupId = settings.value(contentGroup + "templatesGroupId", Deployment.templatesGroupId);
        showPortalUrl = portalUrl !== Deployment.portalUrl;
        loadComplete();
        Pellion.userAgent = userAgent;
    }

    // Writes the configuration; empty content values go back to the deployment's.
    function save() {
        settings.setValue(portalGroup + "portalUrl", portalUrl, Deployment.portalUrl);
        settings.setValue(portalGroup + "name", portalName, d.defaultPortalName);
        settings.setValue(portalGroup + "ignoreSslErrors", ignoreSslErrors, false);
        if (contentPortalUrl === "")
            contentPortalUrl = Deployment.portalUrl;
        if (featuredGroupId === "")
            featuredGroupId = Deployment.featuredGroupId;
        if (samplesGroupId === "")
            samplesGroupId = Deployment.samplesGroupId;
        if (proFormaGroupId === "")
            proFormaGroupId = Deployment.templatesGroupId;
        settings.setValue(contentGroup + "portalUrl", contentPortalUrl);
        settings.setValue(contentGroup + "featuredGroupId", featuredGroupId);
        settings.setValue(contentGroup + "samplesGroupId", samplesGroupId);
        settings.setValue(contentGroup + "templatesGroupId", proFormaGroupId);
    }

    // The device id kept in the settings; a new one is made and kept when there is none.
    function readUdid() {
        var id = String(settings.value("udid", ""));
        if (id === "") {
            id = Pellion.createUuid();
            settings.setValue("udid", id);
        }
        return id;
    }

    // The operating system's name as people read it, for a platform name of Qt.platform.os.
    function getOSPrettyName(os) {
        return UserAgent.prettyOsName(os);
    }

    // "Pellion/VERSION (OS OSVERSION; LOCALE; CPU; UDID) APP/APPVERSION (Qt QTVERSION; ABI; OSNAME) KERNEL/KERNELVERSION",
    // each empty value named by its placeholder.
    function buildUserAgent(udid) {
        var platform = Pellion.platform;
        return UserAgent.build({
            frameworkVersion: platform.frameworkVersion,
            osName: Qt.platform.os,
            osVersion: platform.osVersion,
            localeName: Pellion.localeInfo().name,
            cpuArchitecture: platform.cpuArchitecture,
            udid: udid,
            applicationName: Qt.application.name,
            applicationVersion: Qt.application.version,
            qtVersion: platform.qtVersion,
            buildAbi: platform.buildAbi,
            osDisplayName: platform.osDisplayName,
            kernelType: platform.kernelType,
            kernelVersion: platform.kernelVersion,
        });
    }

    Component.onCompleted: load()

    QtObject {
        id: d
        readonly property string defaultPortalName: "Talvik Online"
    }
}
