// Run by kelvane: prints what the host told the framework, as one JSON line.
import QtQml 2.15
import Talvik.Pellion 1.0

QtObject {
    Component.onCompleted: {
        const host = Pellion.host
        console.log("host: " + JSON.stringify({
            toolsFolder: host.toolsFolder,
            options: host.options,
            arguments: host.arguments,
            localeOption: host.localeOption,
            highDpiOption: host.highDpiOption,
            productVersion: host.productVersion,
            openInQtCreator: host.openInQtCreator
        }))
        Qt.exit(0)
    }
}
