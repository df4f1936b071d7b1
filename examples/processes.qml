// Runs external programs the three ways the module offers and prints what
// they said. Run it with:  build/bin/kelvane run examples/processes.qml
import QtQml 2.15
import Talvik.Kelvane 1.0

QtObject {
    id: root

    // Asynchronous, line by line: each signal carries only complete lines.
    property Process lister: Process {
        bufferedStandardOutput: true
        onStandardOutput: {
            const lines = output.split("\n").filter(line => line.length > 0)
            for (const line of lines)
                console.log("async  |", line)
        }
        onFinished: {
            console.log("async  | exit code", exitCode)
            root.runBlocking()
        }
    }

    function runBlocking() {
        // Synchronous: returns when the program has ended, with its output.
        const sorted = Kelvane.runSynchronous("sort", [], "pear\napple\nfig\n")
        console.log("sync   |", sorted.standardOutput.trim().split("\n").join(", "),
                    "(exit code " + sorted.exitCode + ")")

        // Detached: only a process identifier comes back.
        const pid = Kelvane.runDetached("true")
        console.log("detach | started with process id", pid > 0 ? "(a number)" : pid)

        Qt.exit(sorted.exitCode === 0 && pid > 0 ? 0 : 1)
    }

    Component.onCompleted: {
        console.log("Processes with Talvik.Kelvane: three programs, three ways")
        lister.start("sh", ["-c", "printf 'one\\ntwo\\n'; sleep 0.1; printf 'three'"])
    }
}
