.pragma library
// What a page title on the portal's sign-in pages says: the out-of-band
// redirect ends on a page whose title carries the code, or the refusal.

var successText = "SUCCESS code=";
var deniedTitle = "Denied error=access_denied";

// { accepted, code } for a title holding the code, { rejected } for the
// refusal, neither for any other page.
function read(title) {
    var text = String(title || "");
    var at = text.indexOf(successText);
    if (at >= 0) {
        var code = (text.substring(0, at) + text.substring(at + successText.length)).trim();
        return code !== "" ? { accepted: true, code: code } : {};
    }
    if (text === deniedTitle)
        return { rejected: true };
    return {};
}
