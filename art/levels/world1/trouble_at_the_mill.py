"""A sawmill on the east bank of a broad river. Embers can reach it from an island and two points."""

from kit import *

LEVEL = "1_8"
SIZE = 224, 128

EAST_BANK = ("122,-8 125,6 128,16 127,24 130,33 137,42 139,52 134,60 131,66 134,73 139,82 138,92 132,99 128,105 "
             "129,113 132,122 140,136")
WEST_BANK = ("116,136 110,122 108,114 112,109 119,107 118,102 112,98 111,90 112,79 115,71 122,68 121,63 114,58 107,50 "
             "105,38 105,30 106,23 104,16 100,8 96,-8")
# Where the embers come down.
LANDINGS = [(129, 24), (133, 66), (130, 105)]


def river(land):
    land.lake(land.blob(f"{EAST_BANK} {WEST_BANK}", 0), shallows=3, beach=0)
    island = land.blob("110,22 115,20 120,23 118,27 112,28", 0)
    land.fill(island.grown(2), SHALLOW)
    land.fill(island, GRASS)
    land.river("227,20 208,26 190,18 172,20 160,12 146,12 124,8", 3)
    land.river("110,44,5 88,48,3 76,42,3 64,45,2.5", 3)
    land.lake(land.blob("52,44 58,39 66,42 64,49 56,50", 1), shallows=2, beach=0)
    land.river("-4,86,4 10,93 24,95 40,103 58,106,5 74,113 92,116,6 112,123,8", 4)
    land.lake(land.blob("-8,-8 34,-8 28,4 16,8 10,17 -8,22", 1.5))
    land.marsh(land.blob("86,84 96,80 106,80 106,92 96,94", 1.5))
    for x, y, length in [(124, 40, 9), (126, 48, 10), (113, 41, 8), (126, 79, 9), (122, 86, 12), (117, 118, 10)]:
        land.fill(land.rect(x, y, length, 5).stripes(2, 1), SAND, lift=1)


def forest(land):
    land.hill(land.blob("44,140 48,118 62,118 80,126 84,140", 2))
    land.hill(land.blob("200,40 232,30 232,138 190,138 204,110 206,76", 2), steps=2)
    for outline in ["-8,-8 60,-8 56,12 36,22 10,28 -8,34", "-8,94 18,94 44,104 56,136 -8,136",
                    "70,-6 100,-6 98,12 84,16 72,8", "74,30 92,26 98,36 88,42 76,38",
                    "58,66 76,58 94,58 98,70 84,76 66,78", "70,112 90,106 104,114 106,134 72,134",
                    "134,-6 230,-6 230,16 204,20 186,12 164,8 140,6", "196,34 230,28 230,136 176,136 196,112 202,76",
                    "142,120 160,116 172,134 142,136"]:
        land.wood(land.blob(outline, 2.5))
    for block in [(26, 10, 22, 14, -15), (14, 106, 24, 14, 20), (68, 62, 16, 11, -10)]:
        felled = land.fill(land.rect(*block).ragged(0.8), GRASS, over=WILD)
        land.fill(felled.dots(3.5, 1.2, 1.6), GRAVEL, lift=2)
        land.tended |= felled
    land.track("-3,78 20,80 44,90 70,92 84,100 104,102")
    land.track("44,90 46,70 42,50 46,32 62,22 86,21 100,22")
    land.scrub(land.everywhere(), 0.3, 8)


def log_stacks(land, x, y, across, down):
    land.tended |= land.fill(land.rect(x - 2, y - 2, across * 10 + 2, down * 4 + 2), GRASS, over=WILD)
    for column in range(across):
        for row in range(down):
            land.building(x + column * 10, y + row * 4, 8, 2)


def mill(land):
    land.road("227,58 204,60 184,56 172,44 160,34 146,30 138,29")
    street = land.road("184,56 182,74 184,92 176,106 158,110 140,107")
    land.road("182,72 164,68 140,67")
    land.fill(land.blob("141,44 152,40 168,46 172,58 162,64 144,61", 0.5), GRAVEL, over=WILD)
    land.tended |= land.fill(land.rect(136, 53, 14, 11), GRASS, over=(*WILD, GRAVEL))
    for box in [(145, 46, 18, 7), (142, 53, 7, 7), (165, 51, 4, 7)]:
        land.building(*box)
    land.pier("135,50 145,50", 3)
    for radius, lift in [(3.8, 1), (2.6, 3), (1.4, 5)]:
        land.fill(land.ellipse(157, 59, radius), SAND, lift=lift)
    log_stacks(land, 148, 74, 3, 4)
    log_stacks(land, 148, 94, 2, 3)
    log_stacks(land, 140, 18, 2, 2)
    land.houses(street, 0.08, 0.7, spacing=10, sides=[-1], lawn=2)
    for x, y, lane in [(172, 32, (166, 38)), (181, 41, (175, 46)), (191, 50, (189, 57)), (150, 116, (150, 110))]:
        land.house(x, y, lawn=2, drive=lane)


def paint(land):
    river(land)
    forest(land)
    for x, y in LANDINGS:
        land.tended |= land.clearing(land.ellipse(x + 2, y, 9))
    mill(land)
    land.trees(land.everywhere(), spacing=8, share=0.6)
    land.meadow(land.everywhere(), 0.25)
    land.fire(8, 40, 6)
