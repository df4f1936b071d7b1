import QtQuick 2.15
import Talvik.Kelvane 1.0

// The framework tests' loopback HTTP server (testserver.py) as a child
// process, serving the folder `files` under /files/. begin() starts it and
// `port` is set once it listens; url(path) is the address of a route.
Process {
    id: server

    // The folder served under /files/ (a path or a file URL).
    property url files
    // The port it listens on; 0 until it does.
    property int port: 0

    function localPath(fileUrl) {
        return decodeURIComponent(fileUrl.toString().replace(/^file:\/\//, ""));
    }

    function url(path) {
        return "http://127.0.0.1:" + port + path;
    }

    bufferedStandardOutput: true
    onStandardOutput: {
        var match = /port (\d+)/.exec(output);
        if (match)
            port = parseInt(match[1]);
    }

    function begin() {
        start("python3", [localPath(Qt.resolvedUrl("../../framework/helpers/testserver.py")), "--files", localPath(files)]);
    }
}
