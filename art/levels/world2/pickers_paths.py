"""A hill station on a ridge above a lake. Tea gardens climb to it in three spurs, parted by mountain streams."""

import numpy as np

from kit import *
from kit.quarters import suburb

LEVEL = "2_10"
SIZE = 240, 144


def tea_garden(land, area, summit):
    """Rows of bushes that follow the slope round a summit, under a few shade trees."""
    area = land.fill(area, GRASS, over=WILD)
    land.tended |= area
    dx, dy = land.xs - summit[0], (land.ys - summit[1]) * 1.15
    height = np.hypot(dx, dy) + 1.6 * area.noise(30, "slope")
    land.fill(area.holding(area.cells & (height % 4.6 < 3.2)), BUSH)
    land.fill(area.shrunk(3).dots(15, 2.6, 3.6), TREE, over=WILD, lift=1)


def relief(land):
    land.hill(land.blob("30,-10 34,30 62,56 70,84 110,100 140,126 190,132 250,128 250,-10", 2))
    land.hill(land.blob("76,-10 74,24 100,50 128,70 160,98 204,106 250,96 250,-10", 2))
    land.river("-5,92,7 14,100,7 26,122,7 52,136,8 70,149,8", beach=0.6)
    land.river("30,-4,3 26,8,3 14,18,4 4,23,4 -5,30,5", shallows=4)
    land.lake(land.blob("134,40 140,28 152,28 162,23 173,31 171,46 160,44 148,52"), beach=0)
    land.river("140,40,3 122,46,3 104,50,3.5 84,60,3.5 60,66,4 34,80,4 10,98,5", shallows=4)
    land.river("168,72,3 152,86,3 140,102,3.5 122,116,4 112,134,4 104,149,5", shallows=4)
    land.lake(land.blob("158,76 165,67 178,66 174,74 167,81", 0.6), shallows=2, beach=0)


def slopes(land):
    land.wood(land.blob("100,-8 250,-8 250,40 228,30 206,12 170,8 130,12", 3), gaps=0.15)
    land.wood(land.blob("224,70 250,50 250,150 196,150 214,120 228,100", 3))
    land.wood(land.blob("-8,106 10,110 20,130 44,142 40,152 -8,152", 2))
    land.wood(land.blob("-8,-8 22,-8 18,4 8,12 -8,16", 2))
    for ravine in ["122,46 104,50 84,60 60,66 46,72", "152,86 140,102 122,116"]:
        land.wood(land.line(ravine, 11).ragged(2), gaps=0.05)
    tea_garden(land, land.blob("22,32 44,12 80,6 96,18 94,40 74,52 44,62 22,58"), (104, 8))
    tea_garden(land, land.blob("46,88 70,74 100,62 122,62 130,80 122,100 100,116 70,118 50,106"), (140, 66))
    tea_garden(land, land.blob("132,124 150,106 172,98 200,104 206,124 186,142 144,146"), (186, 86))
    land.rocks(land.blob("196,4 236,4 238,26 214,22"), 0.3)


def station(land):
    land.road("-4,74 12,66 18,48 14,38 34,22 62,16 88,14 108,22 124,26", 3)
    land.road("60,148 84,130 96,122 78,112 74,100 96,100 112,96 98,84 104,76 124,78 138,68 146,58", 3)
    land.road("146,58 164,57 184,60 194,76 196,92 212,100 226,96 244,84", 2.4)
    land.track("50,-3 49,18 47,36 52,50 58,61", 3)
    land.track("74,100 68,88 66,78 61,70", 3)
    land.track("141,107 148,116 151,130 156,147", 3)
    land.track("72,32 86,30 101,32")
    land.track("176,116 184,106 186,92")
    land.track("100,-3 102,18 101,38", 3)
    land.track("138,68 128,60 124,54")
    land.track("138,68 140,80")
    land.track("196,92 178,92 162,94")
    land.fill(land.ellipse(212, 62, 11, 8), LAWN)
    land.fill(land.rect(209, 61, 6, 2), SAND)
    land.tended |= land.ellipse(212, 62, 12, 9)
    land.fill(land.rect(186, 27, 4, 13) | land.rect(183, 30, 10, 3), BUILDING)
    land.building(108, 28, 12, 5)
    land.building(143, 72, 6, 10)
    land.building(200, 84, 12, 5)
    suburb(land, ["124,26 134,19 156,16 176,22 180,40 184,60", "124,26 128,36", "180,44 200,44 220,46 230,58",
                  "146,58 164,57 184,60 194,76", "194,76 210,77 224,74", "180,86 192,80"], gap=1)
    suburb(land, ["59,35 72,32"], reach=5, gap=1, sizes=[(5, 2), (4, 2)])
    suburb(land, ["161,121 176,116"], reach=5, gap=1, sizes=[(5, 2), (4, 2)])
    land.house(112, 86, (6, 4), lawn=0)


def paint(land):
    relief(land)
    slopes(land)
    station(land)
    land.scrub(land.everywhere(), 0.3)
    land.trees(land.everywhere(), spacing=8, share=0.6)
    land.meadow(land.everywhere())
    for x, y in [(8, 58), (20, 68), (30, 102), (42, 116), (117, 138)]:
        land.fire(x, y, 7)
