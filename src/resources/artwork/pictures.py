"""SVG documents drawn from outlines, and their rendering to PNG by rsvg-convert."""

import subprocess
from concurrent.futures import ThreadPoolExecutor
from xml.sax.saxutils import quoteattr

from outlines import ArtworkError

IDENTITY = (1, 0, 0, 1, 0, 0)


def _number(value):
    text = f"{value:.4f}".rstrip("0").rstrip(".")
    return text if text not in ("", "-0") else "0"


def _paths(outline, size, x=0.0, y=0.0, fill="#000000", opacity=None):
    """The outline's paths, fitted into the size x size square at (x, y)."""
    a, b, c, d, e, f = outline.square_transform(size)
    matrix = (a, b, c, d, e + x, f + y)
    attributes = f" fill={quoteattr(fill)}"
    if opacity is not None:
        attributes += f' fill-opacity="{_number(opacity)}"'
    paths = "".join(f"<path d={quoteattr(data)}/>" for data in outline.paths)
    if all(abs(m - i) < 1e-9 for m, i in zip(matrix, IDENTITY)):
        return f"<g{attributes}>{paths}</g>" if len(outline.paths) > 1 else \
            f"<path{attributes} d={quoteattr(outline.paths[0])}/>"
    return f'<g transform="matrix({" ".join(_number(m) for m in matrix)})"{attributes}>{paths}</g>'


def _document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">{body}</svg>\n')


def icon_svg(outline, fill, size=24):
    """One icon in a single colour on a size x size canvas."""
    return _document(size, size, _paths(outline, size, fill=fill))


def composed_svg(picture, resolve_icon):
    """A picture of layers drawn in order: rectangles, circles and icons.

    picture is a row of the picture table; resolve_icon turns an icon
    reference into an outline."""
    width, height = picture["size"]
    body = []
    for index, layer in enumerate(picture["layers"]):
        origin = f"{picture['file']} layer {index + 1}"
        fill = layer.get("fill")
        if not fill:
            raise ArtworkError(f"{origin}: no fill colour")
        opacity = layer.get("opacity")
        opacity_attribute = f' fill-opacity="{_number(opacity)}"' if opacity is not None else ""
        if "rect" in layer:
            x, y, w, h = layer["rect"]
            radius = layer.get("radius", 0)
            body.append(f'<rect x="{_number(x)}" y="{_number(y)}" width="{_number(w)}" height="{_number(h)}" '
                        f'rx="{_number(radius)}" fill={quoteattr(fill)}{opacity_attribute}/>')
        elif "circle" in layer:
            cx, cy, r = layer["circle"]
            body.append(f'<circle cx="{_number(cx)}" cy="{_number(cy)}" r="{_number(r)}" '
                        f'fill={quoteattr(fill)}{opacity_attribute}/>')
        elif "icon" in layer:
            x, y, size = layer["box"]
            body.append(_paths(resolve_icon(layer["icon"], origin), size, x, y, fill, opacity))
        else:
            raise ArtworkError(f"{origin}: a layer is a rect, a circle or an icon")
    return _document(width, height, "".join(body))


class PngJob:
    def __init__(self, svg, width, height, path):
        self.svg = svg
        self.width = width
        self.height = height
        self.path = path


def _render(rsvg_convert, job):
    result = subprocess.run(
        [rsvg_convert, "--format", "png", "--width", str(job.width), "--height", str(job.height),
         "--output", job.path],
        input=job.svg.encode("utf-8"), stderr=subprocess.PIPE, check=False)
    if result.returncode != 0:
        raise ArtworkError(f"rsvg-convert failed on {job.path}: {result.stderr.decode(errors='replace').strip()}")


def render_all(rsvg_convert, jobs, workers):
    """Renders every job, a few at a time; the first failure is raised."""
    with ThreadPoolExecutor(max_workers=max(1, workers)) as pool:
        for future in [pool.submit(_render, rsvg_convert, job) for job in jobs]:
            future.result()
