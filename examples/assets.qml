// Generates every platform's app icons and launch pictures from the sample
// picture beside this file. Run it with:
//   build/bin/kelvane run examples/assets.qml [OUTPUT_FOLDER]
// (the folder defaults to "out" in the working directory).
import QtQml 2.15
import Talvik.Kelvane 1.0

QtObject {
    function localPath(url) {
        return decodeURIComponent(url.toString().replace(/^file:\/\//, ""))
    }

    Component.onCompleted: {
        const out = scriptArguments.length > 0 ? scriptArguments[0] : "out"
        const sample = localPath(Qt.resolvedUrl("sample-icon.png"))
        const darkSample = localPath(Qt.resolvedUrl("sample-icon-dark.png"))
        // The screens current systems draw themselves, in light and dark mode.
        const screen = { iconImage: sample, backgroundColor: "#1a3f8c",
                         darkIconImage: darkSample, darkBackgroundColor: "#0e1422" }
        const jobs = [
            ["icons", "android", () => Kelvane.createAppIcon("android", sample, out + "/android/res")],
            ["icons", "ios", () => Kelvane.createAppIcon("ios", sample, out + "/ios")],
            ["icons", "winrt", () => Kelvane.createAppIcon("winrt", sample, out + "/winrt/Assets")],
            ["icons", "windows", () => Kelvane.createAppIcon("windows", sample, out + "/windows/app.ico")],
            ["icons", "macos", () => Kelvane.createAppIcon("macos", sample, out + "/macos/app.icns")],
            ["launch", "android", () => Kelvane.createLaunchImage("android", out + "/android/res",
                                                                   { iconImage: sample, backgroundColor: "#1a3f8c" })],
            ["launch", "android-12", () => Kelvane.createLaunchImage("android-12", out + "/android/res", screen)],
            ["launch", "ios", () => Kelvane.createLaunchImage("ios", out + "/ios",
                                                               { overlayImage: sample })],
            ["launch", "ios-storyboard", () => Kelvane.createLaunchImage("ios-storyboard", out + "/ios", screen)],
            ["launch", "winrt", () => Kelvane.createLaunchImage("winrt", out + "/winrt/Assets",
                                                                 { iconImage: sample, backgroundColor: "#1a3f8c" })],
            // The installer pictures go into a folder that exists already.
            ["launch", "installer", () => Kelvane.createLaunchImage("installer", out + "/windows",
                                                                     { iconImage: sample, backgroundColor: "white" })],
        ]

        let failed = 0
        for (const [kind, os, run] of jobs) {
            const ok = run()
            if (!ok)
                ++failed
            console.log(kind.padEnd(7), os.padEnd(14), ok ? "written" : "FAILED")
        }
        console.log(failed === 0 ? "All pictures written to " + out : failed + " sets failed")
        Qt.exit(failed === 0 ? 0 : 1)
    }
}
