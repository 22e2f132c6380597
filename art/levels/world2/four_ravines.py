"""A port on a bay. Its houses crowd the hills, and wooded ravines run down between them from the plantations."""

from kit import *
from kit.quarters import TENEMENTS, infill, ship, suburb

LEVEL = "2_12"
SIZE = 256, 160

BAY = "-10,-10 170,-10 160,6 140,16 112,26 84,42 60,62 40,88 24,108 -10,122"
# From the plateau down to the edge of the lower town.
RAVINES = ["236,56,16 206,48,13 182,40,11 160,28,7", "204,102,16 176,84,13 148,68,11 122,50,7",
           "160,134,16 136,112,13 112,94,11 92,72,7", "102,156,16 84,138,13 70,118,11 58,100,7"]
FIREBREAKS = ["204,41 220,43 234,36 244,24 260,20", "202,54 216,60 220,74 210,88 198,89 182,81",
              "174,91 186,102 186,116 172,128 158,124 142,110", "134,118 140,132 134,148 118,152 102,146 92,137",
              "82,145 84,154 80,164"]
# Where the trees of a ravine give way to scrub.
STAIRS = ["208,42 206,55", "186,83 178,94", "146,113 136,122", "94,139 82,148"]
HILLS = [["150,46 170,58 194,70 210,78", "162,44 152,56", "182,56 170,68", "200,62 188,80"],
         ["112,66 132,84 156,100 174,114", "122,64 108,76", "138,76 124,92", "156,90 142,106", "170,100 156,118"],
         ["78,92 94,110 110,126 124,140", "88,90 74,102", "102,104 86,118", "118,118 102,134"],
         ["176,16 198,24 224,30", "190,10 184,28", "208,16 204,34"], ["44,120 54,134 66,150", "52,120 38,132"]]


def relief(land):
    bay = land.lake(land.blob(BAY), shallows=2, beach=0)
    land.fill(bay.grown(4).ragged(1) & (land.rect(148, 0, 40, 20) | land.rect(0, 106, 30, 30)), SAND, over=GRASS)
    cuts = land.line(RAVINES[0])
    for ravine in RAVINES:
        cuts |= land.line(ravine)
    land.hill((~bay.grown(22)).ragged(3) - cuts.ragged(2))
    land.hill((~bay.grown(44)).ragged(4) - cuts.grown(4).ragged(2))
    land.lake(land.blob("220,132 228,121 246,120 250,128 238,133 230,143"), shallows=2)
    return bay, cuts


def plateau(land):
    land.scrub(land.everywhere(), 0.4, 10)
    for stand in ["224,72 256,66 256,108 232,110 214,92", "180,128 204,110 216,118 214,146 188,152",
                  "128,156 168,140 178,160 128,160", "236,0 256,0 256,46 240,42", "222,148 256,142 256,160 220,160"]:
        area = land.polygon(stand).ragged(1.5)
        land.fill(area, BUSH, over=WILD)
        land.fill(area.stripes(4, 2.6, 45), TREE, over=WILD)
    land.wood(land.blob("-8,138 14,130 32,144 40,168 -8,168", 2))


def port(land, bay, cuts):
    flat = (bay.grown(20) - bay) & land.polygon("150,0 172,36 60,124 24,100")
    land.fill(flat, GRASS)
    land.fill(bay.grown(5) - bay & land.polygon("152,0 172,36 60,124 20,100 60,20"), GRAVEL)
    land.road("178,-4 164,14 142,23 115,32 88,48 65,67 46,92 28,114 -4,130", 3)
    land.road("156,30 122,44 96,59 76,77 56,101 46,110", 2, verge=0)
    for street in ["140,24 150,46", "116,32 122,44", "96,43 112,66", "76,57 84,70", "60,74 78,92", "40,101 44,120",
                   "166,12 176,16"]:
        land.road(street, 2, verge=0)
    for pier, width in [("128,21 121,6", 5), ("102,32 92,16", 5), ("78,48 64,33", 5), ("34,95 14,74 20,44 40,28", 3)]:
        land.pier(pier, width)
    for x, y in [(56, 12), (30, 54), (72, 22)]:
        ship(land, x, y, 20)
    land.fill(land.ellipse(40, 28, 2.2), BUILDING)
    infill(land, flat - cuts, TENEMENTS, built=0.92)


def ravines(land):
    for ravine in RAVINES:
        gully = land.line(ravine).ragged(1.5)
        land.fill(gully, BUSH, over=WILD)
        land.fill(gully.shrunk(1).dots(3.6, 3, 5), TREE, over=WILD)
    for stairs in STAIRS:
        land.fill(land.line(stairs, 4.5), BUSH, over=TREE)


def firebreaks(land):
    """Bare earth round the top of each hill, which leaves the ravines as the only ways down."""
    for scarp in FIREBREAKS:
        bare = land.line(scarp, 3) | land.line(scarp, 4.6).ragged(1.2)
        land.fill(bare, SAND, lift=1)


def paint(land):
    bay, cuts = relief(land)
    plateau(land)
    port(land, bay, cuts)
    for streets in HILLS:
        suburb(land, streets, reach=6, gap=1, built=0.85, sizes=[(3, 3), (3, 2), (2, 3), (4, 2)])
    ravines(land)
    land.track("174,114 190,120 208,114 222,115 259,112", bridges=False)
    firebreaks(land)
    land.trees(land.everywhere(), spacing=10, share=0.4)
    land.meadow(land.everywhere())
    for x, y in [(250, 76), (236, 100), (206, 136), (178, 152), (156, 156)]:
        land.fire(x, y, 7)
