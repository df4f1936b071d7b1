import QtQuick 2.15
import QtQuick.Controls 2.15

// Shows a tool's help text (rich text; links open outside) with "Close".
QuorlenDialog {
    id: dialog

    // The help text, HTML or plain.
    property string toolInfoText

    // A link in the text was clicked; it is opened outside too.
    signal linkActivated(string link)

    standardButtons: Dialog.Close
    width: Math.min(parent ? parent.width - sf(40) : sf(640), sf(640))
    height: Math.min(parent ? parent.height - sf(40) : sf(520), sf(520))

    contentItem: ScrollView {
        id: scroll
        clip: true
        contentWidth: availableWidth

        Text {
            objectName: "helpText"
            width: scroll.availableWidth
            text: dialog.toolInfoText
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            color: QuorlenTheme.primaryForeground
            linkColor: QuorlenTheme.hyperlinkButton.textColor
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.baseFontSizePoint
            onLinkActivated: {
                dialog.linkActivated(link);
                Qt.openUrlExternally(link);
            }
        }
    }
}
