#!/usr/bin/python3
"""Builds the fonts, pictures and scripts of the plugin's three QML modules
from open sources, into one folder per module and a qrc that lists them
under the modules' resource prefixes.

    makeartwork.py --node-modules DIR --open-sans DIR --rsvg-convert PROGRAM --output DIR

Inputs: the tables beside this script, the npm packages in --node-modules
(installed from package-lock.json), Debian's Open Sans faces in --open-sans.
The output folder is emptied first; artwork.qrc is written last.
"""

import argparse
import json
import os
import shutil
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source tree free of __pycache__

from glyphfont import build_font  # noqa: E402
from glyphsets import anchors_json, name_map_json, read_glyph_set  # noqa: E402
from outlines import ArtworkError, OutlineSource  # noqa: E402
from pictures import PngJob, composed_svg, icon_svg, render_all  # noqa: E402
from quorlenicons import map_qml, read_icon_map  # noqa: E402

MODULE_PREFIXES = {
    "Controls": "/imports/Talvik/Kelvane/Controls",
    "Private": "/imports/Talvik/Kelvane/Private",
    "Ostrel": "/imports/Ostrel",
}

# The text faces, by their own file names; Demi is Open Sans Semibold.
TEXT_FACES = ["OpenSans-Light", "OpenSans-LightItalic", "OpenSans-Regular", "OpenSans-Italic",
              "OpenSans-Semibold", "OpenSans-SemiboldItalic", "OpenSans-Bold", "OpenSans-BoldItalic"]

ICON_FONT = "fonts/Quorlen.ttf"
ICON_MAP_QML = "private/QuorlenIconMap.qml"
QR_ENCODER = ("qrcode-generator/dist/qrcode.js", "private/qrcode-generator.js")

# Table, font file base name (the name map and anchor file share it).
OSTREL_GLYPH_SETS = [
    ("ostreluiicons.json", "fonts/ostrel-ui-icons-24"),
    ("ostrelpointsymbols.json", "fonts/ostrel-point-symbols-21"),
]


class Output:
    """The output folder: one subfolder per module, and the qrc listing every file written."""

    def __init__(self, root):
        self.root = root
        self.files = {module: [] for module in MODULE_PREFIXES}

    def path(self, module, relative):
        if relative in self.files[module]:
            raise ArtworkError(f"{module}/{relative} would be written twice")
        self.files[module].append(relative)
        path = os.path.join(self.root, module, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def write_text(self, module, relative, text):
        with open(self.path(module, relative), "w", encoding="utf-8", newline="\n") as file:
            file.write(text)

    def copy(self, module, relative, source):
        if not os.path.isfile(source):
            raise ArtworkError(f"missing source file {source}")
        shutil.copyfile(source, self.path(module, relative))

    def qrc(self):
        lines = ["<RCC>"]
        for module, prefix in MODULE_PREFIXES.items():
            lines.append(f'  <qresource prefix="{prefix}">')
            for relative in sorted(self.files[module]):
                absolute = os.path.join(self.root, module, relative)
                lines.append(f'    <file alias="{relative}">{absolute}</file>')
            lines.append("  </qresource>")
        lines.append("</RCC>")
        return "\n".join(lines) + "\n"


def read_table(name):
    try:
        with open(os.path.join(HERE, name), encoding="utf-8") as file:
            return json.load(file)
    except (OSError, ValueError) as error:
        raise ArtworkError(f"{name}: {error}") from None


def build(arguments):
    if os.path.isdir(arguments.output):
        shutil.rmtree(arguments.output)
    output = Output(arguments.output)
    source = OutlineSource(arguments.node_modules)
    pictures = read_table("pictures.json")
    jobs = []

    for face in TEXT_FACES:
        output.copy("Controls", f"fonts/{face}.ttf", os.path.join(arguments.open_sans, f"{face}.ttf"))

    # The icon map: font, QML map, and per icon an SVG and a PNG pair.
    icon_map = read_icon_map(read_table("quorlenicons.json"), source)
    build_font(output.path("Controls", ICON_FONT), icon_map.family, icon_map.glyphs())
    output.write_text("Controls", ICON_MAP_QML,
                      map_qml(icon_map, os.path.relpath(ICON_FONT, os.path.dirname(ICON_MAP_QML)),
                              "quorlenicons.json"))
    settings = pictures["iconPictures"]
    for icon in icon_map.icons.values():
        base = f"{settings['folder']}/{icon.image}"
        output.write_text("Controls", f"{base}.svg", icon_svg(icon.outline, settings["svgFill"]))
        for suffix, fill in settings["pngVariants"].items():
            jobs.append(PngJob(icon_svg(icon.outline, fill), settings["pngSize"], settings["pngSize"],
                               output.path("Controls", f"{base}{suffix}.png")))

    def resolve_icon(reference, origin):
        if reference.startswith("quorlen:"):
            name = reference.partition(":")[2]
            if name not in icon_map.icons:
                raise ArtworkError(f"{origin}: {name!r} is not an icon of the icon map")
            return icon_map.icons[name].outline
        return source.load(reference, origin)

    for picture in pictures["pictures"]:
        if picture.get("module") not in MODULE_PREFIXES:
            raise ArtworkError(f"pictures.json: {picture.get('file')}: unknown module {picture.get('module')!r}")
        width, height = picture["size"]
        jobs.append(PngJob(composed_svg(picture, resolve_icon), width, height,
                           output.path(picture["module"], picture["file"])))

    for table_name, base in OSTREL_GLYPH_SETS:
        glyph_set = read_glyph_set(read_table(table_name), table_name, source)
        build_font(output.path("Ostrel", f"{base}.ttf"), glyph_set.family, glyph_set.glyphs)
        output.write_text("Ostrel", f"{base}.json", name_map_json(glyph_set))
        if glyph_set.anchors:
            output.write_text("Ostrel", f"{base}.info", anchors_json(glyph_set))

    output.copy("Controls", QR_ENCODER[1], os.path.join(arguments.node_modules, QR_ENCODER[0]))

    render_all(arguments.rsvg_convert, jobs, os.cpu_count() or 1)

    # Last, so that a build stopped half-way leaves no qrc behind to trust.
    with open(os.path.join(arguments.output, "artwork.qrc"), "w", encoding="utf-8") as file:
        file.write(output.qrc())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--node-modules", required=True, help="node_modules of the installed lock file")
    parser.add_argument("--open-sans", required=True, help="folder of the Open Sans .ttf faces")
    parser.add_argument("--rsvg-convert", required=True, help="the rsvg-convert program")
    parser.add_argument("--output", required=True, help="folder to write into (emptied first)")
    arguments = parser.parse_args()
    try:
        build(arguments)
    except ArtworkError as error:
        print(f"makeartwork: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
