"""Flames, smoke and sparks."""

import math

from nature import height_at, rounded
from paint import circle
from palette import AMBER, EMBER, GLOW
from svg import group, line, shape


def tongue(x, y, height, lean):
    w, h = height * 0.24, height
    return (f"M{x - w:.1f} {y:.1f}c{-w * 0.7:.1f} {-h * 0.5:.1f} {w * 1.5:.1f} {-h * 0.55:.1f} {w + lean * h:.1f} {-h:.1f}"
            f"C{x + w * 1.3:.1f} {y - h * 0.65:.1f} {x + w * 0.3:.1f} {y - h * 0.55:.1f} {x + w * 0.9:.1f} {y - h * 0.36:.1f}"
            f"Q{x + w * 1.5:.1f} {y - h * 0.15:.1f} {x + w:.1f} {y:.1f}Z")


def flames(dice, skyline, left, right, tallest):
    """A wall of fire along a skyline, dying down towards both ends."""
    layers = []
    for colour, share in ((EMBER, 1), ("#ff8f2e", 0.78), (AMBER, 0.58), (GLOW, 0.36)):
        outlines, x = [], left
        while x < right:
            swell = 0.2 + 0.8 * math.sin(math.pi * (x - left) / (right - left)) ** 0.8
            tall = tallest * share * swell * dice.uniform(0.55, 1) * (0.8 + 0.2 * math.sin(x / tallest * 7))
            foot = height_at(skyline, x) + tall * 0.15
            outlines.append(tongue(x, foot, tall, dice.uniform(-0.22, 0.02)))
            if dice.random() < 0.25 and share > 0.7:
                outlines.append(lick(x - tall * 0.15, foot - tall * 1.08, tall * 0.2))
            x += tall * dice.uniform(0.16, 0.3)
        layers.append(shape("".join(outlines), colour))
    return group(*layers)


def lick(x, y, size):
    return f"M{x:.1f} {y:.1f}q{-size * 0.5:.1f} {-size * 0.3:.1f} {-size * 0.2:.1f} {-size:.1f}" \
           f"q{size * 0.5:.1f} {size * 0.6:.1f} {size * 0.2:.1f} {size:.1f}Z"


def smoke(dice, course, first, last, body, lit):
    """A column of billows along `course`, growing from radius `first` to `last`, each lit on its underside."""
    points, billows, previous = rounded(course), [], None
    for i, point in enumerate(points):
        radius = first + (last - first) * i / len(points)
        if previous and math.dist(previous, point) < radius * 0.5:
            continue
        previous = point
        x, y = point[0] + radius * 0.3 * (-1) ** len(billows), point[1] + dice.uniform(-0.2, 0.2) * radius
        puffs = [(x, y, radius * 0.68)]
        for step in range(9):
            angle = (step + dice.uniform(-0.3, 0.3)) * math.tau / 9
            puffs.append((x + math.cos(angle) * radius * 0.72, y + math.sin(angle) * radius * 0.58,
                          radius * dice.uniform(0.28, 0.44)))
        whole = "".join(circle(*puff) for puff in puffs)
        shaded = "".join(circle(px + radius * 0.03, py - radius * 0.06, r) for px, py, r in puffs)
        core = "".join(circle(px + radius * 0.1, py - radius * 0.24, r) for px, py, r in puffs)
        billows.append(group(shape(whole, body), shape(whole, lit, fill_opacity=0.75), shape(shaded, body, fill_opacity=0.62),
                             shape(core, body)))
    return group(*billows)


def sparks(dice, x, y, spread, count):
    marks = []
    for _ in range(count):
        rise, size = abs(dice.gauss(0, spread * 0.7)), dice.uniform(1.2, 3.6)
        marks.append(line(f"M{dice.gauss(x, spread) - rise * 0.4:.0f} {y - rise:.0f}l{-size * 1.4:.1f} {-size * 1.5:.1f}",
                          dice.choice((AMBER, GLOW, EMBER)), size, stroke_opacity=dice.uniform(0.4, 1)))
    return group(*marks)
