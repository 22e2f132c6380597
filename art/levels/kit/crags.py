"""Brushes for rocky lake country: cliffs, open pasture, huts and lines of fire."""

from .terrain import GRASS, GRAVEL, SAND, WATER, WILD


def cliff(land, points, width=6, foot=(0, 2)):
    """Grey crags above an unbroken band of scree, which stops fire. `foot` points from the crags to the scree."""
    band = land.line(points, width)
    dry = ~land.where(WATER)
    land.fill((band.ragged(1, 5) | band.shrunk(1)) & dry, SAND)
    crags = band.moved(-foot[0], -foot[1]).ragged(1.5, 4) & dry
    land.fill(crags - band.moved(*foot), GRAVEL, lift=2)
    land.fill(crags.shrunk(1).patches(0.55, 4) - band.moved(*foot), GRAVEL, lift=4)
    return band


def pasture(land, area):
    """Grass that stays free of bush and trees, so that cutters are quick on it and a hose seals it."""
    land.tended |= land.fill(area, GRASS, over=WILD)


def huts(land, points, size=(3, 2)):
    """Small buildings without gardens, by their top left corners."""
    for point in points.split():
        land.building(*map(int, point.split(",")), *size)


def fire_front(land, points, width=3):
    land.burning |= (land.line(points, width) & land.where(WILD)).cells
