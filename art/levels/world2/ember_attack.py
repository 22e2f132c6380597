"""Cul-de-sacs below a gum forest. A sandy creek lies between them, which stops flames but not embers."""

from kit import *
from kit.quarters import infill

LEVEL = "2_3"
SIZE = 216, 132
CREEK = "-5,60 20,58 46,61 72,58 98,60 124,57 150,61 172,56"
POWER_LINES = ["68,60 50,-3", "134,60 152,-3"]
DRAIN = "96,62 93,74 94,88 92,104 91,120 93,135"
COURTS = ["24,100 20,88 22,74", "52,102 54,88 50,75", "80,99 76,88 79,74", "106,100 110,88 107,74",
          "134,103 132,88 136,75", "158,104 164,92 162,78", "38,101 34,112 22,120", "68,100 70,112 60,122",
          "150,104 148,114 154,123", "180,104 186,112 198,118", "182,103 190,94 200,90"]


def bushland(land):
    north = land.polygon("-5,-5 221,-5 221,58 -5,58")
    land.hill(land.blob("-10,-10 90,-10 84,14 60,24 34,20 12,34 -10,36", 3), steps=2, inset=10)
    land.hill(land.blob("122,-10 226,-10 226,26 190,22 160,32 132,24", 3), steps=2, inset=10)
    land.scrub(north, 0.6, 9)
    for outline in ["-8,30 14,36 30,44 26,54 -8,54", "40,26 62,20 84,28 88,50 64,52 44,48",
                    "112,4 140,-6 224,-6 224,34 180,34 160,50 124,50 114,30"]:
        land.wood(land.blob(outline, 3), gaps=0.35, crowns=0.6)
    land.rocks(land.blob("-8,-8 44,-8 36,4 16,6 -8,16"), 0.5, SAND)
    land.rocks(land.blob("160,-4 190,-4 186,10 164,14"), 0.35, SAND)
    land.trees(north, spacing=6, share=0.8)
    easement = land.line(POWER_LINES[0], 9, straight=True) | land.line(POWER_LINES[1], 9, straight=True)
    land.fill(easement, GRASS, over=WILD)
    land.tended |= easement
    for line in POWER_LINES:
        service_track = land.track(line, 1.3, straight=True)
        for share in (0.2, 0.5, 0.8):
            x, y = service_track.at(share)
            land.fill(land.rect(round(x) - 2, round(y), 5, 1) | land.rect(round(x), round(y) - 1, 1, 3), ROAD, lift=4)


def waters(land):
    land.fill(land.line(CREEK, 6).ragged(0.8), SAND)
    land.fill(land.line(CREEK, 2.4).patches(0.45, 12), SHALLOW)
    land.lake(land.blob("-8,50 8,49 21,52 23,62 12,67 -8,68", 1), shallows=2, beach=3)
    land.lake(land.blob("88,56 96,50 110,51 114,60 104,65 92,64", 1), shallows=2.5, beach=2)
    land.lake(land.blob("166,56 174,46 188,48 200,40 222,42 222,74 200,72 186,66 174,66"), beach=2)


def suburb(land):
    land.road("-4,98 24,100 52,102 80,99 106,100 134,103 160,104 184,103 220,106", 3.4)
    land.fill(land.ellipse(106, 100, 4.6), ROAD)
    land.road("106,104 104,110", 2)
    for court in COURTS:
        land.fill(land.ellipse(*land.road(court, 2.4).at(1), 3.3), ROAD)
    land.fill(land.ellipse(106, 100, 2), LAWN)
    oval = land.ellipse(108, 119, 15, 10)
    land.tended |= land.fill(oval, SAND)
    land.fill(oval.shrunk(1.2), LAWN)
    land.fill(land.rect(105, 118, 6, 2), SAND)
    land.building(125, 114, 4, 9)
    land.building(84, 108, 7, 4)
    land.building(83, 114, 4, 10)
    lots = (land.where(ROAD).grown(7) - land.where(ROAD).grown(1) - oval.grown(3)) & land.rect(0, 69, 216, 63)
    houses = infill(land, lots, [(4, 3), (3, 4), (4, 4), (5, 3)], gap=2, built=0.9)
    gardens = lots.grown(3) - houses.grown(1) - land.where(ROAD).grown(2)
    for x, y, luck in gardens.spots(9, 0.7):
        land.fill(land.rect(x, y, 2, 2), SHALLOW, over=GRASS)
    land.fill((land.where(ROAD).grown(2) & land.rect(0, 72, 216, 60)).patches(0.3, 5), LAWN, over=GRASS)
    land.trees(land.rect(72, 62, 54, 10), spacing=7, share=0.8)
    land.meadow(land.rect(0, 62, 216, 10) - land.rect(18, 62, 54, 10) - land.rect(130, 62, 40, 10), 0.7)
    south = land.rect(0, 72, 216, 60)
    land.trees(south, spacing=5, share=0.9)
    land.fill(south.dots(4, 2, 3.2, 0.6) - land.tended, BUSH, over=GRASS)


def storm_drain(land):
    """It runs with the wind, so an ember that gets away takes half of the suburb and not all of it."""
    lake = land.where(WATER) & land.rect(0, 0, 216, 68)
    land.fill(land.line(DRAIN, 7), GRASS, over=BUILDING)
    land.fill(land.line(DRAIN, 5) - lake - land.where(ROAD), SAND)
    land.fill(land.line(DRAIN, 2.6) - lake, SHALLOW)


def paint(land):
    bushland(land)
    waters(land)
    suburb(land)
    storm_drain(land)
    for x, y, size in [(10, 19, 7), (24, 13, 7), (208, 6, 6)]:
        land.fire(x, y, size)
