// Talvik.Pellion.WebView through Qt's own qmltestrunner: pages load in a
// real WebEngine view and their titles and finished loads are reported.
// Needs QT_QUICK_BACKEND=software and QTWEBENGINE_CHROMIUM_FLAGS=--disable-gpu
// offscreen, and QTWEBENGINE_DISABLE_SANDBOX=1 as root (set by CTest).
import QtQuick 2.15
import QtTest 1.2
import Talvik.Kelvane 1.0
import Talvik.Pellion.WebView 1.0

Item {
    width: 400
    height: 300

    WebView {
        id: web
        anchors.fill: parent
    }

    SignalSpy { id: finished; target: web; signalName: "loadFinished" }

    // The loopback server of the framework tests, serving data/web under /files/.
    Process {
        id: server
        property int port: 0
        bufferedStandardOutput: true
        onStandardOutput: {
            const match = /port (\d+)/.exec(output)
            if (match)
                port = parseInt(match[1])
        }
    }

    TestCase {
        name: "WebView"
        when: windowShown

        function localPath(relative) {
            return decodeURIComponent(Qt.resolvedUrl(relative).toString().replace(/^file:\/\//, ""))
        }

        function initTestCase() {
            server.start("python3", [localPath("helpers/testserver.py"), "--files", localPath("data/web")])
            tryVerify(function() { return server.port > 0 }, 30000, "the test server listens")
        }

        function init() {
            finished.clear()
        }

        function test_load_data() {
            return [
                { tag: "a page with a title", page: "data/web/first.html", title: "First page" },
                { tag: "a title set by script", page: "data/web/scripted.html", title: "Set by script \u00e5" },
                { tag: "a data URL", page: "data:text/html,<title>Inline</title><p>x</p>", title: "Inline" },
                { tag: "a page served over HTTP", served: "/files/first.html", title: "First page" },
                { tag: "a scripted page served over HTTP", served: "/files/scripted.html", title: "Set by script \u00e5" }
            ]
        }

        function test_load(data) {
            const url = data.served ? "http://127.0.0.1:" + server.port + data.served
                                    : data.page.indexOf("data:") === 0 ? data.page : Qt.resolvedUrl(data.page)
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
