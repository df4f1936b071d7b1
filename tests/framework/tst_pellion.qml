// Talvik.Pellion through Qt's own qmltestrunner: the module imports from
// the build's import tree and its services work from a script.
import QtQuick 2.15
import QtTest 1.2
import Talvik.Pellion 1.0

TestCase {
    name: "Pellion"

    File { id: thisFile; path: Qt.resolvedUrl("tst_pellion.qml") }
    Folder { id: testFolder; path: Qt.resolvedUrl(".") }
    Settings { id: windowSettings }
    SignalSpy { id: settingChanged; target: Pellion.settings; signalName: "valueChanged" }

    function init() {
        settingChanged.clear()
    }

    function test_uuid() {
        const first = Pellion.createUuid()
        verify(/^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$/.test(first), first)
        verify(first !== Pellion.createUuid())
    }

    function test_settings_data() {
        return [
            { tag: "text", value: "dark", defaultValue: undefined, expected: "dark" },
            { tag: "number with a number default", value: 7, defaultValue: 3, expected: 7 },
            { tag: "the default removes the key", value: 3, defaultValue: 3, expected: 3 }
        ]
    }

    function test_settings(data) {
        windowSettings.setValue("qml/" + data.tag, data.value, data.defaultValue)
        compare(Pellion.settings.value("qml/" + data.tag, data.defaultValue), data.expected)
        compare(settingChanged.count, data.value === data.defaultValue ? 0 : 1)
        Pellion.settings.remove("qml/" + data.tag)
        compare(windowSettings.value("qml/" + data.tag), undefined)
    }

    function test_boolValue() {
        Pellion.settings.setValue("qml/flag", true)
        compare(windowSettings.boolValue("qml/flag", false), true)
        Pellion.settings.remove("qml/flag")
        compare(windowSettings.boolValue("qml/flag", true), true)
    }

    function test_files() {
        verify(thisFile.exists)
        compare(thisFile.fileName, "tst_pellion.qml")
        verify(thisFile.readText().indexOf("name: \"Pellion\"") > 0)
        verify(testFolder.exists)
        verify(testFolder.fileNames(["tst_*.qml"]).indexOf("tst_pellion.qml") >= 0)
        compare(testFolder.filePath("tst_pellion.qml"), thisFile.filePath)
    }

    function test_paths() {
        compare(Pellion.resolvedPath(Qt.resolvedUrl("tst_pellion.qml")), thisFile.filePath)
        compare(Pellion.resolvedPathUrl(thisFile.filePath), thisFile.url)
        verify(Pellion.resolvedPath("~/x") !== "~/x")
    }

    function test_localeInfo() {
        const arabic = Pellion.localeInfo("ar")
        compare(arabic.languageCode, "ar")
        compare(arabic.textDirection, Qt.RightToLeft)
        compare(Pellion.localeInfo().name, Qt.locale(Qt.locale().uiLanguages[0]).name)
    }

    function test_platformAndHost() {
        compare(Pellion.version, "1.0.0")
        compare(Pellion.platform.frameworkVersion, Pellion.version)
        verify(/^5\.15\./.test(Pellion.platform.qtVersion))
        compare(Pellion.platform.kernelType, "linux")
        verify(Pellion.platform.osDisplayName.length > 0)
        verify(Pellion.platform.cpuArchitecture.length > 0)
        verify(Pellion.platform.buildAbi.indexOf(Pellion.platform.cpuArchitecture) === 0
               || Pellion.platform.buildAbi.length > 0)
        // No host filled the values: the defaults.
        compare(Pellion.host.arguments, [])
        compare(Pellion.host.openInQtCreator, false)
        verify(Pellion.userAgent.indexOf("Pellion/1.0.0") >= 0)
        verify(Pellion.scaleFactor > 0)
    }
}
