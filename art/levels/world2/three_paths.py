"""A temple town behind flooded paddies. Three cedar spurs reach across them from the burning hills."""

from kit import *
from kit.crops import avenue, paddies
from kit.quarters import infill

LEVEL = "2_2"
SIZE = 208, 128


def hills(land, saddles):
    massif = land.blob("150,-10 140,14 152,36 146,62 156,86 146,108 156,140 222,140 222,-10", 2)
    spurs = (land.line("156,16,30 128,14,24 108,18,16 92,20,11 78,20,15 62,20,26")
             | land.line("156,62,30 132,66,24 116,64,16 104,63,11 88,62,16 66,62,24")
             | land.line("156,110,26 128,112,22 104,109,16 88,107,11 76,106,15 60,106,24"))
    high = massif | (spurs.ragged(1.5) - saddles) | (spurs & saddles)
    land.hill(high & land.rect(70, 0, 140, 128), rise=1)
    land.hill(massif.shrunk(8), steps=2, inset=12)
    land.wood((high - saddles) & land.rect(70, 0, 140, 128), fringe=0, gaps=0.22)
    return high


def shrine(land):
    land.lake(land.blob("160,90 168,82 182,84 188,93 178,100 166,99"), shallows=2, beach=0)
    land.clearing(land.ellipse(156, 40, 9, 7).ragged(1))
    land.clearing(land.ellipse(134, 112, 7, 5).ragged(1))
    land.fill(land.ellipse(175, 91, 3.4), SAND)
    land.building(174, 90, 3, 2)
    land.clearing(land.blob("170,18 186,12 200,20 196,34 176,34", 1))
    land.field(land.blob("170,18 186,12 200,20 196,34 176,34", 1), rows=BUSH, angle=20, hedge=None)
    land.river("211,70,2.5 200,74,2.5 194,84,3 186,90,4")
    land.rocks(land.blob("192,40 210,38 210,56 198,52"), 0.5, SAND)
    land.track("156,41 164,36 172,28", 1.8)
    land.track("112,64 126,63 136,58 146,54 148,46 156,41", 1.8)


def temple(land):
    court = land.rect(38, 46, 36, 32)
    land.fill(court, GRASS)
    land.tended |= court
    land.fill(court.rim(1), BUILDING)
    land.fill(land.rect(42, 60, 34, 4) | land.rect(54, 50, 6, 24), SAND)
    land.fill(land.rect(61, 66, 11, 9), SAND)
    land.fill(land.rect(63, 68, 2, 2) | land.rect(68, 71, 2, 1), GRAVEL, lift=2)
    land.building(41, 54, 11, 16)
    land.fill(land.rect(43, 56, 7, 12), ROAD, lift=8)
    land.fill(land.rect(46, 58, 1, 8), SAND, lift=9)
    for storey, roof in enumerate((BUILDING, ROAD, BUILDING, ROAD, SAND)):
        land.fill(land.rect(62 + storey, 49 + storey, 9 - 2 * storey, 9 - 2 * storey), roof, lift=4 + storey)
    land.fill(land.rect(39, 47, 15, 30).dots(3, 2, 3), BUSH, over=GRASS)
    land.track("74,62 88,62 100,63 112,64", 2)
    for x in (79, 84, 89):
        land.fill(land.rect(x, 59, 1, 6), BUILDING, lift=2)


def town(land):
    land.road("34,-3 33,30 32,62 34,96 38,131")
    for street in ["-3,40 32,38 66,38", "-3,86 33,86 66,86", "33,20 66,20", "35,106 64,106",
                   "52,6 52,38", "50,86 52,120"]:
        land.road(street, 2, verge=0)
    land.lake(land.blob("20,56 26,52 29,62 27,74 20,72", 0.8), shallows=2, beach=0)
    streets = (land.where(ROAD).grown(6) & land.rect(20, 4, 48, 120)) - land.rect(36, 44, 40, 36)
    infill(land, streets, [(4, 3), (3, 4), (3, 3), (5, 3)], built=0.8)
    land.fill(streets.dots(3, 2, 3.4), BUSH, over=GRASS)
    avenue(land, "18,-3 16,30 17,62 16,96 22,131", 5, 3)


def paint(land):
    land.river("8,-4,8 6,24,9 10,48,9 6,78,10 10,104,9 12,132,10", beach=2)
    saddles = land.ellipse(92, 20, 9, 12) | land.ellipse(104, 63, 9, 12) | land.ellipse(88, 107, 9, 12)
    high = hills(land, saddles)
    paddies(land, land.blob("74,-14 70,30 76,48 77,78 70,96 72,142 170,142 170,-14", 1) - high, saddles.shrunk(3))
    shrine(land)
    temple(land)
    town(land)
    land.scrub(land.rect(56, 0, 22, 128), 0.5)
    land.trees(land.rect(0, 0, 80, 128), spacing=6, share=0.8)
    land.meadow(land.rect(0, 0, 80, 128), 0.4)
    for x, y, size in [(132, 70, 7), (130, 12, 7), (184, 56, 7), (160, 116, 7), (196, 8, 6)]:
        land.fire(x, y, size)
