"""Brushes for towns that have grown along their streets, and for what stands in a big city."""

import numpy as np

from .terrain import BUILDING, BUSH, GRASS, LAWN, ROAD, SAND, TREE, WATER, WILD

COTTAGES = [(4, 3), (3, 3), (3, 4), (3, 2)]
TENEMENTS = [(7, 4), (4, 7), (6, 3), (5, 4), (3, 5), (4, 3), (3, 3)]


def oval(x, y, rx, ry, start=0, end=360, step=15):
    """Points along an ellipse, clockwise from the east."""
    angles = np.radians(np.arange(start, end + 1, step))
    return list(zip(x + rx * np.cos(angles), y + ry * np.sin(angles)))


def star(land, x, y, outer, inner, points=5):
    angles = np.arange(2 * points) * np.pi / points - np.pi / 2
    radii = np.tile([outer, inner], points)
    return land.polygon(list(zip(x + radii * np.cos(angles), y + radii * np.sin(angles))))


def infill(land, area, sizes=COTTAGES, gap=1, built=1.0, over=(*WILD, LAWN)):
    """Packs houses into the area, nearest to the roads first, `gap` cells apart. Returns their cells."""
    free = (area & (land.where(over) - land.where(BUILDING).grown(gap + 0.4))).cells.copy()
    random = area.random("infill")
    houses = np.zeros_like(free)
    corners = np.argwhere(free)
    remoteness = -land.where(ROAD).depth()[free].round()
    for top, left in corners[np.argsort(remoteness, kind="stable")]:
        for index in random.permutation(len(sizes))[:3]:
            width, height = sizes[index]
            lot = np.s_[top : top + height, left : left + width]
            if free[lot].sum() == width * height:
                houses[lot] = random.rand() < built
                free[max(top - gap, 0) : top + height + gap, max(left - gap, 0) : left + width + gap] = False
                break
    return land.fill(area.holding(houses), BUILDING)


def suburb(land, streets, reach=6, gap=2, built=0.85, sizes=COTTAGES, width=2):
    """Streets with houses in overgrown gardens, through which a fire goes from door to door."""
    paved = land.area(np.zeros_like(land.burning), streets)
    for street in streets:
        paved |= land.line(land.road(street, width, verge=0))
    plots = paved.grown(reach)
    land.fill(plots, GRASS, over=(BUSH, TREE))
    houses = infill(land, plots - paved.grown(1), sizes, gap, built)
    land.fill(plots.grown(2).dots(3.5, 2, 3.4, 0.6) - houses, BUSH, over=GRASS)
    land.fill((plots.grown(2) - houses.grown(1) - paved.grown(1)).dots(5, 2.6, 3.6), TREE, over=(GRASS, BUSH))
    return plots


def stadium(land, x, y, rx=11, ry=8):
    land.fill(land.ellipse(x, y, rx + 2, ry + 2) - land.where(WATER), ROAD)
    land.fill(land.ellipse(x, y, rx, ry), BUILDING)
    land.fill(land.ellipse(x, y, rx - 2.5, ry - 2.5), SAND)
    land.fill(land.ellipse(x, y, rx - 4, ry - 4), LAWN)


def ship(land, x, y, length):
    """A freighter with its bow at (x, y), heading west."""
    stern = x + length
    land.fill(land.polygon([(x - 1, y), (x + 5, y - 3), (stern, y - 3), (stern, y + 3), (x + 5, y + 3)]), ROAD, lift=2)
    land.fill(land.rect(x + 5, y - 2, length - 10, 4).stripes(4, 3, 90), BUILDING, lift=1)
    land.fill(land.rect(stern - 4, y - 2, 3, 4), SAND, lift=4)
