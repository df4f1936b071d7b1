import QtQuick 2.15
import QtQuick.Controls 2.15
import Talvik.Pellion 1.0

// The common base of the module's dialogs: modal, centred in its window, in
// the theme's colours and text font, with themed buttons for the standard
// buttons (the accepting one filled, the others outlined).
Dialog {
    id: root

    function sf(value) { return value * Pellion.scaleFactor }

    anchors.centerIn: Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: sf(20)
    topPadding: sf(12)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint
    palette.text: QuorlenTheme.primaryForeground
    palette.windowText: QuorlenTheme.primaryForeground
    palette.buttonText: QuorlenTheme.primaryForeground
    palette.base: QuorlenTheme.tertiaryBackground
    palette.window: QuorlenTheme.secondaryBackground

    background: Rectangle {
        color: QuorlenTheme.secondaryBackground
        border.color: QuorlenTheme.secondaryBorderColor
        border.width: 1
    }

    header: Label {
        text: root.title
        visible: root.title !== ""
        elide: Label.ElideRight
        padding: root.sf(20)
        bottomPadding: 0
        color: QuorlenTheme.primaryForeground
        font.family: QuorlenTheme.avenirDemi
        font.pointSize: QuorlenTheme.mediumFontSizePoint
    }

    footer: DialogButtonBox {
        visible: count > 0
        padding: root.sf(20)
        topPadding: root.sf(8)
        spacing: root.sf(10)
        alignment: Qt.AlignRight
        background: Item {}
        delegate: MaterialButton {
            buttonType: DialogButtonBox.buttonRole === DialogButtonBox.AcceptRole
                        || DialogButtonBox.buttonRole === DialogButtonBox.YesRole
                        ? QuorlenTheme.filledButton : QuorlenTheme.outlineButton
            buttonTextPointSize: QuorlenTheme.baseFontSizePoint
        }
    }

    Overlay.modal: Rectangle {
        color: "#80000000"
    }
}
