"""The logo and the three worlds' emblems."""

from random import Random

from buildings import church, cottage, flagpole, house, tent
from fire import flames
from nature import below, forest, lens, pines
from paint import circle, clipped, fade, mirrored
from palette import AMBER, BRICK, CREAM, DEEP, EMBER, GLOW, LAKE, MOSS, NIGHT, PINE
from svg import at, box, disc, edge, group, shape

# Each letter's width and outline, 64 tall, with corners cut as by an axe.
LETTERS = [
    (57, "M-4 0H16V25L36 0H56L30 30 62 72 40 67 16 36V64H0V7Z"),
    (44, "M-4 0H45L40 14H16V25H38L34 38H16V50H45L41 64H0V7Z"),
    (47, "M11 0H47L42 14H18L16 16V22L18 24H36L47 34V53L36 64H-1L4 50H29L31 48V41L29 39H11L0 29V11Z"),
    (49, "M1 0H52L47 14H33V64L25 73 17 64V14H-4Z"),
    (54, "M-3 0H38L49 11V30L39 39 58 72 37 67 23 41H16V64H0V7ZM16 14V28H30L33 25V17L30 14Z"),
    (18, "M-4 0H16V64H0V7Z"),
    (53, "M-4 0H16L37 35V0H57L53 7V64H38L16 29V64H0V7Z"),
]
LETTER_GAP = 8


def kestrel():
    """Hovering, with wings whose feathers are tongues of flame."""
    wing = ("M3 4C14-8 30-20 52-22C76-24 100-27 122-38C114-22 100-14 84-11L101-11C92-2 80 1 66 1L79 4C70 10 58 11 48 9"
            "L57 15C46 19 36 17 30 15L34 21C22 23 12 21 3 20Z")
    covert = "M3 4C14-8 30-20 52-22C64-23 78-24 90-27C80-16 66-12 54-10L62-6C52-1 42-1 35-1L40 4C30 8 20 8 3 14Z"
    tail = "M-1 20H6L17 40 8 38 -1 46Z"
    body = "M-9-4C-11-14-7-22 1-22C7-22 10-19 11-16Q17-15 16-8L13-11 9-9C14 4 10 20 0 33C-9 22-13 8-9-4Z"

    def both(*art):
        return group(*art, mirrored(*art))

    return group(both(shape(wing + tail, NIGHT, **edge(NIGHT, 3))), shape(body, NIGHT, **edge(NIGHT, 3)),
                 both(shape(wing, fade(-38, 22, "#ff8a30", EMBER)), shape(tail, EMBER), shape(covert, fade(-26, 12, GLOW, AMBER))),
                 shape(body, CREAM, **edge(NIGHT, 1)), shape("M11-16Q17-15 16-8L13-11 9-10Z", AMBER),
                 shape("M1-18L9-16Q7-13 5-13L3-5Q0-10 2-14Z", NIGHT),
                 shape("M0 1C7 9 6 19 0 20C-6 19-6 13-3 8L-1 11Q1 6 0 1Z", EMBER))


def word(fill, **more):
    letters, x = [], 0
    for width, outline in LETTERS:
        letters.append(at(x, 0, shape(outline, fill, fill_rule="evenodd", **more)))
        x += width + LETTER_GAP
    return group(*letters)


def logo():
    return [at(220, 39, kestrel(), scale=0.88),
            at(26, 67, at(0, 3, word(NIGHT, **edge(NIGHT, 3))), word(NIGHT, **edge(NIGHT, 3)), at(0, 3, word(EMBER)),
               word(fade(0, 72, CREAM, CREAM, "#ffd27a")), scale=1.04)]


def badge(rim, heavens, *art):
    return [disc(100, 100, 99, NIGHT), disc(100, 100, 96, rim), disc(100, 100, 90, CREAM),
            clipped(circle(100, 100, 86), box(0, 0, 200, 200, fade(14, 124, *heavens)), *art),
            disc(100, 100, 86, "none", stroke=NIGHT, stroke_width=3)]


def camp_emblem(dice):
    return badge(MOSS, ("#35808f", "#9cc0a4", "#fbd98e"), disc(58, 78, 21, "#fff3cf"),
                 shape("M0 120L40 92 66 104 122 44 200 120V200H0Z", "#6d9c98"), shape("M122 44L146 67 132 64 124 76 114 65 100 68Z", CREAM),
                 shape("M122 44L200 120V140H140L120 100 128 80Z", DEEP, fill_opacity=0.45),
                 forest(dice, [(0, 124), (100, 132), (200, 122)], 26, "#255a52", 0.4, 200), shape("M0 146Q100 130 200 146V200H0Z", MOSS),
                 at(146, 154, flagpole(NIGHT), scale=0.3), at(78, 162, tent(AMBER), scale=0.54),
                 pines(dice, PINE, (32, 160, 80)), shape("M0 176Q100 160 200 176V200H0Z", PINE))


def lake_emblem(dice):
    waves = "".join(lens(*wave, 4) for wave in ((140, 124, 40), (136, 134, 28), (142, 145, 34), (110, 162, 44), (80, 173, 36)))
    return badge(LAKE, (DEEP, "#5fa9bc", "#ffd58c"), disc(138, 82, 19, "#fff3cf"),
                 shape("M0 100L50 70 112 108 150 94 200 110V200H0Z", "#4d8a9a"),
                 forest(dice, [(0, 110), (130, 118), (200, 108)], 16, "#1c4e52", 0.5, 200),
                 box(0, 118, 200, 82, fade(118, 186, "#6fc0cc", LAKE, DEEP)), shape(waves, CREAM),
                 pines(dice, PINE, (36, 138, 88), (62, 132, 92)), shape("M0 128Q80 126 126 148Q60 156 0 152Z", PINE),
                 at(62, 139, cottage(EMBER, NIGHT), scale=0.4))


def town_emblem(dice):
    slope = [(0, 128), (60, 102), (124, 68), (200, 108)]
    homes = (at(x, y, house(dice, wall, BRICK), scale=0.55)
             for x, y, wall in ((34, 156, "#c98f76"), (112, 156, "#c98f76"), (140, 154, "#e8c9a0"), (166, 156, "#c98f76"),
                                (58, 174, "#84505a"), (96, 178, "#a86a64"), (128, 176, "#84505a")))
    return badge(EMBER, ("#1f2540", "#6d3d58", "#e2683f"), flames(dice, slope, 64, 184, 62), shape(below(slope, 200), "#35202f"),
                 forest(dice, [(0, 136), (200, 124)], 24, NIGHT, 0.45, 200), at(78, 158, church("#e8c9a0", BRICK), scale=0.4), *homes,
                 shape("M0 180Q100 168 200 180V200H0Z", NIGHT))


def emblems():
    return [draw(Random(world)) for world, draw in enumerate((camp_emblem, lake_emblem, town_emblem))]
