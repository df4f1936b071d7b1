// The standard tool window with a small tool in it: the app gallery of the
// sample apps in examples/apps, the button styles, a QR code of the current
// app and a toast. It saves the window in each theme into FOLDER (default
// docs/) as toolwindow-dark.png and toolwindow-light.png. Run it with:
//   build/bin/kelvane run examples/toolwindow.qml [FOLDER [SUFFIX [THEMES]]]
// SUFFIX goes at the end of the names ("-2x": toolwindow-dark-2x.png),
// THEMES is "dark", "light" or "dark,light" (the default). Offscreen, and at
// scale factor 2 (a screen of 192 dots per inch), as `make screenshots` does:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/kelvane run examples/toolwindow.qml
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software QT_FONT_DPI=192 \
//       build/bin/kelvane run examples/toolwindow.qml docs -2x dark
import QtQuick 2.15
import QtQuick.Window 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0

AppWindow {
    id: window

    readonly property string folder: scriptArguments.length > 0 ? scriptArguments[0] : "docs"
    readonly property string suffix: scriptArguments.length > 1 ? scriptArguments[1] : ""
    readonly property var themes: (scriptArguments.length > 2 ? scriptArguments[2] : "dark,light").split(",")
    readonly property bool initialTheme: QuorlenTheme.useDarkTheme

    title: qsTr("App Gallery")
    width: sf(1120)
    height: sf(720)
    appRequired: false
    showAppSummary: true
    showStatusBar: true
    appFolder: Qt.resolvedUrl("apps")
    appGlyph: QuorlenTheme.icon.make_tool
    appButtons: [
        MaterialButton {
            text: qsTr("Build")
            buttonType: QuorlenTheme.filledButton
            compressedHorizontalStyle: true
            buttonTextPointSize: QuorlenTheme.smallFontSizePoint
            useButtonImage: true
            glyph: QuorlenTheme.icon.run_tool
        },
        AppActionButton {
            glyph: QuorlenTheme.icon.settings_tool
            tooltip: qsTr("Settings")
            backgroundColor: "transparent"
        }
    ]

    AppsGridView {
        id: gallery
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: side.left; margins: window.sf(12) }
        appInfoList: window.appInfoList
        onClicked: window.setActiveApp(appInfo)
    }

    Column {
        id: side
        anchors { right: parent.right; top: parent.top; margins: window.sf(16) }
        width: window.sf(200)
        spacing: window.sf(10)

        Text {
            text: qsTr("Button styles")
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.baseFontSizePoint
        }
        Repeater {
            model: [
                { text: qsTr("Filled"), style: "filledButton", enabled: true },
                { text: qsTr("Danger"), style: "dangerButton", enabled: true },
                { text: qsTr("Outline"), style: "outlineButton", enabled: true },
                { text: qsTr("Text"), style: "textButton", enabled: true },
                { text: qsTr("Hyperlink"), style: "hyperlinkButton", enabled: true },
                { text: qsTr("Disabled"), style: "filledButton", enabled: false },
            ]
            MaterialButton {
                width: side.width
                text: modelData.text
                buttonType: QuorlenTheme[modelData.style]
                enabled: modelData.enabled
            }
        }

        Text {
            topPadding: window.sf(8)
            text: qsTr("Share the app")
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.baseFontSizePoint
        }
        QRCode {
            width: window.sf(120)
            height: width
            value: window.appInfo.valid ? "https://apps.example.invalid/" + window.appInfo.folderPath.split("/").pop() : ""
        }
    }

    ToastNotification {
        id: toast
        anchors { left: gallery.left; right: gallery.right; bottom: parent.bottom; margins: window.sf(12) }
        messageType: info
        message: qsTr("%1 has a newer version on the portal.").arg(window.appTitle)
    }

    // The saved pictures: header, tool area and status bar taken one by one
    // (the window's parts), then put together in one offscreen window.
    Window {
        id: sheet
        width: parts.width
        height: parts.height
        visible: false
        color: QuorlenTheme.primaryBackground

        Column {
            id: parts
            // Each grab is new: nothing may come from the image cache.
            Image { id: headerShot; cache: false }
            Image { id: contentShot; cache: false }
            Image { id: footerShot; cache: false }
        }
    }

    function part(name) {
        for (var i = 0; i < contentData.length; ++i) {
            if (contentData[i].objectName === name)
                return contentData[i];
        }
        return null;
    }

    function shoot(name, next) {
        window.header.grabToImage(function (header) {
            headerShot.source = header.url;
            part("body").grabToImage(function (content) {
                contentShot.source = content.url;
                window.footer.grabToImage(function (footer) {
                    footerShot.source = footer.url;
                    sheet.visible = true;
                    settle.then(function () {
                        sheet.contentItem.grabToImage(function (result) {
                            var path = folder + "/" + name;
                            if (!result.saveToFile(path)) {
                                console.warn("toolwindow: cannot write " + path);
                                Qt.exit(1);
                                return;
                            }
                            console.log("wrote " + path);
                            sheet.visible = false;
                            next();
                        });
                    });
                });
            });
        });
    }

    // Runs a step once the window has drawn what the last one changed.
    Timer {
        id: settle
        property var step: null
        interval: 400
        function then(f) { step = f; restart(); }
        onTriggered: step()
    }

    // Saves the themes still to do, one after another, then quits.
    function shootThemes(remaining) {
        if (remaining.length === 0) {
            QuorlenTheme.useDarkTheme = window.initialTheme;
            Qt.quit();
            return;
        }
        QuorlenTheme.useDarkTheme = remaining[0] === "dark";
        settle.then(function () {
            shoot("toolwindow-" + remaining[0] + suffix + ".png", function () { shootThemes(remaining.slice(1)); });
        });
    }

    Component.onCompleted: {
        window.setActiveApp(window.appInfoList.get(0));
        toast.show();
        shootThemes(themes);
    }
}
