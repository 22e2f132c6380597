"""A campfire on a long headland. One grassy neck joins it to the cottages on the shore."""

from kit import *

LEVEL = "0_0"
SIZE = 160, 96


def paint(land):
    mainland = land.blob("92,-12 98,8 106,20 103,33 96,41 95,53 102,63 100,76 88,86 70,92 60,108 180,115 180,-15", 1)
    north_shore = land.blob("-12,-10 -8,13 10,10 26,5 44,9 62,5 80,-1 84,-14", 1)
    headland = land.blob("14,42 22,32 36,28 48,23 62,27 70,38 78,44 76,52 66,56 54,63 40,58 28,55 18,51", 1)
    neck = land.line("68,47,12 78,48,8 88,47,8 99,47,11")
    land.lake(~(mainland | north_shore | headland | neck).smoothed(1.5), shallows=4, beach=0)
    land.river("163,12,2.5 146,17 132,12,3 118,17,3.5 109,17,4.5 102,18,10")
    land.fill(neck.grown(3.5).ragged(1), SAND, over=WATER)
    # Broad shallows, so that a beginner's first drag cannot strand the team in deep water.
    land.fill(land.blob("72,32 84,29 96,24 106,30 104,64 92,66 80,64 68,60", 1.5), SHALLOW, over=DEEP)
    coves = land.blob("8,40 16,32 18,44 28,56 14,56") | land.blob("94,56 105,60 104,78 94,84 97,70")
    land.fill(coves & land.where(WATER).rim(2.5), SAND)
    land.marsh(land.blob("64,98 70,88 84,83 92,88 82,98"))
    for outline in ("18,72 28,67 37,72 32,79 22,79", "62,72 68,69 73,73 67,77", "74,17 81,14 86,18 79,23"):
        land.wood(land.island(land.blob(outline, 1)).shrunk(1), fringe=1, gaps=0)

    land.wood(north_shore.shrunk(1))
    land.wood(land.blob("100,-8 108,8 124,8 136,7 150,12 168,6 168,-8", 2))
    ridge = land.hill(land.blob("146,30 156,22 172,24 172,70 156,66 149,50", 2), steps=2)
    land.wood(ridge.grown(7).ragged(3) | land.blob("110,22 124,21 140,22 136,31 122,29 112,30"))
    land.wood(land.blob("100,102 106,88 120,84 134,90 150,80 170,78 170,104", 2.5))
    land.wood(land.blob("46,28 56,27 62,33 54,36 47,34", 1), gaps=0)
    land.wood(land.blob("46,55 53,52 60,55 54,60", 1), gaps=0)
    land.scrub(headland.shrunk(2) - land.rect(64, 30, 30, 30), 0.25, 6)
    land.scrub(mainland.shrunk(12), 0.3)

    road = land.road("128,-3 127,16 124,34 122,50 126,66 140,76 163,75")
    land.track("122,49 114,49 108,47")
    land.track("123,62 114,68 105,70")
    land.pier("104,70 93,71")
    land.houses(road, 0.27, 0.72, spacing=12, sides=[-1])
    for x, y, lane in ((115, 37, (124, 37)), (113, 59, (122, 57)), (116, 77, (115, 68))):
        land.house(x, y, drive=lane)
    land.fill(land.blob("12,41 19,38 23,41 21,46 14,47", 0.8), SAND, over=WILD)
    land.pier("15,43 7,43")

    open_ground = ~neck.grown(6)
    land.trees(open_ground, spacing=8, share=0.55)
    land.meadow(open_ground, 0.3)
    land.fire(26, 42, 5)
