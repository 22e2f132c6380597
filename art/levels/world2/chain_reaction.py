"""An oil terminal on the islands of a delta. Its tanks stand so close that each can set off the next."""

from kit import *
from kit.quarters import ship, suburb

LEVEL = "2_13"
SIZE = 280, 160

# The explosives of levels/2_13.xml stand on these tanks and barges.
TANKS = [(175, 32), (166, 29), (157, 32), (148, 35), (163, 41), (114, 35), (105, 31), (105, 42), (96, 36),
         (176, 80), (167, 77), (158, 81), (149, 85), (164, 68), (162, 90), (114, 84), (105, 79), (105, 90), (96, 84),
         (175, 128), (166, 124), (157, 129), (148, 132), (162, 115), (114, 128), (105, 125)]
BARGES = [(164, 50), (164, 59), (162, 99), (162, 107)]
ARMS = ["285,74,13 262,82,12 240,70,10 216,62,9 192,60,8 164,55,14 134,57,8 104,62,10 76,54,11 50,54,13 20,60,16",
        "262,82,9 246,98,8 220,102,8 194,108,8 162,103,14 132,107,8 104,103,9 80,112,11 56,116,13 24,110,16",
        "240,70,6 236,46,6 222,20,6 198,9,6 170,14,6 136,13,7 106,7,8 76,12,9 52,10,11 30,18,12",
        "234,101,5 234,124,6 214,142,6 188,142,6 160,150,7 130,148,7 100,153,9 60,148,11"]


def delta(land):
    land.lake(land.blob("-10,-10 44,-10 34,16 30,40 38,60 34,86 38,112 48,136 70,170 -10,170", 3), shallows=5, beach=3)
    for arm in ARMS:
        land.river(arm, shallows=2)
    for creek in ["232,44 252,36 262,20 284,14", "230,124 250,130 262,146 284,150", "196,11 199,20 194,28",
                  "200,106 204,94 198,88", "86,110 84,122 88,130"]:
        land.river(creek, 3)
    land.island(land.blob("12,84 16,72 20,84 18,100", 1))


def wetland(land):
    banks = land.where(WATER).grown(5).ragged(4, 12) & land.rect(44, 0, 236, 160)
    land.fill(banks.patches(0.6, 16), MARSH, over=GRASS)
    for reeds in ["244,40 282,24 282,66 254,62", "246,104 282,96 282,138 258,126", "60,-4 200,-4 190,4 70,3",
                  "80,156 220,152 250,164 80,166"]:
        land.fill(land.blob(reeds, 3), MARSH, over=GRASS)
        land.fill(land.blob(reeds, 3).patches(0.15, 5), SHALLOW, over=MARSH)
    for grove in ["220,-6 284,-6 284,8 254,14 240,30", "226,146 246,138 258,164 222,164",
                  "204,32 216,34 222,50 208,50"]:
        land.wood(land.blob(grove, 2))
    land.scrub(land.everywhere(), 0.35, 9)


def terminal(land):
    land.road("72,-4 74,30 76,70 76,100 94,120 96,140 92,164", 3)
    for lane in ["74,24 96,22 126,25 150,22 184,20", "76,71 100,70 126,72 146,70", "94,119 112,117 128,120 146,118",
                 "126,25 127,48", "126,72 127,97", "128,120 127,141"]:
        land.road(lane, 2)
    for x, y in TANKS:
        land.fill(land.ellipse(x, y, 6), GRASS, over=(*WILD, MARSH))
        land.tended |= land.ellipse(x, y, 6)
    for x, y in TANKS:
        land.fill(land.ellipse(x, y, 4.9), GRAVEL, over=GRASS, lift=1)
        # Only the wall is a building, or the tanks that must be given up would outweigh the towns.
        land.fill(land.ellipse(x, y, 3.6), BUILDING)
        land.fill(land.ellipse(x, y, 2.7), GRASS, lift=2)
    for box in [(80, 27, 11, 4), (80, 35, 5, 10), (88, 43, 9, 4), (80, 75, 7, 5), (80, 92, 9, 5), (99, 134, 10, 5)]:
        land.building(*box)
    suburb(land, ["44,32 58,30 72,34", "56,30 56,44"], gap=1)
    suburb(land, ["46,74 60,72 74,74", "44,90 58,88 74,90", "60,72 58,102"], gap=1)
    suburb(land, ["54,134 72,130 95,131", "72,130 68,142", "84,130 84,144"], gap=1)
    for pier in ["44,32 16,36", "44,90 26,92 26,104", "54,134 24,140"]:
        land.pier(pier)
    for x, y in [(4, 39), (8, 143)]:
        ship(land, x, y, 24)
    for x, y in BARGES:
        land.fill(land.rect(x - 6, y - 3, 12, 6).smoothed(1), GRAVEL, lift=1)
        land.fill(land.rect(x - 4, y - 2, 8, 4), GRASS, lift=2)
        land.fill(land.rect(x - 1, y - 2, 2, 4), BUILDING)


def paint(land):
    delta(land)
    wetland(land)
    terminal(land)
    land.trees(land.everywhere(), spacing=11, share=0.4)
    land.meadow(land.everywhere())
    for x, y in [(212, 32), (214, 46), (228, 82), (216, 124)]:
        land.fire(x, y, 8)
