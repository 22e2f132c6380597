"""The whole lake district. A chain of four lakes shields the town, if its three necks and both flanks are held."""

from kit import *
from kit.crags import fire_front, huts, pasture
from kit.quarters import suburb

LEVEL = "1_14"
SIZE = 320, 192

LAKES = (
    "28,46 33,38 30,30 42,27 52,32 62,32 68,40 80,41 87,48 86,57 82,66 74,63 66,56 58,64 48,60 40,63 32,56",
    "97,68 100,58 108,55 112,47 124,50 132,50 134,62 142,68 150,76 148,86 146,94 136,93 130,84 120,86 114,78 104,80",
    "161,100 163,90 172,86 176,77 188,78 198,70 208,74 208,84 "
    "198,92 204,102 201,112 198,121 188,124 184,114 174,118 170,108",
    "210,132 216,124 226,122 236,116 244,124 256,128 268,124 "
    "278,132 276,142 266,146 262,156 248,154 238,158 230,148 218,148 211,142",
    "232,22 238,12 252,14 264,6 280,12 296,2 330,0 330,40 314,50 302,44 290,48 280,40 268,44 252,43 238,38",
)
NECKS = (92, 60), (155, 92), (205, 125)


def paint(land):
    paint_water(land)
    paint_wilds(land)
    paint_town(land)
    paint_farms(land)
    paint_hamlets(land)
    land.trees(land.everywhere(), spacing=10, share=0.5)
    land.meadow(land.everywhere(), 0.3)
    fire_front(land, "3,128 12,134 20,144")
    fire_front(land, "40,156 56,164 70,176")
    fire_front(land, "98,182 112,184 124,189")


def paint_water(land):
    for outline in LAKES:
        land.lake(land.blob(outline, 1.2), shallows=3)
    land.lake(land.blob("62,122 72,116 84,120 84,130 70,133", 1), shallows=2, beach=0)
    land.lake(land.blob("128,14 140,8 154,12 150,22 136,24", 1), shallows=2.5)
    land.lake(land.blob("-10,150 6,156 14,170 30,172 44,184 62,200 -10,204", 2))
    land.river("204,78 214,64 222,50 238,34", 5)
    land.river("274,140 292,146 304,160 324,164", 4)
    land.river("140,22 134,36 124,50", 3)
    for islet in (
        land.ellipse(50, 45, 7, 4, 20),
        land.ellipse(122, 66, 6, 4, 40),
        land.ellipse(248, 139, 8, 4, 15),
        land.ellipse(296, 26, 9, 5, -15),
    ):
        land.wood(land.island(islet.ragged(1)), gaps=0)


def paint_wilds(land):
    land.scrub(land.everywhere(), 0.22, 8)
    for fell in (
        "20,88 34,80 50,86 48,100 28,104",
        "112,132 128,124 144,132 140,146 120,148",
        "280,84 300,72 330,74 330,118 298,116",
    ):
        land.rocks(land.hill(land.blob(fell, 2), steps=2, inset=5).shrunk(5), 0.4)
    for wood in (
        "-8,-8 50,-8 46,10 28,18 14,34 -8,38",
        "66,4 92,-6 118,2 116,22 100,34 78,26",
        "146,36 164,30 184,40 180,58 164,68 150,58",
        "164,-8 226,-8 222,12 200,22 172,16",
        "272,66 296,58 328,56 328,70 296,78 282,104 268,100",
        "262,176 282,160 300,172 328,174 328,200 250,200",
        "54,74 70,72 78,82 66,92 56,86",
        "84,146 98,142 106,154 96,162 86,158",
        "150,146 166,142 172,154 158,162",
        "100,92 114,92 118,102 106,108",
    ):
        land.wood(land.blob(wood, 2))
    land.marsh(land.blob("80,126 92,122 98,130 86,137"), 0.3)
    land.marsh(land.blob("278,130 292,132 304,146 296,156 282,152") - land.line("274,140 292,146 304,160", 4), 0.3)
    for x, y in NECKS:
        pasture(land, land.ellipse(x, y, 11))
    pasture(land, land.line("34,54 18,66 -2,82", 11).ragged(2) | land.line("214,144 196,166 176,194", 9).ragged(2))


def paint_town(land):
    land.road("-3,22 30,20 60,18 84,32 104,40 130,42 150,70 166,76 190,64 222,66", 2.6)
    land.town(236, 52, 2, 2, block=(16, 13), built=0.9, yard=GRASS)
    streets = "222,66 230,67 237,66", "253,80 250,94 238,106", "237,79 228,86 222,98", "269,79 266,92 270,106"
    suburb(land, streets, reach=7, gap=3)
    land.road("238,106 226,114 210,122 196,134 180,140 150,172 144,195", 2.6)
    land.road("270,106 284,122 304,128 323,126", 2.6)
    land.road("166,76 160,88 152,100 136,114 104,118 92,106 60,106 30,112 -3,104", 2.6)
    land.track("104,40 97,54 90,70 86,88 92,106")
    land.track("30,20 23,34 20,46")
    land.track("284,122 286,140 276,158 250,166 222,168")
    for x in (248, 256, 264):
        land.pier(f"{x},52 {x},37")


def paint_farms(land):
    land.field(land.rect(188, 26, 24, 14), rows=BUSH)
    land.orchard(land.rect(190, 42, 22, 16))
    land.field(land.rect(38, 126, 18, 20), rows=BUSH, angle=90)
    land.orchard(land.rect(222, 176, 26, 14))


def paint_hamlets(land):
    for x, y in (
        (40, 14), (54, 12), (68, 28), (94, 42), (112, 35), (122, 36), (148, 60),
        (174, 68), (184, 62), (214, 110), (262, 168), (298, 121), (16, 49),
    ):
        land.house(x, y, lawn=2)
    # The lodge and the fuel depot lie outside the chain of lakes.
    pasture(land, land.ellipse(140, 104, 10, 8) | land.ellipse(216, 166, 10, 8))
    pasture(land, land.line("131,88 124,94 124,106 136,112 150,110 162,104", 6))
    land.fill(land.blob("124,99 128,93 131,98 132,106 141,106 144,110 135,113 125,108", 0.6), LAWN, over=WILD)
    land.building(132, 99, 9, 4)
    huts(land, "132,103 138,103 143,98 133,95")
    huts(land, "213,162 219,162", (4, 3))
    huts(land, "64,110 52,101")
