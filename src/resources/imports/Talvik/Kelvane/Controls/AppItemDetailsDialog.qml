import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "private/AppFunctions.js" as AppFunctions

// Shows an app's details and edits its title, description, tags and
// version; "Save" writes them into the app's manifest.
QuorlenDialog {
    id: dialog

    // The app shown and edited (an App of Talvik.Pellion.Desktop), or null.
    property var appInfo: null

    title: qsTr("Item Details")
    standardButtons: Dialog.Save | Dialog.Cancel
    width: Math.min(parent ? parent.width - sf(40) : sf(560), sf(560))

    // Writes the edited details; false (the dialog stays open) when they could not be written.
    function save() {
        if (!appInfo || typeof appInfo.updateDetails !== "function") {
            console.warn("AppItemDetailsDialog: there is no app to save the details of");
            return false;
        }
        var saved = appInfo.updateDetails({
            "title": titleField.text,
            "description": descriptionField.text,
            "tags": tagsField.text,
            "version": versionField.text,
        });
        errorText.visible = !saved;
        return saved;
    }

    onAboutToShow: {
        titleField.text = appInfo ? appInfo.title : "";
        descriptionField.text = appInfo ? appInfo.description || "" : "";
        tagsField.text = appInfo && appInfo.tags ? appInfo.tags.join(", ") : "";
        versionField.text = appInfo ? appInfo.version || "" : "";
        errorText.visible = false;
        updateSaveButton();
    }
    onAccepted: {
        if (!save())
            open();
    }

    // "Save" needs a title.
    function updateSaveButton() {
        var button = standardButton(Dialog.Save);
        if (button)
            button.enabled = titleField.text.trim() !== "" && appInfo !== null;
    }

    contentItem: Item {
        implicitWidth: dialog.sf(520)
        implicitHeight: form.implicitHeight

        GridLayout {
            id: form
            anchors.fill: parent
            columns: 2
            columnSpacing: dialog.sf(12)
            rowSpacing: dialog.sf(8)

            DetailsLabel { text: qsTr("Title") }
            ThemeTextField {
                id: titleField
                objectName: "titleField"
                Layout.fillWidth: true
                onTextChanged: dialog.updateSaveButton()
            }

            DetailsLabel { text: qsTr("Description"); Layout.alignment: Qt.AlignTop | Qt.AlignLeft }
            ScrollView {
                Layout.fillWidth: true
                Layout.preferredHeight: dialog.sf(90)

                ThemeTextArea {
                    id: descriptionField
                    objectName: "descriptionField"
                }
            }

            DetailsLabel { text: qsTr("Tags") }
            ThemeTextField {
                id: tagsField
                objectName: "tagsField"
                Layout.fillWidth: true
                placeholderTextCustom: qsTr("Separated by commas")
            }

            DetailsLabel { text: qsTr("Version") }
            ThemeTextField {
                id: versionField
                objectName: "versionField"
                Layout.fillWidth: true
            }

            DetailsLabel { text: qsTr("Owner") }
            DetailsLabel { objectName: "owner"; value: true; text: dialog.appInfo && dialog.appInfo.owner ? dialog.appInfo.owner : qsTr("Nobody") }

            DetailsLabel { text: qsTr("Created") }
            DetailsLabel { value: true; text: dialog.appInfo ? AppFunctions.formatDate(dialog.appInfo.created) || "\u2014" : "" }

            DetailsLabel { text: qsTr("Modified") }
            DetailsLabel { objectName: "modified"; value: true; text: dialog.appInfo ? AppFunctions.formatDate(dialog.appInfo.modified) || "\u2014" : "" }

            DetailsLabel { text: qsTr("Folder") }
            DetailsLabel { value: true; text: dialog.appInfo ? dialog.appInfo.folderPath : ""; elide: Text.ElideMiddle }

            Text {
                id: errorText
                objectName: "errorText"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                visible: false
                text: qsTr("The details could not be saved.")
                wrapMode: Text.Wrap
                color: QuorlenTheme.quorlenRed1
                font.family: QuorlenTheme.avenir
                font.pointSize: QuorlenTheme.smallFontSizePoint
            }
        }
    }
}
