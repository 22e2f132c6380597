"""Small pictures that tokens, buttons and markers share. Each is drawn about its origin to fit a disc of radius 15."""

from palette import AMBER, BRICK, CREAM, DEEP, EMBER, GLOW, LAKE, NIGHT, SPRAY, STEEL
from svg import at, box, disc, edge, group, line, shape

DROP = "M0-12C3-7 8.5-2 8.5 3.5A8.5 8.5 0 0 1-8.5 3.5C-8.5-2-3-7 0-12Z"
FLAME = "M1-14C2-8 10-5 10 3A10 10 0 0 1-10 3C-10-1-8-4-6-7C-5.5-4-4.5-3-3.5-2.5C-4-7-2-11 1-14Z"


def drop(colour=SPRAY, shine=None, **more):
    gleam = [line("M-4.8 3.4A5 5 0 0 0-1 8.2", shine, 1.8)] if shine else []
    return group(shape(DROP, colour, **more), *gleam)


def no_water():
    stroke = "M-9 10 9-8"
    return group(drop("none", stroke=STEEL, stroke_width=2.4, stroke_linejoin="round"),
                 line(stroke, NIGHT, 6), line(stroke, STEEL, 2.4))


def flame(**more):
    return group(shape(FLAME, EMBER, **more), at(0, 4.4, shape(FLAME, AMBER), scale=0.64),
                 at(0, 8.4, shape(DROP, GLOW), scale=0.36))


def cross(colour):
    return line("M-7-7 7 7M7-7-7 7", colour, 5.5)


def arrow(colour, **more):
    """Points up."""
    return shape("M0-11 9-1H3.6V10H-3.6V-1H-9Z", colour, **more)


def exclamation(colour):
    return group(line("M0-9V1", colour, 6), disc(0, 9, 3.4, colour))


def nozzle():
    """A branch pipe that throws three jets of water to the upper right."""
    jet = group(line("M2 0H6", SPRAY, 1.5), at(11, 0, drop(), scale=0.32, turn=-90))
    hose = "M-10 0Q-14.5 0-15.5 5"
    return at(0, 0, *(at(0, 0, jet, turn=turn) for turn in (-33, 0, 33)),
              line(hose, NIGHT, 7, cap="butt"), line(hose, SPRAY, 4.6, cap="butt"),
              line("M-7 2-8 7", NIGHT, 3.4), line("M-7.5-3V-6H-4.5", NIGHT, 2.2),
              shape("M-10-3.2-1-2V2L-10 3.2Z", AMBER, **edge(NIGHT, 1.1)),
              box(-11, -3.6, 2, 7.2, CREAM, 0.8, **edge(NIGHT, 1)),
              box(-2.4, -3.2, 3, 6.4, EMBER, 1, **edge(NIGHT, 1.1)), turn=-38)


def chainsaw(body=EMBER, bar=CREAM, trim=NIGHT):
    return at(0, 0.5,
              line("M-2-2.9H11.5A2.9 2.9 0 0 1 11.5 2.9H-2", trim, 3.8, cap="butt", stroke_dasharray="1.7 1.5"),
              box(-3, -2.4, 16.8, 4.8, bar, 2.4, **edge(NIGHT, 1.1)), line("M2 0H10", NIGHT, 1),
              line("M-9-3H-12.5Q-14-3-14-1V3.5H-9M-7.5-4Q-7-9-2.5-8.5V-4", trim, 2.1),
              box(-10, -4.2, 9.5, 9, body, 2, **edge(NIGHT, 1.1)), disc(-5.4, 0.4, 2, NIGHT), turn=-30)


def axe():
    return at(0, 0, line("M-2-11V13", CREAM, 4), shape("M-6-9H1L9-12Q12-5 9 2L1-2H-6Z", CREAM), turn=25)


