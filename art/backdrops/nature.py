"""Land, trees, sky and water. Whatever is random draws on the `dice` that it is given."""

import math

import numpy as np

from paint import HEIGHT, WIDTH, circle, clipped, fade, glow, polygon
from palette import CREAM
from svg import at, box, disc, group, shape


def roughened(dice, points, roughness, rounds=3):
    for _ in range(rounds):
        finer = points[:1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            finer += [((x0 + x1) / 2, (y0 + y1) / 2 + dice.uniform(-1, 1) * roughness * (x1 - x0)), (x1, y1)]
        points = finer
    return points


def rounded(points):
    for _ in range(4):
        cuts = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t)
                for (x0, y0), (x1, y1) in zip(points, points[1:]) for t in (0.25, 0.75)]
        points = [points[0], *cuts, points[-1]]
    return points


def across(*heights, left=0, right=WIDTH):
    """A rolling skyline through evenly spaced heights."""
    return rounded(list(zip(np.linspace(left, right, len(heights)), heights)))


def height_at(skyline, x):
    return float(np.interp(x, *zip(*skyline)))


def below(skyline, floor=HEIGHT):
    return polygon([*skyline, (skyline[-1][0], floor), (skyline[0][0], floor)])


def pine(dice, x, y, height, tiers=None):
    """The outline of a conifer standing at x, y."""
    tiers = tiers or int(min(15, 3 + height / 26))
    spread = height * dice.uniform(0.17, 0.22)

    def side(sign):
        points = []
        for tier in range(1, tiers + 1):
            reach = spread * (tier / tiers) ** 0.9 * dice.uniform(0.82, 1.15)
            step = height * 0.88 / tiers
            level = y - height + step * (tier + dice.uniform(-0.15, 0.15))
            points += [(x + sign * reach * 0.66, level - step * 0.36), (x + sign * reach, level),
                       (x + sign * reach * 0.42, level - step * 0.08)][height < 120:]
        return points + [(x + sign * height * 0.016, y - height * 0.12), (x + sign * height * 0.02, y + height * 0.1)]

    return polygon([(x, y - height), *side(1), *reversed(side(-1))])


def pines(dice, fill, *places):
    return shape("".join(pine(dice, *place) for place in places), fill)


def forest(dice, skyline, size, fill, gap=0.24, floor=HEIGHT):
    """A hill with trees along its crest, all in one silhouette."""
    outlines = [below(skyline, floor)]
    x, phase = skyline[0][0], dice.uniform(0, 6)
    while x < skyline[-1][0]:
        tall = size * dice.uniform(0.65, 1.2) * (1 + 0.22 * math.sin(phase + x / size * 1.3))
        outlines.append(pine(dice, x, height_at(skyline, x) + tall * 0.3, tall))
        x += size * gap * dice.uniform(0.5, 1.5)
    return shape("".join(outlines), fill)


def wooded_ridge(dice, skyline, size, colour, mist, depth=130):
    """A forest whose foot is lost in mist."""
    heights = [y for _, y in skyline]
    return forest(dice, skyline, size, fade(min(heights), max(heights) + depth, colour, mist))


def stands(dice, skyline, size, depth, count, fill):
    """Clumps of trees on the face of a hill."""
    places = []
    for _ in range(count):
        middle, down = dice.uniform(skyline[0][0], skyline[-1][0]), dice.uniform(size * 1.2, depth)
        for _ in range(dice.randint(3, 8)):
            x = dice.gauss(middle, size * 0.55)
            places.append((x, height_at(skyline, x) + down + dice.uniform(0, size * 0.2), size * dice.uniform(0.6, 1.15)))
    return pines(dice, fill, *places)


