// Talvik.Pellion.WebView through Qt's own qmltestrunner: pages load in a
// real WebEngine view and their titles and finished loads are reported.
// Needs QT_QUICK_BACKEND=software and QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
// offscreen, and QTWEBENGINE_DISABLE_SANDBOX=1 as root (set by CTest).
import QtQuick 2.15
import QtTest 1.2
import Talvik.Pellion.WebView 1.0

Item {
    width: 400
    height: 300

    WebView {
        id: web
        anchors.fill: parent
    }

    SignalSpy { id: finished; target: web; signalName: "loadFinished" }

    TestCase {
        name: "WebView"
        when: windowShown

        function init() {
            finished.clear()
        }

        function test_load_data() {
            return [
                { tag: "a page with a title", page: "data/web/first.html", title: "First page" },
                { tag: "a title set by script", page: "data/web/scripted.html", title: "Set by script \u00e5" },
                { tag: "a data URL", page: "data:text/html,<title>Inline</title><p>x</p>", title: "Inline" }
            ]
        }

        function test_load(data) {
            const url = data.page.indexOf("data:") === 0 ? data.page : Qt.resolvedUrl(data.page)
            web.url = url
            finished.wait(20000)
            compare(finished.signalArguments[0][1], true, "the load succeeded")
            compare(finished.signalArguments[0][2], "")
            tryCompare(web, "title", data.title, 20000)
            verify(!web.loading)
        }

        function test_failedLoad() {
            web.url = Qt.resolvedUrl("data/web/missing.html")
            finished.wait(20000)
            compare(finished.signalArguments[0][1], false)
            verify(finished.signalArguments[0][2].length > 0)
        }

        function test_runJavaScript() {
            web.url = Qt.resolvedUrl("data/web/first.html")
            finished.wait(20000)
            let result = null
            web.runJavaScript("document.querySelector('p').textContent", function(value) { result = value })
            tryVerify(function() { return result !== null }, 20000)
            compare(result, "The first page.")
        }
    }
}
