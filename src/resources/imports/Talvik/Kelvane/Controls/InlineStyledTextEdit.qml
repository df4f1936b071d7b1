import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// A title that turns into an editor in place: click the text (or the pencil)
// to edit, Enter (or leaving the field) keeps the new text and reports it
// with editComplete(), Escape gives the text back unchanged.
Item {
    id: root

    // The text differs from originalText.
    readonly property bool dirty: text !== originalText
    // The editor is open.
    readonly property bool editing: d.open
    // The text may be edited.
    property bool editable: true
    // A click on the text opens the editor (the pencil always does).
    property bool useClickOnTextToEdit: true
    // Text size in points.
    property real textSize: 10
    // The text before any edit: the first text given, unless set otherwise.
    property string originalText
    // The text shown.
    property string text

    // An edit ended with a new, different, non-empty text (already in `text`).
    signal editComplete(string newText)

    function sf(value) { return value * Pellion.scaleFactor }

    // Opens the editor on the current text.
    function startEditing() {
        if (!editable || editing)
            return;
        editor.text = text;
        d.open = true;
        editor.selectAll();
        editor.forceActiveFocus();
    }

    // Closes the editor and keeps its text (an empty text is not kept).
    function finishEditing() {
        if (!editing)
            return;
        var newText = editor.text.trim();
        d.open = false;
        if (newText === "") {
            console.warn("InlineStyledTextEdit: an empty text is not taken; the text stays \"" + text + "\"");
            return;
        }
        if (newText === text)
            return;
        d.edited = true;
        text = newText;
        editComplete(newText);
    }

    // Closes the editor and forgets its text.
    function cancelEditing() {
        d.open = false;
        editor.text = text;
    }

    QtObject {
        id: d
        // The editor is open.
        property bool open: false
        // An edit has changed the text; originalText no longer follows it.
        property bool edited: false
    }

    onTextChanged: {
        if (!d.edited)
            originalText = text;
    }
    Component.onCompleted: {
        if (!d.edited)
            originalText = text;
    }
    onEditableChanged: {
        if (!editable)
            cancelEditing();
    }

    implicitWidth: label.implicitWidth + pencil.implicitWidth + sf(4)
    implicitHeight: Math.max(label.implicitHeight, editor.implicitHeight)

    Text {
        id: label
        objectName: "label"
        anchors.left: parent.left
        anchors.right: pencil.visible ? pencil.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !root.editing
        text: root.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: QuorlenTheme.primaryForeground
        font.family: QuorlenTheme.avenirDemi
        font.pointSize: root.textSize

        MouseArea {
            anchors.fill: parent
            enabled: root.editable && root.useClickOnTextToEdit
            cursorShape: enabled ? Qt.IBeamCursor : Qt.ArrowCursor
            onClicked: root.startEditing()
        }
    }

    AppActionButton {
        id: pencil
        objectName: "pencil"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: root.editable && !root.editing
        glyph: QuorlenTheme.icon.pencil
        tooltip: qsTr("Edit Title")
        backgroundColor: "transparent"
        noHorizontalPadding: true
        padding: root.sf(2)
        onClicked: root.startEditing()
    }

    TextField {
        id: editor
        objectName: "editor"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: d.open
        selectByMouse: true
        color: QuorlenTheme.primaryForeground
        selectionColor: QuorlenTheme.highlightBorderColor
        font.family: QuorlenTheme.avenirDemi
        font.pointSize: root.textSize
        topPadding: root.sf(2)
        bottomPadding: root.sf(2)
        leftPadding: root.sf(4)
        background: Rectangle {
            color: QuorlenTheme.tertiaryBackground
            border.color: QuorlenTheme.highlightBorderColor
            border.width: 1
        }
        Accessible.name: qsTr("Edit Title")

        Keys.onReturnPressed: root.finishEditing()
        Keys.onEnterPressed: root.finishEditing()
        Keys.onEscapePressed: root.cancelEditing()
        onActiveFocusChanged: {
            if (!activeFocus && d.open)
                root.finishEditing();
        }
    }
}
