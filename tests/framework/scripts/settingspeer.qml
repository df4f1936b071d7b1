// Run by kelvane: "set KEY VALUE [DEFAULT]", "remove KEY" or "get KEY"
// on the application's settings; "get" prints "value: VALUE" (or
// "value: (none)").
import QtQml 2.15
import Talvik.Pellion 1.0

QtObject {
    Component.onCompleted: {
        const command = scriptArguments[0]
        const key = scriptArguments[1]
        if (command === "set")
            Pellion.settings.setValue(key, scriptArguments[2], scriptArguments[3])
        else if (command === "remove")
            Pellion.settings.remove(key)
        else if (command === "get")
            console.log("value: " + Pellion.settings.value(key, "(none)"))
        Qt.exit(0)
    }
}
