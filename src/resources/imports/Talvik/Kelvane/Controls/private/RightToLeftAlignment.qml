import QtQuick 2.15
import Talvik.Kelvane.Controls 1.0
import QtQml 2.15 // last: its Binding, with restoreMode

// Makes a text field or area start from the right edge in right-to-left
// languages, also while it is empty or holds a path or a number (text that
// would otherwise sit at the left). A mirrored layout already flips a left
// alignment.
Binding {
    // The TextInput or TextEdit to align.
    property Item field

    target: field
    property: "horizontalAlignment"
    when: QuorlenTheme.rtl && field !== null
    restoreMode: Binding.RestoreBindingOrValue
    value: field && field.LayoutMirroring.enabled ? Qt.AlignLeft : Qt.AlignRight
}
