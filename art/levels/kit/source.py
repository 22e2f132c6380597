"""Writes a painted land as a level's SVG source: one outline for each terrain of each layer, in cells."""

import textwrap
from collections import defaultdict

import numpy as np

from .terrain import COLOURS, FIRE_COLOUR, NAMES

CELL = 5


def to_svg(land):
    rows, columns = land.terrain.shape
    layers = land.ground + land.lift
    lines = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * CELL}" height="{rows * CELL}" '
        f'viewBox="0 0 {columns} {rows}">'
    ]
    for layer in range(layers.max() + 1):
        lines.append(f'  <g id="layer{layer}">')
        here = layers == layer
        # The commonest terrain of the lowest layer lies under all else, which saves its outline.
        backdrop = np.bincount(land.terrain[here], minlength=1).argmax() if layer == 0 else None
        if backdrop is not None:
            lines.append(path(NAMES[backdrop], COLOURS[NAMES[backdrop]], np.ones_like(here)))
        for terrain in np.unique(land.terrain[here]):
            if terrain != backdrop:
                lines.append(path(NAMES[terrain], COLOURS[NAMES[terrain]], here & (land.terrain == terrain)))
        lines.append("  </g>")
    lines += [f'  <g id="layer{layers.max() + 1}">', path("Fire", FIRE_COLOUR, land.burning), "  </g>", "</svg>\n"]
    return "\n".join(lines)


def path(name, colour, cells):
    data = textwrap.fill(" ".join(outlines(cells)), 114, subsequent_indent=" " * 6, break_long_words=False,
                         break_on_hyphens=False)
    return f'    <path class="{name}" fill="{colour}" d="\n      {data}"/>'


def outlines(cells):
    """Closed paths along the cells' edges, clockwise around the cells and the other way around holes."""
    padded = np.pad(cells, 1)
    steps = defaultdict(list)
    for (dx, dy), (cx, cy) in {(1, 0): (0, 0), (0, 1): (1, 0), (-1, 0): (1, 1), (0, -1): (0, 1)}.items():
        outside_on_the_left = ~np.roll(padded, (dx, -dy), axis=(0, 1))[1:-1, 1:-1]
        for y, x in np.argwhere(cells & outside_on_the_left).tolist():
            steps[x + cx, y + cy].append((dx, dy))
    for start in sorted(steps):
        while steps[start]:
            yield outline_from(start, steps)


def outline_from(start, steps):
    (x, y), runs = start, []
    while not runs or (x, y) != start:
        dx, dy = steps[x, y].pop()
        x, y = x + dx, y + dy
        axis = "h" if dx else "v"
        if runs and runs[-1][0] == axis:
            runs[-1][1] += dx + dy
        else:
            runs.append([axis, dx + dy])
    # A blank now and then lets a long outline wrap.
    words = (" " * (index % 12 == 11) + f"{axis}{length}" for index, (axis, length) in enumerate(runs[:-1]))
    return f"M{start[0]},{start[1]}{''.join(words)}z"
