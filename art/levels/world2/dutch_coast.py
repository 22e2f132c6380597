"""A seaside town behind its ring canal. The heath beyond can reach it over three dams and along the dunes."""

from kit import *

LEVEL = "2_5"
SIZE = 224, 136

CANAL = "196,-4 172,24 150,52 126,76 96,94 62,104"
DAMS = ["160,20 178,34", "122,66 136,82", "88,86 95,105"]


def paint(land):
    coast(land)
    heath(land)
    polder(land)
    town(land)
    canal(land)
    hamlet(land)
    land.trees(land.everywhere() - land.rect(0, 0, 44, 136), spacing=10, share=0.4)
    land.meadow(land.everywhere(), 0.25)
    land.fire(140, 122, 6)
    land.fire(104, 130, 5)
    land.fire(212, 104, 6)


def coast(land):
    sea = land.blob("-30,-20 36,-14 30,20 22,55 15,95 8,150 -30,150", ragged=0.6)
    dunes = sea.grown(25).ragged(3, 14) - sea.grown(6)
    land.scrub(dunes, 0.55, 6)
    land.fill((dunes & sea.grown(19)).stripes(13, 7, -25).ragged(2.5, 6) & sea.grown(19).ragged(3), SAND, lift=2)
    land.fill(land.blob("16,99 28,100 36,103 34,108 16,111", 1), SAND, lift=2)
    land.lake(sea, shallows=6, beach=6)
    for x, y in [(33, 6), (24, 56), (21, 72), (18, 88), (15, 104), (12, 120)]:
        land.pier([(x, y), (x - 10, y - 2)], 1.6)
    land.pier("36,33 9,33", 3)
    land.fill(land.ellipse(9, 33, 5), GRAVEL, lift=1)
    land.fill(land.ellipse(9, 33, 2.6), BUILDING)


def heath(land):
    moor = land.blob("48,116 90,106 130,88 160,56 196,16 235,5 235,145 40,145")
    land.fill(moor.patches(0.58, 7), BUSH, over=GRASS)
    land.wood(land.blob("200,10 214,-4 230,-4 230,30 212,28"))
    land.lake(land.blob("181,15 194,16 208,30 230,32 230,46 210,44 196,34", 1.2), beach=1)
    land.wood(land.blob("196,44 204,46 206,54 197,55"))
    land.wood(land.blob("70,122 86,116 100,124 94,140 68,140"))
    land.wood(land.blob("166,112 178,106 188,114 182,126 168,124"))
    drift = land.blob("196,128 206,120 222,122 228,140 198,140").ragged(3, 6)
    land.fill(drift, SAND)
    land.fill(drift.dots(6, 2, 4, 0.6), BUSH)
    land.lake(land.blob("110,112 118,107 125,111 121,118 113,118", 0.8), beach=0)
    land.lake(land.blob("200,66 208,61 215,65 211,72 203,72", 0.8), beach=0)
    for x, y in [(146, 102), (154, 98), (153, 107)]:
        land.hill(land.fill(land.ellipse(x, y, 3.4), GRASS), steps=2, inset=1.5)


def polder(land):
    """Bulb fields between ditches, and the mills that drain them."""
    inside = land.polygon("122,-2 188,-2 164,24 143,50 130,61 122,58")
    land.field(inside, hedge=None)
    for left, bulbs in zip(range(124, 190, 11), [LAWN, BUSH, LAWN, BUSH, LAWN, BUSH]):
        for top, height in [(0, 17), (25, 36)]:
            land.fill((land.rect(left, top, 8, height) & inside).stripes(3, 2), bulbs)
            land.fill(land.rect(left + 9, top, 1, height) & inside, SHALLOW)
    for x, y in [(178, 7), (149, 39), (112, 73)]:
        mill(land, x, y)


def mill(land, x, y):
    land.fill(land.ellipse(x, y, 5.5), LAWN)
    for dy in (-3, 3):
        land.fill(land.line([(x - 3, y - dy), (x + 3, y + dy)], 1.5), SAND, lift=2)
    land.building(x - 1, y - 1, 2, 2)


def town(land):
    limits = land.blob("50,-8 122,-8 124,40 116,62 98,78 66,88 44,84 44,40", ragged=0)
    land.fill(limits.grown(4).patches(0.7, 6), BUSH, over=GRASS)
    land.ground[limits.cells] = 0
    for top, across in [(3, 4), (29, 4), (55, 3)]:
        land.town(48, top, across, 1, block=(18, 19), built=0.9, yard=GRASS)
        gardens = land.rect(50, top + 8, across * 18 - 2, 6)
        land.fill(gardens, BUSH, over=GRASS)
        land.fill(gardens.dots(4, 2.5, 4), TREE, over=BUSH)
    for top in (25, 51):
        land.fill(land.rect(50, top - 3, 70, 9), GRASS, over=(ROAD, BUSH))
        land.fill(land.rect(50, top - 2, 70, 7).stripes(4, 2, 90), TREE, over=GRASS)
        land.fill(land.rect(50, top, 70, 3), SHALLOW)
        for left in (66, 84, 102):
            land.fill(land.rect(left, top - 3, 2, 9), ROAD, lift=1)
    land.fill(land.rect(68, 31, 16, 17), GRAVEL)
    land.building(70, 38, 12, 4)
    land.building(76, 35, 3, 10)
    land.road("48,33 36,33", 3)
    land.road("48,2 48,76", 2)
    for y in (12, 22, 43, 54, 65):
        land.house(43 - y // 14, y, (4, 6), lawn=0)
    land.wood(land.blob("104,57 116,55 118,63 108,68", 1), fringe=1)
    lane = land.road("49,75 50,86 46,96", 2)
    land.houses(lane, 0.3, 1, spacing=8, setback=5, lawn=0)
    for x, y in [(64, 81), (72, 82), (80, 80), (91, 80), (99, 80), (62, 90), (70, 90), (79, 88)]:
        land.house(x, y, lawn=0)


def canal(land):
    land.lake(land.line(CANAL, 8) | land.ellipse(57, 105, 10, 6), shallows=2.2, beach=0)
    land.fill((land.line(CANAL, 14) - land.line(CANAL, 10)).dots(5, 2.4, 3, 0.8), TREE, over=GRASS)
    land.fill(land.ellipse(48, 105, 6, 8), SHALLOW, over=DEEP)
    for ends in DAMS:
        dam = land.line(ends, 9)
        land.fill(dam.grown(6), SHALLOW, over=DEEP)
        land.fill(dam, GRASS, over=WATER)
        land.fill(dam, BUSH, over=GRASS)
    land.road("121,23 140,21 158,19 178,34 186,52 180,72", 2, verge=0)
    land.road("103,75 103,68 121,65 136,82 156,84 180,72", 2, verge=0)
    land.road("121,4 121,65", 2, verge=0)
    land.track("85,76 88,86 95,105 104,122 106,138")
    land.track("180,72 196,84 226,86")


def hamlet(land):
    """Thatched farms round a green, on the wrong side of the canal."""
    land.clearing(land.blob("148,76 158,56 178,44 190,56 192,74 180,90 164,88"))
    for x, y in [(166, 69), (171, 62), (179, 58), (178, 49), (168, 53),
                 (160, 61), (156, 70), (151, 78), (161, 77), (171, 84)]:
        land.house(x, y, (6, 4), lawn=0)
    land.fill(land.ellipse(175, 70, 4.5, 3.5), LAWN, over=WILD)
    land.lake(land.ellipse(175, 70, 2.4, 1.8), beach=0)
