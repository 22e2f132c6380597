"""The whole kit: nature, and what people have built on it."""

import numpy as np
from scipy import ndimage

from .nature import Nature
from .route import Route
from .terrain import BUILDING, BUSH, GRASS, GRAVEL, LAWN, MARSH, ROAD, SAND, TREE, WATER, WILD

HOUSE_SIZES = [(4, 3), (5, 3), (3, 4), (4, 4), (5, 4), (3, 3)]


class Land(Nature):
    def road(self, points, width=3, terrain=ROAD, straight=False, verge=1, bridges=True):
        """Returns its Route. It crosses water on a bridge, which can burn, or without `bridges` by a ford."""
        route = Route(points, width, straight)
        surface = self.line(route) - self.where(BUILDING)
        if verge:
            self.fill(surface.grown(verge), GRASS, over=(BUSH, TREE))
        if terrain != ROAD:
            surface -= self.where(ROAD)
        wet = surface & self.where(WATER)
        self.fill(surface - wet, terrain)
        if bridges:
            self.fill(wet.grown(1) & surface, terrain, lift=2)
        return route

    def track(self, points, width=2, terrain=GRAVEL, straight=False, verge=0, bridges=True):
        return self.road(points, width, terrain, straight, verge, bridges)

    def pier(self, points, width=2):
        self.fill(self.line(points, width, straight=True), GRAVEL, lift=1)

    def runway(self, x, y, length, width=7, angle=0):
        """By its middle. The dashes are sand."""
        strip = self.rect(x - length / 2, y - width / 2, length, width, angle)
        self.fill(strip.grown(3), LAWN, over=WILD)
        self.fill(strip, ROAD)
        self.fill(self.rect(x - length / 2 + 3, y - 0.5, length - 6, 1, angle).stripes(7, 4, angle + 90), SAND)

    def building(self, x, y, width, height, angle=0):
        """By its top left corner."""
        return self.fill(self.rect(x, y, width, height, angle), BUILDING)

    def house(self, x, y, size=None, lawn=3, drive=None, sheltered=False):
        """A house around (x, y), maybe with a wing; `drive` is the point that its drive leads to.

        The lawn lies in front. A `sheltered` house has it all round, and then hardly ever burns.
        """
        random = self.rect(x, y, 1, 1).random("house")
        width, height = size or HOUSE_SIZES[random.randint(len(HOUSE_SIZES))]
        left, top = round(x - width / 2), round(y - height / 2)
        walls = self.rect(left, top, width, height)
        if not size and width > 3 and random.rand() < 0.6:
            walls |= self.rect(left + random.choice([0, width - 2]), top + random.choice([-1, height - 1]), 2, 2)
        if lawn:
            garden = walls.grown(lawn).ragged(0.8, 6).smoothed(1.2)
            if not sheltered:
                front = np.subtract(drive, (x, y)) if drive else np.array([0, 1])
                garden = garden.moved(*np.round(front / np.hypot(*front) * (lawn + 1)))
                garden &= walls.grown(lawn + 1)
            self.fill(garden, LAWN, over=(*WILD, MARSH))
        if drive:
            self.fill(self.line([(x, y), drive], 1.8), GRAVEL, over=(*WILD, MARSH, LAWN))
        return self.fill(walls, BUILDING)

    def houses(self, route, start=0, end=1, spacing=13, sides=(-1, 1), setback=7, lawn=3, sheltered=False):
        """Houses between two shares of a road's length, on its left (-1) and right (1), wherever there is room."""
        random = self.line(route).random("houses", start)
        for side in sides:
            for distance in np.arange(start * route.length, end * route.length, spacing):
                share = (distance + random.uniform(0, spacing / 4)) / route.length
                x, y = route.at(share, side * (setback + random.uniform(-0.5, 1.5)))
                plot = self.ellipse(x, y, 4)
                if plot.cells.sum() > 40 and not (plot & self.where((*WATER, ROAD, BUILDING))).cells.any():
                    self.house(x, y, lawn=lawn, drive=route.at(share), sheltered=sheltered)

    def town(self, x, y, across, down, block=(20, 14), street=2, built=0.85, yard=LAWN, within=None):
        """A grid of blocks, each two rows of houses. Empty lots get a tree. `within` trims it to an area."""
        width, height = block
        whole = self.rect(x, y, across * width + street, down * height + street)
        site = (whole & within if within else whole) - self.where(WATER)
        self.fill(site, ROAD)
        for column, row in np.ndindex(across, down):
            box = x + street + column * width, y + street + row * height, width - street, height - street
            self.fill(self.rect(*box) & site, yard)
            self.build_block(*box, built, site)
        return site

    def build_block(self, x, y, width, height, built, site):
        random = self.rect(x, y, width, height).random("block")
        for is_lower in (False, True):
            left = x + 1
            while (room := x + width - 1 - left) >= 3:
                front = room if room < 7 else random.randint(3, min(6, room - 3))
                depth = random.randint(3, max(4, height // 2 - 1))
                top = y + height - 1 - depth if is_lower else y + 1
                lot = self.rect(left, top, front, depth)
                if not (lot - site).cells.any():
                    if random.rand() < built:
                        self.fill(lot, BUILDING)
                    else:
                        self.fill(self.ellipse(left + 1.5, top + 1.5, 1.4), TREE)
                left += front + random.randint(1, 3)

    def field(self, area, crop=GRASS, rows=None, angle=0, hedge=BUSH):
        """Farmland, with every other band of the terrain `rows`, inside a hedge."""
        area = self.fill(area, crop, over=WILD)
        self.tended |= area
        if rows is not None:
            self.fill(area.shrunk(2).stripes(4, 2, angle), rows, lift=int(rows == crop))
        if hedge is not None:
            self.fill(area.rim(1.2), hedge)
        return area

    def orchard(self, area, spacing=4, floor=GRASS):
        area = self.fill(area, floor, over=WILD)
        self.tended |= area
        crowns = area.stripes(spacing, 2).stripes(spacing, 2, 90)
        whole = ndimage.binary_opening((crowns & area.shrunk(1)).cells, np.ones((2, 2)))
        self.fill(area.holding(whole), TREE)
        return area
