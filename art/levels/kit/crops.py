"""Brushes for the farmland of warm countries: olives, rice and date palms."""

import numpy as np

from .route import Route
from .terrain import BUSH, GRASS, LAWN, MARSH, SAND, SHALLOW, TREE, WILD


def avenue(land, points, spacing=4, size=2, within=None, over=(GRASS,)):
    """A row of trees along a line, each `size` cells square. A tree that lacks room is left out."""
    route = points if isinstance(points, Route) else Route(points, 1)
    room = (land.where(over) & within if within else land.where(over)).cells
    for share in np.arange(0, 1, spacing / route.length):
        x, y = route.at(share)
        crown = land.rect(round(x - size / 2), round(y - size / 2), size, size)
        if room[crown.cells].sum() == size * size:
            land.fill(crown, TREE)


def paddies(land, area, flooded, size=(11, 7), crops=(SHALLOW, SHALLOW, SHALLOW, LAWN, LAWN, MARSH)):
    """Rice fields; those that touch `flooded` are under water. Sand dykes keep a fire from crossing them."""
    width, height = size
    area = area & land.where(WILD)
    row = ((land.ys + 3 * np.sin(land.xs / 17) + 1.5 * np.sin(land.xs / 7 + land.ys / 19)) // height).astype(int) + 1
    column = ((land.xs + row * 4.3 + 2.5 * np.sin(land.xs / 9 + row)) // width).astype(int) + 1
    plot = row * 100 + column
    sown = area.random("paddies").choice(crops, plot.max() + 1)[plot]
    sown[np.isin(plot, plot[flooded.cells])] = SHALLOW
    for crop in set(crops):
        land.fill(area & area.holding(sown == crop), crop)
    dykes = np.any([plot != np.roll(plot, step, (0, 1)) for step in ((0, 1), (1, 0), (1, 1))], axis=0)
    land.fill(area & area.holding(dykes) | area.rim(1.2), SAND)
    land.tended |= area


def palms(land, area, spacing=5, share=1.0):
    """Star-shaped crowns above whatever grows there."""
    crowns = np.zeros_like(land.burning)
    for x, y, luck in area.spots(spacing, share):
        dx, dy = abs(land.xs - x - 0.5), abs(land.ys - y - 0.5)
        crowns |= dx + dy <= (2 if luck > 0.55 else 1)
    land.fill(area.holding(crowns), TREE, over=(*WILD, SAND, LAWN), lift=1)


def grove(land, area, spacing=5):
    """Date palms over gardens and thickets."""
    area = land.fill(area, GRASS, over=SAND)
    land.ground[area.cells] = 0
    land.fill(area.shrunk(1).patches(0.45, 7), BUSH)
    palms(land, area.shrunk(2), spacing)
    return area