def mountains(dice, corners, lit, shade, snow=None, light_from=-1):
    """`corners` go from valley to peak to valley. `snow` is the height of the snow line and its colour."""
    slopes = [roughened(dice, list(pair), 0.11) for pair in zip(corners, corners[1:])]
    outline = below([point for slope in slopes for point in slope])
    art = [shape(outline, lit)]
    if snow:
        level, colour = snow
        hem = [(x + dice.uniform(-9, 9), level + 26 * math.sin(x / 70) + dice.uniform(0, 34) * (-1) ** i)
               for i, x in enumerate(range(-30, WIDTH + 60, 27))]
        art.append(shape(below(hem, 0), colour))
    faces = []
    for rise, fall in zip(slopes[::2], slopes[1::2]):
        (x, y), dark = fall[0], fall if light_from < 0 else rise[::-1]
        spine = [(x + (-1) ** i * dice.uniform(4, 14 + 6 * i) - light_from * i * 7, y + i * 42) for i in range(1, 14)]
        faces.append(shape(polygon([*dark, (dark[-1][0] - light_from * 260, dark[-1][1] + 330), *reversed(spine)]), shade))
    return clipped(outline, *art, *faces)


def sky(horizon, *colours):
    return box(0, 0, WIDTH, HEIGHT, fade(0, horizon, *colours))


def sun(x, y, radius, halo):
    rings = (disc(x, y, radius * grown, halo, fill_opacity=0.1) for grown in (1.5, 2.2, 3.1))
    return group(glow(x, y, radius * 10, halo, 0.7, 0.7), *rings, disc(x, y, radius, "#fff3cf"))


def stars(dice, count, lowest):
    places = [(dice.uniform(0, WIDTH), dice.uniform(0, lowest)) for _ in range(count)]
    return group(*(disc(x, y, dice.uniform(0.9, 2.2), CREAM, fill_opacity=0.75 * (1 - y / lowest)) for x, y in places))


def lens(x, y, length, thickness):
    return f"M{x - length / 2:.1f} {y:.1f}q{length / 2:.1f} {-thickness:.1f} {length:.1f} 0" \
           f"q{-length / 2:.1f} {thickness / 2:.1f} {-length:.1f} 0Z"


def cloud(dice, x, y, length, body, belly):
    """A long bank, lit from below."""
    heaps = "".join(circle(x + length * t, y + length * 0.02, length * dice.uniform(0.1, 0.15) * (1 - abs(t) * 1.7))
                    for t in np.linspace(-0.36, 0.36, 8))
    above = polygon([(x - length, 0), (x + length, 0), (x + length, y), (x - length, y)])
    fill = fade(y - length * 0.11, y, body, belly)
    streaks = lens(x, y, length * 1.25, length * 0.04) + lens(x + length * 0.25, y + length * 0.05, length * 0.7, length * 0.02)
    return group(clipped(above, shape(heaps, fill)), shape(streaks, fill))


def ripples(dice, x, spread, top, bottom, count, colour, opacity):
    marks = []
    for _ in range(count):
        near = dice.random() ** 1.4
        marks.append(lens(x + dice.gauss(0, spread * (0.5 + near)), top + (bottom - top) * near,
                          dice.uniform(40, 130) * (0.6 + near), 3 + 5 * near))
    return shape("".join(marks), colour, fill_opacity=opacity)


def grass(dice, skyline, size, count, fill):
    blades = []
    for _ in range(count):
        x = dice.uniform(skyline[0][0], skyline[-1][0])
        for lean in (-0.5, -0.1, 0.25, 0.6):
            tall = size * dice.uniform(0.4, 1)
            blades.append(f"M{x + lean * 8:.1f} {height_at(skyline, x) + 4:.1f}q0 {-tall * 0.6:.1f} {lean * tall:.1f} {-tall:.1f}"
                          f"Q{x + lean * 8 + 3:.1f} {height_at(skyline, x) - tall * 0.4:.1f} "
                          f"{x + lean * 8 + 4:.1f} {height_at(skyline, x) + 4:.1f}Z")
    return shape("".join(blades), fill)


def birds(colour, *places):
    wings = "M-16-4Q-6-10 0-1Q7-11 17-7Q7-6 0 3Q-6-5-16-4Z"
    return group(*(at(x, y, shape(wings, colour), scale=size, turn=x % 25 - 12) for x, y, size in places))
