import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0

// The builder's process operations as scripts use them.
TestCase {
    name: "Kelvane"

    function collectOutput(process) {
        const received = { output: "", error: "" }
        process.standardOutput.connect(text => received.output += text)
        process.standardError.connect(text => received.error += text)
        return received
    }

    function test_run() {
        const process = Kelvane.run("sh", ["-c", "printf 'out\\n'; printf 'err' >&2; exit 4"])
        verify(process !== null)
        compare(process.program, "sh")
        const received = collectOutput(process)
        tryCompare(process, "state", Process.NotRunning, 10000)
        tryVerify(() => received.output === "out\n" && received.error === "err", 10000)
        compare(process.exitCode, 4)
        compare(process.exitStatus, Process.NormalExit)
    }

    function test_runWithCommandOnly() {
        const process = Kelvane.run("true")
        compare(process.program, "true")
        compare(process.arguments, [])
        tryCompare(process, "state", Process.NotRunning, 10000)
        compare(process.exitCode, 0)
    }

    function test_runMissingProgram() {
        const process = Kelvane.run("/no/such/program")
        tryCompare(process, "error", Process.FailedToStart, 10000)
        compare(process.state, Process.NotRunning)
    }

    function test_runSynchronous_data() {
        return [
            { tag: "one argument", command: "true", args: undefined, input: undefined, output: "", code: 0 },
            { tag: "arguments", command: "sh", args: ["-c", "echo $0-$1", "a", "b"], input: undefined, output: "a-b\n", code: 0 },
            { tag: "standard input", command: "cat", args: [], input: "h\u00e9llo \u4e16\u754c", output: "h\u00e9llo \u4e16\u754c", code: 0 },
            { tag: "exit code", command: "sh", args: ["-c", "exit 7"], input: "", output: "", code: 7 },
        ]
    }

    function test_runSynchronous(data) {
        let process
        if (data.args === undefined)
            process = Kelvane.runSynchronous(data.command)
        else if (data.input === undefined)
            process = Kelvane.runSynchronous(data.command, data.args)
        else
            process = Kelvane.runSynchronous(data.command, data.args, data.input)
        compare(process.state, SynchronousProcess.NotRunning)
        compare(process.standardOutput, data.output)
        compare(process.exitCode, data.code)
    }

    function test_runDetached() {
        verify(Kelvane.runDetached("true") > 0)
        verify(Kelvane.runDetached("sh", ["-c", "exit 0"]) > 0)
        verify(Kelvane.runDetached("sh", ["-c", "exit 0"], "/tmp") > 0)

        ignoreWarning('quint64 Kelvane::runDetached(const QString&, const QStringList&, const QString&) '
                      + 'Error starting detached command: "/no/such/program" arguments: ("x") workingDirectory: "/tmp"')
        compare(Kelvane.runDetached("/no/such/program", ["x"], "/tmp"), 0)
    }

    function test_enumerations() {
        compare(Kelvane.IgnoreAspectRatio, 0)
        compare(Kelvane.KeepAspectRatio, 1)
        compare(Kelvane.KeepAspectRatioByExpanding, 2)
        compare(Kelvane.FastTransformation, 0)
        compare(Kelvane.SmoothTransformation, 1)
    }
}
