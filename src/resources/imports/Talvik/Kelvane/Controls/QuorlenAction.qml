import QtQuick 2.15
import QtQuick.Controls 2.15

// A tool command as an action: what it shows (icon, glyph, texts) and which
// tool it stands for.
Action {
    // Picture of the command (used where the icon font is not).
    property url iconSource
    // What the command does, in a sentence.
    property string description
    // Text shown when the pointer rests on the command.
    property string tooltip
    // The command's name as people read it.
    property string displayName: text
    // The command's icon: an icon map entry (QuorlenTheme.icon.<name>).
    property string glyph
    // The tool's name ("Files" opens the app's folder instead of a program).
    property string quorlenToolName
    // The tool's program in the tools folder; empty for a tool configured in the settings.
    property string quorlenToolCommand
    // The program inside a macOS bundle.
    property string quorlenExecutableName: quorlenToolCommand
    // The command works on the current app.
    property bool appContext: false
    // The command works for the signed-in user.
    property bool userContext: false
}
