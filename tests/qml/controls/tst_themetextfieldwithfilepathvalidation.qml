import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

Item {
    id: scene
    width: 500
    height: 200

    // This file and its folder stand for an existing file and a folder.
    readonly property string thisFile: decodeURIComponent(String(Qt.resolvedUrl("tst_themetextfieldwithfilepathvalidation.qml")).replace(/^file:\/\//, ""))
    readonly property string folder: thisFile.substring(0, thisFile.lastIndexOf("/"))

    Component {
        id: fieldComponent
        ThemeTextFieldWithFilePathValidation { width: 400 }
    }

    Item {
        id: rightToLeft
        width: 500
        height: 100
        y: 100
        LayoutMirroring.enabled: true
        LayoutMirroring.childrenInherit: true
    }

    TestCase {
        name: "ThemeTextFieldWithFilePathValidation"
        when: windowShown

        function test_validation_data() {
            return [
                { tag: "no dot", text: folder + "/README", extensions: [".qml"], valid: false },
                { tag: "wrong extension of an existing file", text: thisFile, extensions: [".png", ".jpg"], valid: false },
                { tag: "extension differs in case", text: thisFile.replace(/\.qml$/, ".QML"), extensions: [".qml"], valid: false },
                { tag: "extension without its dot", text: thisFile, extensions: ["qml"], valid: false },
                { tag: "right extension, missing file", text: folder + "/missing.qml", extensions: [".qml"], valid: false },
                { tag: "existing file", text: thisFile, extensions: [".png", ".qml"], valid: true },
                { tag: "existing file as a URL", text: String(Qt.resolvedUrl("tst_themetextfieldwithfilepathvalidation.qml")), extensions: [".qml"], valid: true },
                { tag: "extension test off, existing file", text: thisFile, extensions: [".png"], test: false, valid: true },
                { tag: "extension test off, missing file", text: folder + "/missing.png", extensions: [".png"], test: false, valid: false },
                { tag: "a folder is no file", text: folder, extensions: [], test: false, valid: false },
            ];
        }

        // Validity, text colour and the mark's glyph and colour for each kind of path.
        function test_validation(data) {
            var properties = { fileExtensions: data.extensions };
            if (data.test !== undefined)
                properties.testFileExtension = data.test;
            var field = createTemporaryObject(fieldComponent, scene, properties);
            field.text = data.text;
            compare(field.valid, data.valid);
            var mark = findChild(field, "mark");
            verify(mark.visible);
            if (data.valid) {
                verify(Qt.colorEqual(field.color, QuorlenTheme.primaryForeground));
                compare(mark.glyph, QuorlenTheme.icon.checkmark);
                verify(Qt.colorEqual(mark.color, "green"));
            } else {
                verify(Qt.colorEqual(field.color, QuorlenTheme.quorlenRed1));
                compare(mark.glyph, QuorlenTheme.icon.close);
                verify(Qt.colorEqual(mark.color, QuorlenTheme.quorlenRed1));
            }
        }

        // Typing on from a valid path checks again at every change; emptying the field clears the mark.
        function test_checkedOnEveryChange() {
            var field = createTemporaryObject(fieldComponent, scene, { fileExtensions: [".qml"] });
            field.text = thisFile;
            verify(field.valid);
            field.text = thisFile + "x";
            verify(!field.valid);
            field.text = "";
            verify(!field.valid);
            verify(!findChild(field, "mark").visible);
            verify(Qt.colorEqual(field.color, QuorlenTheme.primaryForeground));
            field.fileExtensions = [".qmlx"];
            field.text = thisFile;
            verify(!field.valid);
            field.fileExtensions = [".qml"];
            verify(field.valid);
        }

        function test_markSide_data() {
            return [
                { tag: "left to right: trailing end on the right", rtl: false },
                { tag: "right to left: on the left", rtl: true },
            ];
        }

        function test_markSide(data) {
            var field = createTemporaryObject(fieldComponent, data.rtl ? rightToLeft : scene, { text: thisFile });
            var mark = findChild(field, "mark");
            var centre = mark.x + mark.width / 2;
            if (data.rtl) {
                verify(centre < field.leftPadding, "mark at " + centre);
                verify(field.leftPadding > field.rightPadding);
            } else {
                verify(centre > field.width - field.rightPadding, "mark at " + centre);
                verify(field.rightPadding > field.leftPadding);
            }
        }
    }
}
