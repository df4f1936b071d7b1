.pragma library

// The older tool shell's colours, used wherever no tool configuration is at
// hand; AppToolConfig starts from the same values.
var bannerColor = "#7213b4"
var bannerTextColor = "white"
var backgroundColor = "#efeeef"
var textColor = "#4c4c4c"
var highlightColor = "#8000b2ff"

// The accent of styled buttons and selected tabs.
var accentColor = "#88c448"
