import QtQml 2.15
import QtQuick 2.15
import Talvik.Pellion 1.0
import Talvik.Pellion.Networking 1.0
import "private/PortalRules.js" as PortalRules
import "private/Deployment.js" as Deployment

// The connection to a portal: OAuth 2 sign-in with an authorization code or
// a refresh token, the portal's and the user's descriptions, and the
// token's renewal before it expires. Signed in means a token and both
// descriptions are at hand.
Item {
    id: portal

    // The portal's name as people read it.
    property string name: qsTr("Talvik Online")
    // The portal's address (the build's deployment value by default); changing
    // it forgets the portal's description and signs out.
    property string url: Deployment.portalUrl
    // The portal's address without a trailing "/".
    readonly property string portalUrl: url.replace(/\/+$/, "")
    // The address of the system that owns the portal (the portal itself).
    readonly property string owningSystemUrl: portalUrl
    // Root of the portal's REST interface.
    readonly property string restUrl: owningSystemUrl + "/sharing/rest"
    // The signed-in user's name, from the token answer.
    property string username
    // The current access token; empty when there is none.
    property string token
    // When the token expires; null when unknown.
    property var expires: null
    // When the token was last received.
    property var lastRenewed: null
    // When the saved sign-in was made (autoLogin()).
    property var lastLogin: null
    // Accept TLS certificates of the portal that do not verify. Off: a
    // certificate that does not verify ends the call.
    property bool ignoreSslErrors: false
    // True while a token is present and the portal and user descriptions are known.
    readonly property bool userReady: token !== "" && !!info && !!user
    // Whether the portal is signed in (the same as userReady).
    readonly property bool signedIn: userReady

    // Token expiry modes: emit expired(), sign out, sign in again, or renew the token.
    readonly property int expiryModeSignal: 0
    readonly property int expiryModeSignOut: 1
    readonly property int expiryModeSignIn: 2
    readonly property int expiryModeRenew: 3
    // What happens shortly before the token expires (one of the modes above).
    property int expiryMode: expiryModeRenew

    // True for an on-premises portal (from the portal's description).
    property bool isPortal: false
    // The portal's version (its description's "currentVersion").
    property string portalVersion: "0.0"
    // The portal's description; null until known.
    property var info: null
    // The signed-in user's description; null until known.
    property var user: null
    // The user's picture: the portal's, or the default picture.
    readonly property url userThumbnailUrl: token !== "" && user && user.thumbnail
        ? restUrl + "/community/users/" + encodeURIComponent(username) + "/info/" + user.thumbnail + "?token=" + token
        : Qt.resolvedUrl("images/no_user.png")
    // The user agent every call sends.
    property string userAgent
    // True while a sign-in is under way.
    property bool busy: false
    // True while a token is asked for.
    readonly property bool isBusy: tokenRequest.readyState !== NetworkRequest.ReadyStateUnsent
                                    && tokenRequest.readyState !== NetworkRequest.ReadyStateComplete
    // The out-of-band redirect: the code ends up in the sign-in page's title.
    readonly property string redirectUri: "urn:ietf:wg:oauth:2.0:oob"
    // The portal's sign-in page.
    readonly property string authorizationEndpoint: portalUrl + "/sharing/rest/oauth2/authorize/"
    // The sign-in page for this tool, in the user's language.
    readonly property string authorizationUrl: authorizationEndpoint + "?client_id=" + encodeURIComponent(clientId)
        + "&grant_type=code&response_type=code&expiration=-1&redirect_uri=" + redirectUri
        + "&locale=" + encodeURIComponent(Pellion.localeInfo().languageCode)
    // The id under which the tool is registered with the portal.
    property string clientId
    // The refresh token of the sign-in; empty when there is none.
    property string refreshToken
    // Group of the saved sign-in in localStorage.
    readonly property string settingsGroup: "OAuth"
    // Settings that hold a saved sign-in (client id, refresh token, date); null for none.
    property Settings localStorage: null
    // Log every call (secrets masked).
    property bool trace: false

    // The token is about to expire (expiryModeSignal).
    signal expired()
    // A sign-in is wanted: the tool window shows the sign-in page or uses a shared refresh token.
    signal oAuthSignIn()

    // Asks for a sign-in unless signed in already.
    function signIn() {
        if (!signedIn)
            oAuthSignIn();
    }

    // Forgets the token, the user and the refresh token, and the saved sign-in.
    function signOut() {
        internal.stop();
        token = "";
        user = null;
        refreshToken = "";
        expires = null;
        if (localStorage) {
            localStorage.remove(settingsGroup + "/client_id");
            localStorage.remove(settingsGroup + "/refresh_token");
            localStorage.remove(settingsGroup + "/date_saved");
        }
        busy = false;
    }

    // Signs in with the code the sign-in page gave.
    function setAuthorizationCode(authorizationCode) {
        busy = true;
        if (!getTokenFromCode(clientId, redirectUri, authorizationCode))
            busy = false;
    }

    // Signs in with a refresh token (kept as refreshToken).
    function setRefreshToken(token) {
        refreshToken = token || "";
        if (refreshToken === "")
            return;
        busy = true;
        if (!getTokenFromRefreshToken(clientId, refreshToken))
            busy = false;
    }

    // Signs in with the saved sign-in of localStorage, when there is one.
    function autoLogin() {
        if (!localStorage)
            return;
        const savedClientId = String(localStorage.value(settingsGroup + "/client_id", ""));
        const savedRefreshToken = String(localStorage.value(settingsGroup + "/refresh_token", ""));
        const saved = new Date(String(localStorage.value(settingsGroup + "/date_saved", "")));
        lastLogin = isNaN(saved.getTime()) ? new Date() : saved;
        if (savedClientId !== "" && savedRefreshToken !== "") {
            refreshToken = savedRefreshToken;
            busy = true;
            if (!getTokenFromRefreshToken(savedClientId, savedRefreshToken))
                busy = false;
        }
    }

    // Asks for a token with an authorization code; false when it cannot be asked.
    function getTokenFromCode(client_id, redirect_uri, auth_code) {
        if (!client_id || !auth_code) {
            console.warn(log, "Portal: no token without a client id and an authorization code");
            return false;
        }
        refreshToken = "";
        return internal.requestToken(client_id, {
            grant_type: "authorization_code",
            client_id: client_id,
            code: auth_code,
            redirect_uri: redirect_uri,
        });
    }

    // Asks for a token with a refresh token; false when it cannot be asked.
    function getTokenFromRefreshToken(client_id, refresh_token) {
        if (!client_id || !refresh_token) {
            console.warn(log, "Portal: no token without a client id and a refresh token");
            return false;
        }
        return internal.requestToken(client_id, {
            grant_type: "refresh_token",
            client_id: client_id,
            refresh_token: refresh_token,
        });
    }

    // Renews the token with the refresh token, or signs out when there is none.
    function renew() {
        if (refreshToken !== "" && clientId !== "")
            getTokenFromRefreshToken(clientId, refreshToken);
        else
            signOut();
    }

    // 0 when the version texts are equal, 1 when a is greater, -1 when smaller.
    function portalVersionCompare(a, b) {
        return PortalRules.portalVersionCompare(a, b);
    }

    onUrlChanged: {
        info = null;
        signOut();
    }
    onSignedInChanged: busy = false

    LoggingCategory {
        id: log
        name: "Talvik.Kelvane.Portal"
        defaultLogLevel: LoggingCategory.Info
    }

    Timer {
        id: renewalTimer
        objectName: "renewalTimer"
        repeat: false
        onTriggered: internal.tokenExpiring()
    }

    PortalRequest {
        id: tokenRequest
        portal: portal
        trace: portal.trace
        onSuccess: internal.takeToken(response)
        onFailed: internal.tokenFailed(error)
    }

    PortalRequest {
        id: selfRequest
        portal: portal
        trace: portal.trace
        onSuccess: {
            portal.info = response;
            portal.isPortal = !!response.isPortal;
            portal.portalVersion = response.currentVersion !== undefined ? String(response.currentVersion) : "0.0";
        }
        onFailed: internal.describeFailed("the portal's description", error)
    }

    PortalRequest {
        id: userRequest
        portal: portal
        trace: portal.trace
        onSuccess: portal.user = response
        onFailed: internal.describeFailed("the user's description", error)
    }

    QtObject {
        id: internal

        // Set while calls are stopped on purpose: their failures are no news.
        property bool stopping: false

        function stop() {
            renewalTimer.stop();
            stopping = true;
            tokenRequest.abort();
            selfRequest.abort();
            userRequest.abort();
            stopping = false;
        }

        function requestToken(client_id, form) {
            portal.clientId = client_id;
            renewalTimer.stop();
            stopping = true;
            tokenRequest.abort();
            stopping = false;
            tokenRequest.url = portal.portalUrl + "/sharing/rest/oauth2/token";
            return tokenRequest.sendRequest(form);
        }

        function takeToken(answer) {
            if (!answer || typeof answer.access_token !== "string" || answer.access_token === "") {
                tokenFailed({ code: 200, message: "the answer holds no access token" });
                return;
            }
            if (typeof answer.refresh_token === "string" && answer.refresh_token !== "")
                portal.refreshToken = answer.refresh_token;
            portal.username = typeof answer.username === "string" ? answer.username : "";
            portal.token = answer.access_token;
            const now = new Date();
            portal.lastRenewed = now;
            const delay = PortalRules.renewalDelay(answer.expires_in);
            if (delay >= 0) {
                portal.expires = new Date(now.getTime() + Number(answer.expires_in) * 1000);
                renewalTimer.interval = delay;
                renewalTimer.restart();
            } else {
                portal.expires = null;
                console.warn(log, "Portal: the token answer gives no lifetime; the token is not renewed on a timer");
            }
            selfRequest.url = portal.restUrl + "/portals/self";
            selfRequest.sendRequest({});
            if (portal.username === "") {
                describeFailed("the user's description", { code: 0, message: "the token answer names no user" });
                return;
            }
            userRequest.url = portal.restUrl + "/community/users/" + encodeURIComponent(portal.username);
            userRequest.sendRequest({});
        }

        function tokenFailed(error) {
            if (stopping)
                return;
            console.warn(log, "Portal: no token from " + portal.portalUrl + ": "
                         + (error && error.message !== undefined ? error.message : JSON.stringify(error)));
            portal.busy = false;
        }

        function describeFailed(what, error) {
            if (stopping)
                return;
            console.warn(log, "Portal: cannot read " + what + " from " + portal.portalUrl + ": "
                         + (error && error.message !== undefined ? error.message : JSON.stringify(error)));
            portal.busy = false;
        }

        function tokenExpiring() {
            switch (portal.expiryMode) {
            case portal.expiryModeSignOut:
                portal.signOut();
                break;
            case portal.expiryModeSignIn:
                // A new sign-in while the token still holds.
                portal.oAuthSignIn();
                break;
            case portal.expiryModeRenew:
                portal.renew();
                break;
            default:
                portal.expired();
            }
        }
    }
}
