"""Sets of cells, and the randomness that gives them natural edges."""

import zlib

import numpy as np
from scipy import ndimage


def seed_of(*things):
    return zlib.crc32(repr(things).encode())


class Area:
    """A set of cells. Combine areas with |, &, - and ~.

    Each has a seed that follows from the numbers it was made of, so changing one shape leaves all others as they are.
    """

    def __init__(self, cells, seed):
        self.cells = cells
        self.seed = seed

    def __or__(self, other):
        return self.holding(self.cells | other.cells)

    def __and__(self, other):
        return self.holding(self.cells & other.cells)

    def __sub__(self, other):
        return self.holding(self.cells & ~other.cells)

    def __invert__(self):
        return self.holding(~self.cells)

    def holding(self, cells):
        return Area(cells, self.seed)

    def reseeded(self, number):
        """The same cells with other luck."""
        return Area(self.cells, seed_of(self.seed, number))

    def random(self, *purpose):
        return np.random.RandomState(seed_of(self.seed, *purpose))

    def noise(self, size, purpose):
        """A smooth value for each cell, mostly between -1 and 1, with bumps about `size` cells wide."""
        white = self.random(purpose, size).standard_normal((2, *self.cells.shape))
        coarse, fine = (ndimage.gaussian_filter(w, size / k, mode="wrap") for w, k in zip(white, (3, 8)))
        return 0.55 * (coarse - coarse.mean()) / coarse.std() + 0.2 * fine / fine.std()

    def depth(self):
        """How far each cell lies inside the edge; negative outside. The map's border is no edge."""
        if self.cells.all() or not self.cells.any():
            return np.where(self.cells, 1e6, -1e6)
        distance = ndimage.distance_transform_edt
        return np.where(self.cells, distance(self.cells) - 0.5, 0.5 - distance(~self.cells))

    def grown(self, cells):
        return self.holding(self.depth() > -cells)

    def shrunk(self, cells):
        return self.grown(-cells)

    def rim(self, width):
        """The band just inside the edge."""
        return self - self.shrunk(width)

    def moved(self, dx, dy):
        return self.holding(ndimage.shift(self.cells, (dy, dx), order=0, mode="nearest"))

    def smoothed(self, radius=0.8):
        """Without specks and sharp corners."""
        return self.holding(ndimage.gaussian_filter(self.cells.astype(float), radius, mode="nearest") > 0.5)

    def ragged(self, amount=2, size=8):
        """With an edge that wanders in and out by about `amount`, in bays about `size` wide."""
        return self.holding(self.depth() + amount * self.noise(size, ("ragged", amount)) > 0).smoothed(0.7)

    def patches(self, share=0.3, size=8):
        """That share of the area, as irregular patches about `size` wide."""
        noise = self.noise(size, "patches")
        return self & self.holding(noise > np.quantile(noise, 1 - share)).smoothed()

    def spots(self, spacing, share=1.0):
        """Scattered (x, y, luck), about `spacing` apart; luck lies between 0 and 1. A `share` below 1 leaves groups."""
        rows, columns = self.cells.shape
        random = self.random("spots", spacing)
        grouping = self.noise(spacing * 3, "groups")
        threshold = np.quantile(grouping, 1 - share)
        for row, top in enumerate(np.arange(0, rows, spacing * 0.87)):
            for left in np.arange(row % 2 * spacing / 2, columns, spacing):
                dx, dy, luck = random.random_sample(3)
                x, y = int(left + (dx - 0.5) * spacing * 0.8), int(top + (dy - 0.5) * spacing * 0.8)
                if 0 <= x < columns and 0 <= y < rows and self.cells[y, x] and grouping[y, x] >= threshold:
                    yield x, y, luck

    def dots(self, spacing, smallest, largest, share=1.0):
        """Discs with diameters in that range on the area's spots. They may reach over its edge."""
        ys, xs = np.indices(self.cells.shape)
        cells = np.zeros_like(self.cells)
        for x, y, luck in self.spots(spacing, share):
            radius = (smallest + luck * (largest - smallest)) / 2
            reach = int(radius) + 2
            near = np.s_[max(y - reach, 0) : y + reach, max(x - reach, 0) : x + reach]
            if radius > 1.75:
                radius = round(2 * radius) / 2
                dx = dy = 0.5 - radius % 1
            else:
                # A small disc that is centred on a cell would come out as a cross.
                dx, dy = 0.2 + luck * 97 % 0.3, 0.2 + luck * 89 % 0.3
            cells[near] |= np.hypot(xs[near] - x - dx, ys[near] - y - dy) < radius - 0.1
        return self.holding(cells)

    def stripes(self, period, width, angle=0):
        """Parallel bands; at angle 0 they run from left to right, at 90 downwards."""
        ys, xs = np.indices(self.cells.shape)
        across = ys * np.cos(np.radians(angle)) - xs * np.sin(np.radians(angle))
        return self & self.holding(np.round(across, 6) % period < width)
