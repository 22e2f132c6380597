"""The helicopter and the water bomber, from above. They head along +x, which is rotation 0 on a path."""

from palette import AMBER, BRICK, CREAM, DEEP, EMBER, NIGHT, SPRAY, STEEL
from svg import around, box, disc, edge, group, line, ring, shape

AIRCRAFT_SPAN = 64


def rimmed(*outlines):
    """The dark outline and cream rim of the shapes taken together, to go under them."""
    whole = "".join(outlines)
    return group(shape(whole, NIGHT, **edge(NIGHT, 2.4)), shape(whole, CREAM, **edge(CREAM, 1.2)))


def both_sides(*art):
    return group(group(*art), group(*art, transform="scale(1 -1)"))


def cabin():
    body = "M17 0C17-5.5 10-8 2-8C-5-8-8-5-12-2.2L-29-1.2V1.2L-12 2.2C-8 5-5 8 2 8C10 8 17 5.5 17 0Z"
    tailplane = "M-23-6.5H-26V6.5H-23L-22 0Z"
    skid = "M-7 12H11M-3 12V7M7 12V7"
    return group(both_sides(line(skid, NIGHT, 3.6), line(skid, CREAM, 1.4)), rimmed(body, tailplane),
                 shape(tailplane, BRICK), shape(body, EMBER),
                 shape("M17 0C17 5.5 10 8 2 8C-5 8-8 5-12 2.2L-29 1.2V0Z", BRICK, fill_opacity=0.4),
                 shape("M15.4 0C15.4-3.6 11.5-5.8 7-6.3Q9 0 7 6.3C11.5 5.8 15.4 3.6 15.4 0Z", DEEP),
                 line("M10.5-3.8Q13-3 13.5-1", SPRAY, 1.3), box(-18, -2, 3, 4, CREAM), box(-8, -3, 11, 6, CREAM, 3))


def rotor():
    """The faint disc is also what makes the whole craft easy to press."""
    blade = [shape("M0 0 23 0A23 23 0 0 0 19.5-12.2Z", CREAM, fill_opacity=0.2),
             box(2, -1.1, 21, 2.2, NIGHT, 1, **edge(CREAM, 0.35)), box(18.5, -1.1, 3, 2.2, AMBER)]
    return [disc(0, 0, 23.5, CREAM, fill_opacity=0.08), ring(23.5, CREAM, 0.7, stroke_opacity=0.55), around(4, *blade, turn=40),
            disc(0, 0, 2.8, NIGHT), disc(0, 0, 1.2, STEEL)]


def airframe():
    hull = "M27 0C27-3 22-4.8 16-4.8H-4L-27-1.3V1.3L-4 4.8H16C22 4.8 27 3 27 0Z"
    wing = "M10-27Q10-29.5 7-29.5H3Q1.5-29.5 1.3-27L-1 0 1.3 27Q1.5 29.5 3 29.5H7Q10 29.5 10 27Z"
    tailplane = "M-21-11H-25.5L-26.5 0-25.5 11H-21L-19 0Z"
    details = both_sides(shape("M10 23V27Q10 29.5 7 29.5H3Q1.5 29.5 1.3 27L1 23Z", BRICK), box(0.8, 19.5, 9.2, 1.8, BRICK),
                         box(-25.5, 8, 4.6, 3, BRICK), box(3, 9, 12, 4.4, BRICK, 2.2, **edge(NIGHT, 0.7)),
                         line("M16.5 6.5V16", NIGHT, 2.2), line("M16.5 6.5V16", CREAM, 0.9))
    return group(rimmed(hull, wing, tailplane), shape(hull, AMBER), shape("M27 0C27 3 22 4.8 16 4.8H-4L-27 1.3V0Z", EMBER, fill_opacity=0.4),
                 shape(tailplane, AMBER), shape(wing, AMBER), line("M1.2-22-0.5 0 1.2 22", EMBER, 1, cap="butt"), details,
                 shape("M18-3.4Q22.5-3 22.5 0T18 3.4Q19 0 18-3.4Z", DEEP), line("M-27 0H-14", BRICK, 1.8))
