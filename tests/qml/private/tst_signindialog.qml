import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Private 1.0
import "../shared"

// The sign-in page in the real web view: the loopback portal's page signs
// the user in (or refuses) and the dialog reads the outcome from the title
// of the page that finished loading; the sign-in button follows the portal.
Item {
    id: root
    width: 300
    height: 200

    PortalServer { id: server; testCase: testCase }

    Portal {
        id: portal
        url: server.portalUrl
        clientId: "zadovuzevi"
    }

    SignInDialog {
        id: dialog
        authorizationUrl: portal.authorizationUrl
    }

    SignInButton {
        id: button
        portal: portal
    }

    SignalSpy { id: accepted; target: dialog; signalName: "accepted" }
    SignalSpy { id: rejected; target: dialog; signalName: "rejected" }
    SignalSpy { id: asked; target: portal; signalName: "oAuthSignIn" }

    TestCase {
        id: testCase
        name: "SignInDialog"
        when: windowShown

        function initTestCase() {
            server.begin();
        }

        function init() {
            server.reset();
            portal.signOut();
            accepted.clear();
            rejected.clear();
            asked.clear();
        }

        function cleanup() {
            dialog.close();
        }

        function test_signInPage_data() {
            return [
                { tag: "the user signs in", authorize: "approve", accepted: true },
                { tag: "the user refuses", authorize: "deny", accepted: false },
            ];
        }

        function test_signInPage(data) {
            server.configure({ authorize: data.authorize });
            dialog.open();
            tryVerify(function () { return accepted.count + rejected.count > 0; }, 30000, "the page told the outcome");
            compare(accepted.count, data.accepted ? 1 : 0);
            compare(rejected.count, data.accepted ? 0 : 1);
            verify(!dialog.visible);
            if (!data.accepted) {
                compare(dialog.authorizationCode, "");
                return;
            }
            verify(dialog.authorizationCode.indexOf("code-") === 0, dialog.authorizationCode);
            // The page asked by the dialog is the portal's sign-in page for this tool.
            const page = server.requests("/sharing/rest/oauth2/authorize/")[0];
            compare(page.query.client_id, "zadovuzevi");
            compare(page.query.redirect_uri, "urn:ietf:wg:oauth:2.0:oob");
            portal.setAuthorizationCode(dialog.authorizationCode);
            tryVerify(function () { return portal.signedIn; }, 10000, "signed in with the page's code");
        }

        // A page that is not the outcome leaves the dialog open.
        function test_otherPagesKeepTheDialogOpen() {
            server.configure({ autoSubmit: false });
            dialog.open();
            tryCompare(dialog.webView, "title", "Sign In", 30000);
            tryCompare(dialog.webView, "loading", false, 30000);
            verify(dialog.visible);
            compare(accepted.count + rejected.count, 0);
        }

        function test_signInButton() {
            compare(button.text, "Sign in");
            verify(button.enabled);
            mouseClick(button);
            compare(asked.count, 1);
            portal.setAuthorizationCode(server.authorizationCode());
            verify(!button.enabled, "disabled while signing in");
            tryVerify(function () { return portal.signedIn; }, 10000);
            compare(button.text, "Sign out Ana Lind");
            verify(button.enabled);
            mouseClick(button);
            verify(!portal.signedIn);
            compare(button.text, "Sign in");
            compare(asked.count, 1);
        }
    }
}
