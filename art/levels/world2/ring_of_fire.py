"""A capital on a river: a palace and its forest, farmland, a heath and the observatory hills, with a fire in each."""

from kit import *
from kit.quarters import TENEMENTS, infill, oval, stadium, star, suburb

LEVEL = "2_14"
SIZE = 320, 192
CENTRE = 176, 96


def waters(land):
    land.river("168,-5,11 164,18,11 178,44,12 180,68,14 174,94,27 182,120,14 208,134,13 236,138,13 250,160,14 "
               "246,178,15 256,197,16", beach=0.6)
    land.island(land.blob("175,80 180,90 179,104 175,109 169,100 169,88", 0), 1, 0)
    land.river("-5,96,6 18,88,6 42,92,7 66,88,8 96,100,6 126,110,6 150,104,6 166,100,7")
    land.lake(land.blob("46,88 54,76 70,73 84,82 86,96 70,101 54,99"), beach=1.5)
    land.island(land.blob("62,86 68,84 71,89 65,91", 0.5), 1.5, 0)
    land.lake(land.blob("48,-6 52,10 62,20 76,18 84,8 98,-6"), beach=1.5)
    land.river("186,124,6 168,140,6 156,160,6 158,178,6 148,197,7")
    land.lake(land.blob("66,198 70,180 82,173 96,180 102,198"))
    land.lake(land.blob("262,72 272,62 290,64 304,74 296,86 276,86"), beach=1.5)
    land.river("325,66,4 312,72,4 298,76,5")
    land.river("272,82,5 262,100,5 258,120,5 244,142,6")
    land.lake(land.blob("208,38 216,31 228,34 229,44 216,48"), shallows=2)
    land.river("212,42,4 198,46,4 182,50,5")


def countryside(land):
    land.hill(land.blob("-10,-10 36,-8 44,18 34,44 38,66 -10,74"), steps=2, inset=10)
    land.wood(land.blob("-10,-10 44,-8 50,18 52,44 44,70 20,80 -10,82", 3), gaps=0.2)
    land.clearing(land.blob("18,34 34,28 52,36 52,52 36,56 22,50", 2))
    land.wood(land.blob("76,26 92,14 112,2 150,-6 152,12 122,14 98,26 94,56 100,76 86,70 78,52", 2.5), gaps=0.25)
    land.hill(land.blob("236,-10 330,-10 330,52 298,54 270,46 246,28"), steps=3, inset=9)
    land.wood(land.blob("184,-8 236,-8 240,12 222,20 196,24 182,14", 3), gaps=0.3)
    land.wood(land.blob("262,-8 330,-8 330,56 306,54 306,24 290,10 268,10", 3))
    land.rocks(land.blob("268,14 296,12 304,34 284,42 266,32"), 0.25)
    land.scrub(land.rect(184, 0, 136, 62), 0.45)
    land.wood(land.blob("164,170 176,164 190,176 214,180 236,178 240,198 160,198", 3), gaps=0.3)
    land.scrub(land.rect(156, 150, 92, 42), 0.5)
    land.wood(land.blob("268,166 290,160 330,156 330,200 268,200", 3))
    land.marsh(land.blob("256,152 268,150 272,172 266,192 256,182"), 0.25)
    land.wood(land.blob("-8,170 14,168 34,180 40,200 -8,200", 2))
    land.wood(land.blob("108,178 128,180 146,174 144,200 106,200", 2))
    land.wood(land.blob("298,92 326,80 326,106 308,104", 2))
    for copse in ["54,18 66,22 78,21 72,28 58,27", "232,154 244,160 242,176 234,170", "234,-6 262,-6 260,9 238,10"]:
        land.wood(land.blob(copse, 1), gaps=0)
    for corners, rows, angle in [
        ("2,102 26,99 28,119 2,124", GRASS, 0), ("29,100 50,105 52,121 31,119", BUSH, 90),
        ("2,129 28,124 30,144 2,148", None, 0), ("32,125 54,127 54,144 33,144", GRASS, 90),
        ("2,151 30,147 36,170 18,164 2,164", GRASS, 90), ("33,147 56,147 60,170 40,172", BUSH, 0),
        ("53,106 70,106 70,123 55,121", GRASS, 0), ("57,128 71,129 73,166 63,168", None, 0),
        ("270,92 292,92 296,106 266,108", GRASS, 0),
    ]:
        land.field(land.polygon(corners), rows=rows, angle=angle)
    land.orchard(land.polygon("80,106 98,108 98,120 80,122"))


