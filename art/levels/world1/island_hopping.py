"""An archipelago downwind of a long, burning island. Embers cross at its three capes, one after another."""

from kit import *

LEVEL = "1_3"
SIZE = 192, 112

SKERRIES = [(8, 74, 3, -30), (52, 72, 4, -25), (60, 68, 2, 0), (120, 66, 3.5, -30), (128, 60, 2, 0), (183, 54, 4, -35),
            (50, 8, 3, -20), (128, 12, 2.5, -30), (172, 102, 4, -25), (182, 97, 2, 0), (6, 10, 2.5, 0)]
# Each with its jetty, if it has one.
CABINS = [(16, 49, "12,56 6,61"), (33, 50, "39,54 45,59"), (26, 22, None), (78, 49, "76,55 72,61"), (97, 47, None),
          (98, 33, None), (111, 29, "116,33 121,38"), (80, 16, None), (147, 34, "146,40 142,46"), (169, 33, None),
          (178, 20, None)]


def isle(land, outline, tip=None):
    """A wooded island on a granite back. Its southern tip is open grass."""
    body = land.island(land.blob(outline, 1), shallows=2.5, beach=0.4)
    inland = body - land.ellipse(*tip, 11) if tip else body
    land.wood(inland.shrunk(1), gaps=0.1)
    land.hill(body.shrunk(7))


def long_island(land):
    body = land.blob("3,101 9,93 19,90 24,82 28,77 32,82 38,91 52,93 66,89 78,87 86,79 92,72 96,76 99,85 110,88 126,83 "
                     "140,75 151,70 156,61 161,55 165,60 167,70 178,72 182,80 170,88 154,90 142,99 124,100 108,106 "
                     "88,102 72,108 50,106 32,110 12,108", 0.8)
    land.island(body, shallows=2.5, beach=0.6)
    land.rocks(land.hill(land.blob("108,95 120,91 134,88 136,94 122,98 110,100")), 0.12)
    land.rocks(land.hill(land.blob("164,78 172,75 178,79 168,85")), 0.6)
    for outline in ("14,98 22,95 27,100 19,104", "76,97 84,94 89,98 80,101", "146,82 152,79 156,84 149,87"):
        land.wood(land.blob(outline, 1), gaps=0)
    land.scrub(body, 0.22, 6)
    land.trees(body, spacing=10, share=0.5)
    land.meadow(body, 0.4)


def station(land):
    land.meadow(land.island(land.blob("49,42 51,33 58,27 68,26 69,33 63,39 59,47 52,48", 0.8), beach=1.5), 0.5)
    land.fill(land.rect(56, 29, 8, 7), ROAD)
    land.fill(land.rect(58, 30, 1, 5) | land.rect(61, 30, 1, 5) | land.rect(58, 32, 4, 1), SAND)
    land.pier("61,42 66,45")


def paint(land):
    land.fill(land.everywhere(), DEEP)
    for shoal in ("26,80,15 28,68,15", "92,76,15 92,63,15", "161,58,15 161,46,15", "42,44,6 58,34,9 76,24,7",
                  "46,76,6 62,66,7", "116,68,6 128,58,8 130,48,6"):
        land.fill(land.line(shoal).ragged(2), SHALLOW)
    long_island(land)
    isle(land, "27,72 23,67 15,62 8,52 12,42 21,37 26,44 34,42 42,45 40,54 33,60 31,67", (27, 72))
    isle(land, "92,67 87,61 78,57 70,51 74,42 84,42 87,34 96,27 110,23 121,26 114,35 106,40 108,48 100,54 96,61",
         (92, 67))
    isle(land, "161,50 156,44 146,42 138,37 142,28 154,26 160,18 172,13 186,13 188,24 180,30 178,38 168,42 165,47",
         (161, 50))
    isle(land, "10,30 16,21 28,15 42,14 38,23 28,29 18,33")
    isle(land, "66,17 74,10 88,7 96,-4 116,-6 112,6 100,12 92,21 80,23")
    isle(land, "122,50 126,44 133,44 131,51 125,54")
    isle(land, "136,12 142,5 154,3 152,10 143,15")
    for strait in ("20,74 36,75", "84,69 100,70", "153,53 169,52"):
        land.fill(land.line(strait, 3.4), SHALLOW, over=(*WILD, SAND))
    station(land)
    for x, y, length, angle in SKERRIES:
        land.fill(land.island(land.ellipse(x, y, length, 1.8, angle), beach=0), GRAVEL, lift=1)
    for x, y, jetty in CABINS:
        land.clearing(land.ellipse(x, y + 1, 3.5, 3))
        land.house(x, y, lawn=2)
        if jetty:
            land.pier(jetty)
    for x, y in ((53, 103), (57, 104), (61, 103), (65, 104)):
        land.fire(x, y, 5)
