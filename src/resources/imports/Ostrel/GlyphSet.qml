import QtQuick 2.15
import Talvik.Pellion 1.0

// One glyph font and the maps beside it: the name map (<font>.json, glyph
// name to code point) and the optional info file (<font>.info, glyph name to
// the anchor of a map symbol). Both are read once, when `source` is set.
Item {
    id: glyphSet

    // URL of the font file.
    property url source
    // The loaded font; its family is the font file's own family.
    property font font
    // Glyph name to the glyph's character.
    property var names: ({})
    // Glyph name to placement information ({xorigin, yorigin} or {origin}).
    property var info: ({})
    // Shown for a name the map does not have.
    property string undefinedChar: "?"
    // Anchor of a glyph without placement information: its centre.
    property point defaultOrigin: Qt.point(0.5, 0.5)
    // Logs the maps and font metrics when set.
    property bool debug: false

    font.family: fontLoader.name

    function glyphChar(name) {
        var c = names[name];
        return c !== undefined ? c : undefinedChar;
    }

    function glyphOrigin(name) {
        var entry = info[name];
        if (!entry)
            return defaultOrigin;
        if (entry.origin !== undefined)
            return entry.origin;
        var origin = Qt.point(isFinite(entry.xorigin) && typeof entry.xorigin === "number" ? entry.xorigin : 0.5,
                              isFinite(entry.yorigin) && typeof entry.yorigin === "number" ? entry.yorigin : 0.5);
        entry.origin = origin;
        return origin;
    }

    function readNames(source) {
        var map = readSideFile(source, ".json");
        var result = {};
        for (var name in map) {
            var value = map[name];
            var codePoint = typeof value === "number" ? value : parseInt(String(value).replace("\\", "0x"));
            if (!isFinite(codePoint) || codePoint < 0 || codePoint > 0x10ffff) {
                console.warn(log, "GlyphSet: the name map entry", name, "has no code point:", value);
                continue;
            }
            result[name] = String.fromCodePoint(codePoint);
        }
        return result;
    }

    function readInfo(source) {
        return readSideFile(source, ".info");
    }

    // The JSON object in the file beside the font with the font's base name
    // and `extension`; an empty object when the font or that file is missing
    // or does not hold an object.
    function readSideFile(source, extension) {
        fontFile.path = source;
        if (!fontFile.exists)
            return {};
        var fontPath = fontFile.filePath;
        var dot = fontPath.lastIndexOf(".");
        var slash = fontPath.lastIndexOf("/");
        sideFile.path = (dot > slash ? fontPath.substring(0, dot) : fontPath) + extension;
        if (!sideFile.exists)
            return {};
        var value = sideFile.readJson();
        return value !== null && typeof value === "object" && !Array.isArray(value) ? value : {};
    }

    function logMaps() {
        console.log(log, "family:", fontLoader.name, "glyphs:", Object.keys(names).length, "source:", source);
        if (!debug)
            return;
        console.log(log, "names:", JSON.stringify(names));
        console.log(log, "info:", JSON.stringify(info));
        console.log(log, "ascent:", metrics.ascent, "descent:", metrics.descent, "height:", metrics.height);
    }

    // The maps are read once the set is complete (its logging category is
    // ready then) and again whenever the source changes.
    property bool completed: false
    function load() {
        names = readNames(source);
        info = readInfo(source);
        logMaps();
    }
    onSourceChanged: if (completed) load()
    Component.onCompleted: {
        completed = true;
        load();
    }

    FontLoader {
        id: fontLoader
        source: glyphSet.source
    }

    FontMetrics {
        id: metrics
        font: glyphSet.font
    }

    File { id: fontFile }
    File { id: sideFile }

    LoggingCategory {
        id: log
        name: "GlyphSet"
    }
}
