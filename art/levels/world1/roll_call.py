"""A summer camp between a lake and an escarpment. Hikers are out on the burning heath; the cliff has three gaps."""

from kit import *
from kit.crags import cliff, fire_front, huts, pasture

LEVEL = "1_10"
SIZE = 220, 132


def paint(land):
    land.lake(land.blob("22,140 26,118 44,108 62,112 80,106 104,108 124,104 140,112 "
                        "158,108 176,114 184,126 196,140"), 4, 2)
    land.lake(land.blob("72,20 80,14 92,16 95,23 86,28 76,27", 1), shallows=2, beach=0)
    land.river("76,25,2.5 66,32 58,42 54,52,3 50,64 40,76 38,92,4 46,112,6", 3)
    land.island(land.blob("148,122 155,119 162,123 157,128 149,127", 0.6))
    land.wood(land.ellipse(155, 123, 5, 3), gaps=0)
    paint_ridge(land)
    paint_woods(land)
    paint_camp(land)
    land.trees(land.everywhere(), spacing=9, share=0.5)
    land.meadow(land.everywhere(), 0.35)
    fire_front(land, "14,10 26,8 38,9 50,4")
    fire_front(land, "104,4 118,6 132,3")
    fire_front(land, "160,2 172,3")


def paint_ridge(land):
    land.hill(land.blob("-12,-12 -12,48 26,44 56,49 92,42 128,47 160,39 182,32 200,20 232,12 232,-12", 1), rise=2)
    for knoll in ("112,24 122,17 136,20 138,30 124,34", "-6,20 8,20 16,30 6,38 -6,36", "150,8 164,8 168,18 156,21"):
        land.rocks(land.hill(land.blob(knoll)).shrunk(2), 0.35)
    land.scrub(land.rect(0, 0, 220, 44), 0.33, 6)
    for grove in (
        "20,24 34,20 44,27 38,35 24,35",
        "92,30 102,26 108,32 100,37",
        "140,26 152,25 158,31 146,36",
        "62,4 76,0 90,4 76,9",
    ):
        land.wood(land.blob(grove), gaps=0)
    cliff(land, "-4,49 12,47 28,45 46,49")
    cliff(land, "62,49 76,46 92,43 106,45")
    cliff(land, "121,47 134,47 150,43 164,39 174,38")
    land.building(124, 24, 3, 3)
    pasture(land, land.ellipse(195, 24, 13, 10))
    land.building(190, 22, 7, 3)
    huts(land, "190,25 198,27", (3, 3))
    huts(land, "66,17 68,12 97,17", (2, 2))


def paint_woods(land):
    land.wood(land.blob("-8,56 14,55 34,54 42,60 32,76 30,96 20,112 14,140 -8,140", 2))
    land.wood(land.blob("62,57 80,53 100,52 104,60 90,66 72,70 60,84 56,100 46,100 46,82 54,68", 2))
    land.wood(land.blob("126,55 146,52 166,47 176,54 170,66 152,70 134,66", 2))
    land.wood(land.blob("180,98 196,86 228,80 228,140 204,138 192,120", 2))
    land.wood(land.blob("198,54 212,48 228,50 228,66 206,66"))
    land.marsh(land.blob("26,110 32,98 44,99 54,108 40,114") - land.line("38,92 46,112", 4), 0.3)
    pasture(land, land.ellipse(54, 49, 9, 8) | land.ellipse(113, 47, 9, 9) | land.line("176,38 186,30", 9))
    pasture(land, land.line("176,38 200,39 222,36", 6) | land.line("204,22 222,24", 8))


def paint_camp(land):
    land.fill(land.ellipse(104, 87, 17, 10).ragged(1), LAWN, over=WILD)
    land.road("223,72 200,75 178,80 152,80 134,84 126,87")
    land.track("126,87 120,76 104,73 88,77 82,88 90,99 106,100 120,97 126,87")
    land.track("112,74 115,62 113,48 116,38 124,29")
    land.track("84,82 70,78 60,66 58,54 61,42 70,34 84,32 98,22", verge=2)
    land.track("178,80 184,64 186,48 189,38 194,27", 1.6)
    huts(land, "76,78 74,85 75,92 80,98 83,71 91,68 99,67 106,67 120,69 126,74", (4, 3))
    land.building(96, 79, 15, 4)
    land.building(101, 83, 5, 2)
    land.fill(land.ellipse(104, 92, 3.5), SAND)
    land.fill(land.ellipse(104, 92, 1.2), GRAVEL, lift=1)
    land.house(138, 76, (6, 4), drive=(138, 83))
    land.house(190, 70, drive=(191, 77))
    land.building(129, 99, 4, 6)

    # The ball field, and the tents of the older campers.
    land.fill(land.ellipse(150, 94, 13, 10), LAWN, over=WILD)
    land.fill(land.rect(142, 91, 10, 10, 45), SAND)
    land.fill(land.rect(144.5, 93.5, 5, 5, 45), LAWN)
    pasture(land, land.ellipse(172, 93, 8, 8))
    huts(land, "167,89 172,87 176,91 175,96 169,97", (2, 2))

    land.fill(land.line("82,105 104,106 122,103", 6), SAND, over=(*WILD, LAWN))
    land.pier("94,106 94,118 108,118 108,107")
    land.pier("131,105 131,116")
