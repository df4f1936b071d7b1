#!/usr/bin/env python3
"""Reads icon files with readers that share no code with Kelvane and prints
what they find as one JSON object, keyed by the paths given:

  PNG   {"format": "PNG", "mode": "RGBA", "size": [w, h]}
  ICO   {"format": "ICO", "members": [{"size": [w, h], "png": bool, "mode": ...}]}
  ICNS  {"format": "ICNS", "types": ["ic10", ...],
         "members": [{"size": [w, h], "scale": s, "pixels": [w, h], "mode": ...}]}
  XML   {"format": "XML", "root": tag, "drawables": [...], "colors": {name: value}}
  JSON  {"format": "JSON", "value": ...}

Every member of a container is decoded (Pillow), XML is parsed with Python's
own parser. A file a reader refuses gets {"error": "..."}; the test decides.
"""

import json
import struct
import sys
import xml.etree.ElementTree as ElementTree

from PIL import Image

ANDROID = "{http://schemas.android.com/apk/res/android}"


def read_png(path):
    with Image.open(path) as image:
        image.load()
        return {"format": image.format, "mode": image.mode, "size": list(image.size)}


def read_ico(path):
    with open(path, "rb") as file:
        data = file.read()
    members = []
    with Image.open(path) as image:
        # Pillow keeps the members largest first; the file's order is by offset.
        entries = sorted(enumerate(image.ico.entry), key=lambda item: item[1]["offset"])
        for index, entry in entries:
            member = image.ico.frame(index)
            member.load()
            # Whether the member is stored as PNG, from its own data.
            png = data[entry["offset"]:entry["offset"] + 8] == b"\x89PNG\r\n\x1a\n"
            members.append({"size": list(member.size), "png": png, "mode": member.mode})
    return {"format": "ICO", "members": members}


def read_icns(path):
    members = []
    with Image.open(path) as image:
        types = [code.decode("ascii") for code in image.icns.dct]
        for size in sorted(image.info["sizes"]):
            member = image.icns.getimage(size)
            members.append({"size": [size[0], size[1]], "scale": size[2], "pixels": list(member.size),
                            "mode": member.mode})
    return {"format": "ICNS", "types": types, "members": members}


def read_xml(path):
    root = ElementTree.parse(path).getroot()
    drawables = [element.get(ANDROID + "drawable") for element in root.iter() if element.get(ANDROID + "drawable")]
    colors = {element.get("name"): element.text for element in root.iter("color")}
    return {"format": "XML", "root": root.tag, "children": [child.tag for child in root],
            "drawables": drawables, "colors": colors}


def read(path):
    try:
        if path.endswith(".xml"):
            return read_xml(path)
        if path.endswith(".json"):
            with open(path, encoding="utf-8") as file:
                return {"format": "JSON", "value": json.load(file)}
        with open(path, "rb") as file:
            head = file.read(8)
        if head.startswith(b"\0\0\1\0"):
            return read_ico(path)
        if head.startswith(b"icns"):
            return read_icns(path)
        return read_png(path)
    except Exception as error:  # any refusal is the test's finding
        return {"error": "%s: %s" % (type(error).__name__, error)}


if __name__ == "__main__":
    json.dump({path: read(path) for path in sys.argv[1:]}, sys.stdout)
