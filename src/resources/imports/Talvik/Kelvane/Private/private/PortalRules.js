.pragma library
// Rules of the portal connection that need no portal: comparing versions
// and choosing when a token is renewed.

// Compares two version texts ("10.8.1", "10.8"): 0 when the texts are equal;
// otherwise the first part (from the left, read as whole numbers) that
// differs decides, 1 when a is greater and -1 when it is smaller; when all
// shared parts are equal the one with more parts is greater. A part that is
// no number counts as 0.
function portalVersionCompare(a, b) {
    var first = String(a);
    var second = String(b);
    if (first === second)
        return 0;
    var left = first.split(".");
    var right = second.split(".");
    var shared = Math.min(left.length, right.length);
    for (var i = 0; i < shared; ++i) {
        var x = parseInt(left[i], 10) || 0;
        var y = parseInt(right[i], 10) || 0;
        if (x !== y)
            return x > y ? 1 : -1;
    }
    if (left.length === right.length)
        return 0;
    return left.length > right.length ? 1 : -1;
}

// How long before expiry a token is renewed.
var renewalLead = 5000;
// The least time between a token's arrival and its renewal.
var shortestRenewalDelay = 1000;

// Milliseconds from a token's arrival until it is renewed, for a token that
// lives expiresIn seconds: renewalLead before it expires; a token that lives
// less than twice that is renewed halfway through its life, and never
// sooner than shortestRenewalDelay. -1 when expiresIn is no positive number
// of seconds: such a token is not renewed on a timer.
function renewalDelay(expiresIn) {
    if (expiresIn === null || expiresIn === undefined || expiresIn === "" || typeof expiresIn === "boolean")
        return -1;
    var lifetime = Number(expiresIn) * 1000;
    if (!isFinite(lifetime) || lifetime <= 0)
        return -1;
    return Math.round(Math.max(lifetime - renewalLead, lifetime / 2, shortestRenewalDelay));
}
