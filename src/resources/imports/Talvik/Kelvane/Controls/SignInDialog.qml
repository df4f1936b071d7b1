import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion.WebView 1.0

// The portal's sign-in page in a web view. The page tells the outcome in its
// title: "SUCCESS code=CODE" accepts the dialog with the code in
// `authorizationCode`, "Denied error=access_denied" rejects it.
QuorlenDialog {
    id: dialog

    // Colour of the banner above the page.
    property color bannerColor: QuorlenTheme.brandPurple200
    // The sign-in page, loaded each time the dialog opens.
    property url authorizationUrl
    // The code the page gave on success ("" until then).
    property string authorizationCode

    title: qsTr("Sign In")
    width: sf(640)
    height: sf(480)
    padding: 0
    topPadding: 0
    header: Rectangle {
        implicitHeight: dialog.sf(44)
        color: dialog.bannerColor

        Text {
            anchors.fill: parent
            anchors.leftMargin: dialog.sf(16)
            verticalAlignment: Text.AlignVCenter
            text: dialog.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: "white"
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.mediumFontSizePoint
        }
    }

    // Reads the outcome from a page title.
    function handleTitle(pageTitle) {
        var marker = "SUCCESS code=";
        if (pageTitle.indexOf(marker) >= 0) {
            authorizationCode = pageTitle.replace(marker, "").trim();
            accept();
        } else if (pageTitle === "Denied error=access_denied") {
            reject();
        }
    }

    onAboutToShow: {
        authorizationCode = "";
        web.url = authorizationUrl;
    }
    onClosed: web.url = "about:blank"

    contentItem: WebView {
        id: web
        objectName: "webView"
        onTitleChanged: dialog.handleTitle(title)
    }
}
