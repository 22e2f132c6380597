"""Lines through hand-placed points."""

import numpy as np
from scipy.interpolate import CubicSpline, PchipInterpolator

STEP = 0.25


def parse(points):
    """Points are written "x,y x,y ..." or given as a list of tuples."""
    if isinstance(points, str):
        return [tuple(float(number) for number in point.split(",")) for point in points.split()]
    return [tuple(float(number) for number in point) for point in points]


def distances(points):
    return np.concatenate([[0], np.cumsum(np.hypot(*np.diff(points, axis=0).T))])


def curve(points, closed=False):
    """Closely spaced points of a smooth curve through the given ones, and where the given ones are among them."""
    points = np.array([*points, points[0]] if closed else points)
    # Spacing the knots by the root of the distance keeps the curve from looping where points crowd.
    knots = np.concatenate([[0], np.cumsum(np.sqrt(np.diff(distances(points))))])
    samples = np.linspace(0, knots[-1], int(distances(points)[-1] / STEP) + 2)
    spline = CubicSpline(knots, points, bc_type="periodic" if closed else "natural")
    return spline(samples), knots / knots[-1]


class Route:
    """A line with a width. A point's third number, where it has one, is the width there."""

    def __init__(self, points, width, straight=False):
        given = parse(points)
        corners = np.array([point[:2] for point in given])
        if straight:
            knots = distances(corners) / distances(corners)[-1]
            shares = np.linspace(0, 1, int(distances(corners)[-1] / STEP) + 2)
            self.points = np.column_stack([np.interp(shares, knots, axis) for axis in corners.T])
        else:
            self.points, knots = curve(corners)
        widths = [point[2] if len(point) > 2 else width for point in given]
        self.widths = PchipInterpolator(knots, widths)(np.linspace(0, 1, len(self.points)))
        self.distances = distances(self.points)
        self.length = self.distances[-1]

    def at(self, share, aside=0):
        """The point at that share of the length, moved `aside` cells to the right of one who travels the route."""
        index = min(np.searchsorted(self.distances, share * self.length), len(self.points) - 2)
        dx, dy = self.points[index + 1] - self.points[index]
        x, y = self.points[index] + np.array([-dy, dx]) / np.hypot(dx, dy) * aside
        return float(x), float(y)