def palace(land):
    land.fill(land.rect(100, 22, 50, 26), GRASS)
    land.fill(land.rect(100, 22, 50, 26).rim(1), BUSH)
    land.tended |= land.rect(100, 22, 50, 26)
    for x in (103, 116):
        for y in (25, 38):
            land.fill(land.rect(x, y, 11, 7), BUSH)
            land.fill(land.rect(x + 1, y + 1, 9, 5), LAWN)
            land.fill(land.ellipse(x + 5.5, y + 3.5, 1.6), TREE)
    land.fill(land.rect(100, 33, 30, 4) | land.rect(135, 28, 15, 14), SAND)
    land.fill(land.rect(102, 34, 22, 2) | land.ellipse(115, 35, 3.4), SHALLOW)
    for box in [(130, 25, 5, 20), (130, 25, 15, 4), (130, 41, 15, 4), (128, 32, 9, 6)]:
        land.building(*box)


def city(land):
    x, y = CENTRE
    site = land.ellipse(x, y, 58, 43) - land.where(WATER)
    land.fill(site, GRASS)
    land.fill(land.ellipse(x, y, 38, 28) & site, LAWN)
    land.road(oval(x, y, 58, 43), 3.2)
    land.road(oval(x, y, 38, 28), 2.4)
    for avenue in [
        "-4,126 30,122 74,126 104,124 128,121", "118,94 150,94 176,95 234,95 258,92 270,89", "150,35 152,52 160,71",
        "200,74 214,60 238,52 256,54", "204,115 216,127 222,150 226,160", "152,118 136,134 126,152 124,170 134,196",
        "148,78 126,66 100,62 70,66 40,70 -4,62", "232,106 262,114 290,112 324,116", "154,-4 156,16 150,35",
    ]:
        land.road(avenue, 3)
    for street in ["152,74 152,118", "200,74 200,118", "140,83 166,83", "188,83 212,83", "188,107 212,107",
                   "196,56 193,70"]:
        land.road(street, 2, verge=0)
    fort = star(land, 194, 34, 11, 6.5)
    land.fill(fort.grown(2), SHALLOW)
    land.fill(fort, SAND, lift=2)
    land.fill(fort.shrunk(1.5), LAWN, lift=2)
    land.building(192, 32, 5, 4)
    land.fill(land.rect(173, 83, 3, 10) | land.rect(171, 86, 7, 3) | land.rect(172, 99, 5, 4), BUILDING)
    park = land.blob("124,84 130,74 140,76 136,90 126,91", 0.5)
    land.trees(park, 4, 1, over=(GRASS, LAWN))
    infill(land, site.shrunk(1) - park - land.ellipse(222, 112, 11, 9), TENEMENTS, built=0.85)
    land.fill((site - land.where(BUILDING)).shrunk(1).dots(3, 2.2, 3.2), TREE, over=(GRASS, LAWN))
    stadium(land, 222, 112, 9, 7)


def outskirts(land):
    land.track("64,28 62,38 64,50 62,66 63,73", 3)
    land.track("229,38 233,28 242,20 246,11", 3)
    land.track("63,44 46,44 30,42 12,30 -3,32")
    land.road("75,104 75,126 77,150 80,172", 3)
    land.road("256,54 252,40 256,28 270,24 282,26", 2)
    land.road("160,152 184,155 206,158 222,159 233,163", 3)
    suburb(land, ["82,36 84,50 86,64", "100,62 104,76 112,88", "104,54 124,55 144,55", "104,76 118,73"])
    suburb(land, ["90,125 92,142 100,160", "92,142 112,138 134,136", "128,146 148,146"])
    suburb(land, ["238,52 244,66 246,84", "256,54 276,53 296,55", "252,40 240,36"])
    suburb(land, ["176,147 196,147 220,149", "246,94 247,112 244,124"])
    for x, y in [(107, 157), (116, 155), (108, 167), (117, 165)]:
        land.fill(land.ellipse(x, y, 4.6), GRAVEL, over=WILD)
        land.fill(land.ellipse(x, y, 2.9), BUILDING)
    land.building(128, 158, 12, 5)
    land.building(129, 166, 9, 4)
    land.fill(land.ellipse(286, 26, 3.6) | land.rect(288, 25, 7, 3), BUILDING)
    land.runway(292, 140, 52, 7)
    land.fill(land.rect(278, 124, 28, 7) | land.rect(280, 130, 3, 7) | land.rect(301, 130, 3, 7), ROAD)
    land.building(280, 118, 24, 5)
    for x, y in [(40, 130), (64, 118), (12, 118), (52, 62)]:
        land.house(x, y, lawn=0)


def paint(land):
    waters(land)
    countryside(land)
    palace(land)
    city(land)
    outskirts(land)
    land.scrub(land.rect(50, 10, 110, 90), 0.25)
    land.trees(land.everywhere(), spacing=9, share=0.5)
    land.meadow(land.everywhere())
    for x, y, size in [(16, 24, 7), (13, 40, 7), (18, 54, 6), (8, 136, 6), (10, 156, 6), (190, 8, 7), (202, 6, 7),
                       (170, 184, 7), (184, 187, 7)]:
        land.fire(x, y, size)
