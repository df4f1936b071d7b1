import QtQuick 2.15
import QtTest 1.15
import Talvik.Kelvane 1.0
import Ostrel 1.0
import Talvik.Pellion 1.0

TestCase {
    id: testCase
    name: "Ostrel"
    width: 200
    height: 200
    visible: true
    when: windowShown

    readonly property url fixtureFont: Qt.resolvedUrl("data/glyphs/fixture.ttf")

    Component { id: glyphSetComponent; GlyphSet {} }
    Component { id: glyphItemComponent; GlyphItem {} }
    Component { id: busyComponent; GlyphBusyIndicator {} }

    function createSet(source) {
        if (String(source).indexOf("fixture") >= 0)
            ignoreWarning(/the name map entry notACodePoint has no code point: square/);
        var set = createTemporaryObject(glyphSetComponent, testCase, { source: source });
        verify(set);
        return set;
    }

    function test_nameMapForms_data() {
        return [
            { tag: "number", name: "asNumber", expected: "\ue001" },
            { tag: "backslash and hex digits", name: "asEscape", expected: "\ue001" },
            { tag: "upper-case hex digits", name: "upperEscape", expected: "\ue001" },
            { tag: "beyond the basic plane", name: "beyondBmp", expected: "\ud83d\ude00" },
            { tag: "entry without a code point", name: "notACodePoint", expected: "?" },
            { tag: "unknown name", name: "noSuchGlyph", expected: "?" },
        ];
    }

    function test_nameMapForms(data) {
        var set = createSet(fixtureFont);
        compare(set.glyphChar(data.name), data.expected);
    }

    function test_missingFiles_data() {
        return [
            { tag: "missing font file", source: Qt.resolvedUrl("data/glyphs/absent.ttf"), names: 0, info: 0 },
            { tag: "font without info file", source: Qt.resolvedUrl("data/glyphs/noinfo.ttf"), names: 4, info: 0 },
        ];
    }

    function test_missingFiles(data) {
        if (data.names === 0)
            ignoreWarning(/Cannot load font/);
        else
            ignoreWarning(/the name map entry notACodePoint has no code point: square/);
        var set = createTemporaryObject(glyphSetComponent, testCase, { source: data.source });
        compare(Object.keys(set.names).length, data.names);
        compare(Object.keys(set.info).length, data.info);
        compare(set.glyphChar("asNumber"), data.names ? "\ue001" : "?");
        compare(set.glyphOrigin("flag"), Qt.point(0.5, 0.5));
    }

    function test_glyphOrigin_data() {
        return [
            { tag: "both fractions", name: "flag", expected: Qt.point(0.36, 0.9) },
            { tag: "only y", name: "onlyY", expected: Qt.point(0.5, 1) },
            { tag: "x not a number", name: "badX", expected: Qt.point(0.5, 0.25) },
            { tag: "origin given", name: "given", expected: Qt.point(0.1, 0.2) },
            { tag: "no info", name: "asNumber", expected: Qt.point(0.5, 0.5) },
        ];
    }

    function test_glyphOrigin(data) {
        var set = createSet(fixtureFont);
        var origin = set.glyphOrigin(data.name);
        fuzzyCompare(origin.x, data.expected.x, 1e-9);
        fuzzyCompare(origin.y, data.expected.y, 1e-9);
        // The computed anchor is kept with the entry.
        if (set.info[data.name])
            verify(set.info[data.name].origin !== undefined);
    }

    function test_fontFamilyFollowsLoadedFont() {
        var set = createSet(fixtureFont);
        tryCompare(set.font, "family", "Glyph Fixture");
    }

    function test_styleModuleSets_data() {
        return [
            { tag: "ui icons", set: Ostrel.uiIcons, count: 809, first: "\ue001", last: "\ue329", infoCount: 0 },
            { tag: "point symbols", set: Ostrel.pointSymbols, count: 603, first: "\ue001", last: "\ue25b", infoCount: 27 },
        ];
    }

    function test_styleModuleSets(data) {
        var chars = Object.keys(data.set.names).map(function (name) { return data.set.names[name]; }).sort();
        compare(chars.length, data.count);
        compare(chars[0], data.first);
        compare(chars[chars.length - 1], data.last);
        compare(Object.keys(data.set.info).length, data.infoCount);
        verify(Qt.fontFamilies().indexOf(data.set.font.family) >= 0, data.set.font.family);
    }

    function test_spinnerGlyph() {
        compare(Ostrel.uiIcons.glyphChar("spinner"), "\ue2b9");
    }

    function test_glyphItem() {
        var item = createTemporaryObject(glyphItemComponent, testCase, { name: "spinner", fontScale: 0.5 });
        compare(item.implicitWidth, 35 * Pellion.scaleFactor);
        compare(item.implicitHeight, item.implicitWidth);
        compare(item.glyph.text, "\ue2b9");
        compare(item.glyph.font.family, Ostrel.uiIcons.font.family);
        item.height = 60;
        compare(item.glyph.font.pixelSize, 30);
        item.name = "no such glyph";
        compare(item.glyph.text, "?");
    }

    function test_glyphItemMirror() {
        var item = createTemporaryObject(glyphItemComponent, testCase, { width: 40, height: 40, name: "spinner" });
        compare(item.mapToItem(testCase, 10, 5).x, 10);
        item.mirror = true;
        compare(item.mapToItem(testCase, 10, 5).x, 30);
        compare(item.mapToItem(testCase, 10, 5).y, 5);
    }

    function test_busyIndicatorTurnsWhileRunning() {
        var busy = createTemporaryObject(busyComponent, testCase, { running: true });
        var item = busy.contentItem.children[0];
        compare(item.glyphChar, "\ue2b9");
        tryVerify(function () { return item.rotation > 0; }, 3000, "the glyph turns");
        busy.running = false;
        tryCompare(busy.contentItem, "opacity", 0);
    }

    function test_palette_data() {
        return [
            { tag: "h_yy_010", value: "#fff7cc" },
            { tag: "h_bb_050", value: "#2890ce" },
            { tag: "v_yy_140", value: "#ffee33" },
            { tag: "d_bb_430", value: "#0087d7" },
            { tag: "blk_000", value: "#ffffff" },
            { tag: "blk_005", value: "#f8f8f8" },
            { tag: "blk_235", value: "#060606" },
            { tag: "blk_240", value: "#000000" },
        ];
    }

    function test_palette(data) {
        compare(String(OstrelColors[data.tag]), data.value);
    }

    function test_paletteNames() {
        var hues = ["yy", "oy", "oo", "ro", "rr", "pk", "vr", "vv", "bb", "gb", "gg", "yg", "br"];
        var names = [];
        ["h", "m", "l"].forEach(function (prefix) {
            hues.forEach(function (hue) {
                for (var step = 10; step <= 100; step += 10)
                    names.push(prefix + "_" + hue + "_" + ("00" + step).slice(-3));
            });
        });
        hues.slice(0, 12).forEach(function (hue) {
            [120, 140, 160, 180].forEach(function (step) { names.push("v_" + hue + "_" + step); });
        });
        ["yy", "rr", "bb", "gg"].forEach(function (hue) {
            [410, 420, 430].forEach(function (step) { names.push("d_" + hue + "_" + step); });
        });
        var greys = ["blk_000", "blk_005"];
        for (var grey = 10; grey <= 230; grey += 10)
            greys.push("blk_" + ("00" + grey).slice(-3));
        greys.push("blk_235", "blk_240");
        names = names.concat(greys);
        compare(names.length, 477);
        for (var i = 0; i < names.length; ++i)
            verify(OstrelColors[names[i]] !== undefined && OstrelColors[names[i]].a === 1, names[i]);
        // Greys darken step by step.
        for (var j = 1; j < greys.length; ++j)
            verify(OstrelColors[greys[j]].r < OstrelColors[greys[j - 1]].r, greys[j]);
    }
}
