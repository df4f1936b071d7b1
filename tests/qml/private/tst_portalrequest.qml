import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import "../shared"

// PortalRequest against the loopback portal: what it adds to a form, and
// how each kind of answer ends.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }

    // Stands in for a signed-in portal: a token and a user agent.
    QtObject {
        id: standIn
        property string token
        property string userAgent: "RequestTest/2.0"
        property bool ignoreSslErrors: false
    }

    Component {
        id: requestComponent
        PortalRequest { portal: standIn }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "PortalRequest"

        function initTestCase() {
            server.begin();
        }

        function init() {
            server.reset();
            standIn.token = server.accessToken();
        }

        // Sends form to path and returns how the call ended.
        function send(properties, path, form) {
            const request = createTemporaryObject(requestComponent, root, properties);
            const succeeded = createTemporaryObject(spyComponent, root, { target: request, signalName: "success" });
            const failed = createTemporaryObject(spyComponent, root, { target: request, signalName: "failed" });
            request.url = server.url(path);
            verify(request.sendRequest(form));
            tryVerify(function () { return succeeded.count + failed.count > 0; }, 10000, "the call ended");
            compare(succeeded.count + failed.count, 1);
            return { request: request, error: failed.count ? failed.signalArguments[0][0] : null };
        }

        function test_formCarriesTokenAndFormat() {
            const result = send({}, "/sharing/rest/portals/self", { extra: "value" });
            compare(result.error, null);
            compare(result.request.response.name, "Loopback Portal");
            const sent = server.requests("/sharing/rest/portals/self")[0];
            compare(sent.method, "POST");
            compare(sent.form, { extra: "value", token: standIn.token, f: "pjson" });
            compare(sent.userAgent, "RequestTest/2.0");
        }

        // A GET carries its form in the address; "f" only for a JSON answer.
        function test_getCarriesTheFormInTheAddress() {
            const result = send({ method: "GET", responseType: "text" }, "/sharing/rest/community/users/ana/info/ana.png", { size: 8 });
            compare(result.error, null);
            const sent = server.requests("/sharing/rest/community/users/ana/info/ana.png")[0];
            compare(sent.method, "GET");
            compare(sent.query, { size: "8", token: standIn.token });
            compare(sent.form, {});
        }

        function test_failures_data() {
            const httpError = /^NetworkRequest: /;
            return [
                { tag: "404 with a JSON body", path: "/status/404", warning: httpError,
                  error: { code: 404, message: "Not Found" } },
                { tag: "500 with a JSON body", path: "/status/500", warning: httpError,
                  error: { code: 500, message: "Internal Server Error" } },
                { tag: "400 of the token endpoint", path: "/sharing/rest/oauth2/token", warning: httpError,
                  error: { code: 400, message: "Bad Request" } },
                { tag: "200 with the portal's error", path: "/sharing/rest/content/items/a000000000000000000000000000ffff",
                  error: { code: 400, message: "Item does not exist or is inaccessible.", details: [] } },
                { tag: "200 that is no JSON", path: "/sharing/rest/oauth2/authorize/",
                  warning: /^NetworkRequest: the response of .* is no JSON/,
                  error: { code: 200, message: /^the response of .* is no JSON/ } },
            ];
        }

        function test_failures(data) {
            if (data.warning)
                ignoreWarning(data.warning);
            const result = send({}, data.path, {});
            verify(result.error, "the call failed");
            if (data.error.message instanceof RegExp) {
                compare(result.error.code, data.error.code);
                verify(data.error.message.test(result.error.message), result.error.message);
            } else {
                compare(result.error, data.error);
            }
        }

        function test_invalidToken() {
            standIn.token = "at-not-issued";
            const result = send({}, "/sharing/rest/portals/self", {});
            compare(result.error.code, 498);
            compare(result.error.message, "Invalid token.");
        }
    }
}
