"""A reed island between two winding arms of a stream. Four beaver dams lead the fire off it."""

from kit import *

LEVEL = "1_5"
SIZE = 176, 104

CHANNELS = [
    "-4,26 10,19 22,24 30,33 42,31",
    "42,31 50,22 58,16,8 66,15,7 74,19 80,27 90,26 96,17 107,15 114,23,8 113,33,7 110,42 116,51",
    "42,31 36,40 42,48 43,55,8 41,63,7 45,73 57,75 66,67 76,68 82,78,7 92,80,8 101,73,6 106,63 118,57",
    "136,58 148,63 150,73 142,81 147,91 162,90 180,97",
    "96,17,4 92,8,4 98,2,4 96,-4,4",
    "57,75 60,85 52,92 56,100 54,108",
    "134,47,4 142,39,4 154,42,4 164,36,4 180,39,4",
]
BACKWATERS = ["66,67,3 64,58,3 70,53,2.5", "80,27,3 78,35,2.5 71,38,2.5", "8,44 18,40 26,47 22,56 13,57",
              "108,90 116,80 127,78 131,86", "24,8 33,5 40,11 36,19"]
DAMS = ["66,9 67,15 64,21", "119,32 113,34 107,31", "35,61 41,63 47,61", "100,82 99,76 94,72"]


def wetland(land):
    fen = land.blob("-8,10 16,4 44,0 76,3 104,0 126,12 134,30 156,34 162,56 160,84 136,96 108,96 84,94 62,102 "
                    "40,88 26,72 6,64 -10,50", 3)
    land.fill(fen, MARSH)
    land.fill(fen.shrunk(2).patches(0.07, 5), SHALLOW)
    land.fill(fen.patches(0.2, 9).reseeded(1), GRASS, over=MARSH)
    land.fill(fen.shrunk(2).dots(7, 3, 6, 0.6), MARSH, over=MARSH, lift=1)
    for channel in CHANNELS:
        land.river(channel, 5.5, shallows=12)
    for backwater in BACKWATERS:
        land.river(backwater, 3.5, shallows=12)
    land.lake(land.blob("112,52 118,45 128,44 138,46 141,56 134,64 122,64", 1), shallows=4, beach=0)
    return fen


def beaver_works(land):
    for dam in DAMS:
        sticks = land.line(dam, 3.6)
        land.fill(sticks.grown(1) - land.where(WATER), GRASS)
        land.fill(sticks.grown(1).dots(2.5, 1, 1.8) & sticks.grown(1.5), GRAVEL, lift=1)
        land.fill(sticks, BUSH, lift=1)
    for x, y in [(128, 54), (97, 9), (24, 47)]:
        land.fill(land.ellipse(x, y, 2.6), GRAVEL, lift=2)
        land.fill(land.ellipse(x, y, 1.4), GRAVEL, lift=4)


def uplands(land, fen):
    for outline in ["128,-8 132,8 146,18 160,22 184,26 184,-8", "-8,74 8,72 20,82 30,96 34,112 -8,112",
                    "164,48 184,44 184,84 168,80"]:
        land.wood(land.hill(land.blob(outline, 2), steps=1).grown(3).ragged(2))
    for hummock in ["52,42 58,34 66,32 63,43 56,50", "88,52 96,46 102,50 98,59 90,61",
                    "46,3 58,-2 84,-2 86,6 72,5 54,7", "112,70 122,68 136,69 132,74 118,75", "4,30 14,29 22,35 10,37",
                    "68,82 76,84 82,92 70,94", "102,4 114,3 122,12 112,10", "-6,-6 20,-6 16,8 4,12 -6,14"]:
        land.wood(land.fill(land.blob(hummock, 1), GRASS, over=MARSH), fringe=1, gaps=0)
    land.fill(fen.dots(6, 1.8, 3.6, 0.35), BUSH, over=(MARSH, GRASS))


def settlement(land):
    land.road("62,107 76,100 100,99 124,101 140,107")
    land.track("-3,68 14,68 26,76 36,90 42,107")
    land.track("179,30 160,29 144,25 132,16 126,-3")
    for x, y, lane in [(88, 93, (88, 99)), (104, 93, (104, 99)), (118, 95, (118, 100)), (22, 65, (19, 70)),
                       (37, 80, (32, 83)), (138, 29, (141, 24)), (126, 21, (131, 16)), (150, 33, (151, 27))]:
        land.house(x, y, lawn=2, drive=lane)
    for boardwalk in ["76,99 66,96 62,88", "144,26 142,36", "32,82 44,82 46,77"]:
        land.pier(boardwalk)
    for x, y in [(45, 13), (18, 13), (80, 12)]:
        land.house(x, y, lawn=0)


def paint(land):
    fen = wetland(land)
    uplands(land, fen)
    beaver_works(land)
    settlement(land)
    land.trees(land.everywhere(), spacing=7, share=0.7)
    land.meadow(land.everywhere(), 0.3)
    land.fill(land.ellipse(79, 48, 5), MARSH)
    land.fire(79, 48, 5)
