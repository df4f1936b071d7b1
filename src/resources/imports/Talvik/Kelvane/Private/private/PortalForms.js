.pragma library
// The forms of portal calls: what every call adds, how a GET carries its
// form, how a call is traced without its secrets, and how an answer is
// judged.

// Form fields whose values are secrets: never written to a log.
var secretNames = ["token", "refresh_token", "code", "access_token"];
// What a secret is written as.
var mask = "********";

// A copy of form with the portal's token (when there is one) and, for a
// JSON answer, "f": "pjson".
function withPortalFields(form, token, responseType) {
    var fields = {};
    if (form && typeof form === "object") {
        for (var name in form) {
            if (form.hasOwnProperty(name) && form[name] !== undefined)
                fields[name] = form[name];
        }
    }
    if (token)
        fields.token = token;
    if (responseType === "json")
        fields.f = "pjson";
    return fields;
}

function formText(value) {
    if (value === null)
        return "";
    if (typeof value === "object")
        return JSON.stringify(value);
    return String(value);
}

// address with the fields of form appended to its query.
function withQuery(address, form) {
    var text = String(address);
    var fragment = "";
    var hash = text.indexOf("#");
    if (hash >= 0) {
        fragment = text.substring(hash);
        text = text.substring(0, hash);
    }
    var pairs = [];
    for (var name in form) {
        if (form.hasOwnProperty(name))
            pairs.push(encodeURIComponent(name) + "=" + encodeURIComponent(formText(form[name])));
    }
    if (pairs.length === 0)
        return text + fragment;
    var separator = text.indexOf("?") < 0 ? "?" : (/[?&]$/.test(text) ? "" : "&");
    return text + separator + pairs.join("&") + fragment;
}

function isSecret(name) {
    return secretNames.indexOf(name) >= 0;
}

// address with the values of secret query fields masked.
function maskedAddress(address) {
    var text = String(address);
    var question = text.indexOf("?");
    if (question < 0)
        return text;
    var hash = text.indexOf("#", question);
    var query = text.substring(question + 1, hash < 0 ? text.length : hash);
    var masked = query.split("&").map(function (pair) {
        var equals = pair.indexOf("=");
        var name = equals < 0 ? pair : pair.substring(0, equals);
        var decoded = name;
        try {
            decoded = decodeURIComponent(name.replace(/\+/g, " "));
        } catch (e) {
        }
        return equals >= 0 && isSecret(decoded) ? name + "=" + mask : pair;
    });
    return text.substring(0, question + 1) + masked.join("&") + (hash < 0 ? "" : text.substring(hash));
}

// form with the values of its secret fields masked.
function maskedForm(form) {
    var masked = {};
    for (var name in form) {
        if (form.hasOwnProperty(name))
            masked[name] = isSecret(name) ? mask : form[name];
    }
    return masked;
}

// The line a traced call is logged with.
function traceLine(method, address, form) {
    var line = "PortalRequest: " + (method || "GET") + " " + maskedAddress(address);
    if (form !== undefined)
        line += " " + JSON.stringify(maskedForm(form));
    return line;
}

// Why a completed call failed, as the error it is reported with; null when
// it succeeded. Status 200 succeeds unless the answer could not be read or
// (JSON) carries the portal's "error" member; any other status fails with
// the status and its text, whatever the body holds.
function failure(status, statusText, errorText, responseType, response) {
    if (status !== 200)
        return { code: status, message: statusText || errorText || "" };
    if (errorText)
        return { code: status, message: errorText };
    if (responseType === "json" && response && typeof response === "object"
            && response.error !== undefined && response.error !== null)
        return response.error;
    return null;
}
