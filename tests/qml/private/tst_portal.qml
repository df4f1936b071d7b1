import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import Talvik.Pellion 1.0
import "../shared"

// Portal against the loopback portal: tokens from a code and from a refresh
// token, the descriptions that make it signed in, refusals, renewal in each
// expiry mode, sign-out and the saved sign-in.
Item {
    id: root

    PortalServer { id: server; testCase: testCase }
    PortalServer { id: tlsServer; testCase: testCase; tls: true }

    Settings { id: store }

    Component {
        id: portalComponent
        Portal {
            url: server.portalUrl
            clientId: "zadovuzevi"
            userAgent: "PortalTest/1.0"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        id: testCase
        name: "Portal"

        function initTestCase() {
            server.begin();
            tlsServer.begin();
        }

        function init() {
            server.reset();
        }

        function cleanup() {
            store.remove("OAuth");
        }

        function createPortal(properties) {
            return createTemporaryObject(portalComponent, root, properties || {});
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, root, { target: target, signalName: signalName });
        }

        // A portal signed in with a fresh code.
        function signedInPortal(properties) {
            const portal = createPortal(properties);
            portal.setAuthorizationCode(server.authorizationCode());
            verify(portal.busy);
            tryVerify(function () { return portal.signedIn; }, 10000, "signed in");
            return portal;
        }

        function tokenRequests() {
            return server.requests("/sharing/rest/oauth2/token");
        }

        function test_signInWithCode() {
            const portal = signedInPortal();
            verify(!portal.busy);
            verify(!portal.isBusy);
            compare(portal.username, "ana");
            verify(portal.token.indexOf("at-") === 0);
            verify(portal.refreshToken.indexOf("rt-") === 0);
            compare(portal.user.fullName, "Ana Lind");
            compare(portal.info.name, "Loopback Portal");
            compare(portal.portalVersion, "11.2");
            compare(portal.isPortal, false);
            verify(portal.expires > portal.lastRenewed);
            compare(String(portal.userThumbnailUrl),
                    server.portalUrl + "/sharing/rest/community/users/ana/info/ana.png?token=" + portal.token);

            // The code travels in the body of a POST, never in the address,
            // and every call carries the portal's user agent.
            const sent = tokenRequests();
            compare(sent.length, 1);
            compare(sent[0].method, "POST");
            compare(sent[0].query, {});
            compare(sent[0].form.grant_type, "authorization_code");
            compare(sent[0].form.redirect_uri, "urn:ietf:wg:oauth:2.0:oob");
            verify(sent[0].form.code.indexOf("code-") === 0);
            server.requests().forEach(function (entry) {
                if (entry.path.indexOf("/sharing/rest/oauth2/approve") < 0)
                    compare(entry.userAgent, "PortalTest/1.0", entry.path);
            });
            compare(server.requests("/sharing/rest/portals/self")[0].form.token, portal.token);
        }

        // A portal whose certificate does not verify is refused unless the
        // portal is told to accept it.
        function test_certificates_data() {
            return [
                { tag: "checked by default", properties: {}, signedIn: false },
                { tag: "accepted when told", properties: { ignoreSslErrors: true }, signedIn: true },
            ];
        }

        function test_certificates(data) {
            const properties = Object.assign({ url: tlsServer.portalUrl }, data.properties);
            const portal = createPortal(properties);
            if (!data.signedIn) {
                ignoreWarning(new RegExp("^NetworkRequest: "));
                ignoreWarning(new RegExp("^Portal: no token from https://127\\.0\\.0\\.1:\\d+: "));
            }
            portal.setAuthorizationCode(tlsServer.authorizationCode());
            tryCompare(portal, "busy", false, 10000);
            compare(portal.signedIn, data.signedIn);
            compare(portal.token !== "", data.signedIn);
        }

        function test_refusedCode() {
            const portal = createPortal();
            ignoreWarning(new RegExp("^Portal: no token from .*: Bad Request$"));
            portal.setAuthorizationCode("code-never-issued");
            verify(portal.busy);
            tryCompare(portal, "busy", false, 10000);
            verify(!portal.isBusy);
            verify(!portal.signedIn);
            compare(portal.token, "");
            compare(portal.refreshToken, "");
        }

        function test_setRefreshToken() {
            const first = signedInPortal();
            const portal = createPortal();
            portal.setRefreshToken(first.refreshToken);
            compare(portal.refreshToken, first.refreshToken);
            verify(portal.busy);
            tryVerify(function () { return portal.signedIn; }, 10000, "signed in with the refresh token");
            verify(portal.token !== first.token);
            const sent = tokenRequests();
            compare(sent[1].form.grant_type, "refresh_token");
            compare(sent[1].form.refresh_token, first.refreshToken);
            compare(sent[1].query, {});
        }

        // A token answer without "refresh_token" keeps the one before.
        function test_refreshTokenOfTheAnswer_data() {
            return [
                { tag: "answer without a refresh token", rotate: false },
                { tag: "answer with a new refresh token", rotate: true },
            ];
        }

        function test_refreshTokenOfTheAnswer(data) {
            const portal = signedInPortal();
            const before = portal.refreshToken;
            const token = portal.token;
            server.configure({ refreshTokenOnRefresh: data.rotate });
            portal.renew();
            verify(portal.isBusy);
            tryVerify(function () { return portal.token !== token && !portal.isBusy; }, 10000, "renewed");
            compare(portal.refreshToken !== before, data.rotate);
            verify(portal.refreshToken !== "");
        }

        // Shortly before a token expires the expiry mode decides; a token that
        // lives 2 s is renewed halfway, after 1 s.
        function test_expiryModes_data() {
            return [
                { tag: "renew", mode: 3 },
                { tag: "sign out", mode: 1 },
                { tag: "signal", mode: 0, signalName: "expired" },
                { tag: "sign in again", mode: 2, signalName: "oAuthSignIn" },
            ];
        }

        function test_expiryModes(data) {
            server.configure({ expiresIn: 2 });
            const portal = signedInPortal({ expiryMode: data.mode });
            const token = portal.token;
            const arrived = portal.lastRenewed.getTime();
            const told = data.signalName ? spy(portal, data.signalName) : null;
            switch (data.mode) {
            case 3:
                tryVerify(function () { return portal.token !== token; }, 10000, "the token was renewed");
                verify(portal.signedIn);
                verify(portal.lastRenewed.getTime() - arrived >= 900);
                compare(tokenRequests()[1].form.grant_type, "refresh_token");
                break;
            case 1:
                tryCompare(portal, "signedIn", false, 10000);
                compare(portal.token, "");
                compare(portal.refreshToken, "");
                break;
            default:
                told.wait(10000);
                compare(told.count, 1);
                verify(portal.signedIn, "the token still holds");
                compare(portal.token, token);
            }
            verify(Date.now() - arrived >= 900, "not renewed sooner than a second after the token arrived");
        }

        // A lifetime that is missing, not a number or too short never spins
        // the renewal timer at zero or below.
        function test_renewalTimer_data() {
            return [
                { tag: "an hour", expiresIn: 3600, interval: 3595000 },
                { tag: "ten seconds", expiresIn: 10, interval: 5000 },
                { tag: "three seconds", expiresIn: 3, interval: 1500 },
                { tag: "a fifth of a second", expiresIn: 0.2, interval: 1000 },
                { tag: "no lifetime", expiresIn: null, interval: -1 },
                { tag: "zero", expiresIn: 0, interval: -1 },
                { tag: "negative", expiresIn: -30, interval: -1 },
                { tag: "not a number", expiresIn: "soon", interval: -1 },
            ];
        }

        function test_renewalTimer(data) {
            server.configure({ expiresIn: data.expiresIn });
            if (data.interval < 0)
                ignoreWarning("Portal: the token answer gives no lifetime; the token is not renewed on a timer");
            const portal = signedInPortal();
            const timer = findChild(portal, "renewalTimer");
            verify(timer);
            compare(timer.running, data.interval > 0);
            if (data.interval > 0) {
                compare(timer.interval, data.interval);
                fuzzyCompare(portal.expires.getTime() - portal.lastRenewed.getTime(), data.expiresIn * 1000, 1);
            } else {
                compare(portal.expires, null);
            }
        }

        function test_renewWithoutRefreshTokenSignsOut() {
            const portal = signedInPortal();
            portal.refreshToken = "";
            portal.renew();
            verify(!portal.signedIn);
            compare(portal.token, "");
            compare(tokenRequests().length, 1);
        }

        function test_signOut() {
            const portal = signedInPortal({ localStorage: store });
            store.setValue("OAuth/client_id", "zadovuzevi");
            store.setValue("OAuth/refresh_token", portal.refreshToken);
            store.setValue("OAuth/date_saved", "2026-11-02T08:00:00Z");
            portal.signOut();
            verify(!portal.signedIn);
            verify(!portal.busy);
            compare(portal.token, "");
            compare(portal.refreshToken, "");
            compare(portal.user, null);
            verify(!findChild(portal, "renewalTimer").running);
            compare(store.value("OAuth/refresh_token", "none"), "none");
            compare(store.value("OAuth/client_id", "none"), "none");
            compare(store.value("OAuth/date_saved", "none"), "none");
        }

        // A sign-out while the token is on its way: the late answer signs nobody in.
        function test_signOutStopsAPendingSignIn() {
            const portal = createPortal();
            portal.setAuthorizationCode(server.authorizationCode());
            verify(portal.isBusy);
            portal.signOut();
            verify(!portal.isBusy);
            verify(!portal.busy);
            compare(portal.token, "");
        }

        function test_changingTheAddressSignsOut() {
            const portal = signedInPortal();
            portal.url = server.portalUrl + "/";
            verify(!portal.signedIn);
            compare(portal.info, null);
            compare(portal.token, "");
            compare(portal.portalUrl, server.portalUrl);
        }

        function test_signInAsksOnlyWhenSignedOut() {
            const portal = createPortal();
            const asked = spy(portal, "oAuthSignIn");
            portal.signIn();
            compare(asked.count, 1);
            portal.setAuthorizationCode(server.authorizationCode());
            tryVerify(function () { return portal.signedIn; }, 10000);
            portal.signIn();
            compare(asked.count, 1);
        }

        function test_autoLogin_data() {
            return [
                { tag: "saved sign-in", saved: true, date: "2026-11-02T08:00:00Z" },
                { tag: "saved sign-in without a date", saved: true, date: "" },
                { tag: "nothing saved", saved: false, date: "" },
            ];
        }

        function test_autoLogin(data) {
            const first = signedInPortal();
            const portal = createPortal({ localStorage: store });
            if (data.saved) {
                store.setValue("OAuth/client_id", "zadovuzevi");
                store.setValue("OAuth/refresh_token", first.refreshToken);
            }
            if (data.date)
                store.setValue("OAuth/date_saved", data.date);
            const before = Date.now();
            portal.autoLogin();
            if (data.date)
                compare(portal.lastLogin.getTime(), new Date(data.date).getTime());
            else
                verify(portal.lastLogin.getTime() >= before);
            if (data.saved) {
                tryVerify(function () { return portal.signedIn; }, 10000, "signed in with the saved refresh token");
                compare(portal.refreshToken, first.refreshToken);
            } else {
                verify(!portal.isBusy);
                compare(tokenRequests().length, 1);
            }
        }

        function test_authorizationUrl() {
            const portal = createPortal();
            compare(portal.authorizationEndpoint, server.portalUrl + "/sharing/rest/oauth2/authorize/");
            compare(portal.authorizationUrl, portal.authorizationEndpoint
                    + "?client_id=zadovuzevi&grant_type=code&response_type=code&expiration=-1"
                    + "&redirect_uri=urn:ietf:wg:oauth:2.0:oob&locale=" + Pellion.localeInfo().languageCode);
            compare(portal.restUrl, server.portalUrl + "/sharing/rest");
        }

        function test_portalVersionCompare_data() {
            return [
                { tag: "10.8.1 > 10.8", a: "10.8.1", b: "10.8", result: 1 },
                { tag: "7.1 = 7.1", a: "7.1", b: "7.1", result: 0 },
                { tag: "6.4 < 7.1", a: "6.4", b: "7.1", result: -1 },
                { tag: "10.10 > 10.9 (numbers, not text)", a: "10.10", b: "10.9", result: 1 },
                { tag: "10.8 < 10.8.0 (more parts)", a: "10.8", b: "10.8.0", result: -1 },
                { tag: "11 > 10.9.9", a: "11", b: "10.9.9", result: 1 },
                { tag: "a number against a text", a: 11.2, b: "11.2", result: 0 },
            ];
        }

        function test_portalVersionCompare(data) {
            const portal = createPortal();
            compare(portal.portalVersionCompare(data.a, data.b), data.result);
            compare(portal.portalVersionCompare(data.b, data.a), -data.result);
        }
    }
}
