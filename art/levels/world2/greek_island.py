"""An island of coves and maquis, with its white town round the harbour on the lee side."""

from kit import *

LEVEL = "2_8"
SIZE = 256, 160

SHORE = (
    "58,16 72,5 92,6 116,12 132,26 148,22 166,26 180,36 196,42 214,26 236,14 248,22 240,42 238,62 218,70 206,82 208,98 "
    "198,112 184,120 176,134 162,136 152,126 134,120 118,126 114,142 100,152 86,144 80,124 66,116 "
    "50,128 34,146 16,150 12,136 26,116 36,96 52,84 50,72 38,66 36,54 46,46 60,44 66,32"
)
COVES = [(58, 42), (46, 80), (190, 38), (212, 78), (66, 118), (196, 116), (132, 23)]


def paint(land):
    island = coast(land)
    hills(land, island)
    farms(land)
    land.lake(land.blob("199,69 203,67 210,70 216,78 206,80", 0.5), shallows=9, beach=3)
    roads(land)
    harbour_town(land, island)
    landmarks(land)
    land.trees(island, spacing=8, share=0.5)
    land.meadow(island, 0.35)
    land.fire(94, 16, 6)
    land.fire(166, 32, 5)


def coast(land):
    land.fill(land.everywhere(), DEEP)
    island = land.island(land.blob(SHORE, 2.2), shallows=3, beach=0)
    for x, y in COVES:
        land.fill(land.ellipse(x, y, 13).ragged(2), SHALLOW, over=DEEP)
        land.fill(land.ellipse(x, y, 11) & island.grown(1.5) - island.shrunk(2.5), SAND)
    land.rocks(island.rim(2.5) - land.where(SAND).grown(2), 0.4)
    for islet in ["10,26 22,16 34,17 30,26 18,33", "10,46 15,43 17,48 12,51", "200,140 212,130 226,134 222,143 208,147",
                  "234,122 241,117 245,123 238,127", "186,14 191,11 194,15 189,18"]:
        rock = land.island(land.blob(islet), beach=1)
        land.scrub(rock, 0.5, 4)
        land.rocks(rock, 0.3)
    return island


def hills(land, island):
    land.hill(island.shrunk(9).ragged(3, 12) - land.rect(0, 104, 256, 60).ragged(4), rise=1)
    land.hill(land.blob("96,40 118,36 146,44 156,60 138,70 110,66 94,54"), steps=3, inset=4)
    land.fill(island.patches(0.45, 7), BUSH, over=GRASS)
    land.fill(land.blob("84,104 110,88 156,88 186,104 180,116 134,104 90,118").patches(0.7, 5), BUSH, over=GRASS)
    for pines in ["40,54 48,50 54,56 50,66 41,63", "224,26 238,18 242,30 232,40", "18,138 28,122 40,124 32,140",
                  "64,14 74,9 78,18 68,26", "146,32 154,29 158,38 150,42"]:
        land.wood(land.blob(pines), gaps=0.25)
    summit = land.blob("108,46 124,43 142,51 142,61 124,61 108,56")
    land.fill(summit, GRAVEL)
    land.rocks(summit.grown(3), 0.4)


def farms(land):
    for grove in ["62,62 82,58 86,72 66,78", "158,66 176,58 184,70 166,80", "100,74 124,75 122,85 100,84",
                  "36,104 52,96 54,112 36,118"]:
        land.orchard(land.polygon(grove))
    land.field(land.polygon("130,76 150,74 152,83 130,85"), GRASS, BUSH)
    land.field(land.rect(180, 86, 18, 14), GRASS, BUSH, 90)


def roads(land):
    land.road("129,119 128,110 124,98 127,80 127,72 108,70 92,66 88,54 94,42 102,30 112,22", 2, verge=0)
    land.road("127,72 146,70 160,56 178,52 200,56 224,54", 2, verge=0)
    land.track("92,66 88,82 72,88 58,94 56,112", 1.6)
    land.track("178,52 190,72 200,82", 1.6)
    for x, y in [(208, 50), (214, 60), (216, 48), (222, 60), (224, 48), (230, 55), (206, 61)]:
        land.house(x, y, (4, 3), lawn=0)
    for x, y in [(64, 86), (70, 83), (77, 82), (66, 95), (73, 93), (80, 91), (62, 101)]:
        land.house(x, y, (4, 3), lawn=0)


def harbour_town(land, island):
    bay = land.ellipse(134, 140, 22, 22) - island
    quay = bay.grown(2.5) & island
    land.fill(quay, GRAVEL)
    site = land.ellipse(134, 130, 42, 31) & island.shrunk(2) - quay
    land.fill(site, GRASS, over=BUSH)
    land.scrub(site, 0.4, 4)
    for alley in ["120,124 106,112", "148,124 162,112"]:
        land.track(alley, 1.4)
    for x, y, luck in site.spots(4.4):
        cube = land.rect(x - 1, y - 1, 3 + (luck > 0.7), 3 - (luck < 0.2))
        if not (cube.grown(1) & land.where((BUILDING, ROAD, *WATER))).cells.any():
            land.fill(cube, BUILDING)
    land.pier("114,143 124,148 132,148", 2.4)
    land.pier("162,136 152,142 142,143", 2.4)
    for x in (127, 134, 141):
        land.pier([(x, 120), (x, 129)], 1.6)


def landmarks(land):
    """The monastery on the summit, and a temple's columns on the northern cape."""
    land.building(120, 49, 10, 7)
    land.fill(land.rect(122, 51, 6, 3), LAWN)
    land.fill(land.rect(106, 16, 13, 8), GRAVEL, lift=1)
    land.fill(land.rect(107, 17, 11, 6).rim(1).stripes(2, 1, 90), SAND, lift=3)
    land.house(24, 22, (3, 3), lawn=0)
