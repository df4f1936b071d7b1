.pragma library
// Rules for portal items: what an item or folder id may be, the path of a
// thumbnail inside an address, and the form an item description is sent as.

// Whether text can stand for an item or folder id inside an address: letters,
// digits, "_" and "-" only (portal ids are 32 hexadecimal digits).
function isId(text) {
    return typeof text === "string" && /^[A-Za-z0-9_-]+$/.test(text);
}

// The thumbnail name of an item ("thumbnail/picture.png") as an address
// path, each part encoded; "" when it is empty or climbs out of its folder.
function thumbnailPath(name) {
    if (typeof name !== "string" || name === "")
        return "";
    var parts = name.split("/");
    for (var i = 0; i < parts.length; ++i) {
        if (parts[i] === "" || parts[i] === "." || parts[i] === "..")
            return "";
        parts[i] = encodeURIComponent(parts[i]);
    }
    return parts.join("/");
}

// A deep copy of itemInfo (through JSON) in which every array value is its
// elements joined by ", " (tags: ["app", "qml"] is sent as "app, qml").
function prepareItemInfo(itemInfo) {
    var copy = JSON.parse(JSON.stringify(itemInfo === undefined || itemInfo === null ? {} : itemInfo));
    if (copy === null || typeof copy !== "object" || Array.isArray(copy))
        return {};
    for (var name in copy) {
        if (copy.hasOwnProperty(name) && Array.isArray(copy[name]))
            copy[name] = copy[name].join(", ");
    }
    return copy;
}
