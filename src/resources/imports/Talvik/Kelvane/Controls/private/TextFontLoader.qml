import QtQuick 2.15

// Loads one face of the text font; `family` is the face's own family once it
// has loaded and `fallbackFamily` otherwise (not loaded, failed, or unused).
FontLoader {
    // Family to use until (or unless) the face loads.
    property string fallbackFamily
    // False when the face must not be used even once loaded.
    property bool use: true
    // The family text of this face is drawn in.
    readonly property string family: use && status === FontLoader.Ready && name !== "" ? name : fallbackFamily

    onStatusChanged: {
        if (status === FontLoader.Error)
            console.warn("QuorlenTheme: the text font face " + source + " did not load; using " + fallbackFamily);
    }
}
