"""A town in a river's bend. A salt pan, an airstrip and a kopje are all that breaks the grass to windward."""

from kit import *

LEVEL = "2_7"
SIZE = 256, 152

RIVER = "-4,34,8 22,38 38,56 32,84 36,114,11 62,138,12 102,138 130,118,10 160,112 188,128 222,136 260,124,9"
SAND_RIVER = "259,58,3 240,61 220,72 200,76 190,88,5 176,96 170,110,6"


def paint(land):
    bushveld(land)
    river(land)
    landmarks(land)
    town(land)
    for x, y, radius in [(176, 66, 9), (128, 24, 8), (14, 128, 8)]:
        kraal(land, x, y, radius)
    lodge(land)
    land.fill(land.line(SAND_RIVER, 4) - land.where(WATER), SAND)
    land.fill(land.line("259,72,4 244,74,3 231,81,2.5"), SAND)
    land.trees(land.everywhere(), spacing=11, share=0.7)
    land.meadow(land.everywhere(), 0.22)
    land.fire(196, 8, 7)
    land.fire(236, 30, 7)
    land.fire(248, 66, 4)


def bushveld(land):
    for thicket in ["36,30 46,22 58,30 54,46 42,48", "134,92 146,86 158,96 154,108 138,110",
                    "-6,-6 30,-6 34,12 14,24 -6,20", "196,48 214,44 222,56 208,64",
                    "120,140 150,126 180,142 170,158 124,158", "-6,56 18,54 22,80 16,104 -6,100"]:
        land.fill(land.blob(thicket).ragged(3, 6).patches(0.8, 5), BUSH)
    land.scrub(land.everywhere(), 0.1, 9)
    land.wood(land.line(RIVER).grown(6).ragged(3).patches(0.7, 14), gaps=0.25)
    land.wood(land.line(SAND_RIVER).grown(4).patches(0.4, 8), fringe=2)
    land.wood(land.line("259,65 242,67 228,75", 10), gaps=0)
    land.fill(land.blob("234,84 246,78 258,80 256,88 242,89").patches(0.7, 5), BUSH)


def river(land):
    land.river(RIVER, 9, beach=2)
    for bar in ["52,131 60,136 70,139", "196,131 208,135"]:
        land.fill(land.line(bar, 2.6), SAND)


def landmarks(land):
    pan = land.blob("52,22 62,10 80,10 93,22 92,38 74,38 60,34", 2)
    land.fill(pan, SAND)
    land.fill(pan.shrunk(4).patches(0.25, 5), GRAVEL)
    land.lake(land.blob("66,22 74,18 81,24 74,29", 0.8), shallows=5, beach=0)
    for x, y, size in [(152, 88, 7), (226, 104, 6), (160, 38, 7), (222, 12, 5)]:
        kopje = land.ellipse(x, y, size * 1.3, size, 30).ragged(1.5, 5)
        land.fill(kopje, GRAVEL)
        land.hill(kopje, steps=2, inset=3)
        land.fill(kopje.dots(4, 2.5, 4.5), GRAVEL, lift=2)
    land.lake(land.blob("184,30 191,25 197,27 191,32", 0.6), beach=2)
    land.fill(land.line("186,33,3 180,42,1.5 170,50,1").ragged(1, 4), SAND)
    land.runway(118, 62, 50, angle=35)
    land.fill(land.rect(102, 64, 16, 9, 35), ROAD)
    land.building(100, 68, 6, 4)
    land.building(108, 73, 5, 4)


def town(land):
    limits = land.blob("48,70 70,60 96,76 120,88 116,112 96,126 66,126 48,108", ragged=0)
    land.fill(limits.patches(0.45, 5), BUSH, over=GRASS)
    land.track("-3,116 20,106 48,96 80,94 112,98 136,82 164,78 200,92 230,92 259,100", 2)
    land.track("50,70 64,78 80,94 88,124", 1.6)
    land.track("106,72 96,82 80,94 58,116", 1.6)
    land.track("64,78 74,60 98,40 120,31", 1.6)
    land.fill(land.ellipse(80, 94, 6), SAND)
    land.building(78, 92, 4, 4)
    for x, y, luck in (limits - land.where(GRAVEL).grown(1.5) - land.ellipse(80, 94, 9)).spots(5.5):
        plot = land.rect(x - 2, y - 1, 3 + (luck > 0.5), 3)
        if not (plot.grown(1) & land.where((BUILDING, ROAD, SAND, *WATER))).cells.any():
            land.fill(plot, BUILDING)
    for plot, angle in [("49,49 68,47 68,59 50,60", 0), ("70,42 88,41 86,49 71,56", 90)]:
        land.field(land.polygon(plot), GRASS, BUSH, angle, hedge=None)


def kraal(land, x, y, radius):
    """A ring of huts inside a thorn fence, round the cattle's bare pen."""
    ring = land.ellipse(x, y, radius + 2)
    land.field(ring)
    land.fill(land.ellipse(x, y, 3), SAND)
    for dx, dy in [(1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)]:
        land.fill(land.ellipse(round(x + dx * (radius - 2)), round(y + dy * (radius - 2)), 2), BUILDING)


def lodge(land):
    land.track("200,92 198,104 194,114", 1.6)
    land.building(190, 113, 9, 4)
    for x, y in [(180, 106), (186, 109), (203, 117), (209, 120), (215, 122), (205, 110), (211, 113)]:
        land.house(x, y, (3, 3), lawn=0)