def footprints(colour):
    boot = group(shape("M-3.4 2C-5-4-3.5-9 0-9S4.6-4 3 2Z", colour), shape("M-3.2 3.8H2.8V6A3 3 0 0 1-3.2 6Z", colour))
    return group(at(-5.2, 3.4, boot, turn=-10), at(5.2, -3, boot, turn=10))


def coupling(hose):
    """The end of a hose that comes from the left, with its brass fitting just short of the origin."""
    return group(line("M-15 0H-7", NIGHT, 7.4, cap="butt"), line("M-15 0H-7", hose, 5, cap="butt"),
                 box(-8, -4.6, 4, 9.2, AMBER, 1, **edge(NIGHT, 1.2)))


def unhooked():
    return at(0, 0, coupling(LAKE), at(0, 0, coupling(LAKE), turn=180),
              line("M0-7.5V-12M-4-8.5-6-11.5M4-8.5 6-11.5M0 7.5V12M-4 8.5-6 11.5M4 8.5 6 11.5", EMBER, 1.8), turn=-40)


def turn_back():
    course = "M-7 8H2.5A6.5 6.5 0 0 0 2.5-5H-4"
    return group(line(course, DEEP, 5, cap="butt"), shape("M-12-5-3-12.5V2.5Z", DEEP),
                 line("M-6 8H2.5A6.5 6.5 0 0 0 2.5-5H-5", SPRAY, 1.3),
                 box(-9.5, 4.4, 3.6, 7.2, AMBER, 1, **edge(NIGHT, 1)))


def send_behind():
    def plate(y, colour):
        return shape(f"M-4 {y - 5} 5 {y}-4 {y + 5}-13 {y}Z", colour, **edge(CREAM, 1.3))

    return group(plate(5.5, EMBER), plate(0, NIGHT), plate(-5.5, NIGHT),
                 line("M9.5-7V4", EMBER, 2.8), shape("M5 2.5H14L9.5 9Z", EMBER))


def flag(colour):
    return group(line("M-5-11V11", colour, 2.8), shape("M-5-11.5 11-5-5 1.5Z", colour))


def hook(colour):
    return group(line("M0-7V-2.5A6 6 0 1 1-6 4", colour, 3.4), shape("M-8.5 5-6.5-1.5-3 4.5Z", colour),
                 disc(0, -9, 2.6, "none", stroke=colour, stroke_width=2.2))


def waves(colour, width=2.4):
    return line("M-10 0Q-7.5 3-5 0Q-2.5-3 0 0T5 0T10 0", colour, width)


def pumping(colour):
    return group(at(0, -4.5, arrow(CREAM), scale=0.7), at(0, 6.5, waves(colour)),
                 at(0, 11, waves(colour, 3), scale=0.6))


def dousing():
    return group(at(-3.5, 2, flame(), scale=0.8), at(5.5, -3, drop(**edge(NIGHT, 2)), scale=0.64))


def hydrant():
    ink = edge(NIGHT, 1.1)
    return group(box(-9.5, -2.5, 19, 5.5, AMBER, 1.2, **ink), box(-1.8, -13.5, 3.6, 4, AMBER, 1, **ink),
                 shape("M-5.6 11V-5.5A5.6 5.6 0 0 1 5.6-5.5V11Z", EMBER, **ink), shape("M2.4 11V-5H5.6V11Z", BRICK),
                 box(-7, -6, 14, 2, EMBER, 1, **ink), box(-7.5, 10, 15, 2.6, EMBER, 1, **ink),
                 disc(0, 1.2, 2.4, CREAM, **ink))


def fuel_drum():
    ink = edge(NIGHT, 1.2)
    return group(box(-7.5, -9.5, 15, 19, BRICK, 1.5, **ink), box(-7.5, -9, 4, 18, EMBER),
                 box(-8.5, -10.5, 17, 2, STEEL, 1, **ink), box(-8.5, 8.5, 17, 2, STEEL, 1, **ink),
                 at(0.3, 0.2, shape(FLAME, GLOW), at(0, 7, shape(DROP, BRICK), scale=0.45), scale=0.46))
