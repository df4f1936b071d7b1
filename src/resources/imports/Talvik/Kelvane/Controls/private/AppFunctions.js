.pragma library
.import QtQml 2.15 as QtQml

// Rules the tool window and its parts share: settings keys of tools, dates
// as people read them, release versions, app settings.

// The settings key of a tool's value: "Tool-" + tool name + "/" + sub key.
function toolKey(toolName, subKey) {
    return "Tool-" + toolName + "/" + subKey;
}

// Rotates every Latin letter by 13 places; anything else stays.
function rot13(s) {
    return String(s === undefined || s === null ? "" : s).replace(/[A-Za-z]/g, function (c) {
        var base = c <= "Z" ? 65 : 97;
        return String.fromCharCode((c.charCodeAt(0) - base + 13) % 26 + base);
    });
}

// The time of \a d (a Date, date text or milliseconds) in milliseconds, or
// NaN when there is no such time.
function timeOf(d) {
    if (d === undefined || d === null || d === "")
        return NaN;
    var date = d instanceof Date ? d : new Date(d);
    return date.getTime();
}

// \a d as a short date of the current locale; "" when it is no date.
function formatDate(d) {
    var time = timeOf(d);
    if (isNaN(time))
        return "";
    return new Date(time).toLocaleDateString(Qt.locale(), QtQml.Locale.ShortFormat);
}

var minute = 60 * 1000;
var hour = 60 * minute;
var day = 24 * hour;
var week = 7 * day;

// How long ago \a d was, in words: the short date beyond 30 days, else
// weeks, days, hours or minutes; "Just now" within a minute or in the future.
function formatRelativeDate(d) {
    var time = timeOf(d);
    if (isNaN(time) || time <= 0)
        return qsTr("App Unmodified");
    var age = Date.now() - time;
    if (age > 30 * day)
        return formatDate(time);
    if (age > week)
        return qsTr("Weeks ago: %n", "", Math.round(age / week));
    if (age > day)
        return qsTr("Days ago: %n", "", Math.round(age / day));
    if (age > hour)
        return qsTr("Hours ago: %n", "", Math.round(age / hour));
    if (age > minute)
        return qsTr("Minutes ago: %n", "", Math.round(age / minute));
    return qsTr("Just now");
}

// The numbers of a version text split at "."; a part that is no number counts as 0.
function versionParts(version) {
    return String(version === undefined || version === null ? "" : version).split(".").map(function (part) {
        var number = parseInt(part, 10);
        return isNaN(number) ? 0 : number;
    });
}

// Whether \a versionKey is a newer release than \a appVersion; only the
// first two parts count (3.2 is newer than 3.1.9, 3.1.5 is not newer than 3.1.0).
function isNewer(versionKey, appVersion) {
    var key = versionParts(versionKey);
    var app = versionParts(appVersion);
    var keyMajor = key[0] || 0, keyMinor = key[1] || 0;
    var appMajor = app[0] || 0, appMinor = app[1] || 0;
    return keyMajor > appMajor || (keyMajor === appMajor && keyMinor > appMinor);
}

// The major version of the runtime \a appInfo asks for in its
// "talvikRuntime" setting: a number as it is, an object's version.major,
// otherwise 0.
function talvikRuntimeMajorVersion(appInfo) {
    if (!appInfo || typeof appInfo.value !== "function")
        return 0;
    var runtime = appInfo.value("talvikRuntime", {});
    if (typeof runtime === "number")
        return runtime;
    if (runtime && typeof runtime === "object" && runtime.version && runtime.version.major !== undefined)
        return runtime.version.major;
    return 0;
}
