// App folders for the tests, written with the test fixture.

// Writes the app NAME into FOLDER/NAME: a manifest of `fields` (format 1
// unless given) and a main.qml. Returns the app's folder.
function makeApp(folder, name, fields) {
    var manifest = { "formatVersion": 1 };
    for (var key in fields)
        manifest[key] = fields[key];
    var appFolder = folder + "/" + name;
    if (!TestFixture.writeTextFile(appFolder + "/pellionapp.json", JSON.stringify(manifest, null, 2))
            || !TestFixture.writeTextFile(appFolder + "/main.qml", "import QtQuick 2.15\n\nItem {}\n"))
        throw new Error("cannot write the app " + appFolder);
    return appFolder;
}
