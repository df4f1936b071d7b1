// One of each control of Talvik.Kelvane.Controls, drawn in the dark and the
// light theme at the screen's scale factor, each saved as a picture:
// FOLDER/controls-dark.png and controls-light.png, with "-2x" before the
// extension when the scale factor is 2. Run it with:
//   build/bin/kelvane run examples/controls.qml [FOLDER]
// (FOLDER defaults to docs). `make screenshots` runs it offscreen twice, with
// the font resolution of a normal screen and of a double-density one (the
// scale factor follows the resolution, so text and sizes grow together):
//   QT_FONT_DPI=96 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/kelvane run examples/controls.qml
//   QT_FONT_DPI=192 QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/kelvane run examples/controls.qml
import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

Window {
    id: window
    width: sheet.width
    height: sheet.height
    visible: true
    color: QuorlenTheme.primaryBackground

    readonly property string folder: scriptArguments.length > 0 ? scriptArguments[0] : "docs"
    readonly property bool initialTheme: QuorlenTheme.useDarkTheme
    // "-2x" and so on after the theme's name, for scale factors other than 1.
    readonly property string suffix: Math.abs(Pellion.scaleFactor - 1) < 0.01 ? "" : "-" + Math.round(Pellion.scaleFactor * 100) / 100 + "x"
    // The pictures to write: theme and file name.
    readonly property var shots: [
        { dark: true, name: "controls-dark" + suffix + ".png" },
        { dark: false, name: "controls-light" + suffix + ".png" },
    ]
    property int failures: 0

    function sf(value) { return value * Pellion.scaleFactor }

    // A caption naming the type, above one control.
    component Cell: Column {
        property string title
        default property alias content: holder.data
        spacing: sf(6)
        Text {
            text: parent.title
            color: QuorlenTheme.secondaryForeground
            opacity: 0.7
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.xSmallFontSizePoint
        }
        Item {
            id: holder
            width: childrenRect.width
            height: childrenRect.height
        }
    }

    Rectangle {
        id: sheet
        width: sf(1160)
        height: content.height + 2 * sf(24)
        color: QuorlenTheme.primaryBackground

        Column {
            id: content
            x: sf(24)
            y: sf(24)
            width: parent.width - 2 * sf(24)
            spacing: sf(22)

            Text {
                text: "Talvik.Kelvane.Controls \u2014 " + (QuorlenTheme.useDarkTheme ? qsTr("dark theme") : qsTr("light theme"))
                      + ", " + qsTr("scale %1").arg(Math.round(Pellion.scaleFactor * 100) / 100)
                color: QuorlenTheme.primaryForeground
                font.family: QuorlenTheme.avenirBold
                font.pointSize: QuorlenTheme.largeFontSizePoint
            }

            Flow {
                width: parent.width
                spacing: sf(22)

                Cell {
                    title: "MaterialButton"
                    Grid {
                        columns: 5
                        spacing: sf(10)
                        MaterialButton { text: qsTr("Save"); glyph: QuorlenTheme.icon.checkmark; useButtonImage: true }
                        MaterialButton { text: qsTr("Delete"); buttonType: QuorlenTheme.dangerButton }
                        MaterialButton { text: qsTr("Cancel"); buttonType: QuorlenTheme.outlineButton }
                        MaterialButton { text: qsTr("Skip"); buttonType: QuorlenTheme.textButton }
                        MaterialButton { text: qsTr("Learn more"); buttonType: QuorlenTheme.hyperlinkButton }
                        MaterialButton { text: qsTr("Focused"); checkable: true; checked: true }
                        MaterialButton { text: qsTr("Focused"); buttonType: QuorlenTheme.dangerButton; checkable: true; checked: true }
                        MaterialButton { text: qsTr("Focused"); buttonType: QuorlenTheme.outlineButton; checkable: true; checked: true }
                        MaterialButton { text: qsTr("Focused"); buttonType: QuorlenTheme.textButton; checkable: true; checked: true }
                        MaterialButton { text: qsTr("Focused"); buttonType: QuorlenTheme.hyperlinkButton; checkable: true; checked: true }
                        MaterialButton { text: qsTr("Disabled"); enabled: false }
                        MaterialButton { text: qsTr("Disabled"); buttonType: QuorlenTheme.dangerButton; enabled: false }
                        MaterialButton { text: qsTr("Disabled"); buttonType: QuorlenTheme.outlineButton; enabled: false }
                        MaterialButton { text: qsTr("Disabled"); buttonType: QuorlenTheme.textButton; enabled: false }
                        MaterialButton { text: qsTr("Disabled"); buttonType: QuorlenTheme.hyperlinkButton; enabled: false }
                    }
                }

                Cell {
                    title: "AppActionButton \u00b7 ImageButton \u00b7 QuorlenIcon"
                    Column {
                        spacing: sf(10)
                        Row {
                            spacing: sf(8)
                            AppActionButton { text: qsTr("Make"); glyph: QuorlenTheme.icon.make_tool; backgroundColor: QuorlenTheme.secondaryBackground; iconFontSizeMultiplier: 1.6 }
                            AppActionButton { text: qsTr("Run"); glyph: QuorlenTheme.icon.run_tool; backgroundColor: QuorlenTheme.secondaryBackground; iconFontSizeMultiplier: 1.6 }
                            AppActionButton { text: qsTr("Upload"); glyph: QuorlenTheme.icon.deploy_tool; useHorizontalLayout: true; backgroundColor: QuorlenTheme.secondaryBackground }
                            ImageButton { source: "sample-icon.png"; checked: true; width: sf(48); height: sf(48) }
                        }
                        Row {
                            spacing: sf(12)
                            Repeater {
                                model: ["quorlen", "search", "folder", "refresh", "warning", "qr_code", "android", "apple", "wifi", "camera"]
                                QuorlenIcon { glyph: QuorlenTheme.icon.getIconByName(modelData); iconFontSizeMultiplier: 1.4 }
                            }
                        }
                    }
                }

                Cell {
                    title: "ThemeCheckBox \u00b7 ThemeRadioButton \u00b7 ThemeSwitch \u00b7 ThemeSwitchWithIconLabel"
                    Grid {
                        columns: 2
                        columnSpacing: sf(24)
                        ThemeCheckBox { label: qsTr("Open in Qt Creator"); checked: true }
                        ThemeRadioButton { label: qsTr("Phone"); checked: true }
                        ThemeCheckBox { label: qsTr("Partly"); tristate: true; checkState: Qt.PartiallyChecked }
                        ThemeRadioButton { label: qsTr("Tablet") }
                        ThemeSwitch { text: qsTr("Refresh automatically"); checked: true }
                        ThemeSwitchWithIconLabel { text: qsTr("Wi-Fi"); glyph: QuorlenTheme.icon.wifi; checked: true }
                        ThemeSwitch { text: qsTr("High DPI") }
                        ThemeSwitchWithIconLabel { text: qsTr("Bold without an icon") }
                    }
                }

                Cell {
                    title: "ThemeTextField \u00b7 ThemeTextFieldWithFilePathValidation \u00b7 ThemeComboBox"
                    Column {
                        spacing: sf(8)
                        ThemeTextField { width: sf(320); placeholderTextCustom: qsTr("Search apps") }
                        ThemeTextFieldWithFilePathValidation { width: sf(320); fileExtensions: [".qml"]; text: Qt.resolvedUrl("controls.qml").toString().replace("file://", "") }
                        ThemeTextFieldWithFilePathValidation { width: sf(320); fileExtensions: [".png"]; text: "/no/such/picture.jpg" }
                        ThemeComboBox { width: sf(320); model: [qsTr("Android"), qsTr("iOS"), qsTr("Windows")] }
                    }
                }

                Cell {
                    title: "ThemeTextArea \u00b7 InlineStyledTextEdit \u00b7 LabelValue"
                    Column {
                        spacing: sf(8)
                        InlineStyledTextEdit { width: sf(260); text: qsTr("Field Notes"); textSize: QuorlenTheme.mediumFontSizePoint }
                        LabelValue { label: qsTr("Owner"); value: "ana.lima" }
                        LabelValue { label: qsTr("Version"); value: "1.2.0" }
                        ThemeTextArea { width: sf(260); height: sf(70); text: qsTr("A text area keeps\nseveral lines.") }
                    }
                }

                Cell {
                    title: "ThemeTabButton \u00b7 ThemeTabButtonVertical"
                    Row {
                        spacing: sf(20)
                        TabBar {
                            width: sf(260)
                            background: Item {}
                            ThemeTabButton { text: qsTr("Apps") }
                            ThemeTabButton { text: qsTr("Devices") }
                            ThemeTabButton { text: qsTr("Settings") }
                        }
                        Column {
                            width: sf(200)
                            ThemeTabButtonVertical { width: parent.width; text: qsTr("General"); checked: true }
                            ThemeTabButtonVertical { width: parent.width; text: qsTr("Platforms"); hasSubmenu: true; subMenuOpen: true; hasView: false }
                            ThemeTabButtonVertical { width: parent.width; text: qsTr("Android"); menuLevel: 1 }
                            ThemeTabButtonVertical { width: parent.width; text: qsTr("iOS"); menuLevel: 1 }
                        }
                    }
                }

                Cell {
                    title: "QuorlenBusyIndicator \u00b7 QuorlenProgressBar \u00b7 QRCode"
                    Row {
                        spacing: sf(20)
                        QuorlenBusyIndicator { dimension: 44 }
                        Column {
                            spacing: sf(14)
                            anchors.verticalCenter: parent.verticalCenter
                            QuorlenProgressBar { width: sf(180); value: 0.65 }
                            QuorlenProgressBar { width: sf(180); value: 0.3; indicatorColor: QuorlenTheme.quorlenRed1 }
                        }
                        Rectangle {
                            width: sf(116)
                            height: width
                            color: "white"
                            QRCode { anchors.centerIn: parent; width: sf(100); height: sf(100); value: "https://example.com/apps/field-notes"; level: "m" }
                        }
                    }
                }

                Cell {
                    title: "FloatingPanel \u00b7 AvenirTextMetrics"
                    Row {
                        spacing: sf(16)
                        FloatingPanel {
                            width: sf(200)
                            height: sf(90)
                            arrowTopLeft: true
                            background: QuorlenTheme.floatingPanelBackground
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: qsTr("Arrow at the top left")
                                color: QuorlenTheme.primaryForeground
                                font.family: QuorlenTheme.avenir
                                font.pointSize: QuorlenTheme.smallFontSizePoint
                            }
                        }
                        FloatingPanel {
                            width: sf(200)
                            height: sf(90)
                            arrowTopCenter: false
                            background: QuorlenTheme.floatingPanelBackground
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: qsTr("Arrow in the middle of the left edge; this text is %1 px wide").arg(Math.round(metrics.width))
                                color: QuorlenTheme.primaryForeground
                                font.family: QuorlenTheme.avenir
                                font.pointSize: QuorlenTheme.smallFontSizePoint
                            }
                            AvenirTextMetrics { id: metrics; text: qsTr("Arrow in the middle of the left edge") }
                        }
                    }
                }

                Cell {
                    title: "ToastNotification"
                    Column {
                        spacing: sf(8)
                        Repeater {
                            model: [["success", qsTr("Field Notes download completed")], ["info", qsTr("A new release is available: <a href=\"#\">3.2</a>")],
                                    ["warning", qsTr("The portal answers slowly")], ["error", qsTr("Unable to start Trevvel")]]
                            ToastNotification {
                                width: sf(400)
                                containerHeight: 40
                                messageType: this[modelData[0]]
                                message: modelData[1]
                                Component.onCompleted: { useFadeAnimation = false; show() }
                            }
                        }
                    }
                }

                Cell {
                    title: "ActivityOverlay"
                    Rectangle {
                        width: sf(330)
                        height: sf(190)
                        color: QuorlenTheme.secondaryBackground
                        ActivityOverlay {
                            titleText: qsTr("Downloading")
                            percentage: 42
                            secondsRemaining: 95
                            Component.onCompleted: show(qsTr("Field Notes"))
                        }
                    }
                }

                Cell {
                    title: "TextControlsContextMenu \u00b7 ThemeMenu \u00b7 FloatingPanelPopup \u00b7 MessageBox (QuorlenDialog)"
                    Item {
                        id: popupArea
                        width: content.width
                        height: sf(250)

                        TextControlsContextMenu { id: contextMenu; x: 0; y: 0; closePolicy: Popup.NoAutoClose }
                        FloatingPanelPopup {
                            id: panelPopup
                            x: sf(210)
                            y: 0
                            width: sf(200)
                            height: sf(110)
                            arrowLeftTop: true
                            closePolicy: Popup.NoAutoClose
                            Label { text: qsTr("A floating panel popup"); wrapMode: Text.Wrap; width: parent.width; font.pointSize: QuorlenTheme.smallFontSizePoint }
                        }
                        MessageBox {
                            id: messageBox
                            anchors.centerIn: undefined
                            x: sf(440)
                            y: 0
                            modal: false
                            closePolicy: Popup.NoAutoClose
                        }
                    }
                }
            }
        }
    }

    function openPopups() {
        contextMenu.open();
        panelPopup.open();
        messageBox.message(MessageBox.Warning, qsTr("Download App"), qsTr("Field Notes has been updated locally."),
                           qsTr("Downloading will write over local changes."), qsTr("Modified: today"),
                           function () {}, function () {});
    }

    // Takes each shot: sets the theme, lets the scene settle, grabs the window.
    function step(index) {
        if (index >= shots.length) {
            QuorlenTheme.useDarkTheme = initialTheme;
            Qt.exit(failures === 0 ? 0 : 1);
            return;
        }
        var shot = shots[index];
        QuorlenTheme.useDarkTheme = shot.dark;
        settle.shot = index;
        settle.restart();
    }

    Timer {
        id: settle
        property int shot: 0
        interval: 400
        onTriggered: {
            var path = folder + "/" + shots[shot].name;
            window.contentItem.grabToImage(function (result) {
                var ok = result.saveToFile(path);
                console.log(ok ? "Wrote " + path : "Could not write " + path);
                if (!ok)
                    failures += 1;
                step(shot + 1);
            }, Qt.size(window.width, window.height));
        }
    }

    Component.onCompleted: {
        openPopups();
        step(0);
    }
}
