import QtQml 2.15
import Talvik.Pellion.Networking 1.0
import "private/PortalForms.js" as PortalForms

// One portal REST call with the portal's token and user agent: a POST that
// expects JSON unless told otherwise. It ends in success(), or in failed()
// with the portal's error object or the HTTP status and its text.
NetworkRequest {
    id: request

    // The portal whose token, user agent and certificate choice the call uses.
    property var portal: null
    // Log the address and the form (secrets masked) of every call before it is sent.
    property bool trace: false

    // The call succeeded; the answer is in response.
    signal success()
    // The call failed: the portal's error object, or { code, message } of the HTTP status.
    signal failed(var error)

    // Sends formData (an object of names and values) with the portal's token,
    // "f": "pjson" for a JSON answer, and the portal's user agent. A GET
    // carries the form in its address. False when the call cannot start.
    function sendRequest(formData) {
        const form = PortalForms.withPortalFields(formData, portal ? portal.token : "", responseType);
        headers = portal && portal.userAgent ? { "User-Agent": portal.userAgent } : {};
        let body = form;
        if (method === "GET") {
            url = PortalForms.withQuery(url, form);
            body = undefined;
        }
        if (trace)
            console.info(internal.log, PortalForms.traceLine(method, url, body));
        return send(body);
    }

    method: "POST"
    responseType: "json"
    ignoreSslErrors: portal ? portal.ignoreSslErrors : false

    onReadyStateChanged: {
        if (readyState === NetworkRequest.ReadyStateComplete)
            internal.finish();
    }

    // Implementation details, not for tools to use.
    readonly property QtObject internal: QtObject {
        readonly property LoggingCategory log: LoggingCategory {
            name: "Talvik.Kelvane.Portal"
            defaultLogLevel: LoggingCategory.Info
        }

        function finish() {
            const error = PortalForms.failure(request.status, request.statusText, request.errorText,
                                              request.responseType, request.response);
            if (error)
                request.failed(error);
            else
                request.success();
        }
    }
}
