"""A marina at the mouth of a creek. Fires make for its fuel tanks, the harbour village and the island yacht club."""

from kit import *

LEVEL = "1_4"
SIZE = 184, 112


def boat(land, x, y, length=4, upright=False):
    """By its top left corner: a hull two cells wide, with a pale foredeck."""
    land.building(x, y, *((2, length) if upright else (length, 2)))
    land.fill(land.rect(x, y - 1, 2, 1) if upright else land.rect(x + length, y, 1, 2), SAND, lift=1)


def harbour(land):
    lake = land.blob("52,-10 58,6 72,12 84,18 100,16 122,20 146,30 160,44 176,52 196,54 196,-10", 1.2)
    land.lake(lake, shallows=4, beach=1.5)
    basin = land.polygon("82,14 82,62 136,62 142,54 146,24")
    land.fill(basin.grown(3), ROAD, over=(*WILD, SAND))
    land.lake(basin, shallows=1.5, beach=0)
    land.fill(land.rect(85, 0, 58, 30), DEEP, over=SHALLOW)
    for mole in ("80,18 96,16 112,18", "148,30 138,23 124,22"):
        land.fill(land.line(mole, 4.5), SAND, lift=1)
        land.fill(land.line(mole, 2.2), GRAVEL, lift=3)
    land.fill(land.ellipse(112, 18, 3.2), GRAVEL, lift=3)
    land.fill(land.ellipse(112, 18, 1.8), BUILDING)

    random = basin.random("berths")
    for x, top in ((98, 36), (113, 32), (128, 36)):
        land.pier([(x, 62), (x, top)])
        for y in range(top + 1, 58, 4):
            for is_left in (True, False):
                length = random.randint(3, 5)
                if random.rand() < 0.75:
                    boat(land, x - 2 - length if is_left else x + 1, y, length)
    for x, y in ((128, 9), (140, 13), (163, 33), (174, 38)):
        boat(land, x, y, 3)
    land.pier("81,32 92,32", 4)


def boatyard(land):
    yard = land.fill(land.rect(54, 16, 24, 22), GRASS, over=WILD)
    land.tended |= yard
    land.building(56, 17, 10, 6)
    for x in (56, 60, 64, 68, 72):
        boat(land, x, 29, 5, upright=True)
    land.track("50,25 79,25")
    land.track("79,38 70,46 60,55", 2)
    for x, y in ((75, 40), (69, 47), (62, 53)):
        land.fill(land.ellipse(x, y, 2.6), GRAVEL, lift=1)


def club_island(land):
    """No team can get here, so it takes the bomber."""
    island = land.blob("149,19 154,14 162,12 168,6 178,5 181,14 176,23 166,23 156,24", 0.8)
    land.island(island)
    pines = land.fill(island.grown(2) & land.blob("144,20 154,8 170,2 168,14 168,28"), TREE, over=WILD)
    land.fill(pines.dots(4, 2, 3), TREE, over=TREE, lift=1)
    land.building(169, 9, 9, 5)
    land.building(168, 17, 7, 4)
    land.pier("172,23 172,30")
    land.fire(153, 19, 3)


def paint(land):
    land.river("-3,100,3 16,92,3 34,88,4 52,76,4 68,70,5 84,58,7")
    harbour(land)
    land.lake(land.blob("88,116 90,105 98,100 108,103 114,116", 1), shallows=3, beach=0)
    land.marsh(land.blob("104,104 114,100 124,106 122,116 108,116"))

    bluff = land.hill(land.blob("-10,-10 40,-10 42,8 30,22 14,30 -10,30", 2), steps=2, inset=8)
    land.wood(bluff.grown(4).ragged(3))
    land.wood(land.blob("130,116 132,102 146,96 160,90 170,74 192,66 192,116", 2))
    land.hill(land.blob("150,116 156,102 172,92 194,88 194,118"), steps=2)
    for outline in ("12,58 20,55 26,60 21,66 13,65", "60,88 68,84 74,89 69,96 61,95", "32,68 39,65 43,70 36,74"):
        land.wood(land.blob(outline, 1), gaps=0)
    land.field(land.rect(42, 98, 30, 16), rows=GRASS)

    land.road("48,-3 48,20 50,38 60,58 72,72 88,78 110,77", 3)
    street = land.road("110,77 130,76 148,69 164,62 187,62", 3)
    land.road("101,64 101,98", 2)
    lane = land.road("128,77 130,88 142,92", 2)
    boatyard(land)
    land.building(106, 67, 10, 5)
    land.building(119, 67, 6, 4)
    land.houses(street, 0.02, 0.9, spacing=10, setback=6, lawn=2)
    land.houses(lane, 0.4, 1, spacing=10, setback=6, lawn=2)
    for x, y in ((108, 91), (117, 93), (40, 32)):
        land.house(x, y, lawn=2)

    ways = land.line("-3,42 30,48 48,62 66,66", 7) | land.line("96,64 96,102", 11)
    land.scrub(~ways, 0.25)
    land.trees(~ways, spacing=9, share=0.6)
    land.meadow(~ways, 0.3)
    club_island(land)
    for x, y in ((4, 88), (8, 87), (30, 102), (32, 106)):
        land.fire(x, y, 5)
