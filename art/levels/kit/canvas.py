"""The grid that is painted on, and the shapes that can be drawn on it."""

import numpy as np
from scipy.spatial import cKDTree

from .area import Area, seed_of
from .route import Route, curve, parse
from .terrain import GRASS


class Canvas:
    def __init__(self, name, columns, rows):
        self.name = name
        self.terrain = np.full((rows, columns), GRASS)
        # A cell's layer is the ground's height plus the lift of what stands on it.
        self.ground = np.zeros((rows, columns), int)
        self.lift = np.zeros((rows, columns), int)
        self.burning = np.zeros((rows, columns), bool)
        # Farmland, which gets no wild trees and tufts.
        self.tended = self.area(np.zeros((rows, columns), bool))
        self.ys, self.xs = np.indices((rows, columns)) + 0.5

    def fill(self, area, terrain, over=None, lift=0):
        """Paints the area, or just its cells of the types `over`. A lift outlines it against the same terrain."""
        if over is not None:
            area = area & self.where(over)
        self.terrain[area.cells] = terrain
        self.lift[area.cells] = lift
        return area

    def fire(self, x, y, size=4):
        """A fire that burns from the start, `size` cells across."""
        self.burning |= self.ellipse(x, y, size / 2 + 0.2).cells

    def area(self, cells, *numbers):
        return Area(cells, seed_of(self.name, *numbers))

    def everywhere(self):
        return self.area(np.ones_like(self.burning))

    def where(self, terrain):
        """The cells that now have that type, or one of a tuple of types."""
        return self.area(np.isin(self.terrain, terrain), terrain)

    def rect(self, x, y, width, height, angle=0):
        """By its top left corner; the angle turns it clockwise about its middle."""
        dx, dy = self.xs - x - width / 2 + 1e-6, self.ys - y - height / 2 + 1e-6
        along, across = turned(dx, dy, angle)
        return self.area((abs(along) < width / 2) & (abs(across) < height / 2), x, y, width, height)

    def ellipse(self, x, y, rx, ry=None, angle=0):
        along, across = turned(self.xs - x, self.ys - y, angle)
        return self.area(np.hypot(along / rx, across / (ry or rx)) < 1, x, y, rx, ry)

    def polygon(self, points):
        return self.area(self.inside(np.array(parse(points))), points)

    def blob(self, points, ragged=1.5):
        """A rounded, natural shape through the points. Put points beyond the border to let it leave the map."""
        outline, _ = curve(parse(points), closed=True)
        area = self.area(self.inside(outline[::4]), points)
        return area.ragged(ragged) if ragged else area

    def line(self, points, width=2, straight=False):
        """A band along a smooth or straight line through the points, or along a Route."""
        route = points if isinstance(points, Route) else Route(points, width, straight)
        centres = np.stack([self.xs, self.ys], axis=-1) + 1e-3
        distance, nearest = cKDTree(route.points).query(centres, distance_upper_bound=route.widths.max())
        widths = np.append(route.widths, 0)[nearest]
        return self.area(distance < widths / 2, route.points[[0, -1]].round().tolist())

    def inside(self, corners):
        cells = np.zeros_like(self.burning)
        for (x0, y0), (x1, y1) in zip(corners, np.roll(corners, 1, axis=0)):
            rows = (y0 > self.ys[:, 0]) != (y1 > self.ys[:, 0])
            if rows.any():
                cells[rows] ^= self.xs[rows] < x0 + (self.ys[rows] - y0) * (x1 - x0) / (y1 - y0)
        return cells


def turned(dx, dy, angle):
    cos, sin = np.cos(np.radians(angle)), np.sin(np.radians(angle))
    return dx * cos + dy * sin, dy * cos - dx * sin
