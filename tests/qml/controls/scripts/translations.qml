// Run by tst_appwindow through `kelvane run --locale LOCALE translations.qml`:
// prints what a tool window says in that locale, one "text: TEXT" line each,
// and quits: its i18n() of the portal's messages and of one it does not
// know, the age of an app changed one and three days ago, the download
// overlay's estimate for one and for three minutes, a date as the tool window
// writes it, which edge a text field holding a path starts from, and on which
// side of the header the title and the buttons are.
import QtQuick 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import "items.js" as Items

AppWindow {
    id: window
    appRequired: false
    visible: false

    ActivityOverlay { id: overlay }
    ThemeTextField { id: field; text: "/home/ana/apps/Harbour" }

    Component.onCompleted: {
        var texts = ["You do not have permissions to access this resource or perform this operation.",
                     "Item does not exist or is inaccessible.",
                     "Some other message."].map(function (text) { return i18n(text); });
        var day = 24 * 3600 * 1000, hour = 3600 * 1000;
        texts.push(formatRelativeDate(new Date(Date.now() - day - hour)),
                   formatRelativeDate(new Date(Date.now() - 3 * day - hour)),
                   overlay.remainingText(60), overlay.remainingText(180),
                   formatDate(new Date(2026, 2, 1, 12)),
                   field.effectiveHorizontalAlignment === TextInput.AlignRight ? "field aligned right" : "field aligned left");
        var root = window.contentItem.parent;
        var title = Items.findByName(root, "title"), user = Items.findByName(root, "userButton");
        texts.push(title.mapToItem(root, 0, 0).x > user.mapToItem(root, 0, 0).x ? "title right of the user button" : "title left of the user button");
        texts.forEach(function (text) { console.log("text: " + text); });
        Qt.quit();
    }
}
