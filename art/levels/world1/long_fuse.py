"""A flooded quarry, a creek and a spoil bank would stop the fire, but for the explosives that were left beside them."""

from kit import *
from kit.crags import fire_front, huts, pasture

LEVEL = "1_13"
SIZE = 250, 150

PIT = "96,68 104,50 124,40 148,42 164,56 164,78 150,94 126,100 104,92"
TRAMWAY = "52,34 70,42 88,54 104,64 114,69"


def paint(land):
    pit = land.blob(PIT, 1)
    land.river("150,-4 156,10 152,24 146,38 144,50", 4, beach=1)
    land.lake(land.blob("196,160 198,136 212,122 234,118 262,108 262,160"), 4, 2)
    land.river("146,78 154,84 164,92 180,98 192,112 208,126", 3)
    paint_woods(land)
    paint_quarry(land, pit)
    paint_stores(land)
    paint_cabins(land)
    land.trees(~pit, spacing=9, share=0.55)
    land.meadow(~pit, 0.35)
    fire_front(land, "6,46 12,32 24,20 40,12 58,6")


def paint_woods(land):
    land.scrub(land.blob("-10,-10 140,-10 130,30 90,60 80,110 30,140 -10,140"), 0.28, 6)
    land.lake(land.blob("8,78 14,71 24,74 26,84 16,88", 1), shallows=2, beach=0)
    land.marsh(land.blob("4,86 16,88 28,84 30,94 16,97"), 0.3)
    land.rocks(land.hill(land.blob("76,8 92,2 106,8 100,20 82,20")), 0.35)
    for grove in (
        "-6,-6 22,-6 16,8 -6,20",
        "44,54 56,52 64,62 56,70 46,66",
        "84,26 98,24 106,32 94,38",
        "-6,104 10,102 18,112 8,122 -6,120",
    ):
        land.wood(land.blob(grove), gaps=0)
    land.wood(land.blob("164,-8 258,-8 258,30 232,36 214,24 190,30 168,24", 2))
    land.wood(land.blob("176,44 192,42 200,56 194,74 178,78 174,62", 2))
    land.wood(land.blob("222,52 240,46 258,50 258,96 236,98 224,80", 2))
    land.wood(land.blob("92,140 108,132 130,138 156,134 182,138 186,158 84,158", 2))
    land.wood(land.blob("128,108 148,104 166,104 174,114 156,118 136,117", 2))


def paint_quarry(land, pit):
    """Benches of sand and grey rock step down to the water. The tramway enters by a grassy cutting."""
    cutting = land.line(TRAMWAY, 11)
    for bench, (terrain, height) in enumerate(((SAND, 6), (GRAVEL, 4), (SAND, 2), (SAND, 0))):
        floor = (pit.shrunk(bench * 3.5).ragged(1, 7) if bench else pit) - cutting
        land.fill(floor, terrain)
        land.ground[floor.cells] = height
    pasture(land, land.fill((cutting | land.line("112,69 118,80 120,92 118,106", 8)).ragged(0.7), GRASS))
    land.ground[(land.tended & pit).cells] = 0
    land.lake(land.blob("119,62 128,54 136,57 146,55 153,66 147,73 144,84 133,82 "
                        "130,73 123,70", 1), shallows=3, beach=0)
    land.fill(land.line("145,40 143,56", 3), SHALLOW)
    land.track(TRAMWAY + " 118,80 120,92 118,104 112,121", 1.5)

    bank = land.line("106,90,9 92,102,6 80,112,7") | land.line("68,123,7 56,136,6 48,154,9")
    land.fill(bank.ragged(1, 5) | bank.shrunk(1), SAND, lift=1)
    land.fill(bank.shrunk(1.5).patches(0.6, 5), SAND, lift=3)
    land.building(126, 86, 5, 3)
    land.building(114, 54, 3, 4)


def paint_stores(land):
    for x, y in ((148, 18), (89, 99), (56, 129)):
        pasture(land, land.ellipse(x, y, 12).ragged(1.5))
    huts(land, "148,13 91,94 57,124 48,29")


def paint_cabins(land):
    road = land.road("-3,62 20,60 40,90 60,104 74,118 92,124 118,122 150,126 "
                     "180,120 200,100 210,74 206,48 220,38 253,40", 2.6)
    land.houses(road, 0.36, 0.92, spacing=16, setback=6, lawn=2)
    lane = land.track("206,48 192,36 176,34 164,30")
    land.houses(lane, 0.3, 1, spacing=15, setback=5, lawn=2)
    shore = land.track("196,106 212,112 230,108 252,102")
    land.houses(shore, 0.2, 0.95, spacing=14, setback=5, lawn=2)
    land.pier("222,116 226,128")
    land.track("60,104 66,90 72,82")
    pasture(land, land.ellipse(72, 81, 13, 12) | land.ellipse(120, 20, 12, 11))
    pasture(land, land.line("95,82 84,72 66,69 59,80 58,104 46,122 43,136 48,146", 6))
    pasture(land, land.line("152,7 122,8 110,16 112,30 120,41", 6))
    for x, y in ((68, 78), (77, 79), (72, 85), (117, 18), (124, 22)):
        land.house(x, y, lawn=0)
