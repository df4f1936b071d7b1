"""The theme's icon map: one table gives the icon font, the fallback pictures
and the QML map that chooses between them.

A row is either an icon of its own, {"name", "code", "source" or "path",
"image"}, or another name for one, {"name", "same"}.
"""

import re

from glyphfont import Glyph
from outlines import ArtworkError, OutlineSource

IDENTIFIER = re.compile(r"[a-z_][A-Za-z0-9_]*\Z")
IMAGE_NAME = re.compile(r"[a-z0-9_]+\Z")
# Names the map item already has (FontLoader's and the map's own).
TAKEN_NAMES = {"name", "source", "status", "objectName", "useIconFont", "getIconByName"}
PRIVATE_USE = range(0xE000, 0xF900)


class Icon:
    def __init__(self, name, code_point, outline, image):
        self.name = name
        self.code_point = code_point
        self.outline = outline
        self.image = image


class IconMap:
    def __init__(self, family, icons, aliases, order):
        self.family = family
        self.icons = icons        # name -> Icon, the icons with a glyph of their own
        self.aliases = aliases    # name -> name of the icon it stands for
        self.order = order        # every name, in table order

    def glyphs(self):
        return [Glyph(icon.name, icon.code_point, icon.outline) for icon in self.icons.values()]


def _code_point(row, origin):
    text = row.get("code", "")
    if not re.fullmatch(r"[0-9a-f]{4}", text):
        raise ArtworkError(f"{origin}: code {text!r} is not four lower-case hex digits")
    value = int(text, 16)
    if value not in PRIVATE_USE:
        raise ArtworkError(f"{origin}: U+{value:04X} is outside the Private Use Area")
    return value


def read_icon_map(table, source):
    """Checks the table and resolves each icon's outline."""
    family = table.get("family")
    if not family:
        raise ArtworkError("quorlenicons.json: no family name")
    icons, aliases, order = {}, {}, []
    code_points, images = {}, {}
    for index, row in enumerate(table.get("icons", [])):
        name = row.get("name", "")
        origin = f"quorlenicons.json row {index + 1} ({name or 'no name'})"
        if not IDENTIFIER.match(name) or name in TAKEN_NAMES:
            raise ArtworkError(f"{origin}: {name!r} cannot be a property name of the map")
        if name in icons or name in aliases:
            raise ArtworkError(f"{origin}: the name appears twice")
        order.append(name)
        if "same" in row:
            aliases[name] = row["same"]
            continue

        code_point = _code_point(row, origin)
        if code_point in code_points:
            raise ArtworkError(f"{origin}: U+{code_point:04X} is already {code_points[code_point]!r}; "
                               "give a second name with \"same\"")
        code_points[code_point] = name

        image = row.get("image", "")
        if not IMAGE_NAME.match(image):
            raise ArtworkError(f"{origin}: image name {image!r} is not a plain file base name")
        if image in images:
            raise ArtworkError(f"{origin}: image {image!r} is already the picture of {images[image]!r}")
        images[image] = name

        if ("source" in row) == ("path" in row):
            raise ArtworkError(f"{origin}: give either a source icon or a path")
        outline = source.load(row["source"], origin) if "source" in row \
            else OutlineSource.own_path(row["path"], origin)
        icons[name] = Icon(name, code_point, outline, image)

    for name, target in aliases.items():
        if target not in icons:
            raise ArtworkError(f"quorlenicons.json: {name!r} is the same as {target!r}, which is not an icon of its own")
    if not icons:
        raise ArtworkError("quorlenicons.json: no icons")
    return IconMap(family, icons, aliases, order)


def map_qml(icon_map, font_path, table_name):
    """The QML of the map item: a FontLoader on the icon font with one
    read-only string per name."""
    lines = [
        f"// Generated from {table_name} by src/resources/artwork/makeartwork.py; do not edit.",
        "// One read-only string per icon: its character in the icon font, or, with",
        "// useIconFont false, the path of its picture in the images folder.",
        "import QtQuick 2.15",
        "",
        "FontLoader {",
        "    // False gives every icon as the path of its picture instead of a character.",
        "    property bool useIconFont: true",
        "",
        f'    source: "{font_path}"',
        "",
    ]
    for name in icon_map.order:
        if name in icon_map.aliases:
            lines.append(f"    readonly property string {name}: {icon_map.aliases[name]}")
        else:
            icon = icon_map.icons[name]
            lines.append(f'    readonly property string {name}: useIconFont ? "\\u{icon.code_point:04x}" '
                         f': "images/{icon.image}.svg"')
    lines += [
        "",
        "    // The entry of that name; \"\" for a name that is not an icon.",
        "    function getIconByName(name) {",
        "        switch (name) {",
    ]
    lines += [f'        case "{name}": return {name}' for name in icon_map.order]
    lines += [
        '        default: return ""',
        "        }",
        "    }",
        "}",
        "",
    ]
    return "\n".join(lines)
