#!/usr/bin/python3
"""Writes shared/libraries/KestrinGraphics.svg, the library of the screens."""

import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "art/backdrops"))

import aircraft
import icons
import title
from paint import definitions
from palette import AMBER, BRICK, CREAM, DEEP, EMBER, GLOW, LAKE, MOSS, NIGHT, PINE, mix
from sheet import Sheet, Symbol
from svg import at, box, disc, edge, group, line, ring, shape, star

LIBRARY = ROOT / "shared/libraries/KestrinGraphics.svg"

FOREST = mix(PINE, MOSS, 0.2)
PARCHMENT = mix(CREAM, "#a8824a", 0.22)
LIP = 4
HEADER = 72


def symbol(name, width, height, *art, frames=None, is_centred=False):
    """A component whose bounds are its box, whatever it shows."""
    corner = f"{-width / 2:g} {-height / 2:g}" if is_centred else "0 0"
    return Symbol(name, list(art), {label: [look] for label, look in (frames or {}).items()},
                  dict(data_class="NUBO", data_bounds=f"{corner} {width} {height}"),
                  room=(width, height), origin=(0.5, 0.5) if is_centred else (0, 0))


def slab(width, height, corner, colour, lip=None, sunk=0):
    """A plate that stands on a darker lip."""
    return group(box(0, LIP, width, height - LIP, lip or mix(colour, NIGHT, 0.42), corner),
                 box(0, sunk, width, height - LIP, colour, corner))


def button(name, width, height, colour, lit):
    return symbol(name, width, height, frames=dict(
        rest=slab(width, height, 12, colour), hover=slab(width, height, 12, lit),
        press=slab(width, height, 12, mix(colour, NIGHT, 0.15), sunk=LIP - 1)))


def round_button(name, colour, lit):
    def look(fill, rim):
        return group(disc(22, 22, 22, NIGHT, fill_opacity=0.55), disc(22, 22, 20, fill, stroke=rim, stroke_width=2))
    return symbol(name, 44, 44, frames=dict(rest=look(colour, CREAM), hover=look(lit, AMBER),
                                            press=look(mix(colour, NIGHT, 0.6), AMBER)))


def pill_button(name, width):
    return symbol(name, width, 44, frames=dict(rest=plate(width, 44, PINE), hover=plate(width, 44, mix(PINE, MOSS, 0.45), AMBER),
                                               press=plate(width, 44, NIGHT, AMBER)))


def icon(name, *art, **frames):
    return symbol(name + "Icon", 44, 44, *(at(22, 22, part) for part in art),
                  frames={label: at(22, 22, look) for label, look in frames.items()})


def all_icons():
    return [
        icon("sound", on=group(icons.speaker(), icons.waves()), off=icons.struck(icons.speaker(), icons.waves())),
        icon("music", on=icons.notes(), off=icons.struck(icons.notes())),
        icon("speed", normal=icons.normal_speed(), double=icons.double_speed(), other=icons.triangles(3),
             half=icons.half_speed()),
        icon("language", icons.globe()), icon("fullScreen", icons.corners()), icon("back", icons.back()),
        icon("left", icons.chevron(180)), icon("right", icons.chevron()), icon("tick", icons.tick()),
        icon("close", icons.close()), icon("pause", icons.pause()), icon("play", icons.triangle()),
        icon("burnOut", icons.burn_out()), icon("stop", icons.stop()), icon("gift", icons.gift()),
        icon("reset", icons.bin()),
    ]


def rating_star(name, radius):
    points = [radius * 0.9, radius * 0.47] * 5
    rim = radius * 0.1
    return symbol(name, 2 * radius, 2 * radius, is_centred=True, frames=dict(
        empty=star(points, PARCHMENT, -90, **edge(PARCHMENT, rim)),
        filled=group(star(points, AMBER, -90, **edge(mix(AMBER, EMBER, 0.7), rim)),
                     star([length * 0.5 for length in points], GLOW, -90, fill_opacity=0.6))))


def fir(x, foot, height, colour):
    half = height * 0.26
    tiers = [(0.55, 0.42), (0.3, 0.42), (0.8, 0.72), (0.5, 0.72), (1, 1)]
    right = [f"{x + half * out:.1f} {foot - height * (1 - down):.1f}" for out, down in tiers]
    left = [f"{x - half * out:.1f} {foot - height * (1 - down):.1f}" for out, down in reversed(tiers)]
    return shape(f"M{x} {foot - height} " + " ".join(right + left) + "Z", colour)


def header(width, sky, far, near):
    """The head of a panel: a ridge, with firs at both ends that leave the middle to the title."""
    ridge = (f"M0 {HEADER}V46L{width * 0.13:g} 28 {width * 0.3:g} 56 {width * 0.5:g} 64 {width * 0.72:g} 54 "
             f"{width * 0.88:g} 24 {width} 44V{HEADER}Z")
    firs = [fir(x, HEADER, height, near) for offset, height in [(17, 42), (33, 30), (46, 20)]
            for x in (offset, width - offset)]
    arch = f"M2 {HEADER}V18Q2 2 18 2H{width - 18}Q{width - 2} 2 {width - 2} 18V{HEADER}"
    return group(shape(arch, sky), shape(ridge, far), *firs, box(0, HEADER - 1, width, 4, AMBER),
                 line(arch + "v3", CREAM, 4, cap="butt"))


