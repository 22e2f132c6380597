"""The terrain types, each with its colour in the game's legend."""

COLOURS = {
    "Grass": "#c2c65a",
    "Bush": "#5c9440",
    "Tree": "#1f5c3a",
    "Marsh": "#4a8c84",
    "Lawn": "#8fdc78",
    "Sand": "#f2dfa4",
    "Gravel": "#a89c88",
    "Road": "#50545c",
    "WaterShallow": "#5cc4e0",
    "WaterDeep": "#1c64a8",
    "Building": "#b03a48",
    "Blank": "#ff00ff",
}
FIRE_COLOUR = "#ff4a1c"
NAMES = list(COLOURS)
GRASS, BUSH, TREE, MARSH, LAWN, SAND, GRAVEL, ROAD, SHALLOW, DEEP, BUILDING, BLANK = range(len(NAMES))

WATER = (SHALLOW, DEEP)
# What plants may grow over.
WILD = (GRASS, BUSH, TREE)
