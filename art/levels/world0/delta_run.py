"""Two delta islands burn from their upstream tips, and the north wind drives both fires at the fishing villages."""

from kit import *

LEVEL = "0_4"
SIZE = 220, 110


def village(land, island, lane, jetties):
    land.scrub(island, 0.25, 6)
    land.wood(island.shrunk(3).patches(0.6, 9) & land.line(lane, 30).moved(0, -12), gaps=0)
    land.houses(land.track(lane), 0.05, 0.95, spacing=8, setback=5.5, lawn=0)
    for jetty in jetties:
        land.pier(jetty)


def paint(land):
    sea = land.blob("-15,84 14,88 34,96 62,100 88,93 112,98 138,90 160,84 184,90 206,80 235,76 235,130 -15,130", 2)
    land.lake(sea, shallows=6, beach=3)
    land.river("52,-4,13 62,4,12 66,11,10 54,20,7 48,34,6 49,50,5 40,68,7 30,96,11")
    land.river("66,11,9 76,20,7 78,34,5 76,50,6 84,70,7 94,96,11")
    land.river("62,4,10 84,5,7 108,14,6 132,9,7 156,7,7 172,13,9")
    land.river("172,13,8 164,26,6 165,40,5 156,56,6 146,70,7 144,90,11")
    land.river("172,13,8 185,20,6 191,34,5 190,48,6 200,62,7 210,82,11")
    land.river("76,46,3 88,48,2.5 96,56,3 106,55,4")
    land.lake(land.blob("104,52 112,45 122,48 133,44 134,55 126,62 116,60 108,64"), beach=0)
    land.marsh(land.blob("100,62 112,65 124,62 136,58 136,70 124,74 114,82 102,76", 2), pools=0.25)
    land.marsh(land.blob("-6,70 10,68 26,74 26,84 12,84 -6,80", 2), pools=0.25)
    for x, y, length, angle in ((30, 104, 7, 15), (98, 105, 8, -10), (146, 100, 6, -20), (208, 94, 8, -25)):
        land.fill(land.island(land.ellipse(x, y, length, 1.8, angle), beach=0), SAND)

    land.wood(land.hill(land.blob("-10,-10 36,-10 40,8 30,20 14,26 -10,30", 2)).grown(6).ragged(3))
    land.wood(land.blob("88,16 104,22 124,18 146,15 158,18 154,30 138,34 120,30 104,33 88,28", 3))
    land.wood(land.blob("90,-8 104,5 126,2 150,-1 178,4 196,18 200,42 212,60 232,62 232,-10", 2))
    land.field(land.polygon("4,40 22,38 21,62 3,63"), rows=BUSH, angle=90)
    land.field(land.polygon("21,38 40,36 38,58 20,62"), LAWN, rows=MARSH)
    land.orchard(land.rect(138, 37, 15, 16))

    west = land.blob("65,16 74,36 74,52 88,92 38,92 52,52 52,32")
    east = land.blob("174,18 187,36 188,52 203,78 184,86 150,82 160,58 168,38")
    village(land, west, "42,80 52,82 62,86 72,84 83,82", ["56,93 55,105", "70,92 72,104"])
    village(land, east, "154,72 164,72 176,76 186,74 197,70", ["180,82 180,97"])

    land.trees(land.everywhere(), spacing=10, share=0.45)
    land.meadow(land.everywhere(), 0.25)
    land.fire(65, 21, 5)
    land.fire(175, 22, 4)
