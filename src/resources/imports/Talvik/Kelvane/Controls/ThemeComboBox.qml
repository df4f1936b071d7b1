import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Talvik.Pellion 1.0

// A combo box in the theme's colours, with a chevron and a themed drop-down list.
ComboBox {
    id: root

    // Height of the drop-down list before scaling; -1 fits the list to its items (within the window).
    property real dropdownHeight: -1

    function sf(value) { return value * Pellion.scaleFactor }

    // The text of one model entry, as the combo box shows it.
    function entryText(modelData, model) {
        if (!textRole)
            return modelData;
        return Array.isArray(root.model) ? modelData[textRole] : model[textRole];
    }

    hoverEnabled: true
    leftPadding: sf(10)
    rightPadding: sf(10) + chevron.width + sf(6)
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint

    background: Rectangle {
        implicitWidth: root.sf(160)
        implicitHeight: root.sf(32)
        color: QuorlenTheme.tertiaryBackground
        border.color: root.activeFocus || root.hovered ? QuorlenTheme.highlightBorderColor : QuorlenTheme.primaryBorderColor
        border.width: 1
        opacity: root.enabled ? 1 : 0.4
    }

    contentItem: Text {
        text: root.displayText
        textFormat: Text.PlainText
        font: root.font
        color: QuorlenTheme.primaryForeground
        opacity: root.enabled ? 1 : 0.4
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }

    indicator: QuorlenIcon {
        id: chevron
        x: root.mirrored ? root.sf(10) : root.width - width - root.sf(10)
        anchors.verticalCenter: parent.verticalCenter
        glyph: QuorlenTheme.icon.chevron
        color: QuorlenTheme.primaryForeground
        iconImageSize: 14
        rotation: root.popup.visible ? 180 : 0
    }

    delegate: ItemDelegate {
        width: root.width
        height: root.sf(32)
        highlighted: root.highlightedIndex === index
        hoverEnabled: true
        contentItem: Text {
            text: root.entryText(modelData, model)
            textFormat: Text.PlainText
            font: root.font
            color: QuorlenTheme.primaryForeground
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            color: highlighted ? QuorlenTheme.appActionButtonHoverBackground
                 : index === root.currentIndex ? QuorlenTheme.secondaryBackground : "transparent"
        }
    }

    popup: Popup {
        objectName: "dropdown"
        y: root.height
        width: root.width
        height: root.dropdownHeight > 0 ? root.sf(root.dropdownHeight)
                                        : Math.min(contentItem.implicitHeight + topPadding + bottomPadding,
                                                   root.Window.height > 0 ? root.Window.height - root.sf(20) : root.sf(300))
        padding: 1
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: QuorlenTheme.floatingPanelBackground
            border.color: QuorlenTheme.floatingPanelBorderColor
        }
    }
}
