"""The logo and the three worlds' emblems."""

from random import Random

from buildings import church, cottage, flagpole, house, tent
from fire import flames
from nature import forest, lens, pines
from paint import circle, clipped, fade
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
    """In flight, with a raised wing and a tail whose feathers are tongues of flame."""
    far_wing = "M20 0C30-12 26-26 14-31C6-35-2-37-8-42C-8-30-2-16 4 0Z"
    wing = ("M18 4C18-12 8-22-10-26C-28-30-46-29-62-40C-59-28-50-21-38-18Q-46-16-55-19C-49-10-39-7-29-7"
            "Q-34-4-42-5C-35 2-26 3-18 2Q-10 12 4 12Z")
    covert = "M18 4C18-10 8-19-8-21Q-24-23-36-25Q-28-15-16-13L-26-10Q-18-3-8-4L-13 0Q-4 11 8 11Z"
    tail = "M-8 6C-30 12-46 2-66 5Q-80 7-92 2Q-84 15-64 14Q-72 19-82 18Q-68 26-50 22Q-54 26-60 28C-40 30-24 20-4 20Z"
    streak = "M-8 9C-28 15-42 9-60 11Q-50 16-40 16L-48 21Q-26 21-6 18Z"
    body = "M-22 15C-6 8 8 2 20-4C26-11 38-12 44-5L46 3C40 5 37 9 33 14C22 26 0 26-22 15Z"
    beak = "M43-4.5Q51-3 50 5Q47 2 44 2.5Z"
    return group(*(shape(part, NIGHT, **edge(NIGHT, 2.6)) for part in (far_wing, wing, tail, body, beak)),
                 shape(far_wing, BRICK), shape(tail, EMBER), shape(streak, AMBER), shape(body, CREAM),
                 shape("M16-2C26-11 38-13 44-5L43-2Q34-5 30 1T16 6Z", "#6f97a8"), shape(beak, AMBER),
                 shape("M33-4L41-2Q40 2 37 2L34 10Q31 5 33-4Z", NIGHT), disc(37, -1, 0.9, CREAM),
                 shape(wing, fade(-40, 10, EMBER, "#ff8a30")), shape(covert, fade(-24, 10, AMBER, GLOW)))


def word(fill, **more):
    letters, x = [], 0
    for width, outline in LETTERS:
        letters.append(at(x, 0, shape(outline, fill, fill_rule="evenodd", **more)))
        x += width + LETTER_GAP
    return group(*letters)


def logo():
    return [at(236, 39, kestrel(), scale=0.86),
            at(28, 68, at(0, 3, word(NIGHT, **edge(NIGHT, 3))), word(NIGHT, **edge(NIGHT, 3)), at(0, 3, word(EMBER)),
               word(fade(0, 72, CREAM, CREAM, "#ffd27a")), scale=1.03)]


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
    slope = [(0, 126), (60, 112), (110, 92), (150, 84), (200, 58)]
    homes = (at(x, y, house(dice, wall, BRICK), scale=0.55)
             for x, y, wall in ((34, 156, "#c98f76"), (112, 156, "#c98f76"), (140, 154, "#e8c9a0"), (166, 156, "#c98f76"),
                                (58, 174, "#84505a"), (96, 178, "#a86a64"), (128, 176, "#84505a")))
    return badge(EMBER, ("#1f2540", "#6d3d58", "#e2683f"), flames(dice, slope, 70, 200, 66),
                 forest(dice, slope, 24, "#35202f", 0.42, 200),
                 forest(dice, [(0, 136), (200, 124)], 24, NIGHT, 0.45, 200), at(78, 158, church("#e8c9a0", BRICK), scale=0.4), *homes,
                 shape("M0 180Q100 168 200 180V200H0Z", NIGHT))


def emblems():
    return [draw(Random(world)) for world, draw in enumerate((camp_emblem, lake_emblem, town_emblem))]
