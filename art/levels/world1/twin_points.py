"""Two peninsulas, with a fishing village and a hotel. A neck takes two hoses, a waist one, and there are three."""

from kit import *
from kit.crags import fire_front, huts, pasture

LEVEL = "1_11"
SIZE = 224, 144

WEST = (
    "38,114 41,104 40,96 31,93 22,86 25,78 16,70 20,62 32,62 37,55 36,47 27,44 17,36 15,24 24,13 40,8 58,9 74,16 82,28 "
    "77,31 68,23 56,21 46,26 44,34 49,41 48,49 52,57 62,62 72,60 80,66 82,76 74,82 73,90 65,95 65,104 72,114"
)
EAST = (
    "146,114 154,105 153,97 143,92 137,82 138,70 146,65 156,68 163,62 174,60 180,53 181,46 172,42 160,43 152,36 162,31 "
    "174,28 178,17 190,12 202,4 214,6 210,16 216,26 208,34 200,36 194,43 192,52 195,60 205,63 211,74 202,78 198,88 "
    "186,90 178,96 178,105 188,114"
)
MAINLAND = (
    "-12,104 14,108 34,108 56,104 78,110 96,118 114,120 132,114 150,108 170,104 "
    "192,110 210,106 236,100 236,160 -12,160"
)


def paint(land):
    land.fill(land.everywhere(), DEEP)
    shore = land.island(land.blob(WEST, 0.8) | land.blob(EAST, 0.8) | land.blob(MAINLAND, 1), shallows=3.5, beach=0)
    land.fill(shore.rim(1.6).patches(0.4, 12) - land.rect(0, 92, 224, 16) - land.rect(0, 44, 224, 12), SAND)
    paint_islands(land)
    paint_village(land)
    paint_hotel(land)
    paint_mainland(land)
    land.trees(land.everywhere(), spacing=8, share=0.6)
    land.meadow(land.everywhere(), 0.4)
    fire_front(land, "30,141 50,139 72,142")
    fire_front(land, "146,142 166,139 188,141")


def paint_islands(land):
    """The fire station's islet is tied to both peninsulas by sandbars."""
    bars = land.line("80,73,6 94,77,3 110,73,5 124,69,3 139,73,6")
    land.fill(bars.grown(4).ragged(2), SHALLOW, over=DEEP)
    land.fill(bars, SAND, over=WATER)
    land.island(land.ellipse(110, 70, 8, 6).ragged(1), beach=2)
    land.house(110, 67, (5, 3), lawn=2)
    for skerry in (
        land.blob("102,32 108,22 118,18 128,12 128,20 119,26 114,34"),
        land.ellipse(128, 38, 4, 3),
        land.ellipse(92, 38, 3, 2),
        land.ellipse(8, 52, 4, 3),
        land.ellipse(215, 49, 3, 4),
    ):
        land.wood(land.island(skerry.ragged(1)), gaps=0)


def paint_village(land):
    land.rocks(land.hill(land.blob("18,26 26,15 42,11 40,20 28,28")), 0.35)
    land.wood(land.blob("44,11 58,11 70,17 64,20 54,18 44,21", 1), gaps=0)
    land.wood(land.blob("20,68 24,63 36,63 40,72 36,86 26,85 28,76", 1))
    pasture(land, land.ellipse(53, 105, 17, 12).ragged(1.5) | land.ellipse(42, 49, 9, 6))
    land.road("55,122 53,104 54,90 55,76 48,62 42,50 39,38 37,28", 2.4)
    land.track("55,76 68,75 81,73")
    for x, y in (
        (47, 87), (61, 85), (48, 77), (62, 69), (71, 68), (69, 81), (44, 68),
        (55, 64), (32, 39), (24, 35), (31, 30), (41, 25),
    ):
        land.house(x, y, lawn=1.5)
    land.building(76, 23, 3, 3)
    land.pier("58,61 58,48")
    land.pier("68,61 68,46")
    land.pier("45,31 56,31")


def paint_hotel(land):
    land.wood(land.hill(land.blob("186,64 196,62 207,70 198,76 194,86 184,86 183,75", 1)))
    land.wood(land.blob("177,24 182,16 192,13 203,6 211,8 207,17 213,26 204,32 197,24 186,27", 1))
    land.wood(land.blob("155,36 164,32 173,31 171,40 161,41", 1), gaps=0)
    pasture(land, land.ellipse(166, 105, 17, 11).ragged(1.5) | land.ellipse(187, 49, 9, 6))
    pasture(land, land.ellipse(155, 82, 13, 9))
    land.fill(land.ellipse(155, 88, 7, 3), LAWN, over=WILD)
    land.road("166,121 166,104 168,90 172,76 181,62 187,49 187,37", 2.4)
    land.track("172,76 162,74 150,75 138,73")
    land.building(148, 79, 14, 3)
    huts(land, "148,82 159,82", (3, 4))
    land.fill(land.rect(152, 82, 6, 4), SHALLOW)
    for x, y in ((177, 85), (168, 68), (148, 70), (180, 37), (194, 35), (187, 32), (177, 31)):
        land.house(x, y, lawn=1.5)
    land.pier("142,88 130,88")


def paint_mainland(land):
    land.river("116,148,3 110,136 113,126,4 112,117,7")
    land.marsh(land.blob("96,118 112,121 128,115 122,128 104,129") - land.line("113,128 112,117", 4), 0.3)
    land.wood(land.blob("-8,112 12,113 22,120 14,130 -8,132"))
    land.wood(land.blob("198,114 212,110 232,108 232,128 208,126"))
    land.field(land.rect(74, 129, 22, 13), rows=BUSH)
    land.orchard(land.rect(124, 131, 20, 12))
    land.scrub(land.rect(0, 108, 224, 36), 0.25)
    land.road("-3,136 26,128 55,122 86,124 112,132 140,124 166,121 196,128 227,136", 2.4)
