import QtQuick 2.15
import QtQuick.Layouts 1.15
import Talvik.Kelvane.Controls 1.0

// A label of a details form, or (with `value`) the value beside one.
Text {
    // Shows a value rather than a label.
    property bool value: false

    Layout.fillWidth: value
    Layout.maximumWidth: value ? -1 : implicitWidth
    textFormat: Text.PlainText
    elide: Text.ElideRight
    color: value ? QuorlenTheme.primaryForeground : QuorlenTheme.secondaryForeground
    font.family: value ? QuorlenTheme.avenir : QuorlenTheme.avenirDemi
    font.pointSize: QuorlenTheme.smallFontSizePoint
}
