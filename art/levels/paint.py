#!/usr/bin/python3
"""Paints levels/W_L.svg from the modules in art/levels/world*/."""

import argparse
import runpy
from pathlib import Path

from kit import Land, preview
from kit.source import to_svg


def paintings():
    """Each module has a LEVEL such as "1_4", a SIZE in cells, and paint(land)."""
    modules = (runpy.run_path(str(path)) for path in Path(__file__).parent.glob("world*/*.py"))
    return {module["LEVEL"]: module for module in modules}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("levels", nargs="*", metavar="W_L", help="all levels by default")
    parser.add_argument("--preview", action="store_true", help="write build/levels/W_L.png, with a grid and the units")
    parser.add_argument("--sheet", action="store_true", help="write build/levels/sheet.png, the maps side by side")
    arguments = parser.parse_args()

    modules = paintings()
    levels = arguments.levels or sorted(modules, key=lambda level: [int(part) for part in level.split("_")])
    for level in levels:
        if level not in modules:
            parser.error(f'no module has LEVEL = "{level}"')
        land = Land(level, *modules[level]["SIZE"])
        modules[level]["paint"](land)
        source, svg = preview.ROOT / f"levels/{level}.svg", to_svg(land)
        # An untouched file spares the build a map.
        if not source.exists() or source.read_text() != svg:
            source.write_text(svg)
        if arguments.preview:
            preview.annotate(level, land).save(preview.PICTURES / f"{level}.png")
    if arguments.sheet:
        preview.side_by_side({level: preview.generate(level) for level in levels}).save(preview.PICTURES / "sheet.png")


if __name__ == "__main__":
    main()
