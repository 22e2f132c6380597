"""Cottages round a bay. The fire has three ways to them: the north meadow, the thicket by the pond, and the point."""

from kit import *

LEVEL = "1_0"
SIZE = 160, 96


def waters(land):
    bay = land.blob("48,104 56,90 57,77 59,65 68,56 84,54 102,55 117,60 127,70 128,81 122,88 134,93 140,108", 1)
    cove = land.blob("-10,57 4,57 14,59 21,66 29,70 33,76 32,87 40,94 52,96 50,110 -10,110", 1)
    land.lake(bay | cove, shallows=4, beach=1)
    land.fill(land.blob("57,58 66,50 100,49 120,56 132,70 122,72 100,60 66,64") & bay.grown(3), SAND, over=WILD)
    land.river("72,30,3 84,25,2.5 92,16,3 104,12,2.5 110,-3,2.5")
    land.lake(land.blob("55,33 60,27 69,26 76,30 74,38 67,44 59,41", 1), shallows=3.5, beach=0)
    land.marsh(land.blob("72,24 80,19 88,21 84,30 77,34", 1))
    land.wood(land.island(land.blob("5,74 11,70 18,74 16,80 8,80", 1)).shrunk(1), fringe=1, gaps=0)
    land.wood(land.island(land.blob("84,80 90,75 97,77 103,75 105,81 97,86 88,86", 1)).shrunk(1), fringe=1, gaps=0)
    land.fill(land.island(land.ellipse(77, 87, 3, 2, 20), beach=0), GRAVEL, lift=1)


def paint(land):
    waters(land)
    ridge = land.hill(land.blob("112,22 120,8 134,-8 172,-8 172,56 156,50 146,34 128,30", 2), steps=2, inset=8)
    land.wood(ridge.grown(4).ragged(3) | land.blob("90,30 97,21 112,18 116,30 102,33"))
    land.wood(land.blob("72,-8 70,8 76,16 86,13 98,6 102,-8", 2))
    land.wood(land.blob("134,84 142,80 152,88 168,90 168,104 142,104"))
    for outline in ("41,8 48,4 54,9 51,17 43,16", "22,38 31,35 38,39 33,45 24,45", "25,58 32,57 34,61 28,63"):
        land.wood(land.blob(outline, 1), gaps=0)
    land.wood(land.blob("34,84 38,82 42,90 50,90 46,94 39,92", 0.5), fringe=1, gaps=0)
    land.fill(land.blob("58,44 66,41 76,39 78,52 66,57 57,56", 1.5), BUSH, over=GRASS)
    land.wood(land.blob("40,47 47,42 55,43 56,49 48,50", 1), gaps=0)
    land.field(land.rect(14, 4, 22, 14), rows=GRASS)
    land.field(land.rect(23, 20, 22, 11), rows=BUSH, angle=90)
    land.orchard(land.rect(149, 56, 14, 18))

    road = land.road("-3,52 20,53 42,54 58,51 72,48 88,42 108,42 125,48 138,60 143,74 150,81 163,83", verge=0)
    land.track("44,55 46,66 46,76 45,86")
    land.track("14,52 13,38 17,26 19,18")
    for x, y, lane in ((39, 77, (46, 77)), (52, 75, (46, 74)), (50, 84, (45, 84))):
        land.house(x, y, lawn=2, drive=lane)
    for x, y, jetty in ((85, 49, "86,53 87,60"), (95, 47, None), (105, 48, "104,53 103,61"), (115, 51, None),
                        (124, 56, "121,60 116,66"), (131, 64, None), (135, 73, "130,75 122,76")):
        land.house(x, y, lawn=2)
        if jetty:
            land.pier(jetty)
    land.pier("55,80 63,80")
    land.houses(road, 0.53, 0.8, spacing=15, sides=[-1], setback=6, lawn=2)

    ways = land.line("62,-3 62,28", 7) | land.line("28,70 44,67 60,64", 8)
    land.scrub(land.rect(76, 0, 84, 96), 0.35)
    land.trees(~ways, spacing=9, share=0.6)
    land.meadow(~ways, 0.3)
    land.fire(4, 28, 5)
    land.fire(5, 32, 4)
