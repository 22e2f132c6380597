"""A golf course whose fairways fan out downwind. The fire runs between them, fast in grass and slowly in pines."""

from kit import *
from kit.route import Route, parse

LEVEL = "1_6"
SIZE = 192, 112

# From tee to green.
FRONT_HOLES = ["50,-2,8 64,6,10 84,9,13 104,11,9 118,17,9", "50,25,6 64,28,9 82,35,13 100,38,8 113,44,9",
               "38,37,6 48,47,9 64,56,13 80,60,9 91,68,9", "19,42,6 25,55,9 36,69,13 51,77,8 60,86,9",
               "-2,50,8 4,64,10 8,80,13 18,93,9 31,101,9"]
BACK_HOLES = ["122,20,6 136,14,9 156,12,13 170,18,8 180,26,9", "118,42,6 132,40,9 148,34,12 160,37,8 168,44,9",
              "97,65,6 108,70,9 116,82,12 117,94,8 124,102,9", "64,84,6 76,90,9 86,100,12 102,104,9",
              "36,100,6 48,106,9 66,110,12"]
# The hydrants of levels/1_6.xml stand where the rough is narrowest.
NECKS = [(118, 31), (103, 56), (76, 77), (46, 93)]
# These narrow each neck to less than the width of a hose's spray.
GUARD_BUNKERS = ["114,24 118,25 122,24", "114,38 117,37 120,37", "104,48 107,50 110,52", "97,59 100,62 103,63",
                 "77,69 80,72 83,74", "69,79 71,82 74,84", "49,86 51,89 54,91", "40,95 43,98 47,100"]


def hole(land, points):
    spots = parse(points)
    fairway = land.line(points).ragged(0.8)
    land.fill(fairway, LAWN)
    (tee_x, tee_y, _), (x, y, _) = spots[0], spots[-1]
    land.fill(land.rect(tee_x - 2, tee_y - 1.5, 4, 3), LAWN, lift=2)
    land.fill(land.ellipse(x, y, 6.5, 5.5), LAWN)
    land.fill(land.ellipse(x, y, 4.4, 3.6), LAWN, lift=2)
    land.fill(land.rect(x, y, 1, 1), ROAD)
    route = Route(points, 1, False)
    random = fairway.random("bunkers")
    for share, aside in [(0.35, 4), (0.6, -4), (0.82, 3.5)]:
        share += random.uniform(-0.08, 0.04)
        reach = random.uniform(2, 5) / route.length
        bends = [route.at(share + step * reach, aside * (0.7 if step else 1.1)) for step in (-1, 0, 1)]
        land.fill(land.line(bends, random.uniform(3, 4.4)).smoothed(), SAND)
    land.tended |= fairway.grown(2)


def rough(land):
    land.wood(land.blob("44,28 56,30 76,38 96,42 94,58 82,56 64,50 44,40", 1), gaps=0.05)
    land.wood(land.blob("-6,42 8,42 20,48 28,68 40,78 34,92 22,88 10,72 2,54", 1), gaps=0.05)
    for outline in ["-8,-8 14,-8 10,4 -8,12", "104,-6 198,-6 198,22 182,12 160,2 134,5 120,6",
                    "128,24 144,21 162,24 166,31 146,27 132,33", "-6,92 6,94 20,104 30,116 -6,116",
                    "86,79 98,77 106,84 108,96 96,92", "118,54 134,49 150,46 156,52 138,58 124,66",
                    "178,36 198,30 198,66 184,60", "56,97 68,97 76,104 66,102",
                    "132,104 150,106 198,98 198,118 130,118"]:
        land.wood(land.blob(outline, 1.5))
    land.scrub(land.blob("-8,-8 50,-8 46,24 20,40 -8,42"), 0.3, 6)
    land.rocks(land.hill(land.blob("22,-8 42,-8 42,6 32,10 24,4")), 0.4)


def resort(land):
    land.lake(land.blob("126,76 132,71 139,74 137,82 130,86", 0.8), shallows=2, beach=0)
    land.track("130,29 125,33 122,44 110,58 98,72 82,81 66,93 58,94 50,96")
    land.track("110,58 124,68 144,68")
    drive = land.road("195,72 180,74 168,82 160,94 144,97 132,94")
    land.road("168,82 166,72 158,69 144,68")
    for x, y in [(134, 28), (143, 26), (153, 26), (90, 83), (99, 82), (102, 91), (65, 98), (73, 102)]:
        land.clearing(land.ellipse(x, y, 4))
        land.house(x, y, size=(5, 3) if x % 2 else (4, 4), lawn=0)
    land.houses(drive, 0.12, 0.9, spacing=11, setback=6, lawn=2)
    land.fill(land.rect(143, 73, 18, 13), LAWN, over=WILD)
    for box in [(144, 61, 18, 4), (144, 58, 4, 4), (158, 57, 4, 5), (151, 59, 4, 3), (143, 72, 4, 9)]:
        land.building(*box)
    land.fill(land.rect(149, 74, 11, 7), SAND)
    land.fill(land.rect(150, 75, 9, 5), SHALLOW)
    for left in (166, 172):
        land.fill(land.rect(left, 55, 5, 9), GRAVEL, lift=1)
        land.fill(land.rect(left, 59, 5, 1), SAND, lift=1)


def paint(land):
    rough(land)
    for points in FRONT_HOLES + BACK_HOLES:
        hole(land, points)
    for apron in ["118,17 119,23", "113,44 117,39", "113,44 109,48", "91,68 97,64", "91,68 84,69", "60,86 68,84",
                  "60,86 53,85", "31,101 39,100"]:
        land.fill(land.line(apron, 6), LAWN, over=WILD)
    for x, y in NECKS:
        land.tended |= land.fill(land.ellipse(x, y, 8), GRASS, over=WILD)
    for bunker in GUARD_BUNKERS:
        land.fill(land.line(bunker, 4).smoothed(), SAND)
    resort(land)
    land.trees(land.everywhere(), spacing=7, share=0.6)
    land.meadow(land.everywhere(), 0.25)
    land.fire(18, 16, 6)
