"""A storm has lit the tips of three islands. Each fire creeps along a narrow spit towards woods and cabins."""

from kit import *

LEVEL = "0_2"
SIZE = 160, 96


def isle(land, outline, spit):
    body = land.blob(outline, 1.2)
    tail = land.line(spit).ragged(0.7, 5) | land.line(spit).shrunk(0.7)
    land.island((body | tail).smoothed(1), shallows=3, beach=0.6)
    land.fill(tail | body.shrunk(3), BUSH, over=WILD)
    land.wood(body.shrunk(2).ragged(2), gaps=0.12)
    return body


def paint(land):
    shore = land.blob("-14,44 4,49 14,56 26,55 38,58 47,66 46,77 56,84 70,92 72,110 -14,110", 1.5)
    far_shore = land.blob("58,-10 64,4 76,7 84,12 94,6 106,-10")
    far_shore |= land.blob("172,46 156,52 153,64 158,78 150,106 174,104")
    land.lake(~(shore | far_shore), shallows=4, beach=1.5)
    land.fill(land.line("44,30,6 36,44,9 24,52,12").ragged(3), SHALLOW, over=DEEP)
    land.fill(land.line("126,38,10 120,48,7 122,60,11").ragged(3), SHALLOW, over=DEEP)

    isle(land, "12,24 20,14 34,13 47,18 49,28 41,34 33,29 24,35 15,33", "67,37,5 62,31,5.5 54,28,5.5 45,24,8")
    isle(land, "112,24 120,16 131,19 140,14 150,21 146,32 134,37 120,34", "93,27,5 100,32,5.5 108,32,5.5 116,28,8")
    big = isle(land, "98,74 108,66 120,67 128,60 139,64 140,76 131,87 120,82 108,88 99,84",
               "85,56,5 87,63,5.5 93,69,5.5 102,75,8")
    land.hill(big.shrunk(7))
    land.marsh(land.blob("110,84 119,80 127,86 119,91"))
    for x, y, jetty in ((32, 23, "32,28 32,37"), (134, 28, "137,34 140,42"), (130, 71, None), (109, 77, None)):
        land.clearing(land.ellipse(x, y + 1, 5, 4))
        land.house(x, y, lawn=2)
        if jetty:
            land.pier(jetty)
    for x, y, length, angle in ((72, 76, 4, 30), (78, 81, 2, 0), (118, 49, 4, -20), (34, 45, 2.5, 0), (147, 45, 2, 0)):
        land.fill(land.island(land.ellipse(x, y, length, 2, angle), beach=0), GRAVEL, lift=1)

    land.wood(far_shore.shrunk(2))
    land.wood(land.blob("-10,76 8,75 20,83 38,83 52,90 62,106 -10,106", 2))
    road = land.road("-3,66 12,67 24,70 34,69")
    land.fill(land.rect(29, 61, 14, 14), ROAD)
    land.fill(land.rect(32, 64, 2, 8) | land.rect(38, 64, 2, 8) | land.rect(32, 67, 8, 2), SAND)
    land.building(19, 73, 9, 5)
    land.houses(road, 0.2, 0.65, spacing=11, sides=[-1], setback=6, lawn=2)
    land.trees(shore, spacing=7, share=0.7)
    land.meadow(shore, 0.4)

    for x, y in ((66, 36), (94, 28), (85, 57)):
        land.fire(x, y, 4)
