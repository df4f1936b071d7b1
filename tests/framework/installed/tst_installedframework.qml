import QtQuick 2.15
import QtTest 1.2
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0
import Talvik.Pellion.Desktop 1.0
import Talvik.Pellion.WebView 1.0

TestCase {
    name: "InstalledFramework"

    function test_core() {
        compare(Pellion.version, "1.0.0")
        verify(Pellion.createUuid().length === 36)
    }

    function test_networking() {
        var request = Qt.createQmlObject("import Talvik.Pellion.Networking 1.0; NetworkRequest {}", this)
        compare(request.readyState, NetworkRequest.ReadyStateUnsent)
        request.destroy()
    }

    function test_desktop() {
        var model = Qt.createQmlObject("import Talvik.Pellion.Desktop 1.0; AppListModel { folder: \"/nonexistent\" }", this)
        compare(model.count, 0)
        model.destroy()
    }

    function test_webView() {
        var view = Qt.createQmlObject("import Talvik.Pellion.WebView 1.0; WebView {}", this)
        compare(view.loading, false)
        view.destroy()
    }
}
