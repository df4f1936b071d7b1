"""The artwork generator's refusals and its fonts: a fault in a table or a
source stops the build with a line naming the row and the fault; equal
input gives byte-identical fonts that map what they were given."""

import io
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.environ["KELVANE_ARTWORK_DIR"])

from fontTools.ttLib import TTFont  # noqa: E402

from glyphfont import Glyph, build_font  # noqa: E402
from glyphsets import read_glyph_set  # noqa: E402
from outlines import ArtworkError, OutlineSource  # noqa: E402
from quorlenicons import read_icon_map  # noqa: E402

# Source icons of a fake @mdi/svg: by name, the SVG's inner elements.
SOURCES = {
    "square": '<path d="M4,4H20V20H4Z"/>',
    "ring": '<path d="M12,2A10,10 0 1,1 12,22A10,10 0 1,1 12,2ZM12,6A6,6 0 1,0 12,18A6,6 0 1,0 12,6Z"/>',
    "evenodd": '<path fill-rule="evenodd" d="M4,4H20V20H4Z"/>',
    "circle": '<circle cx="12" cy="12" r="8"/>',
    "outside": '<path d="M-3,4H20V20H-3Z"/>',
}


def icon(name, code, source="mdi:square", image=None):
    return {"name": name, "code": code, "source": source, "image": image or name}


class Generator(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        svg_dir = os.path.join(self.folder.name, "@mdi", "svg", "svg")
        os.makedirs(svg_dir)
        for name, body in SOURCES.items():
            with open(os.path.join(svg_dir, name + ".svg"), "w") as file:
                file.write(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">{body}</svg>')
        self.source = OutlineSource(self.folder.name)

    def tearDown(self):
        self.folder.cleanup()

    def test_icon_map_refusals(self):
        cases = [
            ("name twice", [icon("a", "e900"), icon("a", "e901", image="b")], r"row 2 \(a\): the name appears twice"),
            ("code point twice", [icon("a", "e900"), icon("b", "e900")], r"U\+E900 is already 'a'"),
            ("outside the Private Use Area", [icon("a", "0041")], r"U\+0041 is outside the Private Use Area"),
            ("code not hex", [icon("a", "E90X")], "is not four lower-case hex digits"),
            ("name of the loader", [icon("source", "e900")], "cannot be a property name"),
            ("not an identifier", [icon("two words", "e900")], "cannot be a property name"),
            ("picture twice", [icon("a", "e900"), icon("b", "e901", image="a")], "is already the picture of 'a'"),
            ("same as a missing icon", [icon("a", "e900"), {"name": "b", "same": "c"}], "'c', which is not an icon"),
            ("same as another alias", [icon("a", "e900"), {"name": "b", "same": "a"}, {"name": "c", "same": "b"}],
             "'b', which is not an icon"),
            ("unknown icon", [icon("a", "e900", "mdi:nosuch")], "mdi:nosuch does not exist"),
            ("unknown icon set", [icon("a", "e900", "other:square")], "unknown source 'other:square'"),
            ("even-odd fill", [icon("a", "e900", "mdi:evenodd")], "uses fill-rule='evenodd'"),
            ("not a path", [icon("a", "e900", "mdi:circle")], "holds a <circle> element"),
            ("past its box", [icon("a", "e900", "mdi:outside")], "reaches 12.5% of its size past its box"),
            ("no icons", [], "no icons"),
        ]
        for label, rows, message in cases:
            with self.subTest(label), self.assertRaisesRegex(ArtworkError, message):
                read_icon_map({"family": "Test", "icons": rows}, self.source)

    def test_glyph_set_refusals(self):
        cases = [
            ("anchor past the square", {"anchor": [0.5, 1.2]}, "an anchor is \\[x, y\\]"),
            ("anchor of one number", {"anchor": [0.5]}, "an anchor is \\[x, y\\]"),
            ("upper-case code", {"code": "E001"}, "is not four lower-case hex digits"),
            ("name with a space", {"name": "a b"}, "is not a usable glyph name"),
        ]
        for label, change, message in cases:
            row = {"name": "a", "code": "e001", "source": "mdi:square", **change}
            with self.subTest(label), self.assertRaisesRegex(ArtworkError, message):
                read_glyph_set({"family": "Test", "glyphs": [row]}, "test.json", self.source)

    def test_font_refuses_duplicates(self):
        square = self.source.load("mdi:square", "test")
        cases = [
            ("name twice", [Glyph("a", 0xE001, square), Glyph("a", 0xE002, square)], "glyph name 'a' appears twice"),
            ("code point twice", [Glyph("a", 0xE001, square), Glyph("b", 0xE001, square)],
             r"U\+E001 is given to both 'a' and 'b'"),
            ("reserved name", [Glyph(".notdef", 0xE001, square)], ".notdef is reserved"),
        ]
        for label, glyphs, message in cases:
            with self.subTest(label), self.assertRaisesRegex(ArtworkError, message):
                build_font(os.path.join(self.folder.name, "refused.ttf"), "Test", glyphs)
            self.assertFalse(os.path.exists(os.path.join(self.folder.name, "refused.ttf")))

    def test_font_is_deterministic_and_maps_its_glyphs(self):
        glyphs = [Glyph("square", 0xE001, self.source.load("mdi:square", "test")),
                  Glyph("ring", 0xE002, self.source.load("mdi:ring", "test"))]
        paths = [os.path.join(self.folder.name, f"font{n}.ttf") for n in (1, 2)]
        for path in paths:
            build_font(path, "Test Icons", glyphs)
        with open(paths[0], "rb") as first, open(paths[1], "rb") as second:
            data = first.read()
            self.assertEqual(data, second.read())

        font = TTFont(io.BytesIO(data))
        self.assertEqual(font.getBestCmap(), {0xE001: "square", 0xE002: "ring"})
        self.assertEqual(font["name"].getDebugName(1), "Test Icons")
        # The square's 16-unit side on the 24 grid, in 1024 units per em, its top
        # 4 units below the ascender: y-up, not mirrored.
        square = font["glyf"]["square"]
        self.assertEqual((square.xMin, square.xMax), (171, 853))
        self.assertEqual((square.yMin, square.yMax), (896 - 853, 896 - 171))
        self.assertEqual(font["glyf"]["ring"].numberOfContours, 2)


if __name__ == "__main__":
    unittest.main()
