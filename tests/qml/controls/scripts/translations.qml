// Run by tst_appwindow through `kelvane run --locale LOCALE translations.qml`:
// prints what a tool window's i18n() makes of the portal's messages, one
// "i18n: TEXT" line each, and quits.
import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

AppWindow {
    appRequired: false
    visible: false

    Component.onCompleted: {
        ["You do not have permissions to access this resource or perform this operation.",
         "Item does not exist or is inaccessible.",
         "Some other message."].forEach(function (text) { console.log("i18n: " + i18n(text)); });
        Qt.quit();
    }
}
