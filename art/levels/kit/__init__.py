"""Brushes for painting levels. Everything is measured in cells; docs/levels.md is the guide."""

from .land import Land
from .terrain import BLANK, BUILDING, BUSH, DEEP, GRASS, GRAVEL, LAWN, MARSH, ROAD, SAND, SHALLOW, TREE, WATER, WILD
