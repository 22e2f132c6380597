"""The 5x5 looks of the terrain cells, and the colour legend of the level sources.

A look is five rows of five letters, and the colour of each letter. Patterns run on across the cell's edges and keep
their contrast low, because one look is repeated over a whole wood or lake. Brightness tells the states apart as much as
hue does: from dark to light they go dead, scorched, alive, cut, burning.
"""

from collections import Counter

from palette import AMBER, CREAM, EMBER, GLOW, SPRAY, mix
from sheet import Symbol
from svg import box, child, shape

SIDE = 5

# In the order in which the generator reads the swatches.
LEGEND = {
    "Tree": "#1f5c3a", "Bush": "#5c9440", "Grass": "#c2c65a", "Lawn": "#8fdc78", "WaterShallow": "#5cc4e0",
    "WaterDeep": "#1c64a8", "Fire": "#ff4a1c", "Building": "#b03a48", "Gravel": "#a89c88", "Sand": "#f2dfa4",
    "Marsh": "#4a8c84", "Road": "#50545c", "Blank": "#ff00ff",
}

# The four tones of a pattern: "#" shade, "." ground, "o" light, "*" highlight.
LETTERS = "#.o*"

LIVING = {
    "Tree": (".*o.. *oo.# o..## .##.o .#..o", "#1a4735 #265d40 #37764a #509054"),
    "Bush": ("*o.#. o..#. ##.*o .#.o. ..#..", "#4f823d #5c9043 #6ca04b #7cad52"),
    "Grass": ("o.... o..#. ...o. .#.o. .....", "#a9b255 #b1b95a #bbc163 #c6ca6e"),
    "Lawn": ("oo... o...o ...oo ..oo. .oo..", "#7cb65c #84be62 #8bc468 #94cb70"),
    "Marsh": (".o... .o..* .#.o. *..o. **.#.", "#487a60 #548868 #6a975f #58988a"),
    "Building": ("**o** oo.oo oo.oo ..... .###.", "#b04230 #c44e36 #d25a3e #dc6846"),
    "Gravel": ("..o.. #.... ...#. .o... ....o", "#a2967f #aea28b #b9ae97 #c4baa4"),
    "Road": ("..... .o... ..... ...#. .....", "#62666d #666a71 #6b6f76 #73777d"),
}

UNBURNABLE = {
    "WaterShallow": ("..... oo... ..o.. ...## .....", "#4db2cf #52b7d2 #60c0d8 #7fd0e0"),
    "WaterDeep": ("..... oo... ..o.. ...## .....", "#2379aa #267eae #2e89b7 #3f9bc4"),
    "FireHydrant": ("..#.. .#*#. #ooo# .#o#. .###.", "#7d2018 #52b7d2 #e0452c #f7ecd4"),
    "Blank": None,
    "Sand": ("..... .o..# ..... #..o. .....", "#e2cd96 #e8d5a0 #eeddac #f4e6bb"),
    "Hose": ("##### ..... o*oo* ..... #####", "#12407a #1f6fc0 #4fb4ee #a8ecff"),
    "HoseFire": ("o#*#o #.#.# *#.#* #.#.# o#*#o", "#2a1416 #7d2018 #f2622e #ffb838"),
}

# Three heats of flame, dealt at random, so that a fire front flickers from cell to cell.
FLAMES = [
    (".o*o. oo*oo o***o ***oo o*oo.", "#d8401f #fd9c30 #ffbe3c #ffe273"),
    ("...o. o..o. o.o*o oo**o .o*o.", "#e8552a #f7762c #fc9a30 #ffc445"),
    ("..#.# .o..# .o... o*o.o ooo..", "#dc4420 #ee5a28 #f9802c #fdaa34"),
]
# What each fuel lends to the cooler parts of its flames, and how much.
FLAME_TINTS = {"Tree": ("#b5241a", 0.15), "Bush": (EMBER, 0), "Grass": (AMBER, 0.2), "Lawn": (AMBER, 0.25),
               "Marsh": ("#8a4a2a", 0.2), "Building": ("#a01420", 0.35), "Gravel": ("#8a6a4a", 0.2),
               "Road": ("#5a3a3a", 0.25)}

