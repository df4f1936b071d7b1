"""TrueType glyph fonts built from icon outlines.

Every glyph is square: the source's box is fitted into the em square, whose
top edge is the ascender and bottom edge the descender, so the line box Qt
lays a glyph out in is exactly the glyph's square and a text element centres
the icon. Outlines keep the non-zero fill of their SVG source; cubic curves
become quadratic ones within a tenth of a percent of the em.
"""

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.areaPen import AreaPen
from fontTools.pens.cu2quPen import Cu2QuPen
from fontTools.pens.recordingPen import RecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.svgLib.path import parse_path

from outlines import ArtworkError

UNITS_PER_EM = 1024
ASCENDER = 896
DESCENDER = -128
MAX_CURVE_ERROR = 1.0  # font units

# The same date in every build (1 January 2024), so that equal input gives
# byte-identical fonts.
FIXED_TIMESTAMP = 3786912000


class Glyph:
    def __init__(self, name, code_point, outline):
        self.name = name
        self.code_point = code_point
        self.outline = outline


def _draw_outline(outline):
    recording = RecordingPen()
    transform = outline.square_transform(UNITS_PER_EM, top=ASCENDER)
    for data in outline.paths:
        parse_path(data, TransformPen(recording, transform))
    # SVG fills a path left open as if closed; so does a TrueType contour.
    recording.value = [("closePath", ()) if op == "endPath" else (op, args) for op, args in recording.value]

    # TrueType draws outer contours clockwise. The icon sets keep no one
    # direction, so a glyph that turns counter-clockwise overall (positive
    # area) is reversed as a whole: its holes stay opposite to its outers.
    area = AreaPen()
    recording.replay(area)
    pen = TTGlyphPen(None)
    recording.replay(Cu2QuPen(pen, MAX_CURVE_ERROR, reverse_direction=area.value > 0))
    return pen.glyph()


def _notdef_box():
    pen = TTGlyphPen(None)
    margin, stroke = 128, 80
    left, right = margin, UNITS_PER_EM - margin
    bottom, top = DESCENDER + margin, ASCENDER - margin

    def rectangle(points):
        pen.moveTo(points[0])
        for point in points[1:]:
            pen.lineTo(point)
        pen.closePath()

    # Outer contour clockwise, inner one counter-clockwise: a hollow box.
    rectangle([(left, bottom), (left, top), (right, top), (right, bottom)])
    rectangle([(left + stroke, bottom + stroke), (right - stroke, bottom + stroke),
               (right - stroke, top - stroke), (left + stroke, top - stroke)])
    return pen.glyph()


def check_unique(glyphs, font_name):
    """Refuses two glyphs with one name or one code point."""
    names, code_points = {}, {}
    for glyph in glyphs:
        if glyph.name == ".notdef":
            raise ArtworkError(f"{font_name}: the glyph name .notdef is reserved")
        if glyph.name in names:
            raise ArtworkError(f"{font_name}: glyph name {glyph.name!r} appears twice")
        if glyph.code_point in code_points:
            raise ArtworkError(f"{font_name}: code point U+{glyph.code_point:04X} is given to both "
                               f"{code_points[glyph.code_point]!r} and {glyph.name!r}")
        names[glyph.name] = True
        code_points[glyph.code_point] = glyph.name


def build_font(path, family, glyphs):
    """Writes a TrueType font of the glyphs to path; returns the glyph count."""
    check_unique(glyphs, family)
    order = [".notdef"] + [g.name for g in glyphs]
    outlines = {".notdef": _notdef_box()}
    for glyph in glyphs:
        drawn = _draw_outline(glyph.outline)
        if drawn.numberOfContours == 0:
            raise ArtworkError(f"{family}: {glyph.name} ({glyph.outline.origin}) has no contours")
        outlines[glyph.name] = drawn

    builder = FontBuilder(UNITS_PER_EM, isTTF=True)
    builder.updateHead(created=FIXED_TIMESTAMP, modified=FIXED_TIMESTAMP)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({g.code_point: g.name for g in glyphs})
    builder.setupGlyf(outlines)
    glyf = builder.font["glyf"]
    builder.setupHorizontalMetrics({name: (UNITS_PER_EM, glyf[name].xMin) for name in order})
    builder.setupHorizontalHeader(ascent=ASCENDER, descent=DESCENDER, lineGap=0)
    postscript = family.replace(" ", "")
    builder.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"Kelvane;{postscript}-Regular",
        "fullName": f"{family} Regular",
        "psName": f"{postscript}-Regular",
        "version": "Version 1.000",
    })
    builder.setupOS2(
        version=4, usWeightClass=400,
        sTypoAscender=ASCENDER, sTypoDescender=DESCENDER, sTypoLineGap=0,
        usWinAscent=ASCENDER, usWinDescent=-DESCENDER,
        sxHeight=ASCENDER // 2, sCapHeight=ASCENDER,
        fsSelection=0x40 | 0x80,  # REGULAR, USE_TYPO_METRICS
        achVendID="KLVN",
        fsType=0,
    )
    builder.font["OS/2"].recalcUnicodeRanges(builder.font)
    builder.setupPost(keepGlyphNames=True)
    builder.save(path)
    return len(glyphs)
