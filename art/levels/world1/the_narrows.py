"""An isthmus between two lakes, with a village behind it. Embers fly over any single line across it."""

from kit import *

LEVEL = "1_2"
SIZE = 200, 96


def lakes(land):
    north = land.blob("40,-10 44,8 54,16 58,26 66,33 78,35 88,39 98,44 110,45 120,42 126,33 "
                      "120,22 128,12 126,-10", 1.5)
    south = land.blob("52,108 50,88 60,76 57,64 64,52 76,47 88,50 98,55 110,56 120,62 130,72 "
                      "148,74 160,82 180,83 196,78 214,84 210,110", 1.5)
    land.lake(north | south, shallows=4, beach=0)
    land.fill((land.ellipse(57, 28, 7, 12) | land.ellipse(58, 72, 8, 12)) & (north | south).grown(2.5), SAND, over=WILD)
    land.fill(land.ellipse(176, 82, 24, 8) & south.grown(2), SAND, over=WILD)
    # Sandy shores leave a strip that one hose covers with room to spare.
    land.fill(land.rect(86, 36, 30, 26).ragged(2) - land.line("80,43 88,45 102,50 118,52", 8.5), SAND, over=WILD)
    land.lake(land.blob("-10,80 10,79 24,85 38,84 50,80 62,86 66,110 -10,110"), shallows=4, beach=1)
    land.marsh(land.blob("128,68 138,70 146,75 138,77 130,74", 1))
    for outline in ("74,14 82,8 94,10 97,17 88,21 79,21", "96,80 104,74 116,77 124,84 114,89 102,87",
                    "76,76 81,73 85,77 80,81"):
        land.wood(land.island(land.blob(outline, 1)).shrunk(1), fringe=1, gaps=0)


def village(land, road):
    lane = land.road("26,-3 30,14 36,30 40,48 38,62 30,74", 2)
    land.houses(road, 0.04, 0.3, spacing=11, setback=6, lawn=2)
    land.houses(lane, 0.2, 0.52, spacing=11, setback=6, lawn=2)
    land.houses(lane, 0.8, 0.98, spacing=10, setback=6, lawn=2)
    land.track("38,63 48,68 56,70")
    land.pier("56,70 67,72")


def paint(land):
    lakes(land)
    land.wood(land.hill(land.blob("-10,-10 20,-10 20,12 14,28 -10,34", 2), steps=2).grown(3).ragged(2))
    land.wood(land.blob("34,-8 36,8 46,20 54,20 46,4 42,-8") | land.blob("-10,66 10,64 22,72 40,78 44,104 -10,104"))
    land.wood(land.blob("124,18 130,8 130,-8 208,-8 208,10 186,13 168,9 150,8 138,10 130,22", 1.5))
    tor = land.hill(land.blob("158,66 168,60 182,63 188,72 178,78 164,76"), steps=2, inset=4)
    land.rocks(tor, 0.45)
    for outline in ("134,56 142,54 148,60 141,64", "150,36 158,34 163,39 155,43", "172,34 179,32 182,37 175,40"):
        land.wood(land.blob(outline, 1), gaps=0)

    road = land.road("-3,58 18,53 40,48 58,42 74,41 88,45 102,50 118,52 138,50 158,49 178,44 203,36")
    village(land, road)
    land.track("138,49 137,34 141,23 152,20 166,21 176,17")
    land.house(131, 21, size=(7, 4), lawn=2, drive=(140, 22))
    land.pier("124,22 115,24")
    for x, y in ((144, 16), (156, 13), (168, 15)):
        land.house(x, y, lawn=2, drive=(x, 20))

    for outline in ("62,32 70,35 76,37 68,38 60,37", "58,50 66,45 72,45 64,52 58,57"):
        land.wood(land.blob(outline, 0.5), fringe=1)
    ways = land.line("84,44 100,50 114,51", 14) | land.line("122,28 160,27 203,27", 6)
    land.scrub(~ways, 0.28)
    land.trees(~ways, spacing=9, share=0.6)
    land.meadow(~ways, 0.3)
    for x, y in ((196, 54), (197, 59)):
        land.fire(x, y, 5)
