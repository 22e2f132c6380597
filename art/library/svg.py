"""Just enough SVG writing. Keyword names become attributes, with "-" for "_"."""

import math
import textwrap


def text_of(value):
    return f"{round(value, 2) + 0:g}" if isinstance(value, float) else str(value)


def element(tag, *children, **attributes):
    written = "".join(f' {name.replace("_", "-")}="{text_of(value)}"'
                      for name, value in attributes.items() if value is not None)
    if not children:
        return f"<{tag}{written}/>"
    return f"<{tag}{written}>\n" + textwrap.indent("\n".join(children), "  ") + f"\n</{tag}>"


def group(*children, **attributes):
    return element("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0):
    steps = [f"translate({x:.4g} {y:.4g})" if x or y else "",
             f"rotate({turn:g})" if turn else "",
             f"scale({scale:g})" if scale != 1 else ""]
    return group(*children, transform=" ".join(filter(None, steps)) or None)


def disc(x, y, radius, fill, **more):
    return element("circle", cx=x or None, cy=y or None, r=radius, fill=fill, **more)


def ring(radius, colour, width, **more):
    return disc(0, 0, radius, "none", stroke=colour, stroke_width=width, **more)


def box(x, y, width, height, fill, corner=None, **more):
    return element("rect", x=x or None, y=y or None, width=width, height=height, rx=corner, fill=fill, **more)


def shape(outline, fill, **more):
    return element("path", d=outline, fill=fill, **more)


def line(course, colour, width, cap="round", **more):
    return shape(course, "none", stroke=colour, stroke_width=width, stroke_linecap=cap, stroke_linejoin="round", **more)


def edge(colour, width):
    """Attributes for an outline of that width outside a filled shape."""
    return dict(stroke=colour, stroke_width=2.0 * width, stroke_linejoin="round", paint_order="stroke")


def polar(radius, degrees):
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def star(radii, fill, turn=0, **more):
    """A polygon whose corners go once round the origin, at these distances."""
    corners = (polar(radius, turn + 360 * i / len(radii)) for i, radius in enumerate(radii))
    return shape("M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in corners) + "Z", fill, **more)


def around(count, *children, turn=0):
    """That many copies, turned evenly about the origin."""
    return group(*(at(0, 0, *children, turn=turn + 360 * i / count) for i in range(count)))


def centred(side):
    """The value of data-bounds for a square about the origin."""
    return f"{-side / 2:g} {-side / 2:g} {side} {side}"


def child(name, *children, **attributes):
    return group(*children, data_name=name, **attributes)


def instance(name, symbol_id):
    return element("use", data_name=name, href="#" + symbol_id)
