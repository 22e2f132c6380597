"""Gradients, clips and polygons, on top of the library's SVG helpers."""

import re
import zlib

from svg import disc, element, group, shape

WIDTH, HEIGHT = 1920, 1152

_definitions = {}


def _define(tag, *children, **attributes):
    """Named after its content, so that equal definitions are written once."""
    name = f"title-{zlib.crc32(element(tag, *children, **attributes).encode()):08x}"
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


def _stops(colours):
    """Evenly spaced. Each is a colour, or a colour and its opacity."""
    pairs = [colour if isinstance(colour, tuple) else (colour, None) for colour in colours]
    return [element("stop", offset=i / (len(pairs) - 1), stop_color=colour, stop_opacity=opacity)
            for i, (colour, opacity) in enumerate(pairs)]


def fade(top, bottom, *colours):
    return _define("linearGradient", *_stops(colours), gradientUnits="userSpaceOnUse", x1=0, x2=0, y1=top, y2=bottom)


def radiance(x, y, radius, *colours):
    return _define("radialGradient", *_stops(colours), gradientUnits="userSpaceOnUse", cx=x, cy=y, r=radius)


def glow(x, y, radius, colour, strength, squash=1):
    light = radiance(0, 0, radius, *((colour, strength * (1 - i / 6) ** 2) for i in range(7)))
    return disc(0, 0, radius, light, transform=f"translate({x:.0f} {y:.0f}) scale(1 {squash})")


def clipped(outline, *art):
    return group(*art, clip_path=_define("clipPath", shape(outline, None)))


def mirrored(*art):
    return group(*art, transform="scale(-1 1)")


def polygon(points):
    return "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def circle(x, y, radius):
    r = round(radius, 1)
    return f"M{x - r:.1f} {y:.1f}a{r} {r} 0 1 1 {2 * r} 0a{r} {r} 0 1 1 {-2 * r} 0Z"


def definitions(*art):
    """The gradients and clips that this art uses."""
    used = sorted(set(re.findall(r"url\(#([\w-]+)\)", "".join(art))))
    return element("defs", *(_definitions[name] for name in used))


def document(width, height, *art):
    return element("svg", definitions(*art), *art, xmlns="http://www.w3.org/2000/svg", width=width, height=height)
