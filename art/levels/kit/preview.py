"""The game's own picture of a level, with what a designer needs to know drawn over it."""

import subprocess
import xml.etree.ElementTree as ElementTree
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont, ImageOps

from .source import CELL

ROOT = Path(__file__).resolve().parents[3]
PICTURES = ROOT / "build/levels"
VIEW = (800, 480)
MARGIN = 30
FONT = ImageFont.truetype("NotoSans-Regular.ttf", 13)
# Left, top, right, bottom: the score, the buttons, a hint at the bottom and the bomber's button.
COVERED = [(8, 8, 190, 38), (648, 8, 792, 52), (8, 392, 468, 472), (642, 424, 792, 472)]
UNIT_REACH = {"Hoser": 36, "Boom": 60, "FireHydrant": 150}


def generate(level):
    """Runs the map generator on the level's source."""
    programs = [path for preset in ("release", "dev") if (path := ROOT / f"build/{preset}/bin/kestrin-mapgen").exists()]
    if not programs:
        raise SystemExit("Build kestrin-mapgen first.")
    PICTURES.mkdir(parents=True, exist_ok=True)
    picture = PICTURES / f"{level}-plain.png"
    source, map_file = ROOT / f"levels/{level}.svg", PICTURES / f"{level}.map"
    subprocess.run([programs[0], "--content", ROOT, source, map_file, "--picture", picture], check=True)
    return Image.open(picture).convert("RGB")


def label(draw, position, text, anchor="mm"):
    draw.text(position, text, "white", FONT, anchor, stroke_width=2, stroke_fill="black")


def units_of(level):
    description = ROOT / f"levels/{level}.xml"
    entries = ElementTree.parse(description).getroot().get("_unitList", "").split() if description.exists() else []
    kinds = []
    for kind, x, y, *_ in (entry.split(":") for entry in entries):
        if kind != "Bomber":
            yield kind, kinds.count(kind), float(x), float(y)
        kinds.append(kind)


def annotate(level, land):
    """Cells are counted along the top and the left, map pixels along the bottom and the right."""
    picture = generate(level)
    zoom = 1600 / picture.width
    width, height = 1600, round(picture.height * zoom)
    sheet = Image.new("RGB", (width + 2 * MARGIN, height + 2 * MARGIN))
    sheet.paste(picture.resize((width, height), Image.LANCZOS), (MARGIN, MARGIN))
    draw = ImageDraw.Draw(sheet, "RGBA")

    def place(*pixels):
        return [MARGIN + value * zoom for value in pixels]

    for x in range(0, picture.width + 1, 10 * CELL):
        draw.line(place(x, 0, x, picture.height), (255, 255, 255, 60))
        label(draw, (*place(x), MARGIN / 2), str(x // CELL))
        label(draw, (*place(x), height + MARGIN * 1.5), str(x))
    for y in range(0, picture.height + 1, 10 * CELL):
        draw.line(place(0, y, picture.width, y), (255, 255, 255, 60))
        label(draw, (MARGIN / 2, *place(y)), str(y // CELL))
        label(draw, (width + MARGIN * 1.5, *place(y)), str(y))
    draw.rectangle(place(0, 0, *VIEW), outline="yellow", width=2)
    for box in COVERED:
        draw.rectangle(place(*box), outline=(0, 0, 0, 150))
    for y, x in np.argwhere(land.burning) * CELL:
        draw.rectangle(place(x, y, x + CELL, y + CELL), "#ff4a1c")
    for kind, number, x, y in units_of(level):
        for radius, colour in ((UNIT_REACH.get(kind, 0), (255, 255, 255, 130)), (6, "magenta")):
            draw.ellipse(place(x - radius, y - radius, x + radius, y + radius), outline=colour, width=2)
        label(draw, place(x, y - 14), f"{kind}{number}")
    return sheet


def side_by_side(pictures, across=3, size=(600, 360)):
    """A contact sheet of pictures by their titles."""
    sheet = Image.new("RGB", (across * (size[0] + 4), -(-len(pictures) // across) * (size[1] + 4)))
    for index, (title, picture) in enumerate(pictures.items()):
        x, y = index % across * (size[0] + 4), index // across * (size[1] + 4)
        sheet.paste(ImageOps.contain(picture, size, Image.LANCZOS), (x, y))
        label(ImageDraw.Draw(sheet), (x + 4, y + 4), title, "la")
    return sheet
