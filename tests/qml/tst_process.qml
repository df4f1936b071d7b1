import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0

// Process and SynchronousProcess created declaratively, as tool windows do.
TestCase {
    name: "Process"

    Component {
        id: processComponent
        Process {
            property var outputs: []
            property var errors: []
            onStandardOutput: outputs.push(output)
            onStandardError: errors.push(error)
        }
    }

    Component {
        id: synchronousComponent
        SynchronousProcess {}
    }

    SignalSpy { id: finishedSpy; signalName: "finished" }

    function init() {
        finishedSpy.clear()
    }

    function test_lines_data() {
        // Each printf is one chunk; the pauses keep them apart.
        return [
            { tag: "unbuffered: chunks as they come", buffered: false,
              script: "printf 'a\\nb'; sleep 0.3; printf 'c\\r\\nd'", outputs: ["a\nb", "c\r\nd"] },
            { tag: "buffered: whole lines, rest at the end", buffered: true,
              script: "printf 'a\\nb'; sleep 0.3; printf 'c\\r\\nd'", outputs: ["a\n", "bc\r\n", "d"] },
            { tag: "buffered: several lines in one signal", buffered: true,
              script: "printf 'x\\ny\\nz'", outputs: ["x\ny\n", "z"] },
            { tag: "buffered: lone carriage return ends a line", buffered: true,
              script: "printf 'p\\r'; sleep 0.3; printf '\\nq\\n'", outputs: ["p\r", "\nq\n"] },
        ]
    }

    function test_lines(data) {
        const process = createTemporaryObject(processComponent, this, { bufferedStandardOutput: data.buffered })
        finishedSpy.target = process
        process.start("sh", ["-c", data.script])
        finishedSpy.wait(10000)
        compare(process.outputs, data.outputs)
        compare(process.errors, [])
    }

    function test_propertiesThenStart() {
        const process = createTemporaryObject(processComponent, this, {
            program: "sh", arguments: ["-c", "pwd; echo oops >&2"], workingDirectory: "/tmp",
            bufferedStandardOutput: true, bufferedStandardError: true })
        finishedSpy.target = process
        process.start()
        finishedSpy.wait(10000)
        compare(process.outputs, ["/tmp\n"])
        compare(process.errors, ["oops\n"])
        compare(process.exitStatus, Process.NormalExit)
    }

    function test_failedStart() {
        const process = createTemporaryObject(processComponent, this)
        compare(process.error, Process.UnknownError)
        process.start("/no/such/program")
        tryCompare(process, "error", Process.FailedToStart, 10000)
        compare(finishedSpy.count, 0)
    }

    function test_synchronous() {
        const process = createTemporaryObject(synchronousComponent, this, {
            program: "sh", arguments: ["-c", "cat; echo done >&2"], standardInput: "line\n" })
        compare(process.timeout, 30000)
        process.start()
        compare(process.standardOutput, "line\n")
        compare(process.standardError, "done\n")
        compare(process.exitCode, 0)
    }

    function test_synchronousTimeout() {
        const process = createTemporaryObject(synchronousComponent, this, { timeout: 100 })
        ignoreWarning("void SynchronousProcess::sync() waitForFinished error")
        process.start("sleep", ["5"])
        compare(process.standardOutput, "")
        compare(process.state, SynchronousProcess.Running)
    }
}
