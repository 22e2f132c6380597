"""A stubble fire drives at a farm. The mill lake leaves it two ways in, one to the north and one to the south."""

from kit import *

LEVEL = "0_1"
SIZE = 160, 96


def paint(land):
    lake = land.blob("80,27 88,29 91,38 88,47 89,55 81,58 72,54 66,44 70,33", 1)
    land.river("164,76,5 146,84 124,80,6 104,84 84,82,7 62,86 40,92,6 26,100,7")
    land.lake(lake, beach=1)
    land.fill((land.ellipse(81, 26, 7, 4) | land.ellipse(82, 59, 7, 4)).ragged(1), SAND, over=WILD)
    land.river("-3,12,2.5 12,16 26,12 40,20,3 54,24 62,34 70,38,4")
    land.marsh(land.blob("54,30 62,26 68,31 66,40 58,38"))

    down = land.hill(land.blob("132,-10 128,8 138,22 152,28 172,26 172,-10", 2), steps=2, inset=8)
    land.rocks(down.shrunk(10), 0.3)
    land.wood(land.blob("-10,-10 62,-10 64,6 54,15 40,12 26,6 10,10 -10,6", 2))
    land.wood(land.blob("-10,66 8,68 22,76 40,74 56,78 40,86 24,94 -10,104", 2))
    land.wood(land.blob("44,104 52,95 70,91 90,90 112,90 128,87 146,91 168,84 168,106", 2))
    land.wood(land.blob("93,34 99,33 102,42 98,51 92,50", 1), gaps=0)

    land.field(land.polygon("108,30 126,26 130,44 110,47"), rows=GRASS, angle=90)
    land.field(land.polygon("110,46 130,43 133,66 112,69"), rows=BUSH)
    land.field(land.polygon("129,36 154,37 155,64 132,65"), rows=GRASS)
    land.orchard(land.rect(42, 52, 23, 18))
    land.field(land.rect(4, 22, 22, 17), rows=BUSH, angle=90)
    land.field(land.rect(4, 48, 20, 16), LAWN, rows=GRAVEL)

    lane = land.track("-3,44 14,43 30,45 46,46 58,47 66,47", width=2.5)
    land.pier("64,47 72,47")
    land.track("31,45 33,56 32,66")
    land.building(30, 30, 9, 5)
    land.building(41, 28, 4, 7)
    land.fill(land.rect(32, 35, 11, 4), GRAVEL)
    land.track("37,38 37,45")
    land.house(51, 39, drive=lane.at(0.78))
    land.house(38, 56, size=(4, 5), drive=(33, 56))
    land.house(27, 68, drive=(32, 66))

    clear_of_the_gaps = ~land.rect(70, 0, 24, 82)
    land.scrub(land.rect(96, 0, 64, 28) | land.rect(96, 68, 64, 12), 0.22, 6)
    land.trees(clear_of_the_gaps, spacing=9, share=0.5)
    land.meadow(clear_of_the_gaps, 0.3)
    land.fire(146, 50, 5)
