"""Three dry valleys, strung with palm groves, meet at a walled town. There is one well, and one pool in the rocks."""

from kit import *
from kit.crops import grove, palms
from kit.quarters import infill

LEVEL = "2_4"
SIZE = 224, 144
WADIS = ["62,-4,12 70,18,16 84,40,16 72,62,12 52,78,10 40,100,12 30,122,12 22,148,12",
         "84,40,14 102,60,10 108,80,9 104,100,10 112,122,10 108,148,12",
         "84,40,14 116,42,11 146,56,9 164,76,9 178,98,10 190,120,10 204,148,12"]
GROVES = ["56,4 76,2 88,18 108,28 110,48 92,58 70,58 62,42 62,24", "26,96 38,88 54,92 54,106 42,116 24,112",
          "14,128 30,122 42,130 36,148 10,148", "94,86 106,82 120,90 118,104 104,108 92,100",
          "98,124 114,118 128,126 124,148 96,148", "126,40 142,42 156,54 150,66 134,60",
          "164,88 178,84 192,94 190,108 174,110", "184,124 200,118 216,130 214,148 190,148"]


def desert(land):
    land.fill(land.everywhere(), SAND)
    for outline in ["150,-8 232,-8 232,62 208,64 190,50 170,38 156,20",
                    "128,78 142,76 154,92 160,116 150,132 138,120 134,98",
                    "68,92 78,80 86,92 84,120 76,136 62,134 64,112"]:
        mesa = land.hill(land.blob(outline, 2), steps=3, inset=4, rise=3)
        land.fill(mesa, GRAVEL)
        land.fill(mesa.shrunk(3).patches(0.3, 9), SAND)
    for crest in ["-4,14,3 10,9,7 24,13,6 40,7,5 52,9,1", "-4,30,5 8,25,6 20,27,1", "-4,60,4 10,56,7 24,62,6 36,58,1",
                  "-4,76,6 12,72,7 26,78,4 36,74,1", "-4,94,5 6,88,6 18,90,1", "-4,112,5 6,106,5 16,108,1",
                  "90,8,1 102,4,6 118,9,7 140,4,2", "104,20,1 116,16,5 130,22,7 148,18,1",
                  "176,70,1 188,66,5 204,76,7 228,72,4", "198,92,1 210,86,6 228,92,6", "202,106,1 214,102,5 228,108,5",
                  "156,140,1 166,132,6 180,136,1", "44,130,1 52,124,5 60,127,1", "114,68,1 124,64,5 136,69,1"]:
        dune = land.hill(land.line(crest), rise=3)
        land.hill(dune & dune.moved(0, 3), rise=3)
    pool = land.blob("184,22 192,15 204,18 206,28 194,33", 1)
    land.fill(pool.grown(4).ragged(1.5), GRASS)
    land.ground[pool.grown(5).cells] = 0
    land.lake(pool, shallows=2, beach=0)
    palms(land, pool.grown(5) - pool.grown(2), 5)


def kasbah(land):
    walls = land.rect(28, 22, 32, 28)
    land.fill(walls.grown(1) | land.rect(56, 24, 12, 24), GRASS, over=SAND)
    land.fill(walls.rim(1), BUILDING, lift=1)
    for x in (27, 57):
        for y in (21, 47):
            land.fill(land.rect(x, y, 4, 4), BUILDING, lift=3)
    land.fill(land.rect(27, 35, 36, 2) | land.rect(40, 32, 8, 8), GRAVEL)
    land.fill(land.ellipse(44, 36, 2.2), BUILDING, lift=4)
    infill(land, walls.shrunk(1), [(3, 3), (4, 3), (2, 3), (3, 2), (2, 2)])
    land.fill(walls, BUSH, over=GRASS)


def hamlet(land, x, y, rx=8, ry=6):
    site = land.fill(land.ellipse(x, y, rx, ry), GRASS)
    infill(land, site, [(3, 3), (4, 3), (3, 2)])
    land.fill(site, BUSH, over=GRASS)


def paint(land):
    desert(land)
    for outline in GROVES:
        grove(land, land.blob(outline, 2))
    for wadi in WADIS:
        bed = land.fill(land.line(wadi).ragged(1), GRASS, over=SAND)
        land.ground[bed.cells] = 0
        land.fill(bed.patches(0.4, 5), BUSH, over=GRASS)
        palms(land, bed.rim(2), 7, 0.6)
    for x, y, width, height in [(74, 26, 10, 6), (86, 32, 8, 8), (74, 44, 12, 6), (136, 48, 9, 6)]:
        land.fill(land.rect(x, y, width, height), LAWN)
        land.fill(land.rect(x, y, width, height).stripes(3, 1, 90), BUSH)
    kasbah(land)
    for x, y in [(100, 38), (148, 56), (112, 92), (68, 56), (182, 94)]:
        hamlet(land, x, y)
    for track in ["-4,46 12,44 27,36", "44,52 40,66 46,76", "108,24 130,30 160,40 180,32"]:
        land.fill(land.line(track, 1.6).stripes(4, 2.5, 70), GRAVEL, over=SAND)
    green = land.where(WILD).grown(4)
    land.fill((land.where(SAND) - green).shrunk(2).dots(7, 1.6, 2.8, 0.35), BUSH, over=SAND)
    for x, y, size in [(26, 130, 8), (112, 138, 8), (210, 140, 7)]:
        land.fire(x, y, size)
