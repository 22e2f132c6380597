"""A patchwork of hayfields before a gale. Only ploughland, pasture and the brook do not burn."""

import numpy as np

from kit import *

LEVEL = "1_9"
SIZE = 240, 144

# Hay, Bales, Ploughland, Meadow grazed short, Orchard, Wood, Farmstead, and rough grass.
FIELDS = ["WWHBOHWBHW",
          "WOBF.PHFPH",
          "HFMHWHBHBH",
          "BHPOFH.PHB",
          "WHBHHPHBFH",
          "OFH.BHBHHB",
          "WHMHPHH.BH"]
FIELD_WIDTH, FIELD_HEIGHT = 26, 23
# Barn, house and shed, from the middle of their yard.
YARDS = [[(-4, -5, 8, 3), (-6, -1, 3, 4), (3, 0, 3, 3)], [(-6, -3, 3, 7), (-1, -5, 5, 3), (3, -1, 3, 4)],
         [(2, -4, 4, 7), (-4, -5, 4, 3), (-6, 0, 3, 3)]]
# The farm nearest to the fire fits under the spray of one hose.
LONGHOUSE = [(-4, -3, 8, 3), (-4, 0, 3, 3), (2, 1, 2, 2)]


def corner(land, column, row):
    """The hedges lean and wander a little, as old boundaries do."""
    dx, dy = land.area(None, column, row).random().uniform(-3.5, 3.5, 2)
    return (round(column * FIELD_WIDTH - 18 + row * 2.2 + dx + (column == 10) * 20),
            round(row * FIELD_HEIGHT - 2 - column * 1.4 + dy - (row == 0) * 8))


def field(land, kind, plot, angle):
    if kind == "H":
        land.field(plot, rows=GRASS, angle=angle, hedge=None)
    elif kind == "B":
        land.field(plot, hedge=None)
        land.fill(plot.shrunk(3).dots(5.5, 2.2, 2.6), SAND, over=GRASS, lift=3)
    elif kind == "P":
        land.field(plot, SAND, rows=SAND, angle=angle, hedge=None)
    elif kind == "M":
        land.field(plot, LAWN, hedge=None)
        land.fill(plot.shrunk(4).dots(10, 3, 4.5), TREE)
    elif kind == "O":
        land.orchard(plot)
    elif kind == "W":
        land.wood(plot.shrunk(1).ragged(1.5))
    elif kind == ".":
        land.scrub(plot, 0.3, 5)


def farmstead(land, x, y, buildings):
    x, y = round(x), round(y)
    land.fill(land.rect(x - 3, y - 2, 6, 6), GRAVEL)
    for left, top, width, height in buildings:
        land.building(x + left, y + top, width, height)
    land.tended |= land.ellipse(x, y, 8)


def paint(land):
    land.river("92,40 74,46 58,60 40,62 20,76 -4,78", 3.5)
    land.lake(land.blob("84,42 90,35 99,34 98,43 90,48", 1), shallows=2, beach=0)
    hedges, farms = land.where(BUILDING), []
    for row, column in np.ndindex(len(FIELDS), len(FIELDS[0])):
        corners = [corner(land, column + dx, row + dy) for dx, dy in [(0, 0), (1, 0), (1, 1), (0, 1)]]
        plot, kind = land.polygon(corners), FIELDS[row][column]
        field(land, kind, plot, 90 * ((row + column) % 2))
        hedges |= land.line([*corners, corners[0]], 1.8, straight=True)
        if kind == "F":
            farms.append(np.mean(corners, axis=0))
    land.fill(hedges, BUSH, over=(GRASS, LAWN))
    land.fill(hedges.grown(0.6).dots(5, 3, 4.6, 0.35), TREE, over=WILD)
    land.road("-3,106 30,109 64,111 70,88 96,84 118,80 119,58 116,36 114,12 112,-3", straight=True)
    for lane in ["36,110 37,120", "107,82 107,74", "119,58 146,57 170,38 183,37 183,26",
                 "170,38 172,57 175,80 201,79 212,78 213,88", "115,15 90,16 77,17 77,26",
                 "77,17 39,18 39,42 27,44 27,52"]:
        land.track(lane, straight=True)
    for (x, y), buildings in zip(farms, [*YARDS, YARDS[0], LONGHOUSE, YARDS[2]]):
        farmstead(land, x, y, buildings)
    land.fill(land.where(WATER).grown(2).dots(5, 3, 5, 0.6), TREE, over=WILD)
    land.trees(land.everywhere(), spacing=8, share=0.7)
    land.fire(230, 134, 6)
