import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0

// The loopback portal (tests/helpers/portalserver.py) as a child process,
// and its test controls. begin() starts it and waits until it listens;
// control() and requests() wait for their answer, so every call needs the
// test case that runs (testCase).
Item {
    id: server

    // The TestCase whose tryCompare the waits use.
    property var testCase
    // Serve HTTPS with a certificate that nobody signed, made by begin().
    property bool tls: false
    // The port it listens on; 0 until it does.
    readonly property int port: process.port
    // The portal's address.
    readonly property string portalUrl: (tls ? "https" : "http") + "://127.0.0.1:" + port

    // Starts the server and waits until it listens.
    function begin() {
        const script = localPath(Qt.resolvedUrl("../../helpers/portalserver.py"));
        if (!tls) {
            process.start("python3", [script]);
        } else {
            tlsFolder.path = Pellion.resolvedPath("$TEMP") + "/portalserver-tls";
            testCase.verify(tlsFolder.makeFolder());
            const folder = tlsFolder.folderPath;
            const made = Kelvane.runSynchronous("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                                                            "-subj", "/CN=127.0.0.1", "-keyout", folder + "/server.key",
                                                            "-out", folder + "/server.crt"]);
            testCase.compare(made.exitCode, 0, made.standardError);
            process.start("python3", [script, "--cert", folder + "/server.crt", "--key", folder + "/server.key"]);
        }
        testCase.tryVerify(function () { return process.port > 0; }, 30000, "the loopback portal listens");
    }

    function localPath(fileUrl) {
        return decodeURIComponent(fileUrl.toString().replace(/^file:\/\//, ""));
    }

    // The address of path on the server.
    function url(path) {
        return portalUrl + path;
    }

    // Sends form to a control path and returns the answer (JSON).
    function control(path, form) {
        const request = requestComponent.createObject(server, { url: url(path), responseType: "json", ignoreSslErrors: tls });
        testCase.verify(request.send(form || {}));
        testCase.tryCompare(request, "readyState", NetworkRequest.ReadyStateComplete, 10000);
        testCase.compare(request.errorText, "", "the control " + path + " answered");
        const answer = request.response;
        request.destroy();
        return answer;
    }

    // Merges changes into the portal's configuration.
    function configure(changes) {
        return control("/control/config", { json: JSON.stringify(changes) });
    }

    // Configuration, items, tokens and the request log as at start.
    function reset() {
        return control("/control/reset", {});
    }

    // The requests received under /sharing, oldest first; with a path, only those to it.
    function requests(path) {
        const all = control("/control/requests", undefined);
        return path ? all.filter(function (entry) { return entry.path === path; }) : all;
    }

    // Signs in on the portal's pages as a browser would, and returns a fresh authorization code.
    function authorizationCode() {
        const request = requestComponent.createObject(server, { url: url("/sharing/rest/oauth2/approve"), ignoreSslErrors: tls });
        testCase.verify(request.send({ username: "ana" }));
        testCase.tryCompare(request, "readyState", NetworkRequest.ReadyStateComplete, 10000);
        const match = /SUCCESS code=([^<]+)</.exec(request.response);
        request.destroy();
        testCase.verify(match, "the approval page carries a code");
        return match[1];
    }

    // A fresh access token of the portal's user.
    function accessToken() {
        const request = requestComponent.createObject(server, {
            url: url("/sharing/rest/oauth2/token"), responseType: "json", ignoreSslErrors: tls });
        testCase.verify(request.send({ grant_type: "authorization_code", client_id: "zadovuzevi",
                                       code: authorizationCode(), redirect_uri: "urn:ietf:wg:oauth:2.0:oob" }));
        testCase.tryCompare(request, "readyState", NetworkRequest.ReadyStateComplete, 10000);
        const token = request.response.access_token;
        request.destroy();
        return token;
    }

    Process {
        id: process
        property int port: 0
        bufferedStandardOutput: true
        onStandardOutput: {
            const match = /port (\d+)/.exec(output);
            if (match)
                port = parseInt(match[1]);
        }
    }

    Folder { id: tlsFolder }

    Component {
        id: requestComponent
        NetworkRequest {}
    }
}
