"""A village on a cape, inside rings of olive terraces. A wooded ravine runs up through all of them."""

from kit import *
from kit.crops import avenue
from kit.quarters import infill, oval

LEVEL = "2_0"
SIZE = 192, 116
SUMMIT = 126, 68


def ring(radius, start=0, end=360):
    """A contour of the hill, which leans a little towards the sea."""
    points = oval(*SUMMIT, radius * 1.2, radius, start, end)
    return [(x + (y - SUMMIT[1]) * -0.14, y) for x, y in points]


def coast(land):
    land.lake(land.blob("-10,104 14,100 30,106 46,101 58,88 72,87 86,95 104,99 122,97 140,101 156,92 160,78 168,66 "
                        "166,52 176,44 200,42 204,126 -10,126"), shallows=4, beach=3)
    land.island(land.blob("174,98 180,93 187,96 185,103 177,104", 0.6), beach=1)
    land.building(179, 97, 3, 3)
    land.fill(land.line("104,-4,7 118,4,6 136,5,6 154,13,7 168,28,6 178,46,9").ragged(1), SAND, over=WILD)
    land.river("104,-4 118,4 136,5 154,13 168,28 178,46", 2)
    land.pier("128,95 129,107 140,109")
    for x, y in [(133, 104), (138, 105), (123, 105)]:
        land.fill(land.rect(x, y, 3, 1), SAND, lift=1)


def terraces(land):
    for radius in (52, 41, 30, 19):
        step = land.polygon(ring(radius)) - land.where((*WATER, SAND))
        land.hill(step, rise=2 if radius < 50 else 1)
        land.tended |= step
    for radius in (49.5, 46.5, 38.5, 35.5, 27.5, 24.5):
        avenue(land, ring(radius), 4.2)
    for radius in (43.5, 32.5, 21.5):
        land.fill(land.line(ring(radius), 2), GRAVEL, over=GRASS)
    ravine = land.line("74,24,10 85,32,10 93,39,7.5 98,45,7.5 106,52,6 111,56,4").ragged(0.6)
    land.ground[ravine.cells] = 0
    land.fill(ravine, BUSH)
    land.fill(ravine.shrunk(1).dots(4.5, 2.6, 3.6) & ravine.shrunk(1), TREE)
    land.river("104,50 97,45 93,39 86,35", 2.2)


def village(land):
    top = land.polygon(ring(18))
    land.road("196,20 176,22 160,30 150,42 152,54 144,62 134,66", 2.4, verge=0)
    land.track("126,74 118,84 132,88 128,95")
    land.fill(land.line(ring(10.5), 1.6) | land.line("106,66 126,68", 1.6), GRAVEL, over=GRASS)
    land.fill(land.ellipse(126, 69, 6, 4.5), SAND)
    land.fill(land.rect(125, 69, 2, 2), SHALLOW)
    land.fill(land.rect(121, 61, 10, 3) | land.rect(127, 59, 2, 6), BUILDING, lift=2)
    infill(land, top, [(3, 3), (4, 2), (2, 3), (3, 2), (2, 2)])
    land.fill(top, BUSH, over=GRASS)
    for x, y in [(112, 92), (120, 92), (138, 94), (145, 91)]:
        land.house(x, y, (4, 3), lawn=0)
    for x, y in [(81, 66), (132, 31), (82, 77), (116, 32), (145, 34), (86, 55)]:
        land.house(x, y, (5, 3), lawn=0)


def maquis(land):
    land.hill(land.blob("-10,-10 60,-10 52,8 34,12 20,26 8,44 -10,48", 2), steps=2, inset=8)
    land.rocks(land.blob("-6,-6 40,-6 22,12 4,30 -6,30"), 0.45, SAND)
    land.wood(land.blob("-8,78 8,76 20,84 34,88 30,98 -8,98", 2), gaps=0.25)
    land.orchard(land.polygon("172,25 194,23 194,35 180,37"))
    land.wood(land.blob("140,-6 200,-6 200,14 178,15 160,6", 2))
    land.field(land.polygon("14,52 36,46 40,62 18,68"), rows=BUSH, angle=75, hedge=None)
    land.field(land.polygon("40,46 56,43 58,58 43,61"), rows=BUSH, angle=-12, hedge=None)
    land.orchard(land.polygon("66,4 92,3 94,14 68,17"))
    lane = land.road("-4,72 20,72 44,67 60,66 74,68", 2.4)
    avenue(land, [lane.at(share / 10, 3.5) for share in range(1, 9)], 3.5)
    land.house(50, 76, lawn=0, drive=(50, 66))
    land.scrub(land.everywhere(), 0.42, 7)
    land.trees(land.everywhere(), spacing=9, share=0.5)
    land.meadow(land.everywhere(), 0.3)


def paint(land):
    coast(land)
    terraces(land)
    village(land)
    maquis(land)
    for x, y, size in [(34, 26, 7), (44, 18, 6), (24, 38, 6)]:
        land.fire(x, y, size)
