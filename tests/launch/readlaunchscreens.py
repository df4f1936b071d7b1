#!/usr/bin/env python3
"""Reads launch screen files the way the platforms' own tools read them, with
nothing but Python's XML and JSON parsers, and prints what it found as one
JSON object for the tests to compare. Whatever a platform's build would stop
at (a file that does not parse, a name that points at nothing) goes into
"errors".

    readlaunchscreens.py android RES_FOLDER
    readlaunchscreens.py ios FOLDER
"""

import json
import os
import re
import sys
import xml.etree.ElementTree as ElementTree

DENSITIES = ["mdpi", "hdpi", "xhdpi", "xxhdpi", "xxxhdpi"]
DARK = [{"appearance": "luminosity", "value": "dark"}]


def parse_xml(path, errors):
    try:
        return ElementTree.parse(path).getroot()
    except (ElementTree.ParseError, OSError) as error:
        errors.append(f"{path}: {error}")
        return None


def android(res):
    errors = []
    colors = {}     # values folder -> name -> value
    themes = {}     # values folder -> style name -> {"parent": ..., "items": {...}}
    drawables = {}  # drawable name -> [densities it is in]
    for folder in sorted(os.listdir(res)):
        path = os.path.join(res, folder)
        if not os.path.isdir(path):
            continue
        if folder.startswith("drawable-"):
            for name in sorted(os.listdir(path)):
                stem, suffix = os.path.splitext(name)
                if suffix == ".png":
                    drawables.setdefault(stem, []).append(folder[len("drawable-"):])
        if not folder.startswith("values"):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith(".xml"):
                continue
            root = parse_xml(os.path.join(path, name), errors)
            if root is None:
                continue
            if root.tag != "resources":
                errors.append(f"{folder}/{name}: root element {root.tag}")
                continue
            for element in root:
                key = element.get("name")
                if element.tag == "color":
                    if key in colors.setdefault(folder, {}):
                        errors.append(f"{folder}: colour {key} defined twice")
                    colors[folder][key] = (element.text or "").strip()
                elif element.tag == "style":
                    if key in themes.setdefault(folder, {}):
                        errors.append(f"{folder}: style {key} defined twice")
                    themes[folder][key] = {
                        "parent": element.get("parent"),
                        "items": {item.get("name"): (item.text or "").strip() for item in element},
                    }

    # A theme's references resolve the way the system resolves them: a night
    # folder looks in the night values first.
    for folder, styles in themes.items():
        night = "-night" in folder
        for style_name, style in styles.items():
            for attribute, value in style["items"].items():
                match = re.fullmatch(r"@(color|drawable)/([A-Za-z0-9_]+)", value)
                if not match:
                    errors.append(f"{folder} {style_name} {attribute}: {value} is no reference")
                    continue
                kind, name = match.groups()
                if kind == "color":
                    places = ["values-night", "values"] if night else ["values"]
                    if not any(name in colors.get(place, {}) for place in places):
                        errors.append(f"{folder} {style_name} {attribute}: no colour {name}")
                elif sorted(drawables.get(name, []), key=DENSITIES.index) != DENSITIES:
                    errors.append(f"{folder} {style_name} {attribute}: drawable {name} is in {drawables.get(name, [])}")
    return {"errors": errors, "colors": colors, "themes": themes, "drawables": drawables}


def read_contents(path, errors):
    try:
        with open(path, encoding="utf-8") as file:
            contents = json.load(file)
    except (OSError, ValueError) as error:
        errors.append(f"{path}: {error}")
        return None
    if contents.get("info") != {"author": "xcode", "version": 1}:
        errors.append(f"{path}: info is {contents.get('info')}")
    return contents


