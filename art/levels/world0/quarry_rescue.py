"""Two walkers on a burning heath, and a quarry whose explosives would carry the fire to the village."""

from kit import *

LEVEL = "0_3"
SIZE = 160, 96


def quarry(land):
    """Its sandy terraces stop the fire everywhere but at the gate, from where weeds lead to the explosives."""
    pit = land.blob("91,21 97,13 108,12 116,22 117,35 109,45 97,45 91,38", 0.8)
    gate = land.line("78,30 93,30", 7)
    walls = pit.grown(8).ragged(1) - pit - land.where(WATER) - land.polygon("106,0 114,18 116,36 100,62 160,62 160,0")
    land.fill(walls - gate, SAND, lift=1)
    land.fill(walls - pit.grown(2.5) - gate.grown(1), GRAVEL, lift=3)
    land.fill(walls - pit.grown(5) - gate.grown(2), SAND, lift=5)
    land.fill(pit, GRAVEL, over=WILD)
    land.fill(land.blob("88,26 100,25 108,18 115,22 116,36 109,41 100,35 88,34", 1), GRASS, over=GRAVEL)
    land.fill(land.ellipse(100, 40, 3.5), SAND, lift=2)
    land.fill(land.ellipse(100, 40, 2), SAND, lift=4)
    land.building(96, 17, 7, 4)
    return pit.grown(8) | gate.grown(4)


def paint(land):
    land.river("104,-4,5 109,10 116,21,3.5 117,35,3.5 109,49,6 92,61,8 70,67,9 44,65,8 20,72,9 -5,70,10")
    land.lake(land.blob("28,35 36,31 41,34 48,33 46,40 38,43 31,41", 1), shallows=2, beach=0)
    land.marsh(land.blob("40,42 48,37 53,40 48,45", 1))

    tor = land.hill(land.blob("-10,-10 56,-10 60,6 46,18 26,20 8,28 -10,26", 2), steps=2, inset=8)
    land.rocks(tor.shrunk(9), 0.4)
    site = quarry(land)
    land.scrub(land.blob("-8,-8 84,-8 80,24 70,44 60,60 -8,66") - site, 0.2, 6)
    for outline in ("8,26 18,21 27,24 24,31 12,33", "50,19 58,16 63,22 57,28 51,26", "26,56 36,53 44,57 34,61"):
        land.wood(land.blob(outline, 1), gaps=0)
    land.track("80,30 74,24 73,12 76,-3")

    land.wood(land.blob("110,-8 113,8 118,18 119,34 114,46 126,46 134,34 140,18 168,12 168,-8", 1.5) - site.shrunk(7))
    land.wood(land.blob("-10,84 10,82 30,78 48,76 58,86 70,104 -10,106", 2))
    land.wood(land.hill(land.blob("140,104 142,88 152,78 170,74 170,106", 2)).grown(4).ragged(2))
    road = land.road("163,24 148,32 140,46 130,60 112,72 98,84 92,99")
    land.houses(road, 0.1, 0.62, spacing=12)
    land.fill(land.blob("64,70 78,68 88,66 86,75 76,79 67,77", 1), SAND, over=WILD)
    land.track("102,80 92,77 84,75")

    land.scrub(land.blob("116,50 140,30 165,30 165,76 130,90 104,92"), 0.25)
    land.trees(~site & land.rect(80, 0, 80, 96), spacing=9, share=0.6)
    land.trees(~site, spacing=15, share=0.5)
    land.meadow(~site, 0.3)
    land.fire(6, 46, 5)
