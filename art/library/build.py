#!/usr/bin/python3
"""Writes shared/libraries/Kestrin.svg, the library of the map and the units."""

from pathlib import Path

import markers
import terrain
import units
from sheet import Sheet, Symbol

LIBRARY = Path(__file__).resolve().parents[2] / "shared/libraries/Kestrin.svg"
CLASSES_WITHOUT_ART = ["Kestrin", "MapRoom", "MapDetails", "Music", "LevelSlider", "Stats"]


def rows():
    return [
        units.hoser() + units.helicopter() + units.bomber(),
        units.chopper() + units.boom(),
        units.civilian() + units.fire_hydrant(),
        [markers.end_point()],
        markers.anchors() + [markers.hose_reel(), markers.ember(), markers.smoke()],
        [terrain.terrain_type(), terrain.map_legend()],
        [Symbol(name, attributes=dict(data_class=name), room=(60, 0)) for name in CLASSES_WITHOUT_ART],
    ]


def main():
    sheet = Sheet()
    for row in rows():
        sheet.add_row(row)
    LIBRARY.write_text(f"<!-- Written by art/library/build.py. -->\n{sheet.written()}\n")


if __name__ == "__main__":
    main()
