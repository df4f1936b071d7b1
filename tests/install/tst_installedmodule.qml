import QtQuick 2.15
import QtTest 1.2
import Talvik.Kelvane 1.0

TestCase {
    name: "InstalledModule"

    function test_singletonWorks() {
        var process = Kelvane.runSynchronous("printf", ["%s", "from the prefix"])
        compare(process.standardOutput, "from the prefix")
        verify(Kelvane.sharedData !== null)
    }

    function test_typesAreRegistered() {
        var process = Qt.createQmlObject("import Talvik.Kelvane 1.0; Process {}", this)
        verify(process !== null)
        process.destroy()
    }
}
