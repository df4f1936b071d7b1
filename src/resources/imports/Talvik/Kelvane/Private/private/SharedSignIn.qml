import QtQuick 2.15
import Talvik.Kelvane 1.0

// One sign-in for every tool process: the tool windows keep a record in the
// shared data object ("signedIn", "refreshToken", "portalUrl",
// "authorizationUrl"), read it back as a whole, change it and write it back.
// A window whose portal is asked to sign in takes the shared refresh token
// when the record is of its portal, and asks for the sign-in page otherwise;
// a sign-in in one process signs the others in, a sign-out stays in its
// process. The window owns the page: it opens it on signInPageWanted() and
// hands its code to pageAccepted().
Item {
    id: sharing

    // The window's portal; null: nothing is shared.
    property var portal: null
    // The shared data object that carries the record.
    property var sharedData: Kelvane.sharedData
    // Whether the window's sign-in page is open now.
    property bool pageOpen: false

    // The window should open its sign-in page on the portal's authorizationUrl.
    signal signInPageWanted()
    // The portal signed in (after the record was written).
    signal signedIn()

    // The tool's configuration has loaded: sign in when the record says a sibling is signed in.
    function toolConfigLoaded() {
        if (portal && internal.read().signedIn === true)
            portal.signIn();
    }

    // The sign-in page at authorizationUrl gave code: it goes into the record and to the portal.
    function pageAccepted(code, authorizationUrl) {
        if (!portal)
            return;
        const record = internal.read();
        record.signedIn = false;
        record.portalUrl = portal.portalUrl;
        record.authorizationUrl = String(authorizationUrl);
        internal.write(record);
        portal.setAuthorizationCode(code);
    }

    // The shared record as it is now.
    function record() {
        return internal.read();
    }

    QtObject {
        id: internal

        // True while the portal signs in with the shared refresh token.
        property bool usingSharedToken: false

        function read() {
            const object = sharing.sharedData ? sharing.sharedData.object : null;
            return object && typeof object === "object" ? object : {};
        }

        function write(record) {
            if (sharing.sharedData)
                sharing.sharedData.object = record;
        }

        function forgetPortal(record) {
            delete record.portalUrl;
            delete record.authorizationUrl;
            delete record.refreshToken;
        }

        function signInWanted() {
            const record = read();
            let sharedToken = "";
            if (record.signedIn === true)
                record.signedIn = false;
            if (record.portalUrl === sharing.portal.portalUrl && typeof record.refreshToken === "string"
                    && record.refreshToken !== "")
                sharedToken = record.refreshToken;
            else
                forgetPortal(record);
            write(record);
            if (sharedToken !== "") {
                usingSharedToken = true;
                sharing.portal.setRefreshToken(sharedToken);
            } else if (!sharing.pageOpen) {
                sharing.signInPageWanted();
            }
        }

        function signedInChanged() {
            const record = read();
            if (sharing.portal.signedIn) {
                usingSharedToken = false;
                record.signedIn = true;
                record.portalUrl = sharing.portal.portalUrl;
                record.refreshToken = sharing.portal.refreshToken;
            } else {
                record.signedIn = false;
                forgetPortal(record);
            }
            write(record);
            if (sharing.portal.signedIn)
                sharing.signedIn();
        }

        // A shared refresh token that the portal refused is of no use to
        // anyone: it leaves the record, and the user signs in on the page.
        function busyChanged() {
            if (!usingSharedToken || sharing.portal.busy || sharing.portal.signedIn)
                return;
            usingSharedToken = false;
            const record = read();
            forgetPortal(record);
            write(record);
            if (!sharing.pageOpen)
                sharing.signInPageWanted();
        }

        function sharedDataChanged() {
            if (sharing.portal.signedIn || sharing.portal.busy || sharing.pageOpen)
                return;
            if (read().signedIn === true)
                sharing.portal.signIn();
        }
    }

    Connections {
        target: sharing.portal
        // A window may be given a stand-in that has only some of a portal's signals.
        ignoreUnknownSignals: true
        function onOAuthSignIn() { internal.signInWanted(); }
        function onSignedInChanged() { internal.signedInChanged(); }
        function onBusyChanged() { internal.busyChanged(); }
    }

    Connections {
        target: sharing.portal ? sharing.sharedData : null
        function onDataChanged() { internal.sharedDataChanged(); }
    }
}
