"""A mountainside above a valley town. Two torrents part it into three slopes, each with a hamlet at its top."""

from kit import *

LEVEL = "2_6"
SIZE = 232, 160

CONTOURS = [
    "-20,124 30,122 66,112 112,126 160,114 200,124 250,118",
    "-20,100 30,102 66,88 112,102 160,90 200,102 250,96",
    "-20,78 30,80 66,64 112,78 158,66 200,80 250,74",
    "-20,56 28,58 64,44 112,56 156,44 200,56 250,52",
]
PASS_ROAD = (
    "100,134 112,127 140,121 146,116 140,112 90,108 83,103 90,99 138,94 145,89 138,85 92,80 85,75 92,71 "
    "130,66 136,61 130,57 112,52 106,44"
)
EAST_ROAD = "170,136 184,128 214,120 220,115 214,111 182,106 176,101 182,97 212,92 218,87 212,83 198,78 194,66"


def paint(land):
    for contour in CONTOURS:
        land.hill(above(land, contour).ragged(2), rise=1)
    slopes(land)
    peaks(land)
    waters(land)
    valley(land)
    hamlets(land)
    land.trees(land.everywhere() - land.rect(0, 40, 232, 34), spacing=7, share=0.6)
    land.trees(land.rect(0, 40, 232, 34), spacing=11, share=0.4)
    land.meadow(land.everywhere(), 0.3)
    land.fire(30, 120, 6)
    land.fire(82, 121, 6)
    land.fire(150, 131, 4)
    land.fire(176, 119, 5)


def above(land, contour):
    return land.polygon(f"-20,-20 {contour} 250,-20")


def slopes(land):
    land.wood(land.blob("-8,116 -8,76 14,80 34,84 58,76 62,100 52,118 24,114"), gaps=0.3)
    land.wood(land.blob("74,116 72,84 76,62 96,66 120,72 146,62 152,90 150,114 116,118"), gaps=0.3)
    land.wood(land.blob("168,116 166,84 172,70 196,84 222,72 240,76 240,112 204,112"), gaps=0.3)
    # Avalanche tracks, where grass carries a fire up through the forest.
    for track in ["30,122,6 36,100,5 28,74,9", "98,122,6 108,100,5 102,82,6 108,62,9", "200,120,5 194,100,5 202,76,8"]:
        land.clearing(land.line(track).ragged(1))
    for pasture in ["4,66 30,62 60,60 60,70 32,76 4,74", "120,102 134,99 138,106 124,109",
                    "172,90 184,86 188,93 176,96"]:
        land.clearing(land.blob(pasture))
    land.scrub(land.rect(0, 24, 232, 20).ragged(3), 0.35)
    land.wood(land.blob("60,160 100,158 150,157 200,158 240,152 240,170 60,170"))


def peaks(land):
    crest = above(land, "-20,38 8,34 22,22 44,26 62,38 78,26 104,18 132,24 156,40 174,30 196,26 220,38 250,44")
    crest = crest.ragged(3, 7)
    land.fill(crest, GRAVEL)
    land.hill(crest, rise=1)
    for ridge in ["70,8 86,14 96,4", "116,-2 122,12 136,20 148,30", "176,12 188,18 200,10 214,22", "8,26 18,14"]:
        land.hill(land.line(ridge, 15).ragged(2, 5) & crest, steps=2, inset=3)
    land.fill(crest.patches(0.15, 7), GRASS)
    land.rocks(crest.grown(4), 0.25)
    land.fill(crest.shrunk(5).patches(0.12, 5), BLANK)
    for summit in ["-8,-6 22,-6 14,10 10,24 -6,22", "46,-4 82,-6 78,12 66,20 62,30 54,16",
                   "128,-6 182,-6 174,14 162,20 156,32 146,18 132,12", "204,-6 240,-6 240,30 222,26 212,12"]:
        snow = land.polygon(summit).ragged(2.5, 6)
        land.fill(snow, GRAVEL)
        land.ground[snow.cells] = 6
        land.hill(snow, steps=3, inset=4, rise=2)
        # Blank shows white but has no relief, so rock must break through it.
        land.fill(snow.patches(0.62, 5), BLANK)


def waters(land):
    land.lake(land.blob("22,12 34,7 44,13 42,23 30,24"), beach=0)
    land.river("62,30,3 68,50 64,72 68,96 64,118 68,144,5", 4, beach=1)
    land.river("156,32,3 160,52 156,74 162,96 158,118 162,148,5", 4, beach=1)
    land.river("40,148 68,146 96,153 130,152 162,149 200,153 236,146", 7, beach=1)
    land.lake(land.blob("-10,136 16,133 40,138 54,148 44,166 -10,166"))


def valley(land):
    land.orchard(land.rect(170, 137, 26, 10))
    land.field(land.rect(200, 134, 29, 12), GRASS, BUSH, 90, hedge=None)
    highway = land.road("-3,128 30,128 66,134 100,135 136,137 170,135 200,132 235,128")
    land.road(PASS_ROAD)
    land.road(EAST_ROAD)
    land.houses(highway, 0.32, 0.66, spacing=9, sides=(1,), setback=6, lawn=2)
    land.houses(highway, 0.56, 0.66, spacing=8, sides=(-1,), setback=5, lawn=2)


def hamlets(land):
    def chalets(places):
        for x, y in places:
            land.house(x, y, lawn=0)

    land.track("16,52 28,48 42,50 52,46", 1.6)
    chalets([(14, 46), (22, 55), (24, 43), (32, 54), (34, 43), (43, 44), (45, 55)])
    land.river("30,24 26,32 10,40 -3,42", 2.4)
    land.road("86,42 96,45 106,44 120,40 134,43", 2, verge=0)
    chalets([(84, 48), (88, 37), (93, 51), (97, 39), (102, 51), (118, 47), (126, 47), (122, 35), (131, 37), (138, 48)])
    land.building(105, 35, 9, 4)
    land.building(111, 33, 3, 8)
    land.track("180,58 194,66 204,58 216,60", 1.6)
    chalets([(178, 52), (182, 65), (188, 55), (196, 56), (205, 52), (206, 65), (215, 54), (216, 66)])
    land.track("106,44 102,30 108,20 100,12 106,-3")
