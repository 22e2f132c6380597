"""Fire comes down both shores of a reservoir, first the north and then the south. The dam is the way between them."""

from kit import *
from kit.crags import cliff, fire_front, pasture

LEVEL = "1_12"
SIZE = 240, 144

GORGE = "136,62 120,58 100,54 80,44 56,38 30,40 -14,34 -14,112 20,106 48,108 76,100 100,90 120,86 136,82"
RESERVOIR = (
    "134,58 146,52 160,54 172,46 180,52 196,54 214,46 228,50 252,48 252,76 230,72 "
    "214,78 204,92 196,84 180,86 164,94 148,90 134,86"
)


def paint(land):
    gorge = land.blob(GORGE)
    land.hill(~gorge.shrunk(4), steps=2, inset=5)
    paint_water(land)
    paint_slopes(land, gorge)
    paint_banks(land)
    paint_dam(land)
    paint_village(land)
    land.trees(land.everywhere(), spacing=9, share=0.5)
    land.meadow(land.everywhere(), 0.35)
    fire_front(land, "204,4 199,16 200,30 197,46")
    fire_front(land, "236,104 234,118 236,132")


def paint_water(land):
    above_dam = ~land.ellipse(96, 72, 42, 40) & land.rect(130, 0, 110, 144)
    land.lake(land.blob(RESERVOIR, 1) & above_dam, shallows=2.5, beach=0)
    # Teams can wade from the dam along both shores.
    shelves = land.line("138,56 148,55 160,56", 8) | land.line("138,87 150,88 163,90", 8)
    land.fill(shelves.ragged(1), SHALLOW, over=DEEP)
    land.fill(land.ellipse(157, 55, 4, 3.2), SHALLOW)
    land.wood(land.island(land.ellipse(192, 68, 7, 4, -20).ragged(1)), gaps=0)
    land.river("131,72,9 122,73,6 108,70,4 92,74 74,78 56,72 38,70 20,78 -4,76,6", 5, beach=1)
    land.river("145,23 140,21 134,21 122,20 114,21,7", 3.6)
    land.river("146,119 141,121 134,121 122,122 116,121,7", 3.6)


def paint_slopes(land, gorge):
    land.wood(gorge.grown(6).ragged(2) - gorge.shrunk(7).ragged(2) - land.rect(124, 0, 116, 144), gaps=0.2)
    land.rocks(gorge.rim(3).grown(1).ragged(1, 5) - land.rect(124, 0, 116, 144), 0.72)
    land.wood(land.blob("-8,-8 50,-8 56,8 40,20 16,18 -8,24", 2))
    land.wood(land.blob("-8,124 20,120 44,126 70,124 84,136 80,152 -8,152", 2))
    land.wood(land.blob("198,106 214,92 230,80 250,82 250,150 204,150 202,128", 2), gaps=0.15)
    land.wood(land.blob("208,20 214,12 226,13 228,24 218,30"))
    land.scrub(land.rect(142, 0, 100, 144).ragged(4), 0.3)
    land.scrub(land.blob("84,0 126,0 122,14 96,20") | land.blob("84,110 96,120 126,130 122,146 90,146"), 0.4)
    land.field(land.rect(64, 4, 24, 14), rows=BUSH)
    land.orchard(land.rect(67, 19, 25, 14))


def paint_banks(land):
    """Each bank has a crag, a wooded brook, and a pasture with cottages behind the wooded shore."""
    land.wood(land.line("170,14 160,20 148,22 134,21 122,19", 9), fringe=0, gaps=0)
    land.wood(land.line("168,128 160,121 148,120 134,121 124,123", 9), fringe=0, gaps=0)
    land.wood(land.line("140,52 148,50 160,51", 7), fringe=0, gaps=0)
    land.wood(land.line("140,91 150,93 164,97 180,90", 7), fringe=0, gaps=0)
    pasture(land, land.line("134,31 135,46", 9) | land.line("134,98 134,112", 9))
    pasture(land, land.ellipse(168, 46, 6, 7))
    pasture(land, land.line("112,34 114,22", 7) | land.line("114,108 116,120", 7))
    pasture(land, land.line("130,29 140,30 152,33 159,44", 7) | land.line("130,113 140,112 154,110 162,102", 7))
    for x, y in ((142, 39), (149, 39), (153, 43), (143, 105), (150, 104), (157, 103)):
        land.house(x, y, lawn=0)
    cliff(land, "130,-4 134,6 134,14", 6, (2, 0))
    cliff(land, "134,129 133,138 128,148", 6, (2, 0))


def paint_dam(land):
    wall = land.ellipse(96, 72, 42.5, 40.5) & land.rect(116, 54, 34, 36)
    hollows = land.ellipse(90, 72, 36, 26), land.ellipse(92, 72, 37, 32), land.ellipse(94, 72, 38, 38)
    for step, inside in enumerate(hollows):
        land.fill(wall - inside, SAND)
        land.ground[(wall - inside).cells] = 2 + 2 * step
    land.fill(land.rect(124, 69, 10, 6).stripes(4, 2), SHALLOW)
    land.road("60,-3 58,14 68,36 90,36 112,34 126,38 131,50 135,62 136.5,72 "
              "135,82 131,94 126,106 112,108 98,122 96,147", 2.6, verge=0)
    land.building(115, 63, 8, 4)
    land.building(139, 70, 3, 3)
    land.house(50, 24, drive=(61, 24))
    land.house(104, 132, drive=(96, 132))
    land.house(116, 42, drive=(116, 35))
    land.house(114, 102, drive=(114, 108))


def paint_village(land):
    street = land.road("-3,66 20,66 38,60 58,61 76,67 96,64 113,64", 2.6)
    lane = land.road("46,60 46,72 48,82 62,86 78,87", 2.4)
    west = land.road("48,82 32,84 14,90 -3,90", 2.4)
    land.road("76,67 82,58 70,53 84,48 76,42 78,37", 2.2, verge=0)
    land.building(52, 52, 9, 4)
    land.building(61, 53, 2, 2)
    land.houses(street, 0.04, 0.8, spacing=9, setback=5, lawn=2)
    land.houses(lane, 0.45, 1, spacing=9, setback=5, lawn=2)
    land.houses(west, 0.05, 0.9, spacing=9, setback=5, lawn=2)
