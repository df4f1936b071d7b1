import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

// The Controls module as its qmldir lists it, read from the plugin's
// resources: every type it names can be made from the import alone.
TestCase {
    id: testCase
    name: "ControlsModule"
    when: windowShown

    File { id: qmldir; path: ":/imports/Talvik/Kelvane/Controls/qmldir" }

    function test_everyTypeLoads() {
        verify(qmldir.exists);
        var lines = qmldir.readText().split("\n");
        var made = [];
        for (var i = 0; i < lines.length; ++i) {
            var words = lines[i].trim().split(/\s+/);
            // "Type 1.0 File.qml"; singletons and internal types are not made this way.
            if (words.length !== 3 || words[1] !== "1.0")
                continue;
            var object = null;
            try {
                object = Qt.createQmlObject("import Talvik.Kelvane 1.0\nimport Talvik.Kelvane.Controls 1.0\n"
                                            + words[0] + " {}", testCase, words[0]);
            } catch (error) {
                fail(words[0] + ": " + JSON.stringify(error.qmlErrors));
            }
            verify(object, words[0]);
            made.push(words[0]);
            object.destroy();
        }
        verify(made.indexOf("AppWindow") >= 0 && made.indexOf("QuorlenActionWithTool") >= 0, made.join(" "));
        // The list item of portal items stays in the Private module.
        verify(made.indexOf("AppItemView") < 0);
    }
}
