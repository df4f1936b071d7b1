pragma Singleton
import QtQuick 2.15

// The style module's glyph fonts.
Item {
    // User interface icons; "spinner" is the busy indicator's glyph.
    readonly property GlyphSet uiIcons: GlyphSet {
        source: "fonts/ostrel-ui-icons-24.ttf"
    }
    // Map symbols; some carry the anchor point that sits on the location.
    readonly property GlyphSet pointSymbols: GlyphSet {
        source: "fonts/ostrel-point-symbols-21.ttf"
    }
}
