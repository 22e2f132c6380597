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
    body = "M19 0C19-6 11-8.5 3-8.5C-5-8.5-8-5-12-2.6L-30-1.5V1.5L-12 2.6C-8 5-5 8.5 3 8.5C11 8.5 19 6 19 0Z"
    tailplane = "M-26.5-6H-29.5V6H-26.5L-25 0Z"
    return group(both_sides(line("M-6 13H11M-2 13V7M7 13V7", NIGHT, 1.8)), rimmed(body, tailplane),
                 shape(tailplane, EMBER), shape(body, EMBER),
                 shape("M19 0C19 6 11 8.5 3 8.5C-5 8.5-8 5-12 2.6L-30 1.5V0Z", BRICK, fill_opacity=0.35),
                 shape("M17.6 0C17.6-4 13-6.4 8-7Q10 0 8 7C13 6.4 17.6 4 17.6 0Z", DEEP),
                 line("M11.5-4.2Q14.5-3.2 15.2-1", SPRAY, 1.4))


def rotor():
    """The faint disc is also what makes the whole craft easy to press."""
    blade = [shape("M0 0H25A25 25 0 0 0 19.2-16Z", CREAM, fill_opacity=0.16),
             shape("M0 0H25A25 25 0 0 0 23.8-7.7Z", CREAM, fill_opacity=0.2),
             line("M2 0H24", NIGHT, 2), line("M20.5 0H24", AMBER, 2)]
    return [disc(0, 0, 25, CREAM, fill_opacity=0.08), ring(25, CREAM, 0.7, stroke_opacity=0.5),
            around(2, *blade, turn=60),
            disc(0, 0, 3, NIGHT), disc(0, 0, 1.3, STEEL)]


def airframe():
    hull = "M27 0C27-3 22-4.8 16-4.8H-4L-27-1.3V1.3L-4 4.8H16C22 4.8 27 3 27 0Z"
    wing = "M10-27Q10-29.5 7-29.5H3Q1.5-29.5 1.3-27L-1 0 1.3 27Q1.5 29.5 3 29.5H7Q10 29.5 10 27Z"
    tailplane = "M-21-11H-25.5L-26.5 0-25.5 11H-21L-19 0Z"
    details = both_sides(shape("M10 23V27Q10 29.5 7 29.5H3Q1.5 29.5 1.3 27L1 23Z", BRICK),
                         box(0.8, 19.5, 9.2, 1.8, BRICK),
                         box(-25.5, 8, 4.6, 3, BRICK), box(3, 9, 12, 4.4, BRICK, 2.2, **edge(NIGHT, 0.7)),
                         line("M16.5 6.5V16", NIGHT, 2.2), line("M16.5 6.5V16", CREAM, 0.9))
    return group(rimmed(hull, wing, tailplane), shape(hull, AMBER),
                 shape("M27 0C27 3 22 4.8 16 4.8H-4L-27 1.3V0Z", EMBER, fill_opacity=0.4),
                 shape(tailplane, AMBER), shape(wing, AMBER), line("M1.2-22-0.5 0 1.2 22", EMBER, 1, cap="butt"),
                 details,
                 shape("M18-3.4Q22.5-3 22.5 0T18 3.4Q19 0 18-3.4Z", DEEP), line("M-27 0H-14", BRICK, 1.8))