def panel(name, width, height):
    return symbol(name, width, height, slab(width, height, 18, CREAM, mix(PARCHMENT, NIGHT, 0.25)),
                  header(width, PINE, FOREST, NIGHT))


def card(name, width, height, window=None):
    """With a window it is a frame, to be laid over a picture. Its rim lights up under the pointer."""
    def outline(x, y, w, h, r):
        return f"M{x + r} {y}h{w - 2 * r}q{r} 0 {r} {r}v{h - 2 * r}q0 {r} {-r} {r}h{2 * r - w}q{-r} 0 {-r} {-r}v{2 * r - h}q0 {-r} {r} {-r}Z"

    def look(paper, rim):
        hole = outline(*window, 8) if window else ""
        return group(shape(outline(0, LIP, width, height - LIP, 18) + hole, NIGHT, fill_opacity=0.55, fill_rule="evenodd"),
                     shape(outline(0, 0, width, height - LIP, 18) + hole, paper, fill_rule="evenodd"),
                     shape(outline(2, 2, width - 4, height - LIP - 4, 16), "none", stroke=rim, stroke_width=4))
    return symbol(name, width, height, frames=dict(rest=look(CREAM, CREAM), hover=look("#fff8e8", AMBER),
                                                   press=look(PARCHMENT, EMBER)))


def plate(width, height, colour, rim=CREAM):
    return group(box(0, 0, width, height, NIGHT, height / 2, fill_opacity=0.55),
                 box(2, 2, width - 4, height - 4, colour, height / 2 - 2, stroke=rim, stroke_width=2))


def bomber_plate():
    plane = at(26, 24, aircraft.airframe(), scale=0.58, turn=-45)
    return symbol("bomberPlate", 144, 48, plane, frames=dict(
        charging=plate(144, 48, PINE), ready=plate(144, 48, mix(EMBER, BRICK, 0.5)), selected=plate(144, 48, DEEP)))


def bomber_rim():
    def rim(colour):
        return box(2, 2, 140, 44, "none", 22, stroke=colour, stroke_width=2.4)
    return symbol("bomberRim", 144, 48, frames=dict(rest=rim(CREAM), hover=rim(AMBER), press=rim(EMBER)))


def reward(name, craft):
    return symbol(name, 84, 84, disc(42, 42, 42, LAKE), disc(42, 42, 35, mix(LAKE, CREAM, 0.22)),
                  at(42, 42, *craft, turn=-45, scale=1.08))


def hint_marks():
    head = "M-12-9 0 0-12 9"
    return [symbol("hintRing", 68, 68, ring(30, NIGHT, 7, stroke_opacity=0.6), ring(30, GLOW, 3.5), is_centred=True),
            symbol("hintArrow", 32, 32, line(head, NIGHT, 7, stroke_opacity=0.6), line(head, GLOW, 3.5), is_centred=True)]


def rows():
    return [
        [symbol("logo", 396, 135, at(0, 0, *title.logo(), scale=0.9))],
        [symbol(f"emblem{world}", 200, 200, *art) for world, art in enumerate(title.emblems())],
        [button("mainButton", 240, 52, AMBER, mix(AMBER, GLOW, 0.6))],
        [button("plainButton", 240, 46, FOREST, mix(PINE, MOSS, 0.5))],
        [button("shortMainButton", 180, 46, AMBER, mix(AMBER, GLOW, 0.6))],
        [button("shortButton", 180, 46, FOREST, mix(PINE, MOSS, 0.5))],
        [button("dangerButton", 180, 46, BRICK, mix(BRICK, EMBER, 0.6))],
        [round_button("roundButton", PINE, mix(PINE, MOSS, 0.45)), round_button("emberButton", EMBER, mix(EMBER, AMBER, 0.4))],
        [pill_button("pillButton", 164)],
        all_icons(),
        [rating_star("smallStar", 13), rating_star("largeStar", 34)] + hint_marks(),
        [bomber_plate()], [bomber_rim()],
        [reward("bomberReward", [aircraft.airframe()]), reward("helicopterReward", [at(3, 0, aircraft.cabin(), *aircraft.rotor())]),
         symbol("ribbon", 420, 48, plate(420, 48, PINE))],
        [card("worldCard", 188, 272)],
        [card("levelCard", 360, 316, window=(12, 12, 336, 202))],
        [panel("shortPanel", 420, 280), panel("panel", 420, 350)],
        [panel("tallPanel", 420, 420), panel("widePanel", 580, 380)],
        [symbol("successHeader", 420, HEADER + 3, header(420, mix(MOSS, PINE, 0.35), mix(MOSS, PINE, 0.55), PINE)),
         symbol("failureHeader", 420, HEADER + 3, header(420, BRICK, mix(BRICK, NIGHT, 0.25), NIGHT))],
    ]


def main():
    sheet = Sheet()
    for row in rows():
        sheet.add_row(row)
    LIBRARY.write_text(f"<!-- Written by art/library/screens.py. -->\n{sheet.written(definitions(*sheet.symbols))}\n")


if __name__ == "__main__":
    main()
