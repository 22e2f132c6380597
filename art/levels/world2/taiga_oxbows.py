"""A log town in the taiga. The river's old loops lie about it as horseshoes, each round a peat bog."""

from kit import *
from kit.route import parse

LEVEL = "2_9"
SIZE = 272, 164

RIVER = "226,-4 244,18 232,44 246,70 260,96 244,122 222,140 232,168"
# Each lake from tip to tip; the bog is what it encloses.
OXBOWS = [
    "76,30,3 67,32,5 56,22 38,12 20,16,9 17,31 32,43 50,49,6 65,46,5 72,50,4",
    "134,62,3 130,55,4 138,42 150,26 146,10,9 128,8 113,22 110,40 118,54,4 113,62,3",
    "78,92,3 70,97,4 56,88 38,88 20,104 12,126,10 26,138 46,128 60,118,5 72,117,4 78,123,3",
    "115,100,3 121,106,4 117,118 122,136 142,152 164,152,9 168,138 152,124 140,114,5 134,106,4 140,100,3",
    "199,24,3 194,26,4 189,14 178,8 169,14 170,28 180,39 190,38,4 195,42,3",
]


def paint(land):
    taiga(land)
    for oxbow in OXBOWS:
        bog(land, oxbow)
    land.river(RIVER, 11, beach=2)
    peat_works(land)
    town(land)
    land.trees(land.everywhere(), spacing=7, share=0.5)
    land.meadow(land.everywhere(), 0.3)
    for x, y, size in [(41, 31, 6), (134, 21, 7), (46, 108, 8), (142, 136, 7), (180, 23, 4)]:
        land.fire(x, y, size)


def taiga(land):
    land.hill(land.blob("76,-8 98,-8 96,30 100,62 84,70 76,44"), rise=1)
    land.wood(land.everywhere() - land.blob("168,66 196,52 232,52 250,92 234,122 204,134 172,116", 3), gaps=0.25)
    for glade in ["72,30 90,34 110,66 150,64 170,72 150,82 104,82 76,50",
                  "76,100 100,90 140,92 170,96 168,104 120,102 80,116",
                  "192,26 206,28 214,50 198,54", "170,140 196,138 210,150 186,158", "-4,62 14,60 24,68 6,74",
                  "252,30 268,24 274,50 258,54"]:
        land.clearing(land.blob(glade, 3))
    land.scrub(land.everywhere(), 0.3)
    land.marsh(land.blob("44,150 64,138 88,146 84,160 56,166", 3), 0.35)
    land.fill(land.rect(48, 140, 38, 24).dots(6, 2, 4), BUSH, over=MARSH)
    land.river("-3,50,2 10,54,3 24,52,2")
    land.river("84,4,2 94,10,5 95,22,4 88,27,2")
    land.marsh(land.blob("250,132 266,120 278,130 276,160 250,158"), 0.25)


def bog(land, oxbow):
    corners = [point[:2] for point in parse(oxbow)]
    peat = land.polygon(corners)
    land.clearing(peat.grown(7).ragged(2))
    land.marsh(peat.grown(3).ragged(1.5), pools=0.04)
    # The river left a ridge of sand at each stage of its bend, and scrub has grown on them.
    for inset in (7, 12):
        land.fill(peat.shrunk(inset).rim(1.6).patches(0.6, 9), BUSH, over=MARSH)
    land.fill(peat.shrunk(6).dots(9, 2.4, 3.4, 0.5), TREE, over=(MARSH, BUSH))
    land.river(oxbow, 7, shallows=2)
    # The horns have silted up, which gives hose teams room to connect.
    for x, y in (corners[0], corners[-1]):
        land.fill(land.ellipse(x, y, 18), SHALLOW, over=DEEP)


def peat_works(land):
    cuttings = land.rect(112, 70, 36, 11)
    land.fill(cuttings.grown(1), GRASS)
    land.fill(cuttings, MARSH)
    land.fill(cuttings.stripes(4, 1), SHALLOW)
    land.tended |= cuttings.grown(1)
    land.track("-3,70 40,68 80,74 110,85 150,86 176,88", 2, verge=1)
    for x, y in [(86, 69), (94, 72), (102, 76), (88, 84), (97, 87)]:
        land.house(x, y, lawn=0)
    land.building(152, 78, 9, 4)


def town(land):
    streets = [
        land.track("176,88 200,88 226,86 252,84 275,80", 2.4),
        land.track("180,70 204,66 228,66", 2),
        land.track("178,106 204,110 232,104", 2),
    ]
    land.track("206,30 208,66 204,88 204,110 200,130 188,146", 2, verge=1)
    land.building(211, 75, 10, 4)
    land.building(214, 72, 4, 10)
    for street, end in zip(streets, (0.66, 1, 1)):
        land.houses(street, 0.03, end, spacing=7.5, setback=5, lawn=0)
    for x, y in [(180, 77), (192, 76), (182, 97), (212, 96), (224, 95), (184, 117), (210, 119)]:
        land.field(land.rect(x, y, 10, 4), GRASS, hedge=BUSH)
    land.pier("242,100 254,103")
