.pragma library

// The message box's icon kinds, by number (Qt's standard dialog icon values)
// or by name, and the icon map entry of each.

var iconName = {
    "information": "information",
    "warning": "warning",
    "critical": "alert",
    "question": "question"
};

var kinds = ["", "information", "warning", "critical", "question"];

// The kind ("information", "warning", "critical", "question") of an icon
// given as a number or a name; "" for no icon or an unknown one.
function kindOf(icon) {
    if (typeof icon === "number")
        return icon >= 0 && icon < kinds.length ? kinds[icon] : "";
    var name = String(icon === undefined || icon === null ? "" : icon).toLowerCase();
    return iconName.hasOwnProperty(name) ? name : "";
}
