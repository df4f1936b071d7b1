import QtQuick 2.15
import QtQuick.Controls 1.4
import "private/defaults.js" as Defaults

// A check box with its own text colour and weight and the active colours of
// the older tool shell.
CheckBox {
    // Colour of the text.
    property color textColor: Defaults.textColor
    // Whether the text is bold.
    property bool textBold: false
    // Fill of the box while checked or pressed.
    property color activeBackgroundColor: "#224f9fef"
    // Border and mark colour of the box while checked.
    property color activeBorderColor: "#47b"

    style: CheckBoxStyleEx {}
}
