import QtQuick 2.15
import QtQuick.Controls 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion.Desktop 1.0
import "../shared/apps.js" as Apps

// The details dialog on a real app: it shows the manifest's details, saves
// the edited ones into it, and will not save without a title.
Item {
    id: root
    width: 800
    height: 600

    App { id: app }
    App { id: reread }
    AppItemDetailsDialog { id: dialog; appInfo: app }

    TestCase {
        name: "AppItemDetailsDialog"
        when: windowShown

        function init() {
            var folder = Apps.makeApp(TestFixture.temporaryFolder(), "walk", {
                "title": "Harbour Walk", "itemId": "walk", "owner": "ana", "description": "Along the quay",
                "tags": ["harbour", "walks"], "version": "1.0", "created": "2025-11-20T08:00:00Z"
            });
            app.path = folder;
            verify(app.valid, app.errorText);
        }

        function cleanup() {
            dialog.close();
        }

        function field(name) { return findChild(dialog.contentItem, name); }

        function test_showsAndSaves() {
            dialog.open();
            tryVerify(function () { return dialog.opened; });
            compare(dialog.title, "Item Details");
            compare(field("titleField").text, "Harbour Walk");
            compare(field("descriptionField").text, "Along the quay");
            compare(field("tagsField").text, "harbour, walks");
            compare(field("versionField").text, "1.0");
            compare(field("owner").text, "ana");
            var save = dialog.standardButton(Dialog.Save);
            compare(save.text, "Save");
            compare(dialog.standardButton(Dialog.Cancel).text, "Cancel");

            field("titleField").text = "Harbour Walks";
            field("tagsField").text = "harbour, quay, ";
            field("versionField").text = "1.1";
            save.clicked();
            tryVerify(function () { return !dialog.visible; });

            reread.path = app.folderPath;
            compare(reread.title, "Harbour Walks");
            compare(reread.tags, ["harbour", "quay"]);
            compare(reread.version, "1.1");
            compare(reread.description, "Along the quay");
            // A downloaded app changed here.
            verify(reread.locallyUpdated);
            compare(app.title, "Harbour Walks");
        }

        function test_noSaveWithoutTitle() {
            dialog.open();
            tryVerify(function () { return dialog.opened; });
            var save = dialog.standardButton(Dialog.Save);
            verify(save.enabled);
            field("titleField").text = "   ";
            verify(!save.enabled);
            field("titleField").text = "Walk";
            verify(save.enabled);
        }

        function test_cancelKeepsTheApp() {
            dialog.open();
            tryVerify(function () { return dialog.opened; });
            field("titleField").text = "Something Else";
            dialog.standardButton(Dialog.Cancel).clicked();
            tryVerify(function () { return !dialog.visible; });
            reread.path = app.folderPath;
            compare(reread.title, "Harbour Walk");
            verify(!reread.locallyUpdated);
        }
    }
}
