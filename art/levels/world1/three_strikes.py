"""Finger lakes between granite ridges, and three lightning fires, each a long flight from the others."""

from kit import *

LEVEL = "1_7"
SIZE = 224, 136

LAKES = [
    "72,-6 62,8 46,14 34,26 22,42 10,56 14,62 28,54 40,42 46,32 58,24 72,18 84,6 92,-6",
    "128,-6 116,8 108,24 96,38 80,46 66,56 62,64 74,64 90,56 106,48 118,34 126,18 140,6 146,-6",
    "172,20 160,28 150,42 146,52 154,52 164,42 176,34 184,22",
    "230,40 212,50 198,58 186,70 180,78 190,79 204,70 218,64 232,60",
    "146,74 132,82 118,94 102,102 92,112 98,118 114,112 128,104 140,92 152,82",
    "232,98 214,106 198,118 180,122 164,128 150,142 232,142",
    "176,130 160,118 146,104 149,100 164,109 184,122",
    "50,84 36,92 22,106 8,116 12,122 28,116 42,104 54,92",
]
STREAMS = ["14,56 6,54 -4,57", "180,24 186,12 184,4 190,-4", "150,78 162,82 172,77 184,76",
           "96,115 86,124 88,132 82,140", "12,119 2,124 -4,122"]
WOODS = ["92,2 108,-4 106,12 98,28 84,38 78,36 88,22", "-8,-8 54,-8 50,6 32,14 20,30 4,46 -8,48",
         "130,26 144,12 164,4 176,6 160,20 146,34 134,50 120,54", "84,72 104,58 116,60 112,74 96,88 78,96 72,88",
         "-8,70 10,70 26,66 24,80 10,98 -8,106", "40,118 58,104 76,104 72,120 56,140 28,140",
         "104,126 122,116 136,114 132,128 118,142 100,140", "206,-6 230,-6 230,10 216,8"]
RIDGES = ["140,28 150,14 166,8 158,20 146,32 136,42", "84,80 98,66 110,62 104,74 90,86",
          "-6,20 8,4 26,-4 28,6 14,20 0,34", "50,126 60,110 70,108 66,120 54,132"]
# Open ground on which a team can close a gap between two waters.
PORTAGES = ["44,40 54,46 67,54", "160,46 172,56 188,66", "139,94 148,104"]


def country(land):
    for outline in LAKES:
        land.lake(land.blob(outline, 1.5), shallows=2.5)
    for stream in STREAMS:
        land.river(stream, 3)
    for ridge in RIDGES:
        land.hill(land.blob(ridge, 1.5).grown(3), steps=2, inset=4)
    for outline in WOODS:
        land.wood(land.blob(outline, 2.5))
    for ridge in RIDGES:
        land.rocks(land.blob(ridge, 1.5), 0.6)
    for islet in ["198,128 208,121 214,122 206,130"]:
        land.wood(land.island(land.blob(islet, 0.5), shallows=1.5), fringe=0, gaps=0)
    land.lake(land.blob("212,86 218,79 230,76 232,100 218,98", 1), shallows=2.5)
    land.scrub(land.everywhere(), 0.3, 8)


def strikes(land):
    land.wood(land.blob("62,30 74,22 86,20 84,34 72,44 62,42", 1.5))
    land.fill(land.blob("64,30 72,25 81,25 81,33 74,39 66,38", 1), MARSH, over=WILD)
    # A tongue of reeds in a pool keeps this front narrow enough for one helicopter, even if it comes late.
    land.fill(land.blob("67,29 73,24 80,23 83,28 80,34 73,39 68,35", 0), SHALLOW)
    land.fill(land.line("77,29,4.6 72,32,4.6 66,37,5.5"), MARSH)
    land.fire(77, 29, 3)
    land.clearing(land.ellipse(206, 24, 6))
    land.fire(206, 24, 3)
    land.wood(land.blob("180,108 186,102 194,106 194,114 184,115", 1.5))
    land.clearing(land.ellipse(197, 95, 4), BUSH)
    land.fire(197, 95, 3)


def cabins(land):
    road = land.road("-3,66 18,66 40,70 60,76 66,90 84,100 90,98 112,84 126,70 134,60 146,58")
    land.houses(road, 0.1, 0.3, spacing=12)
    land.houses(road, 0.68, 1, spacing=11)
    land.track("40,70 38,60 34,54")
    land.pier("34,54 28,48")
    for x, y in [(42, 54), (132, 111), (143, 117), (128, 120), (116, 121)]:
        land.house(x, y, lawn=2)
    land.fill(land.ellipse(58, 70, 4.5), ROAD)
    land.building(95, 72, 3, 3)
    land.track("143,121 132,116 120,117 114,113")


def paint(land):
    country(land)
    for portage in PORTAGES:
        land.tended |= land.clearing(land.line(portage, 11).ragged(1.5))
    cabins(land)
    strikes(land)
    land.trees(land.everywhere(), spacing=8, share=0.6)
    land.meadow(land.everywhere(), 0.25)
