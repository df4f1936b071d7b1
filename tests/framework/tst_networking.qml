// Talvik.Pellion.Networking through Qt's own qmltestrunner: the module
// imports from the build's import tree and a request completes (a file URL,
// so no server is needed here; the HTTP paths are tested in C++).
import QtQuick 2.15
import QtTest 1.2
import Talvik.Pellion.Networking 1.0

TestCase {
    name: "Networking"

    NetworkRequest { id: request }
    SignalSpy { id: stateChanged; target: request; signalName: "readyStateChanged" }

    function init() {
        stateChanged.clear()
    }

    function test_request_data() {
        return [
            { tag: "json", file: "data/sample.json", type: "json", check: r => r.layers[1] === "rivers" },
            { tag: "text", file: "tst_networking.qml", type: "", check: r => r.indexOf("NetworkRequest {") > 0 }
        ]
    }

    function test_request(data) {
        request.url = Qt.resolvedUrl(data.file)
        request.responseType = data.type
        verify(request.send())
        tryCompare(request, "readyState", NetworkRequest.ReadyStateComplete)
        compare(request.errorText, "")
        verify(data.check(request.response))
    }

    function test_refusal() {
        request.url = Qt.resolvedUrl("data/sample.json")
        request.responseType = "zip"
        ignoreWarning("NetworkRequest.send: a zip response needs a response path")
        verify(!request.send())
        compare(request.readyState, NetworkRequest.ReadyStateComplete)
    }
}
