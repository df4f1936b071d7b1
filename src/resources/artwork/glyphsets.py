"""The style module's glyph sets: a font, its name map and its anchor file,
from one table of {"name", "code", "source"[, "anchor": [x, y]]} rows.

The name map gives each code point as a backslash and four lower-case hex
digits ("spinner": "\\e2b9"); the anchor file gives, for the glyphs that
have one, the point a symbol stands on as fractions of the glyph's square
({"xorigin": 0.36, "yorigin": 0.9}).
"""

import json
import re

from glyphfont import Glyph
from outlines import ArtworkError


class GlyphSet:
    def __init__(self, family, glyphs, anchors):
        self.family = family
        self.glyphs = glyphs      # [Glyph] in table order
        self.anchors = anchors    # name -> (x, y)


def read_glyph_set(table, table_name, source):
    family = table.get("family")
    if not family:
        raise ArtworkError(f"{table_name}: no family name")
    glyphs, anchors = [], {}
    for index, row in enumerate(table.get("glyphs", [])):
        name = row.get("name", "")
        origin = f"{table_name} row {index + 1} ({name or 'no name'})"
        if not re.fullmatch(r"[A-Za-z0-9][A-Za-z0-9_.-]*", name):
            raise ArtworkError(f"{origin}: {name!r} is not a usable glyph name")
        code = row.get("code", "")
        if not re.fullmatch(r"[0-9a-f]{4}", code):
            raise ArtworkError(f"{origin}: code {code!r} is not four lower-case hex digits")
        glyphs.append(Glyph(name, int(code, 16), source.load(row.get("source", ""), origin)))
        if "anchor" in row:
            anchor = row["anchor"]
            if (not isinstance(anchor, list) or len(anchor) != 2
                    or not all(isinstance(v, (int, float)) and 0 <= v <= 1 for v in anchor)):
                raise ArtworkError(f"{origin}: an anchor is [x, y] with both between 0 and 1")
            anchors[name] = (anchor[0], anchor[1])
    if not glyphs:
        raise ArtworkError(f"{table_name}: no glyphs")
    return GlyphSet(family, glyphs, anchors)


def _members(pairs):
    return "{\n" + ",\n".join(f"  {json.dumps(key)}: {value}" for key, value in pairs) + "\n}\n"


def name_map_json(glyph_set):
    ordered = sorted(glyph_set.glyphs, key=lambda g: g.code_point)
    return _members((g.name, json.dumps(f"\\{g.code_point:04x}")) for g in ordered)


def anchors_json(glyph_set):
    return _members((name, json.dumps({"xorigin": x, "yorigin": y}))
                    for name, (x, y) in sorted(glyph_set.anchors.items()))
