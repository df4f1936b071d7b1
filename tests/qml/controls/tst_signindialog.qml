import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import "../shared"

// The sign-in dialog on pages served from the loopback server: the page's
// title accepts it with the code, rejects it, or leaves it open.
Item {
    id: root
    width: 800
    height: 600

    LoopbackServer { id: server; files: Qt.resolvedUrl("data/signin") }

    SignInDialog { id: dialog }
    SignalSpy { id: accepted; target: dialog; signalName: "accepted" }
    SignalSpy { id: rejected; target: dialog; signalName: "rejected" }

    TestCase {
        name: "SignInDialog"
        when: windowShown

        function initTestCase() {
            server.begin();
            tryVerify(function () { return server.port > 0; }, 30000, "the test server listens");
        }

        function init() {
            accepted.clear();
            rejected.clear();
        }

        function cleanup() {
            dialog.close();
            tryVerify(function () { return !dialog.visible; });
        }

        function test_outcome_data() {
            return [
                { tag: "success, title set by the page's script", page: "/files/success.html", accepted: 1, rejected: 0, code: "7f3a9c21" },
                { tag: "access denied", page: "/files/denied.html", accepted: 0, rejected: 1, code: "" },
            ];
        }

        function test_outcome(data) {
            dialog.authorizationUrl = server.url(data.page);
            dialog.open();
            tryVerify(function () { return accepted.count + rejected.count > 0; }, 30000);
            compare(accepted.count, data.accepted);
            compare(rejected.count, data.rejected);
            compare(dialog.authorizationCode, data.code);
        }

        function test_otherPagesStayOpen() {
            dialog.authorizationUrl = server.url("/files/form.html");
            dialog.open();
            var web = findChild(dialog.contentItem, "webView") || dialog.contentItem;
            tryCompare(web, "title", "Sign in to the portal", 30000);
            verify(dialog.visible);
            compare(accepted.count + rejected.count, 0);
            compare(dialog.title, "Sign In");
        }
    }
}