def image_set(path, errors):
    contents = read_contents(os.path.join(path, "Contents.json"), errors)
    entries = []
    for image in (contents or {}).get("images", []):
        unknown = set(image) - {"filename", "idiom", "scale", "appearances"}
        if unknown or image.get("idiom") != "universal" or image.get("scale") not in ("1x", "2x", "3x"):
            errors.append(f"{path}: entry {image}")
        if "appearances" in image and image["appearances"] != DARK:
            errors.append(f"{path}: appearances {image['appearances']}")
        file = os.path.join(path, image.get("filename", ""))
        if not os.path.isfile(file):
            errors.append(f"{path}: {image.get('filename')} is not there")
        entries.append({"file": file, "scale": image.get("scale"), "dark": "appearances" in image})
    named = {entry.get("filename") for entry in (contents or {}).get("images", [])}
    for name in sorted(os.listdir(path)):
        if name != "Contents.json" and name not in named:
            errors.append(f"{path}: {name} is named by no entry")
    return entries


def color_set(path, errors):
    contents = read_contents(os.path.join(path, "Contents.json"), errors)
    entries = []
    for color in (contents or {}).get("colors", []):
        if color.get("idiom") != "universal" or "color" not in color:
            errors.append(f"{path}: entry {color}")
            continue
        if "appearances" in color and color["appearances"] != DARK:
            errors.append(f"{path}: appearances {color['appearances']}")
        value = color["color"]
        components = value.get("components", {})
        if value.get("color-space") != "srgb" or set(components) != {"red", "green", "blue", "alpha"}:
            errors.append(f"{path}: colour {value}")
            continue
        rgb = [int(components[key], 16) for key in ("red", "green", "blue")]
        alpha = round(float(components["alpha"]) * 255)
        entries.append({"dark": "appearances" in color, "argb": "#%02x%02x%02x%02x" % (alpha, *rgb)})
    return entries


def ios(folder):
    errors = []
    root = parse_xml(os.path.join(folder, "LaunchScreen.storyboard"), errors)
    result = {"errors": errors, "images": [], "colors": [], "constraints": [], "imagesets": {}, "colorsets": {}}
    if root is None:
        return result
    if root.tag != "document" or root.get("launchScreen") != "YES" or root.get("useAutolayout") != "YES":
        errors.append(f"storyboard: document {root.attrib}")

    ids = [element.get("id") for element in root.iter() if element.get("id")]
    if len(ids) != len(set(ids)):
        errors.append(f"storyboard: ids repeat: {ids}")
    if root.get("initialViewController") not in ids:
        errors.append("storyboard: the initial view controller is not there")
    for constraint in root.iter("constraint"):
        for item in ("firstItem", "secondItem"):
            if constraint.get(item) not in ids:
                errors.append(f"storyboard: constraint {constraint.get('id')} names {constraint.get(item)}")
        result["constraints"].append(
            "%s %s %s" % (constraint.get("firstAttribute"), constraint.get("relation", "equal"), constraint.get("secondAttribute")))

    result["images"] = [view.get("image") for view in root.iter("imageView")]
    result["colors"] = [color.get("name") for color in root.iter("color") if color.get("name") and color.get("key")]
    resources = root.find("resources")
    declared_images = [image.get("name") for image in resources.iter("image")] if resources is not None else []
    declared_colors = [color.get("name") for color in resources.iter("namedColor")] if resources is not None else []

    catalog = os.path.join(folder, "LaunchScreen.xcassets")
    read_contents(os.path.join(catalog, "Contents.json"), errors)
    for name in result["images"]:
        if name not in declared_images:
            errors.append(f"storyboard: image {name} is not among its resources")
        path = os.path.join(catalog, name + ".imageset")
        if not os.path.isdir(path):
            errors.append(f"no image set {name}")
            continue
        result["imagesets"][name] = image_set(path, errors)
    for name in result["colors"]:
        if name not in declared_colors:
            errors.append(f"storyboard: colour {name} is not among its resources")
        path = os.path.join(catalog, name + ".colorset")
        if not os.path.isdir(path):
            errors.append(f"no colour set {name}")
            continue
        result["colorsets"][name] = color_set(path, errors)
    return result


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in ("android", "ios"):
        sys.exit(__doc__)
    read = android if sys.argv[1] == "android" else ios
    json.dump(read(sys.argv[2]), sys.stdout, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
