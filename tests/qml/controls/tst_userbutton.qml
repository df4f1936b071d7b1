import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

// The user button's name and picture rules, and what clicking it does signed
// out (sign in) and signed in (the menu with "Sign Out").
Item {
    id: root
    width: 400
    height: 300

    // Stands in for the portal connection: its sign-in state and user, and
    // how often it was asked to sign in or out.
    QtObject {
        id: portal
        property bool signedIn: false
        property var user: null
        property string username: ""
        property url userThumbnailUrl
        property int signIns: 0
        property int signOuts: 0
        function signIn() { signIns++ }
        function signOut() { signOuts++ }
    }

    UserButton { id: button; portal: portal }
    Action { id: managePortals; text: "Manage Portals" }

    TestCase {
        name: "UserButton"
        when: windowShown

        function init() {
            portal.signedIn = false;
            portal.user = null;
            portal.userThumbnailUrl = "";
            portal.signIns = portal.signOuts = 0;
            button.portal = portal;
            button.managePortalsAction = null;
        }

        function test_userName_data() {
            return [
                { tag: "signed out", signedIn: false, user: { "firstName": "Ana" }, name: "Sign In" },
                { tag: "first name", signedIn: true, user: { "firstName": "Ana", "fullName": "Ana Lind" }, name: "Ana" },
                { tag: "full name only", signedIn: true, user: { "fullName": "Ana Lind" }, name: "Ana Lind" },
                { tag: "empty first name", signedIn: true, user: { "firstName": "", "fullName": "Ana Lind" }, name: "Ana Lind" },
                { tag: "no names", signedIn: true, user: {}, name: "Signed In" },
                { tag: "no user yet", signedIn: true, user: null, name: "Signed In" },
            ];
        }

        function test_userName(data) {
            portal.user = data.user;
            portal.signedIn = data.signedIn;
            compare(button.userName, data.name);
            compare(findChild(button, "userName").text, data.name);
        }

        function test_noPortal() {
            button.portal = null;
            compare(button.userName, "Sign In");
            compare(button.userImageUrl, QuorlenTheme.defaultUserImage);
            ignoreWarning("UserButton: there is no portal to sign in to");
            mouseClick(button);
        }

        function test_userImage() {
            compare(button.userImageUrl, QuorlenTheme.defaultUserImage);
            portal.signedIn = true;
            compare(button.userImageUrl, QuorlenTheme.defaultUserImage);
            portal.userThumbnailUrl = "https://portal.example.invalid/sharing/rest/community/users/ana/info/me.png";
            compare(button.userImageUrl, "https://portal.example.invalid/sharing/rest/community/users/ana/info/me.png");
            portal.signedIn = false;
            compare(button.userImageUrl, QuorlenTheme.defaultUserImage);
        }

        function test_clickSignsIn() {
            waitForRendering(button);
            mouseClick(button);
            compare(portal.signIns, 1);
            verify(!findChild(button, "userMenu").visible);
        }

        function test_menuSignsOut() {
            portal.signedIn = true;
            portal.user = { "firstName": "Ana" };
            button.managePortalsAction = managePortals;
            waitForRendering(button);
            mouseClick(button);
            var menu = findChild(button, "userMenu");
            tryVerify(function () { return menu.opened; });
            compare(menu.itemAt(0).text, "Manage Portals");
            verify(menu.itemAt(0).visible);
            compare(menu.itemAt(1).text, "Sign Out");
            mouseClick(menu.itemAt(1));
            compare(portal.signOuts, 1);
            compare(portal.signIns, 0);
            tryVerify(function () { return !menu.visible; });
            button.managePortalsAction = null;
            verify(!menu.itemAt(0).visible);
        }
    }
}
