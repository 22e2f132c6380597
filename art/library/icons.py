"""The icons of the screens' round buttons. Each is drawn about its origin to fit a disc of radius 14."""

from glyphs import FLAME
from palette import AMBER, CREAM, EMBER, NIGHT
from svg import at, box, disc, edge, element, group, line, ring, shape


def rounded(outline, colour=CREAM):
    return shape(outline, colour, **edge(colour, 1))


def triangle(colour=CREAM):
    return rounded("M-5-8 9 0-5 8Z", colour)


def triangles(count):
    width = {2: 9, 3: 7}[count]
    return group(*(rounded(f"M{1.5 + (i - count / 2) * (width + 1):g}-6l{width - 1} 6-{width - 1} 6Z") for i in range(count)))


def struck(*art):
    return group(group(*art, opacity=0.5), line("M-10 10 10-10", EMBER, 3))


def speaker():
    return rounded("M-10-3H-6L0-8V8L-6 3H-10Z")


def waves():
    return line("M4.5-4Q7.5 0 4.5 4M8-8Q14 0 8 8", CREAM, 2)


def notes():
    return group(line("M-4 7V-7L8-9.5V4.5", CREAM, 2), shape("M-4-7 8-9.5V-5L-4-2.5Z", CREAM),
                 disc(-6.8, 7, 3.7, CREAM), disc(5.2, 4.5, 3.7, CREAM))


def globe():
    return group(ring(11, CREAM, 2), element("ellipse", rx=4.8, ry=11, fill="none", stroke=CREAM, stroke_width=1.7),
                 line("M-10-3.8H10M-10 3.8H10", CREAM, 1.7))


def corners():
    return line("M-9-4V-9H-4M4-9H9V-4M9 4V9H4M-4 9H-9V4", CREAM, 2.6)


def chevron(turn=0):
    return at(0, 0, line("M-3-8 5 0-3 8", CREAM, 3.6), turn=turn)


def back():
    return line("M9 0H-8M-1-8-9 0-1 8", CREAM, 3.2)


def tick():
    return line("M-8 1-2.5 6.5 8-6", CREAM, 3.6)


def close():
    return line("M-7-7 7 7M7-7-7 7", CREAM, 3.2)


def pause():
    return group(box(-7.5, -8.5, 5.5, 17, CREAM, 1.5), box(2, -8.5, 5.5, 17, CREAM, 1.5))


def times(*figure):
    """A speed, as a factor."""
    return group(line("M3.5 0 9.5 6M9.5 0 3.5 6", CREAM, 2.2), *figure)


def normal_speed():
    return times(line("M-8.5-4-4-7.5V7", CREAM, 3))


def double_speed():
    return times(line("M-10-4C-10-9-2-9-2-3.5C-2 0-8 3-10 7H-1.5", AMBER, 3))


def half_speed():
    return group(line("M-9.5-6.5-7-8.5V-0.5M4.5-9-4.5 9M3.5 2.5C3.5-1 9-1 9 2.3C9 4.5 5 6.5 3.5 9H9.5", AMBER, 2.2))


def burn_out():
    return group(at(-5, 0, shape(FLAME, AMBER), at(0, 5, shape(FLAME, EMBER), scale=0.55), scale=0.74),
                 line("M5-4 8 1 5 6M10-4 13 1 10 6", CREAM, 2))


def stop():
    return box(-7, -7, 14, 14, CREAM, 2.5)


def gift():
    return group(box(-9, 0, 18, 10, CREAM, 1.5), box(-10.5, -5.5, 21, 4.4, CREAM, 1.2), box(-1.7, -5.5, 3.4, 15.5, EMBER),
                 line("M0-6C-2-13-9-11-5.5-7ZM0-6C2-13 9-11 5.5-7Z", AMBER, 2))


def bin():
    return group(line("M-9-6.5H9M-3-7V-10H3V-7", CREAM, 2.2), shape("M-7-3H7L6 10H-6Z", CREAM),
                 line("M-2.3 0V7M2.3 0V7", NIGHT, 1.5))
