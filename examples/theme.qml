// Draws the tool windows' look in both themes, side by side, into one
// picture: colours, the five button styles, the text faces and sizes, and a
// grid of glyphs from each glyph font. Run it with:
//   build/bin/kelvane run examples/theme.qml [PICTURE]
// (PICTURE defaults to docs/theme.png). Offscreen:
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/kelvane run examples/theme.qml
import QtQuick 2.15
import QtQuick.Window 2.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0
import Ostrel 1.0

Window {
    id: window
    width: 2 * panelWidth + 3 * gap
    height: 1370
    visible: true
    color: "#777"

    readonly property int panelWidth: 820
    readonly property int gap: 16
    readonly property string output: scriptArguments.length > 0 ? scriptArguments[0] : "docs/theme.png"
    readonly property bool initialTheme: QuorlenTheme.useDarkTheme
    property var shots: ({})

    component Swatch: Column {
        property string token
        property color swatch: QuorlenTheme[token]
        width: 148
        spacing: 2
        Rectangle {
            width: parent.width
            height: 26
            color: parent.swatch
            border.color: QuorlenTheme.primaryBorderColor
        }
        Text {
            width: parent.width
            text: parent.token
            elide: Text.ElideRight
            color: QuorlenTheme.secondaryForeground
            font.family: QuorlenTheme.avenir
            font.pointSize: QuorlenTheme.xSmallFontSizePoint
        }
    }

    component StyledButton: Rectangle {
        property var buttonStyle
        property string mode: ""
        property string label
        width: 150
        height: 34
        color: buttonStyle["backgroundColor" + mode]
        border.color: buttonStyle["borderColor" + mode]
        border.width: buttonStyle[mode === "Focused" ? "borderWidthFocused" : "borderWidth"]
        radius: buttonStyle.borderRadius
        Text {
            anchors.centerIn: parent
            text: parent.label
            color: parent.buttonStyle["textColor" + parent.mode]
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.smallFontSizePoint
            font.underline: parent.buttonStyle === QuorlenTheme.hyperlinkButton
        }
    }

    component GlyphGrid: Column {
        property string title
        property var glyphs: []
        property string family
        spacing: 6
        Text {
            text: parent.title
            color: QuorlenTheme.primaryForeground
            font.family: QuorlenTheme.avenirDemi
            font.pointSize: QuorlenTheme.baseFontSizePoint
        }
        Grid {
            columns: 24
            spacing: 4
            Repeater {
                model: glyphs
                Rectangle {
                    width: 29
                    height: 29
                    color: QuorlenTheme.tertiaryBackground
                    Text {
                        anchors.centerIn: parent
                        text: modelData
                        color: QuorlenTheme.primaryForeground
                        font.family: family
                        font.pixelSize: 22
                    }
                }
            }
        }
    }

    function glyphsOf(set, count) {
        return Object.keys(set.names).map(function (name) { return set.names[name]; }).sort().slice(0, count);
    }

    Rectangle {
        id: panel
        x: gap
        y: gap
        width: panelWidth
        height: window.height - 2 * gap
        color: QuorlenTheme.primaryBackground

        Column {
            anchors.fill: parent
            anchors.margins: 20
            spacing: 14

            Text {
                text: QuorlenTheme.useDarkTheme ? "Dark theme" : "Light theme"
                color: QuorlenTheme.primaryForeground
                font.family: QuorlenTheme.avenirBold
                font.pointSize: QuorlenTheme.xLargeFontSizePoint
            }

            Flow {
                width: parent.width
                spacing: 8
                Repeater {
                    model: ["primaryBackground", "secondaryBackground", "tertiaryBackground", "galleryCardBackground",
                            "primaryForeground", "primaryDividerColor", "secondaryDividerColor", "primaryBorderColor",
                            "secondaryBorderColor", "highlightBorderColor", "primaryButtonBackground",
                            "appActionButtonHoverBackground", "hyperlinkColor", "quorlenRed1", "quorlenRed2",
                            "brandPurple100", "ostrelPurple150", "quorlenPurple100"]
                    Swatch { token: modelData }
                }
            }

            Grid {
                columns: 5
                spacing: 8
                Repeater {
                    // One row per state, one column per style.
                    model: ["", "Focused", "Disabled"].reduce(function (rows, state) {
                        [["filledButton", "Filled"], ["dangerButton", "Danger"], ["outlineButton", "Outline"],
                         ["textButton", "Text"], ["hyperlinkButton", "Hyperlink"]].forEach(function (b) {
                            rows.push({ style: b[0], label: b[1], state: state });
                        });
                        return rows;
                    }, [])
                    StyledButton {
                        buttonStyle: QuorlenTheme[modelData.style]
                        mode: modelData.state
                        label: modelData.label + (modelData.state ? " " + modelData.state.toLowerCase() : "")
                    }
                }
            }

            Column {
                spacing: 2
                Repeater {
                    model: [
                        { face: "avenirLight", size: "largeFontSizePoint", label: "Light" },
                        { face: "avenirLightItalic", size: "mediumFontSizePoint", label: "Light italic" },
                        { face: "avenir", size: "baseFontSizePoint", label: "Regular" },
                        { face: "avenirItalic", size: "baseFontSizePoint", label: "Italic" },
                        { face: "avenirDemi", size: "mediumFontSizePoint", label: "Demi" },
                        { face: "avenirDemiItalic", size: "smallFontSizePoint", label: "Demi italic" },
                        { face: "avenirBold", size: "largeFontSizePoint", label: "Bold" },
                        { face: "avenirBoldId", size: "xSmallFontSizePoint", label: "Bold italic" },
                    ]
                    Text {
                        text: modelData.label + " \u2014 " + QuorlenTheme[modelData.face] + ", "
                              + Number(QuorlenTheme[modelData.size].toFixed(1)) + " pt: Tools share one look"
                        color: QuorlenTheme.primaryForeground
                        font.family: QuorlenTheme[modelData.face]
                        font.pointSize: QuorlenTheme[modelData.size]
                        font.italic: modelData.label.indexOf("italic") >= 0
                        font.weight: modelData.label.indexOf("Light") === 0 ? Font.Light
                                   : modelData.label.indexOf("Demi") === 0 ? Font.DemiBold
                                   : modelData.label.indexOf("Bold") === 0 ? Font.Bold : Font.Normal
                    }
                }
            }

            GlyphGrid {
                title: "Icon font (" + QuorlenTheme.iconFont + ")"
                family: QuorlenTheme.iconFont
                glyphs: iconNames.map(function (name) { return QuorlenTheme.icon.getIconByName(name); })
                readonly property var iconNames: [
                    "quorlen", "make_tool", "console_tool", "run_tool", "deploy_tool", "settings_tool", "edit_tool",
                    "talvik_online", "virtual_device", "trash_bin", "download", "download2", "chevron", "filter",
                    "duplicate", "folder", "question", "information", "refresh", "pencil", "search", "close",
                    "warning", "qr_code", "plus", "sign_in", "sign_out", "checkmark", "portal", "sort_by_date",
                    "sort_by_date_desc", "sort_by_date_asc", "sort_by_alpha", "sort_by_alpha_desc",
                    "sort_by_alpha_asc", "banana", "sliders", "android", "apple", "usb", "arrow", "key", "alert",
                    "cut", "copy", "paste", "wifi", "location", "camera", "audio", "microphone", "bluetooth",
                    "external_storage", "file_sharing", "vibration", "local_notification", "background_location",
                    "high_accuracy_location", "desktop", "tablet", "devices", "portrait", "landscape", "status_bar",
                    "biometric_authentication", "beacon", "community", "vessary", "vessary_questions", "blog",
                    "lightbulb", "twitter", "youtube", "process1", "process2", "process3", "process4"]
            }
            GlyphGrid {
                title: "User interface icons (" + Ostrel.uiIcons.font.family + ", first 96 of "
                       + Object.keys(Ostrel.uiIcons.names).length + ")"
                family: Ostrel.uiIcons.font.family
                glyphs: glyphsOf(Ostrel.uiIcons, 96)
            }
            GlyphGrid {
                title: "Point symbols (" + Ostrel.pointSymbols.font.family + ", first 96 of "
                       + Object.keys(Ostrel.pointSymbols.names).length + ")"
                family: Ostrel.pointSymbols.font.family
                glyphs: glyphsOf(Ostrel.pointSymbols, 96)
            }

            Column {
                spacing: 4
                Text {
                    text: "Palette (OstrelColors): high saturation, vibrant, dark interaction, greys"
                    color: QuorlenTheme.primaryForeground
                    font.family: QuorlenTheme.avenirDemi
                    font.pointSize: QuorlenTheme.baseFontSizePoint
                }
                Repeater {
                    model: [
                        ["yy", "oy", "oo", "ro", "rr", "pk", "vr", "vv", "bb", "gb", "gg", "yg", "br"].map(function (h) { return "h_" + h + "_050"; }),
                        ["yy", "oy", "oo", "ro", "rr", "pk", "vr", "vv", "bb", "gb", "gg", "yg"].map(function (h) { return "v_" + h + "_140"; }),
                        [10, 20, 30, 40, 50, 60, 70, 80, 90, 100].map(function (s) { return "h_bb_" + ("00" + s).slice(-3); }),
                        [0, 5, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 235, 240].map(function (s) { return "blk_" + ("00" + s).slice(-3); }),
                    ]
                    Row {
                        spacing: 2
                        Repeater {
                            model: modelData
                            Rectangle { width: 40; height: 16; color: OstrelColors[modelData] }
                        }
                    }
                }
            }
        }
    }

    Image { id: darkShot; x: gap; y: gap; visible: false }
    Image { id: lightShot; x: 2 * gap + panelWidth; y: gap; visible: false }

    // Draws the panel in each theme, then the two shots side by side.
    function step(index) {
        if (index === 0) {
            QuorlenTheme.useDarkTheme = true;
        } else if (index === 1) {
            panel.grabToImage(function (result) { darkShot.source = result.url; step(2); });
            return;
        } else if (index === 2) {
            QuorlenTheme.useDarkTheme = false;
        } else if (index === 3) {
            panel.grabToImage(function (result) { lightShot.source = result.url; step(4); });
            return;
        } else if (index === 4) {
            panel.visible = false;
            darkShot.visible = lightShot.visible = true;
        } else {
            QuorlenTheme.useDarkTheme = initialTheme;
            window.contentItem.grabToImage(function (result) {
                var ok = result.saveToFile(output);
                console.log(ok ? "Wrote " + output : "Could not write " + output);
                Qt.exit(ok ? 0 : 1);
            });
            return;
        }
        delay.next = index + 1;
        delay.restart();
    }

    // Lets the scene render between steps.
    Timer {
        id: delay
        property int next: 0
        interval: 200
        onTriggered: step(next)
    }

    Component.onCompleted: step(0)
}
