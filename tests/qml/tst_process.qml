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
    SignalSpy { id: outputSpy; signalName: "standardOutput" }

    // A FIFO that the scripts of test_lines read a line from between two
    // chunks: the test writes that line once the chunk before has arrived.
    property string gate

    // Runs \a script with sh, \a args as $1...; returns its standard output.
    function shell(script, args) {
        const process = createTemporaryObject(synchronousComponent, this, {
            program: "sh", arguments: ["-c", script, "sh"].concat(args || []) })
        process.start()
        verify(process.exitCode === 0, script + ": " + process.standardError)
        return process.standardOutput
    }

    function initTestCase() {
        gate = shell('folder=$(mktemp -d) && mkfifo "$folder/gate" && printf %s "$folder/gate"')
        verify(gate !== "")
    }

    function cleanupTestCase() {
        shell('rm -r "$(dirname "$1")"', [gate])
    }

    function init() {
        finishedSpy.clear()
        outputSpy.clear()
    }

    function test_lines_data() {
        // Each printf is one chunk; the script waits at the gate between two.
        return [
            { tag: "unbuffered: chunks as they come", buffered: false,
              chunks: ["a\\nb", "c\\r\\nd"], outputs: ["a\nb", "c\r\nd"] },
            { tag: "buffered: whole lines, rest at the end", buffered: true,
              chunks: ["a\\nb", "c\\r\\nd"], outputs: ["a\n", "bc\r\n", "d"] },
            { tag: "buffered: several lines in one signal", buffered: true,
              chunks: ["x\\ny\\nz"], outputs: ["x\ny\n", "z"] },
            { tag: "buffered: lone carriage return ends a line", buffered: true,
              chunks: ["p\\r", "\\nq\\n"], outputs: ["p\r", "\nq\n"] },
        ]
    }

    function test_lines(data) {
        const process = createTemporaryObject(processComponent, this, { bufferedStandardOutput: data.buffered })
        finishedSpy.target = process
        outputSpy.target = process
        const script = data.chunks.map(chunk => "printf '" + chunk + "'").join(' && read line < "$1" && ')
        process.start("sh", ["-c", script, "sh", gate])
        // Every chunk but the last gives one signal; only then may the next come.
        for (let chunk = 1; chunk < data.chunks.length; ++chunk) {
            outputSpy.wait(10000)
            shell('echo > "$1"', [gate])
        }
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
