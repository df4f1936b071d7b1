import QtQuick 2.15
import QtQuick.Controls 1.4

// "Sign in" while the portal is signed out, "Sign out NAME" while it is
// signed in; a click does what it says. Disabled without a portal and while
// a sign-in is under way.
Button {
    id: button

    // The portal it signs in to and out of.
    property var portal: null
    // The signed-in user's name as shown: the full name, else the user name.
    readonly property string userName: {
        if (!portal || !portal.signedIn)
            return "";
        const user = portal.user;
        return user && user.fullName ? String(user.fullName) : String(portal.username);
    }

    text: portal && portal.signedIn ? qsTr("Sign out %1").arg(userName) : qsTr("Sign in")
    enabled: !!portal && !portal.busy

    onClicked: {
        if (portal.signedIn)
            portal.signOut();
        else
            portal.signIn();
    }
}
