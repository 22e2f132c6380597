"""Four ridges of villas reach for the Pacific. A sandstone gorge parts them from the mountain, but for their knolls."""

import numpy as np

from kit import *
from kit.quarters import suburb
from kit.route import Route

LEVEL = "2_11"
SIZE = 240, 144

GORGE = "100,-22,30 122,1,29 150,27,31 174,55,30 202,80,31 226,107,29 256,136,30"
# Each ridge's road, from its head down to the coast.
RIDGES = ["120,33 104,37 80,38 58,46 38,62 24,92", "143,57 128,66 106,72 88,84 70,110",
          "166,81 155,91 138,100 120,122", "191,106 184,115 170,134"]
# Embers from the mountain reach these and nothing else.
KNOLLS = [(138, 17), (160, 41), (183, 65), (208, 89)]
# How far an ember flies, at the extremes of its angle; see levels/2_11.xml.
EMBERS = [(-16, 12), (-14, 14), (-12, 16)]
CANYONS = ["116,12 88,18 56,20 26,36 -4,62", "139,38 120,51 92,56 64,68 46,106", "162,62 144,79 116,90 96,124",
           "186,86 170,102 152,116 142,136", "214,112 202,128 196,148"]


def meander(points):
    course = Route(points, 2)
    distances = np.linspace(0, course.length, int(course.length / 3))
    return [course.at(at / course.length, 2.2 * np.sin(at / 3.1) + 1.6 * np.sin(at / 7.3)) for at in distances]


def relief(land):
    for ridge in RIDGES:
        land.hill(land.line(ridge, 24).ragged(3, 12), steps=2, inset=4)
    land.hill(land.blob("136,-10 166,20 190,48 220,74 250,104 250,-10", 3), steps=3, inset=12)
    land.hill(land.blob("-10,-10 90,-10 60,8 24,20 -10,44", 3), steps=2)
    land.scrub(land.everywhere(), 0.5, 12)
    land.rocks(land.blob("206,-4 244,-4 244,34 222,24"), 0.25)
    land.rocks(land.blob("-4,-4 50,-4 20,14 -4,26"), 0.25)
    for canyon in CANYONS:
        land.wood(land.line(canyon, 11).ragged(2.5), gaps=0.05)
        land.fill(land.line(meander(canyon), 2.3), SAND)
    for gully in ["204,4 190,22 180,34", "236,40 218,50 208,60"]:
        land.wood(land.line(gully, 8).ragged(3))
    land.lake(land.blob("-10,92 14,104 40,116 74,124 110,134 150,142 170,156 -10,156"), shallows=4, beach=4)


def gorge(land):
    bed = land.line(GORGE)
    bed = bed.shrunk(1.5) | bed.ragged(2.5, 12)
    mountain = land.polygon("100,-22 260,-22 260,140") - bed
    for dx, dy in EMBERS:
        bed |= mountain.moved(dx, dy).grown(1) - mountain
    land.fill(bed, SAND)
    land.ground[bed.cells] = 0
    for step in (1, 2):
        ledges = (bed.rim(9 - 3 * step).ragged(2.5) | bed.patches(0.22 / step, 9)).smoothed(1.3) & bed
        land.fill(ledges, SAND, lift=2 * step)
    land.lake(land.blob("106,-8 130,-6 142,6 151,18 149,26 143,18 135,10 122,8 112,3", 1), shallows=2, beach=0)
    land.river("149,24,3 162,31,3 167,44,4 176,52,3 187,59,4 190,74,3 202,78,3 213,88,4 216,102,4", beach=0)
    land.river("167,46,2.5 169,57,2.5 179,55,2.5")
    land.lake(land.blob("212,102 222,96 234,108 248,118 246,134 230,122 220,114", 1), shallows=2, beach=0)
    land.fill(land.where(SHALLOW).grown(2.5).ragged(2) & bed, SAND, over=SAND)
    for x, y in KNOLLS:
        knoll = land.fill(land.line([(x - 1, y + 1, 8), (x - 16, y + 16, 11)]), GRASS)
        land.ground[knoll.cells] = 3
        land.tended |= knoll


def estates(land):
    land.road("-4,84 18,96 44,108 78,116 114,126 154,133 184,147", 3.4)
    land.track("160,-3 176,14 196,30 208,46 226,62 244,70")
    for ridge in RIDGES:
        plots = suburb(land, [ridge], reach=7, gap=2, built=0.9, sizes=[(5, 3), (4, 4), (3, 5), (4, 3)], width=2.4)
        gardens = plots & land.where(BUILDING).grown(4) & land.where(WILD).shrunk(1.2)
        for x, y, _ in gardens.spots(6):
            land.fill(land.rect(x - 1, y - 1, 3, 2), SHALLOW, over=WILD)
    land.pier("62,116 56,134")
    land.building(53, 133, 5, 3)


def paint(land):
    relief(land)
    gorge(land)
    estates(land)
    land.trees(land.everywhere(), spacing=11, share=0.4)
    land.meadow(land.everywhere())
    for x, y in [(204, 3), (222, 10), (235, 28)]:
        land.fire(x, y, 7)
