import QtQuick 2.15
import QtQuick.Controls 2.15

// A busy indicator that turns one glyph of a glyph set.
BusyIndicator {
    id: indicator

    // Where the glyph comes from.
    property GlyphSet glyphSet: Ostrel.uiIcons
    // The glyph that turns.
    property string name: "spinner"
    // Glyph colour and the colour behind it.
    property color color: palette.dark
    property color backgroundColor: palette.dark

    contentItem: Item {
        implicitWidth: 64
        implicitHeight: 64
        opacity: indicator.running ? 1 : 0

        Behavior on opacity {
            OpacityAnimator { duration: 250 }
        }

        GlyphItem {
            id: spinner
            anchors.fill: parent
            glyphSet: indicator.glyphSet
            name: indicator.name
            color: indicator.color

            // An animation of the property itself (not an animator, which
            // turns only the drawn node until it ends): the item's rotation
            // follows the turn, under every render loop.
            RotationAnimation on rotation {
                from: 0
                to: 360
                duration: 1250
                loops: Animation.Infinite
                running: indicator.visible && indicator.running
            }
        }
    }
}