ASHES = ["..... .o... ...#. #.... ...o.", "...#. ..... .#o.. ..... o...#", ".o... ...*. ..#.. #.... ...o."]
STUMPS = ["..... .o... .##.. ..... ...o.", "...o. ..... #.... ..*.. ..##.", "o.... ...o. ...## ..... .#..."]
RUINS = ["*o.#. o.##. .##.o #..o* .#.o.", ".#.o* ##..o .*o.# .o.## #..#.", "o..#. .#*o. ##o.. ..#.# o*..#"]
REMAINS = {"Tree": (STUMPS, "#2e2c2f"), "Bush": (STUMPS, "#353133"), "Grass": (ASHES, "#3e3a3a"),
           "Lawn": (ASHES, "#46423f"), "Marsh": (ASHES, "#333838"), "Building": (RUINS, "#382e2e"),
           "Gravel": (ASHES, "#5c564f"), "Road": (ASHES, "#414247")}

SCORCH = "#4e2014 #6e3018 #90461e #b05e24"
SOOTY_ROOF = "#2c140e #421e12 #562814 #6a3418"
LOGGED = ("..... .*#.. .##.. ....o o....", "#a9794a #dfbf8c #d0ab76 #f7ecd4")
PLOUGHED = ("..... oo.oo ..... .ooo. *...*", "#a9794a #e3c697 #d0ac78 #ead2a6")
WOODY = ("Tree", "Bush", "Building")


def pixels(pattern, tones):
    """One square of the commonest tone under one path for each other tone, so that no seam shows at any scale."""
    colours = dict(zip(LETTERS, tones.split()))
    rows = pattern.split()
    (ground, _), *others = Counter("".join(rows)).most_common()

    def squares(letter):
        return "".join(f"M{x} {y}h1v1h-1z" for y, row in enumerate(rows) for x, at in enumerate(row) if at == letter)

    return [box(0, 0, SIDE, SIDE, colours[ground]), *(shape(squares(letter), colours[letter]) for letter, _ in others)]


def tinted(tones, tint, shares):
    return " ".join(mix(tone, tint, share) for tone, share in zip(tones.split(), shares))


def states_of(kind):
    pattern, tones = LIVING[kind]
    yield "Alive", (pattern, tones)

    tint, share = FLAME_TINTS[kind]
    for number, (flame, heat) in enumerate(FLAMES, 1):
        yield f"Fire{number}", (flame, tinted(heat, tint, (share, share, share / 2, 0)))

    remains, ash = REMAINS[kind]
    greys = f"{mix(ash, '#000000', 0.3)} {ash} {mix(ash, CREAM, 0.08)} {mix(ash, CREAM, 0.17)}"
    for number, debris in enumerate(remains, 1):
        yield f"Dead{number}", (debris, tinted(greys, CREAM, [0.012 * (number - 1)] * 4))

    scorch = SOOTY_ROOF if kind == "Building" else SCORCH
    yield "Burnt", (pattern, " ".join(mix(tone, brown, 0.82) for tone, brown in zip(tones.split(), scorch.split())))
    yield "Cut", LOGGED if kind in WOODY else PLOUGHED


def looks():
    """Every look's pattern and tones by its key; None for the transparent one."""
    return {kind + state: look for kind in LIVING for state, look in states_of(kind)} | UNBURNABLE


def wet_film():
    return [box(0, 0, SIDE, SIDE, "#0c84dc", fill_opacity=0.48),
            shape("M1 1h1v1h-1zM3 3h1v1h-1z", SPRAY, fill_opacity=0.55)]


def terrain_type():
    cell = dict(data_bounds=f"0 0 {SIDE} {SIDE}")
    frames = {key: pixels(*look) if look else [box(0, 0, SIDE, SIDE, "none")] for key, look in looks().items()}
    # Light and shadow only ever fall on burning, burnt or cut ground. Warm tones keep a shaded flame from going muddy.
    overlays = [child("lightTerrain", box(0, 0, SIDE, SIDE, GLOW, fill_opacity=0.55), opacity=0, **cell),
                child("shadowTerrain", box(0, 0, SIDE, SIDE, "#2a0702", fill_opacity=0.6), opacity=0, **cell),
                child("wetTerrain", *wet_film(), opacity=0, **cell)]
    return Symbol("TerrainType", overlays, frames, cell, room=(40, 40), origin=(0, 0), zoom=8)


def map_legend():
    swatches = [box(0, 20 * row, 20, 20, colour) for row, colour in enumerate(LEGEND.values())]
    height = 20 * len(LEGEND)
    return Symbol("MapLegend", swatches, attributes=dict(data_bounds=f"0 0 20 {height}"), room=(20, height),
                  origin=(0, 0))
