import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Talvik.Kelvane.Controls 1.0
import Talvik.Pellion 1.0

TestCase {
    id: testCase
    name: "QuorlenTheme"

    SignalSpy { id: settingWritten; target: Pellion.settings; signalName: "valueChanged" }

    function init() {
        settingWritten.clear();
    }

    function test_switchThemeTwice() {
        var initial = QuorlenTheme.useDarkTheme;
        compare(initial, Pellion.settings.boolValue("useDarkTheme", true));
        QuorlenTheme.switchTheme();
        compare(QuorlenTheme.useDarkTheme, !initial);
        compare(Pellion.settings.boolValue("useDarkTheme", initial), !initial);
        QuorlenTheme.switchTheme();
        compare(QuorlenTheme.useDarkTheme, initial);
        compare(settingWritten.count, 2);
        compare(settingWritten.signalArguments[0][0], "useDarkTheme");
        compare(Pellion.settings.boolValue("useDarkTheme", !initial), initial);
    }

    function test_coloursFollowTheme_data() {
        return [
            { tag: "primary background", token: "primaryBackground", dark: "#242424", light: "#f8f8f8" },
            { tag: "gallery card", token: "galleryCardBackground", dark: "#333333", light: "#ffffff" },
            { tag: "floating panel", token: "floatingPanelBackground", dark: "#404040", light: "#ffffff" },
            { tag: "highlight border", token: "highlightBorderColor", dark: "#dfa8ff", light: "#8f499c" },
            { tag: "primary foreground", token: "primaryForeground", dark: "#d1d1d1", light: "#4c4c4c" },
            { tag: "hover", token: "appActionButtonHoverBackground", dark: "#4c4c4c", light: "#e0e0e0" },
        ];
    }

    function test_coloursFollowTheme(data) {
        var initial = QuorlenTheme.useDarkTheme;
        QuorlenTheme.useDarkTheme = true;
        compare(String(QuorlenTheme[data.token]), data.dark);
        QuorlenTheme.useDarkTheme = false;
        compare(String(QuorlenTheme[data.token]), data.light);
        QuorlenTheme.useDarkTheme = initial;
    }

    function test_buttonStyles_data() {
        return [
            { tag: "filled text", style: "filledButton", key: "textColor", dark: "#f8f8f8", light: "#f8f8f8" },
            { tag: "filled disabled", style: "filledButton", key: "backgroundColorDisabled", dark: "#5a5a5a", light: "#c7c7c7" },
            { tag: "danger focused", style: "dangerButton", key: "backgroundColorFocused", dark: "#8c2907", light: "#8c2907" },
            { tag: "outline border", style: "outlineButton", key: "borderColor", dark: "#d1d1d1", light: "#4c4c4c" },
            { tag: "outline focused border", style: "outlineButton", key: "borderColorFocused", dark: "#ffffff", light: "#323232" },
            { tag: "outline focused width", style: "outlineButton", key: "borderWidthFocused", dark: "2", light: "2" },
            { tag: "text focused", style: "textButton", key: "textColorFocused", dark: "#dfa8ff", light: "#8f499c" },
            { tag: "hyperlink", style: "hyperlinkButton", key: "textColor", dark: "#dfa8ff", light: "#8f499c" },
            { tag: "hyperlink disabled", style: "hyperlinkButton", key: "textColorDisabled", dark: "#333333", light: "#efefef" },
        ];
    }

    function test_buttonStyles(data) {
        var initial = QuorlenTheme.useDarkTheme;
        var keys = ["backgroundColor", "backgroundColorFocused", "backgroundColorDisabled", "borderColor",
                    "borderColorFocused", "borderColorDisabled", "textColor", "textColorFocused",
                    "textColorDisabled", "borderWidth", "borderWidthFocused", "borderRadius"];
        QuorlenTheme.useDarkTheme = true;
        compare(Object.keys(QuorlenTheme[data.style]).sort(), keys.sort());
        compare(String(QuorlenTheme[data.style][data.key]).toLowerCase(), data.dark);
        QuorlenTheme.useDarkTheme = false;
        compare(String(QuorlenTheme[data.style][data.key]).toLowerCase(), data.light);
        QuorlenTheme.useDarkTheme = initial;
    }

    function test_fontSizes_data() {
        return [
            { tag: "base 12", base: 12, small: 10, medium: 14.4, large: 16.8, xLarge: 21.6 },
            { tag: "base 16", base: 16, small: 12.8, medium: 19.2, large: 22.4, xLarge: 28.8 },
        ];
    }

    function test_fontSizes(data) {
        var initial = QuorlenTheme.baseFontSizePoint;
        QuorlenTheme.baseFontSizePoint = data.base;
        fuzzyCompare(QuorlenTheme.smallFontSizePoint, data.small, 1e-9);
        fuzzyCompare(QuorlenTheme.mediumFontSizePoint, data.medium, 1e-9);
        fuzzyCompare(QuorlenTheme.largeFontSizePoint, data.large, 1e-9);
        fuzzyCompare(QuorlenTheme.xLargeFontSizePoint, data.xLarge, 1e-9);
        compare(QuorlenTheme.xSmallFontSizePoint, 9);
        QuorlenTheme.baseFontSizePoint = initial;
    }

    function test_iconMap_data() {
        return [
            { tag: "quorlen", name: "quorlen", glyph: "\ue904", picture: "images/quorlen.svg" },
            { tag: "make", name: "make_tool", glyph: "\ue914", picture: "images/make.svg" },
            { tag: "run", name: "run_tool", glyph: "\ue906", picture: "images/player.svg" },
            { tag: "deploy", name: "deploy_tool", glyph: "\ue924", picture: "images/upload.svg" },
            { tag: "caret is chevron", name: "caret", glyph: "\ue90a", picture: "images/chevron.svg" },
            { tag: "chevron", name: "chevron", glyph: "\ue90a", picture: "images/chevron.svg" },
            { tag: "usb", name: "usb", glyph: "\ue916", picture: "images/linked.svg" },
            { tag: "chainlink", name: "chainlink", glyph: "\ue916", picture: "images/linked.svg" },
            { tag: "microphone", name: "microphone", glyph: "\uf130" },
            { tag: "bluetooth", name: "bluetooth", glyph: "\uf293" },
            { tag: "audio", name: "audio", glyph: "\uea26" },
        ];
    }

    function test_iconMap(data) {
        verify(QuorlenTheme.useIconFont);
        compare(QuorlenTheme.icon[data.name], data.glyph);
        compare(QuorlenTheme.icon.getIconByName(data.name), data.glyph);
        QuorlenTheme.useIconFont = false;
        var picture = QuorlenTheme.icon.getIconByName(data.name);
        if (data.picture)
            compare(picture, data.picture);
        verify(/^images\/.+\.svg$/.test(picture), picture);
        QuorlenTheme.useIconFont = true;
    }

    function test_unknownIconName() {
        compare(QuorlenTheme.icon.getIconByName("no_such_icon"), "");
    }

    function test_fontsLoaded() {
        var families = Qt.fontFamilies();
        var faces = ["avenir", "avenirItalic", "avenirLight", "avenirLightItalic", "avenirDemi",
                     "avenirDemiItalic", "avenirBold", "avenirBoldId"];
        for (var i = 0; i < faces.length; ++i)
            verify(families.indexOf(QuorlenTheme[faces[i]]) >= 0, faces[i] + ": " + QuorlenTheme[faces[i]]);
        compare(QuorlenTheme.defaultFontFamily, "Open Sans");
        compare(QuorlenTheme.avenir, "Open Sans");
        compare(QuorlenTheme.iconFont, "Quorlen-16px");
        verify(families.indexOf(QuorlenTheme.iconFont) >= 0);
        compare(QuorlenTheme.defaultGlyphSet.glyphChar("spinner"), "\ue2b9");
    }

    function test_themePictures() {
        var initial = QuorlenTheme.useDarkTheme;
        QuorlenTheme.useDarkTheme = true;
        verify(String(QuorlenTheme.noAppsImage).endsWith("/Controls/images/no_apps_dark.png"));
        QuorlenTheme.useDarkTheme = false;
        verify(String(QuorlenTheme.noSearchResultsImage).endsWith("/Controls/images/no_search_results_light.png"));
        verify(String(QuorlenTheme.defaultUserImage).endsWith("/Controls/images/no_user.png"));
        QuorlenTheme.useDarkTheme = initial;
    }
}
