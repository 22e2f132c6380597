"""A prairie town with a row of grain elevators. A train has left a string of fires on both sides of the line."""

from kit import *
from kit.crops import avenue
from kit.quarters import infill

LEVEL = "2_1"
SIZE = 216, 120


def rails(land, y, left, right):
    land.fill(land.rect(left, y - 2, right - left, 5), SAND)
    land.fill(land.rect(left, y - 2, right - left, 5).stripes(3, 1, 90) & land.rect(0, y - 1, 216, 3), GRAVEL)
    land.fill(land.rect(left, y, right - left, 1), ROAD, lift=1)


def sections(land):
    for box, rows, angle in [
        ((0, 0, 40, 26), SAND, 0), ((43, 0, 24, 26), BUSH, 90), ((2, 30, 36, 20), GRASS, 90),
        ((88, 30, 32, 20), GRASS, 0), ((43, 66, 40, 24), BUSH, 0), ((0, 93, 40, 28), SAND, 90),
        ((44, 94, 22, 24), BUSH, 0), ((126, 0, 34, 26), SAND, 90), ((190, 2, 26, 22), BUSH, 0),
        ((126, 106, 44, 15), LAWN, 0),
    ]:
        land.field(land.rect(*box), rows=rows, angle=angle, hedge=None)
    for x, y, radius, crop in [(62, 39, 11, BUSH), (20, 75, 13, LAWN), (174, 13, 11, LAWN), (103, 75, 12, BUSH)]:
        circle = land.field(land.ellipse(x, y, radius), crop, hedge=None)
        land.fill(land.ellipse(x, y, radius * 0.66).rim(1.2) | land.ellipse(x, y, radius * 0.3), GRASS)
        land.fill(land.line([(x, y), (x + radius, y - radius / 2)], 1.2) & circle, GRAVEL, lift=1)
    for x in (41, 85):
        land.track([(x, -2), (x, 52)], straight=True)
        land.track([(x, 60), (x, 122)], straight=True)
    for y in (27, 91):
        land.track([(-2, y), (218, y)], straight=True)
    land.road("124,-2 124,122", straight=True)


def farmstead(land, x, y):
    land.tended |= land.fill(land.rect(x - 10, y - 8, 20, 16), GRASS)
    avenue(land, [(x - 7, y - 6), (x - 7, y + 7)], 3)
    avenue(land, [(x - 4, y - 6), (x + 8, y - 6)], 3)
    land.building(x - 4, y - 3, 4, 4)
    land.building(x + 2, y - 3, 6, 4)
    land.building(x - 3, y + 3, 7, 3)
    land.fill(land.ellipse(x + 7, y + 4, 1.8), BUILDING)


def town(land):
    land.town(138, 62, 4, 3, block=(16, 14), yard=GRASS, built=0.7)
    land.road("124,63 140,63", 2, straight=True)
    land.fill(land.rect(140, 64, 62, 40).dots(4, 2, 3), BUSH, over=GRASS)
    for x in (134, 156, 178):
        land.building(x, 40, 6, 8)
        for offset in (10, 17):
            land.fill(land.ellipse(x + offset, 44, 3.2), BUILDING)
            land.fill(land.ellipse(x + offset, 44, 2), GRAVEL, lift=9)
    land.track("124,36 200,36 204,52", straight=True)
    infill(land, land.rect(142, 29, 44, 6), [(7, 3), (5, 4)], gap=4)
    land.fill(land.polygon("186,117 176,109 186,105 196,109"), LAWN)
    land.fill(land.polygon("186,117 181,113 186,109 191,113").rim(1.3), SAND)


def paint(land):
    sections(land)
    creek = "220,30,3 208,40,3 212,62,3 207,82,4 212,102,4 204,123,4"
    land.wood(land.line(creek, 3).grown(4).ragged(2), fringe=1)
    land.river(creek)
    for outline in ("108,6 116,3 120,10 115,17 109,14", "70,104 78,100 81,108 76,115 69,112",
                    "112,96 120,95 120,103 113,104"):
        land.marsh(land.blob(outline).grown(2), 0)
        land.lake(land.blob(outline, 0.8), beach=0)
    farmstead(land, 96, 16)
    farmstead(land, 98, 104)
    town(land)
    avenue(land, "44,94 82,94", 4, 3)
    avenue(land, "129,66 129,104", 4, 3)
    rails(land, 56, 0, 216)
    rails(land, 51, 130, 200)
    for x in range(150, 196, 8):
        land.fill(land.rect(x, 55, 7, 3), BUILDING, lift=2)
    land.trees(land.everywhere(), spacing=9, share=0.4)
    land.meadow(land.everywhere(), 0.35)
    for x, y in [(12, 51), (34, 61), (54, 51), (72, 61), (86, 51)]:
        land.fire(x, y, 5)
