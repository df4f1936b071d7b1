pragma Singleton
import QtQuick 2.15
import Talvik.Pellion 1.0
import Ostrel 1.0

// The tool windows' shared look: dark or light theme, text font and sizes,
// colours, button styles and the icon map.
Item {
    id: theme

    // The user's choice, kept in the settings key "useDarkTheme".
    property bool useDarkTheme: Pellion.settings.boolValue("useDarkTheme", true)
    // Icons as glyphs of the icon font; pictures on Windows or when the font fails.
    // (The status is part of the binding: a font that fails while the theme
    // is being created reports its error before any handler could see it.)
    property bool useIconFont: Qt.platform.os !== "windows" && icon.status !== FontLoader.Error
    // Locale information of the first user interface language.
    readonly property var localeInfo: Pellion.localeInfo()
    // The text font lacks the letters of Vietnamese and Greek.
    readonly property bool useDefaultFont: localeInfo.languageCode === "vi" || localeInfo.languageCode === "el"
    // Right-to-left languages.
    readonly property bool rtl: localeInfo.languageCode === "ar" || localeInfo.languageCode === "he"
    // The text font family, or the application's font where it cannot be used.
    readonly property string defaultFontFamily: useDefaultFont ? Qt.application.font.family : "Open Sans"

    // Family of each face of the text font (Open Sans stands in for the
    // family these names come from; demi is Open Sans Semibold).
    readonly property string avenir: regularFace.family
    readonly property string avenirItalic: italicFace.family
    readonly property string avenirLight: lightFace.family
    readonly property string avenirLightItalic: lightItalicFace.family
    readonly property string avenirDemi: demiFace.family
    readonly property string avenirDemiItalic: demiItalicFace.family
    readonly property string avenirBold: boldFace.family
    readonly property string avenirBoldId: boldItalicFace.family

    // Family of the icon font.
    readonly property string iconFont: icon.status === FontLoader.Ready && icon.name !== "" ? icon.name : "Quorlen-16px"
    // A glyph set on the style module's user interface icons.
    readonly property GlyphSet defaultGlyphSet: GlyphSet { source: Ostrel.uiIcons.source }
    // Icon name to glyph character or picture path; see getIconByName().
    readonly property QuorlenIconMap icon: QuorlenIconMap {
        useIconFont: theme.useIconFont
        onStatusChanged: {
            if (status === FontLoader.Error)
                console.warn("QuorlenTheme: the icon font did not load; icons are drawn from pictures");
        }
    }

    // Pictures for no user, no apps and no search results.
    readonly property url defaultUserImage: "images/no_user.png"
    readonly property url noAppsImage: useDarkTheme ? "images/no_apps_dark.png" : "images/no_apps_light.png"
    readonly property url noSearchResultsImage: useDarkTheme ? "images/no_search_results_dark.png" : "images/no_search_results_light.png"

    // Font sizes in points.
    property real baseFontSizePoint: Qt.platform.os === "osx" ? 16 : 12
    readonly property real xSmallFontSizePoint: 9
    readonly property real smallFontSizePoint: Math.max(10, baseFontSizePoint * 0.8)
    readonly property real mediumFontSizePoint: baseFontSizePoint * 1.2
    readonly property real largeFontSizePoint: baseFontSizePoint * 1.4
    readonly property real xLargeFontSizePoint: baseFontSizePoint * 1.8

    // Raw colours.
    readonly property color ostrelGray050: "#ffffff"
    readonly property color ostrelGray100: "#f8f8f8"
    readonly property color ostrelGray200: "#efefef"
    readonly property color ostrelGray300: "#e0e0e0"
    readonly property color ostrelGray700: "#323232"
    readonly property color ostrelPurple150: "#c4bcdc"
    readonly property color brandPurple100: "#DFCCE3"
    readonly property color brandPurple200: "#8f499c"
    readonly property color brandPurple250: "#6b1978"
    readonly property color brandBlue200: "#007ac2"
    readonly property color quorlenGray100: "#d1d1d1"
    readonly property color quorlenGray200: "#CCCCCC"
    readonly property color quorlenGray300: "#BDBDBD"
    readonly property color quorlenGray600: "#5C5C5C"
    readonly property color quorlenGray650: "#4C4C4C"
    readonly property color quorlenGray700: "#404040"
    readonly property color quorlenGray750: "#3B3B3B"
    readonly property color quorlenGray800: "#333333"
    readonly property color quorlenGray900: "#242424"
    readonly property color quorlenPurple100: "#DFA8FF"
    readonly property color quorlenRed1: "#FF6D3B"
    readonly property color quorlenRed2: "#AB3C16"
    readonly property color quorlenRed3: "#8C2907"

    // Semantic colours of the current theme.
    readonly property color primaryBackground: useDarkTheme ? quorlenGray900 : ostrelGray100
    readonly property color secondaryBackground: useDarkTheme ? quorlenGray800 : ostrelGray200
    readonly property color tertiaryBackground: useDarkTheme ? quorlenGray700 : ostrelGray050
    readonly property color floatingPanelBackground: tertiaryBackground
    readonly property color galleryCardBackground: useDarkTheme ? secondaryBackground : tertiaryBackground
    readonly property color primaryDividerColor: useDarkTheme ? quorlenGray700 : ostrelGray300
    readonly property color secondaryDividerColor: useDarkTheme ? quorlenGray600 : ostrelGray300
    readonly property color tertiaryDividerColor: useDarkTheme ? quorlenGray600 : ostrelGray300
    readonly property color floatingPanelDividerColor: tertiaryDividerColor
    readonly property color primaryForeground: useDarkTheme ? quorlenGray100 : quorlenGray650
    readonly property color secondaryForeground: useDarkTheme ? quorlenGray100 : quorlenGray650
    readonly property color tertiaryForeground: useDarkTheme ? quorlenGray100 : quorlenGray650
    readonly property color primaryBorderColor: useDarkTheme ? quorlenGray300 : quorlenGray200
    readonly property color secondaryBorderColor: useDarkTheme ? quorlenGray600 : quorlenGray200
    readonly property color floatingPanelBorderColor: secondaryBorderColor
    readonly property color highlightBorderColor: useDarkTheme ? quorlenPurple100 : brandPurple200
    readonly property color primaryButtonBackground: brandPurple200
    readonly property color primaryButtonForeground: ostrelGray100
    readonly property color appActionButtonHoverBackground: useDarkTheme ? quorlenGray650 : ostrelGray300
    readonly property color hyperlinkColor: brandBlue200

    // Button styles: colours, border widths and radius of each button kind.
    readonly property color disabledGray: useDarkTheme ? "#5a5a5a" : "#c7c7c7"
    readonly property var filledButton: ({
        "backgroundColor": primaryButtonBackground,
        "backgroundColorFocused": brandPurple250,
        "backgroundColorDisabled": disabledGray,
        "borderColor": primaryButtonBackground,
        "borderColorFocused": brandPurple250,
        "borderColorDisabled": disabledGray,
        "textColor": primaryButtonForeground,
        "textColorFocused": ostrelGray050,
        "textColorDisabled": secondaryBackground,
        "borderWidth": 1,
        "borderWidthFocused": 1,
        "borderRadius": 0
    })
    readonly property var dangerButton: ({
        "backgroundColor": quorlenRed2,
        "backgroundColorFocused": quorlenRed3,
        "backgroundColorDisabled": disabledGray,
        "borderColor": quorlenRed2,
        "borderColorFocused": quorlenRed3,
        "borderColorDisabled": disabledGray,
        "textColor": ostrelGray100,
        "textColorFocused": quorlenGray100,
        "textColorDisabled": secondaryBackground,
        "borderWidth": 1,
        "borderWidthFocused": 1,
        "borderRadius": 0
    })
    readonly property var outlineButton: ({
        "backgroundColor": "transparent",
        "backgroundColorFocused": "transparent",
        "backgroundColorDisabled": "transparent",
        "borderColor": useDarkTheme ? quorlenGray100 : quorlenGray650,
        "borderColorFocused": useDarkTheme ? ostrelGray050 : ostrelGray700,
        "borderColorDisabled": disabledGray,
        "textColor": useDarkTheme ? quorlenGray100 : quorlenGray650,
        "textColorFocused": useDarkTheme ? ostrelGray050 : quorlenGray650,
        "textColorDisabled": disabledGray,
        "borderWidth": 1,
        "borderWidthFocused": 2,
        "borderRadius": 0
    })
    readonly property var textButton: ({
        "backgroundColor": "transparent",
        "backgroundColorFocused": "transparent",
        "backgroundColorDisabled": "transparent",
        "borderColor": "transparent",
        "borderColorFocused": "transparent",
        "borderColorDisabled": "transparent",
        "textColor": useDarkTheme ? quorlenGray100 : quorlenGray650,
        "textColorFocused": useDarkTheme ? quorlenPurple100 : brandPurple200,
        "textColorDisabled": secondaryBackground,
        "borderWidth": 0,
        "borderWidthFocused": 0,
        "borderRadius": 0
    })
    readonly property var hyperlinkButton: ({
        "backgroundColor": "transparent",
        "backgroundColorFocused": "transparent",
        "backgroundColorDisabled": "transparent",
        "borderColor": "transparent",
        "borderColorFocused": "transparent",
        "borderColorDisabled": "transparent",
        "textColor": useDarkTheme ? quorlenPurple100 : brandPurple200,
        "textColorFocused": useDarkTheme ? quorlenGray100 : quorlenGray650,
        "textColorDisabled": secondaryBackground,
        "borderWidth": 0,
        "borderWidthFocused": 0,
        "borderRadius": 0
    })

    // Toggles between the dark and the light theme.
    signal switchTheme()
    onSwitchTheme: useDarkTheme = !useDarkTheme

    onUseDarkThemeChanged: Pellion.settings.setValue("useDarkTheme", useDarkTheme)

    TextFontLoader { id: lightFace; source: "fonts/OpenSans-Light.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: lightItalicFace; source: "fonts/OpenSans-LightItalic.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: regularFace; source: "fonts/OpenSans-Regular.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: italicFace; source: "fonts/OpenSans-Italic.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: demiFace; source: "fonts/OpenSans-Semibold.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: demiItalicFace; source: "fonts/OpenSans-SemiboldItalic.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: boldFace; source: "fonts/OpenSans-Bold.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
    TextFontLoader { id: boldItalicFace; source: "fonts/OpenSans-BoldItalic.ttf"; use: !theme.useDefaultFont; fallbackFamily: theme.defaultFontFamily }
}
