import QtQuick 2.15
import QtQuick.Dialogs 1.3
import Talvik.Pellion.WebView 1.0
import "private/defaults.js" as Defaults
import "private/SignInTitles.js" as SignInTitles

// The portal's sign-in page in a dialog. Each page that finishes loading is
// read by its title: "SUCCESS code=..." accepts the dialog with the code,
// "Denied error=access_denied" rejects it.
Dialog {
    id: dialog

    // The portal's sign-in page (Portal.authorizationUrl).
    property string authorizationUrl
    // The code the portal gave; empty until the user has signed in.
    property string authorizationCode
    // Colour of the banner above the page.
    property color bannerColor: Defaults.bannerColor
    // The page's web view.
    readonly property alias webView: web

    title: qsTr("Sign In")
    modality: Qt.WindowModal
    standardButtons: StandardButton.Cancel

    onVisibleChanged: {
        if (visible) {
            authorizationCode = "";
            web.url = authorizationUrl;
        } else {
            web.stop();
            web.url = "about:blank";
        }
    }

    Item {
        implicitWidth: 640
        implicitHeight: 480

        Rectangle {
            id: banner
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            height: 6
            color: dialog.bannerColor
        }

        WebView {
            id: web
            anchors.top: banner.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom

            onLoadFinished: {
                if (!dialog.visible || !succeeded)
                    return;
                const outcome = SignInTitles.read(web.title);
                if (outcome.accepted) {
                    dialog.authorizationCode = outcome.code;
                    dialog.accept();
                } else if (outcome.rejected) {
                    dialog.reject();
                }
            }
        }
    }
}
