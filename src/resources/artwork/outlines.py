"""Icon outlines read from the npm icon sets, or drawn as a path of our own.

An outline is the list of SVG path data strings of one icon together with
the box they are drawn in (the source's viewBox). Every consumer (the glyph
fonts, the fallback SVG files, the composed pictures) maps that box onto its
own square the same way, through square_transform().
"""

import os
from xml.etree import ElementTree

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.transformPen import TransformPen
from fontTools.svgLib.path import parse_path

# Where each icon set keeps its SVG files below node_modules, by the prefix a
# table row names its source with ("mdi:account").
ICON_SETS = {
    "mdi": "@mdi/svg/svg",
    "maki": "@mapbox/maki/icons",
    "temaki": "@rapideditor/temaki/icons",
}

# Our own paths are drawn on the same 24 x 24 grid as the mdi icons.
OWN_PATH_BOX = (0.0, 0.0, 24.0, 24.0)

# How far, as a fraction of its box, an outline may reach past the box; a
# glyph that reaches further would spill out of its line box.
BOX_TOLERANCE = 0.01

# Attributes that would change how a path is filled or placed; an outline
# that needs them cannot be drawn faithfully as a single-colour glyph.
UNSUPPORTED_ATTRIBUTES = ("transform", "fill-rule", "clip-rule", "clip-path", "mask",
                          "stroke", "style", "opacity", "fill-opacity")


class ArtworkError(Exception):
    """A table or source the artwork cannot be built from; the text says which and why."""


class Outline:
    def __init__(self, paths, box, origin):
        self.paths = paths      # SVG path data strings, filled with the non-zero rule
        self.box = box          # (x, y, width, height) the paths are drawn in
        self.origin = origin    # where it came from, for error messages

    def check_inside_box(self, origin):
        """Refuses an outline whose curves reach past its box."""
        pen = BoundsPen(None)
        unit = self.square_transform(1.0)
        for data in self.paths:
            parse_path(data, TransformPen(pen, unit))
        if pen.bounds is None:
            raise ArtworkError(f"{origin}: {self.origin} draws nothing")
        x_min, y_min, x_max, y_max = pen.bounds
        reach = max(-x_min, -y_min, x_max - 1, y_max - 1)
        if reach > BOX_TOLERANCE:
            raise ArtworkError(f"{origin}: {self.origin} reaches {reach:.1%} of its size past its box")

    def square_transform(self, size, top=None):
        """The affine matrix (a, b, c, d, e, f) that fits the box centred into
        a size x size square. With top, the result is y-up with the square's
        top edge at y = top (font units); without, it stays y-down from 0."""
        x, y, w, h = self.box
        side = max(w, h)
        scale = size / side
        dx = (side - w) / 2 - x
        dy = (side - h) / 2 - y
        if top is None:
            return (scale, 0, 0, scale, dx * scale, dy * scale)
        return (scale, 0, 0, -scale, dx * scale, top - dy * scale)


def _strip_namespace(tag):
    return tag.rsplit("}", 1)[-1]


def _read_svg(path, origin):
    try:
        root = ElementTree.parse(path).getroot()
    except (OSError, ElementTree.ParseError) as error:
        raise ArtworkError(f"{origin}: cannot read {path}: {error}") from None
    if _strip_namespace(root.tag) != "svg":
        raise ArtworkError(f"{origin}: {path} is not an SVG document")
    view_box = root.get("viewBox")
    if not view_box:
        raise ArtworkError(f"{origin}: {path} has no viewBox")
    box = tuple(float(v) for v in view_box.replace(",", " ").split())
    if len(box) != 4 or box[2] <= 0 or box[3] <= 0:
        raise ArtworkError(f"{origin}: {path} has an unusable viewBox {view_box!r}")

    paths = []
    for element in root.iter():
        tag = _strip_namespace(element.tag)
        if tag in ("svg", "title", "desc"):
            continue
        if tag != "path":
            raise ArtworkError(f"{origin}: {path} holds a <{tag}> element; only <path> outlines are drawn")
        for attribute in UNSUPPORTED_ATTRIBUTES:
            if attribute in element.attrib:
                raise ArtworkError(f"{origin}: {path} uses {attribute}={element.get(attribute)!r}")
        if element.get("fill", "currentColor") == "none":
            raise ArtworkError(f"{origin}: {path} has an unfilled path")
        data = element.get("d", "").strip()
        if data:
            paths.append(data)
    if not paths:
        raise ArtworkError(f"{origin}: {path} draws nothing")
    return paths, box


class OutlineSource:
    """Resolves the source references of the tables against node_modules."""

    def __init__(self, node_modules):
        self.node_modules = node_modules
        self._cache = {}

    def load(self, reference, origin):
        """reference is "set:name" (see ICON_SETS); origin names the table row."""
        if reference in self._cache:
            return self._cache[reference]
        icon_set, _, name = reference.partition(":")
        if icon_set not in ICON_SETS or not name:
            raise ArtworkError(f"{origin}: unknown source {reference!r}; use one of "
                               + ", ".join(f"{s}:<name>" for s in ICON_SETS))
        path = os.path.join(self.node_modules, ICON_SETS[icon_set], name + ".svg")
        if not os.path.isfile(path):
            raise ArtworkError(f"{origin}: {reference} does not exist ({path})")
        paths, box = _read_svg(path, origin)
        outline = Outline(paths, box, reference)
        outline.check_inside_box(origin)
        self._cache[reference] = outline
        return outline

    @staticmethod
    def own_path(data, origin):
        if not data.strip():
            raise ArtworkError(f"{origin}: empty path")
        outline = Outline([data], OWN_PATH_BOX, "its path")
        outline.check_inside_box(origin)
        return outline
