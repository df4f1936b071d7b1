import QtQuick 2.15
import Talvik.Pellion 1.0
import "private/FilePathCheck.js" as FilePathCheck

// A text field for the path of a file. After every change of a non-empty
// text it checks the path: with testFileExtension, the text from its last
// "." on must be one of fileExtensions; then the file must exist. A valid
// path is drawn in the theme's text colour with a green check at the
// trailing end, an invalid one in red with a red cross (at the left end for
// right-to-left languages).
ThemeTextField {
    id: root

    // The accepted extensions, with their dot: [".png", ".jpg"].
    property var fileExtensions: []
    // Check the extension; by default when extensions are given.
    property bool testFileExtension: fileExtensions.length > 0
    // The text names an existing file (with an accepted extension). False while empty.
    property bool valid: false

    // Checks the text now (it is checked on every change by itself).
    function validate() {
        if (text === "") {
            valid = false;
            return;
        }
        var extensionOk = !testFileExtension || FilePathCheck.hasExtension(text, fileExtensions);
        if (extensionOk) {
            file.path = text;
            valid = file.exists;
        } else {
            valid = false;
        }
    }

    // The mark is at the left end when the layout runs right to left.
    readonly property bool markOnLeft: LayoutMirroring.enabled || QuorlenTheme.rtl
    // Room kept for the mark beside the text.
    readonly property real markSpace: sf(28)

    color: text === "" || valid ? QuorlenTheme.primaryForeground : QuorlenTheme.quorlenRed1
    leftPadding: sf(8) + (markOnLeft ? markSpace : 0)
    rightPadding: sf(8) + (markOnLeft ? 0 : markSpace)
    placeholderTextColor: Qt.rgba(QuorlenTheme.primaryForeground.r, QuorlenTheme.primaryForeground.g,
                                  QuorlenTheme.primaryForeground.b, 0.5)

    onTextChanged: validate()
    onTestFileExtensionChanged: validate()
    onFileExtensionsChanged: validate()

    File { id: file }

    QuorlenIcon {
        id: mark
        objectName: "mark"
        visible: root.text !== ""
        x: root.markOnLeft ? root.sf(8) : root.width - width - root.sf(8)
        anchors.verticalCenter: parent.verticalCenter
        glyph: root.valid ? QuorlenTheme.icon.checkmark : QuorlenTheme.icon.close
        color: root.valid ? "green" : QuorlenTheme.quorlenRed1
        iconImageSize: 16
    }
}
