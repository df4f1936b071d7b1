.pragma library
// The user agent of portal calls and the operating system names it uses.

// Operating system names as people read them, by Qt.platform.os.
var prettyNames = {
    "osx": "macOS",
    "macos": "macOS",
    "android": "Android",
    "ios": "iOS",
    "windows": "Windows",
    "linux": "Linux",
    "tvos": "tvOS",
    "unix": "Unix Other",
    "winrt": "WinRT | UWP",
};

// The operating system's name as people read it, for a Qt.platform.os name.
function prettyOsName(os) {
    return prettyNames.hasOwnProperty(os) ? prettyNames[os] : "Unknown OS";
}

var template = "%1/%2 (%3 %4; %5; %6; %7) %8/%9 (%10; %11; %12) %13/%14";

function orPlaceholder(value, placeholder) {
    return value === undefined || value === null || String(value) === "" ? placeholder : String(value);
}

// The user agent from facts: frameworkVersion, osName (Qt.platform.os),
// osVersion, localeName, cpuArchitecture, udid, applicationName,
// applicationVersion, qtVersion, buildAbi, osDisplayName, kernelType,
// kernelVersion. An empty fact is named by its placeholder.
function build(facts) {
    var values = [
        "Pellion",
        orPlaceholder(facts.frameworkVersion, ""),
        prettyOsName(facts.osName),
        orPlaceholder(facts.osVersion, "_osVersion"),
        orPlaceholder(facts.localeName, "_unknownLocale"),
        orPlaceholder(facts.cpuArchitecture, "_cpuArchitecture"),
        orPlaceholder(facts.udid, ""),
        orPlaceholder(facts.applicationName, "Quorlen"),
        orPlaceholder(facts.applicationVersion, "_appVersion"),
        "Qt " + orPlaceholder(facts.qtVersion, ""),
        orPlaceholder(facts.buildAbi, "_buildAbi"),
        orPlaceholder(facts.osDisplayName, "_osDisplayName"),
        orPlaceholder(facts.kernelType, "_kernalType"),
        orPlaceholder(facts.kernelVersion, "_kernalVersion"),
    ];
    return template.replace(/%(\d+)/g, function (match, number) {
        return values[number - 1];
    });
}
