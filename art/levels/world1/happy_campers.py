"""A campground of loop roads above a beach. Two breaks can funnel the fire down the middle loop."""

from kit import *
from kit.route import Route

LEVEL = "1_1"
SIZE = 160, 96


def loop(land, points, pitches, shelter):
    """A road that runs clockwise through the points, with a tent or cabin outside it at those shares of its length."""
    ring = Route(points, 2)
    land.fill(land.line(ring).grown(1), GRASS, over=(BUSH, TREE))
    for share in pitches:
        x, y = ring.at(share, -5)
        land.clearing(land.ellipse(x, y, 3.2))
        land.fill(land.line([ring.at(share), (x, y)], 1.8) | land.ellipse(x, y, 2.6), GRAVEL)
        land.house(x, y, size=shelter, lawn=0)
    land.fill(land.line(ring), ROAD)


def paint(land):
    lake = land.blob("-10,88 12,90 28,84 44,80 62,80 82,84 100,88 118,87 134,78 146,66 172,60 172,110 -10,110", 1)
    land.lake(lake, shallows=4, beach=1)
    land.fill(land.blob("30,86 40,73 56,69 76,72 96,75 110,78 116,90 80,92", 1), SAND, over=WILD)
    land.river("163,4,2.5 152,12 149,24,3 154,38,3 150,52,3.5 149,68,5")
    land.marsh(land.blob("139,72 143,62 152,59 160,62 150,72"))
    land.pier("64,77 64,89")
    land.pier("59,89 69,89")
    land.fill(land.rect(80, 90, 3, 3), GRAVEL, lift=1)

    knoll = land.hill(land.blob("-10,-10 26,-10 28,6 18,18 -10,22", 2), steps=2)
    land.wood(knoll.grown(5).ragged(2) | land.blob("-10,14 22,16 36,24 42,40 40,56 24,60 14,76 -10,76", 2))
    land.wood(land.blob("128,-8 126,12 117,26 116,46 124,58 142,64 170,68 170,-8", 2))
    land.wood(land.blob("76,33 85,29 91,33 87,40 79,41", 1), gaps=0)
    land.lake(land.blob("68,46 72,42 77,45 75,50 70,50", 0.5), shallows=4, beach=0)
    for outline in ("54,12 61,8 67,14 63,21 55,19", "98,4 105,3 106,9 100,11"):
        land.wood(land.blob(outline, 1), gaps=0)
    land.clearing(land.ellipse(128, 36, 4, 7, 20), LAWN)

    loop(land, "74,63 66,53 64,42 72,30 86,24 96,30 94,42 84,52 80,64", (0.12, 0.25, 0.37, 0.52, 0.64, 0.77), (2, 2))
    loop(land, "22,63 18,54 10,45 12,34 24,31 32,38 31,50 26,62", (0.12, 0.33, 0.47, 0.61, 0.74, 0.88), (3, 3))
    loop(land, "124,63 121,50 121,34 128,22 138,21 139,32 133,46 129,60", (0.2, 0.34, 0.48, 0.62, 0.76), (4, 3))
    land.road("-3,72 10,68 28,62 50,61 78,64 104,68 124,64 140,55 163,51")
    land.fill(land.rect(110, 67, 12, 7), ROAD)
    land.house(88, 61, size=(7, 3), lawn=0)
    land.house(66, 67, size=(6, 3), lawn=0)
    land.house(90, 71, size=(5, 3), lawn=0)
    land.house(128, 73, size=(7, 4), drive=(126, 64))
    land.house(28, 72, size=(9, 4), drive=(28, 63))
    land.house(14, 78, drive=(12, 68))
    land.wood(land.blob("-8,78 4,77 9,84 22,81 22,86 8,90 -8,88", 1))
    land.track("80,25 77,17 82,8 79,-3", 1.6)

    lanes = land.line("43,-3 47,20 52,44 54,70", 7) | land.line("117,-3 112,20 106,44 102,76", 7)
    lanes |= land.line("50,58 104,56", 5)
    land.scrub(~lanes, 0.25, 6)
    land.trees(~lanes, spacing=7, share=0.7)
    land.meadow(~lanes, 0.3)
    for x, y in ((72, 2), (76, 3), (79, 1), (85, 2)):
        land.fire(x, y, 5)
