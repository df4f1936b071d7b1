import QtQuick 2.15

// Measures text in the theme's text font (regular face, base size unless set otherwise).
TextMetrics {
    font.family: QuorlenTheme.avenir
    font.pointSize: QuorlenTheme.baseFontSizePoint
}
