import QtQuick 2.15
import QtQuick.Controls 1.4
import QtQuick.Controls.Styles 1.4

// The look of CheckBoxEx: a rounded box that takes the active colours while
// checked or pressed, and the control's own text colour and weight.
CheckBoxStyle {
    indicator: Rectangle {
        implicitWidth: 16
        implicitHeight: 16
        radius: 3
        color: control.checked || control.pressed ? control.activeBackgroundColor : "white"
        border.color: control.checked || control.activeFocus ? control.activeBorderColor : "#999"
        border.width: 1
        opacity: control.enabled ? 1 : 0.5

        Rectangle {
            anchors.fill: parent
            anchors.margins: 4
            radius: 1
            visible: control.checked
            color: control.activeBorderColor
        }
    }

    label: Text {
        text: control.text
        color: control.textColor
        font.bold: control.textBold
        font.pointSize: 11
        opacity: control.enabled ? 1 : 0.5
        renderType: Text.NativeRendering
    }
}
