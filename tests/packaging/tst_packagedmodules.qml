import QtQuick 2.15
import QtTest 1.2

// Every module of the package, imported by a plain QML host from the
// package's import folder alone: each row makes an object of the module and
// reads a value through it; windows and web views are compiled (with
// everything they import) but not shown.
TestCase {
    id: testCase
    name: "PackagedModules"

    function test_module_data() {
        return [
            { tag: "Talvik.Kelvane", expected: "packaged", source:
                  "import QtQml 2.15; import Talvik.Kelvane 1.0; QtObject {
                       property Process process: Process {}
                       readonly property string probe: Kelvane.runSynchronous('printf', ['%s', 'packaged']).standardOutput
                   }" },
            { tag: "Talvik.Kelvane.Controls", expected: ["Open Sans", true, true], source:
                  "import QtQuick 2.15; import Talvik.Kelvane 1.0; import Talvik.Kelvane.Controls 1.0; Item {
                       MaterialButton { text: 'packaged' }
                       property Component overlay: Component { ActivityOverlay {} }
                       property Component details: Component { AppItemDetailsDialog {} }
                       readonly property var probe: [QuorlenTheme.defaultFontFamily, overlay.status === Component.Ready,
                                                     details.status === Component.Ready]
                   }" },
            { tag: "Talvik.Kelvane.Private", expected: true, source:
                  "import QtQuick 2.15; import Talvik.Kelvane 1.0; import Talvik.Kelvane.Private 1.0; Item {
                       StyledText { text: 'packaged' }
                       property Component window: Component { AppToolWindow {} }
                       readonly property bool probe: window.status === Component.Ready
                   }" },
            { tag: "Ostrel", expected: "\ue2b9", source:
                  "import QtQuick 2.15; import Talvik.Kelvane 1.0; import Ostrel 1.0; Item {
                       GlyphBusyIndicator { running: false }
                       readonly property string probe: Ostrel.uiIcons.glyphChar('spinner')
                   }" },
            { tag: "Talvik.Pellion", expected: true, source:
                  "import QtQml 2.15; import Talvik.Pellion 1.0; QtObject {
                       readonly property bool probe: /^[0-9]+\\.[0-9]+/.test(Pellion.version)
                   }" },
            { tag: "Talvik.Pellion.Networking", expected: 0, source:
                  "import QtQml 2.15; import Talvik.Pellion.Networking 1.0; QtObject {
                       property NetworkRequest request: NetworkRequest {}
                       readonly property int probe: request.readyState
                   }" },
            { tag: "Talvik.Pellion.Desktop", expected: false, source:
                  "import QtQml 2.15; import Talvik.Pellion.Desktop 1.0; QtObject {
                       property App app: App {}
                       readonly property bool probe: app.valid
                   }" },
            { tag: "Talvik.Pellion.WebView", expected: true, source:
                  "import QtQml 2.15; import Talvik.Pellion.WebView 1.0; QtObject {
                       property Component view: Component { WebView {} }
                       readonly property bool probe: view.status === Component.Ready
                   }" },
        ]
    }

    function test_module(data) {
        var object = Qt.createQmlObject(data.source, testCase, data.tag)
        verify(object !== null, data.tag + " did not load")
        compare(object.probe, data.expected)
        object.destroy()
    }
}
