#!/usr/bin/python3
"""Shows one run of a level at a glance: build/levels/W_L-film.png has the whole map at nine moments."""

import argparse

import numpy as np
from PIL import Image, ImageDraw

import playing
from kit import preview
from kit.source import CELL

MOMENTS = 9
TINTS = {"F": (255, 80, 20, 255), "D": (25, 20, 20, 200), "B": (120, 70, 20, 200), "C": (255, 255, 255, 230),
         "W": (0, 90, 255, 130)}


def still(landscape, record, width=640):
    letters = np.array([list(column) for column in record["cells"]]).T
    tints = np.zeros((*letters.shape, 4), np.uint8)
    for letter, tint in TINTS.items():
        tints[letters == letter] = tint
    overlay = Image.fromarray(tints.repeat(CELL, 0).repeat(CELL, 1))
    zoom = width / landscape.width
    picture = Image.alpha_composite(landscape, overlay).resize((width, round(landscape.height * zoom)), Image.LANCZOS)
    draw = ImageDraw.Draw(picture)
    for kind, state, x, y in record["units"]:
        if kind != "Bomber":
            draw.ellipse([x * zoom - 4, y * zoom - 4, x * zoom + 4, y * zoom + 4], "magenta", "white")
            preview.label(draw, (x * zoom, y * zoom - 13), f"{kind[:4]} {state}")
    return picture


def caption(record):
    ending = f", over: {record['starCount']} stars" if record["isOver"] else ""
    return f"{record['time']:.1f} s, {record['intact']:.1%} intact, {record['numTreesOnFire']} burning{ending}"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("level", metavar="W_L")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--idle", action="store_true", help="do nothing")
    parser.add_argument("--until", type=float, default=playing.LONGEST, metavar="SECONDS", help="show only the start")
    playing.add_options(parser)
    options = parser.parse_args()

    playing.build()
    moves = [] if options.idle else playing.moves_of(options.level, options)
    records, fault = playing.play(options.level, options.seed, moves, interval=2)
    records = [record for record in records if record["time"] <= options.until]
    if fault:
        print(fault)
    if not records:
        raise SystemExit("There is nothing to show.")
    print(caption(records[-1]))

    landscape = preview.generate(options.level).convert("RGBA")
    chosen = (records[round(index)] for index in np.linspace(0, len(records) - 1, MOMENTS + 1)[1:])
    stills = {caption(record): still(landscape, record) for record in chosen}
    sheet = preview.side_by_side(stills, size=next(iter(stills.values())).size)
    sheet.save(preview.PICTURES / f"{options.level}-film.png")


if __name__ == "__main__":
    main()
