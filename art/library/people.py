"""Head-and-shoulder portraits that fill a token's field of radius 16."""

from palette import AMBER, BARK, BRICK, CREAM, EMBER, NIGHT, PINE, SKIN
from svg import at, box, disc, edge, group, line, shape

INK = edge(NIGHT, 1.1)
SHOULDERS = "M-11.6 11.6Q-9 7-3 7H3Q9 7 11.6 11.6A16.4 16.4 0 0 1-11.6 11.6Z"


def face(skin):
    return shape("M-6-3H6V3A6 6.4 0 0 1-6 3Z", skin, **INK)


def features(alarmed, mouth=NIGHT):
    eyes = [disc(x, 1.9, 1.15 if alarmed else 1, NIGHT) for x in (-2.6, 2.6)]
    return group(*eyes, disc(0, 6, 1.7, mouth) if alarmed else line("M-1.8 5.6Q0 7 1.8 5.6", mouth, 1))


def firefighter(alarmed=False, skin=SKIN):
    return group(shape(SHOULDERS, PINE, **INK), line("M-7.5 9V14M7.5 9V14", AMBER, 2.4, cap="butt"),
                 face(skin), features(alarmed),
                 shape("M-12 0Q-10-3.5-8-4C-8-15 8-15 8-4Q10-3.5 12 0Q0-2.5-12 0Z", EMBER, **INK),
                 shape("M-12 0Q-10-3.5-8-4Q0-5 8-4Q10-3.5 12 0Q0-2.5-12 0Z", BRICK),
                 shape("M0-13.5 3.2-11.5V-7.5Q3-5.5 0-4.4Q-3-5.5-3.2-7.5V-11.5Z", CREAM, **edge(NIGHT, 0.8)))


def sawyer(alarmed=False):
    return group(shape(SHOULDERS, BRICK, **INK), line("M-7.5 9V14M7.5 9V14", NIGHT, 2.2, cap="butt"),
                 box(-9.4, -2, 18.8, 6.5, NIGHT, 2.4), face(SKIN),
                 shape("M-6 2Q-4.5 4.6 0 3.8Q4.5 4.6 6 2C7 14-7 14-6 2Z", BARK, **edge(NIGHT, 0.5)),
                 at(0, -0.4, features(alarmed, CREAM)),
                 shape("M-8-3.5C-8-14.5 8-14.5 8-3.5Z", CREAM, **INK),
                 box(-1.6, -12.8, 3.2, 7, EMBER, 1, **edge(NIGHT, 0.8)),
                 box(-9.8, -3.8, 19.6, 2.2, CREAM, 1.1, **INK))


def hiker(alarmed=False):
    """Waves for help: with one arm, or with both when alarmed."""
    def arm(side):
        course = f"M{6 * side} 11Q{11.5 * side} 7 {11 * side} 0"
        return group(line(course, NIGHT, 5.8), line(course, AMBER, 3.6), disc(11 * side, -2, 2.6, SKIN, **INK))

    return group(*(arm(side) for side in ((-1, 1) if alarmed else (1,))), shape(SHOULDERS, AMBER, **INK),
                 at(0 if alarmed else -1.5, -3, disc(0, -9.4, 2.8, BARK, **INK), disc(0, -0.8, 7.4, BARK, **INK),
                    face(SKIN),
                    shape("M-6.6 1Q-1-0.5 1.5-3Q3.5 0 6.6 1V-4.2H-6.6Z", BARK), features(alarmed)))
