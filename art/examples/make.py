#!/usr/bin/python3
"""Writes the picture, the tile and the video clip of content/examples/."""

import math
import random
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "art/library"))

from palette import AMBER, BRICK, CREAM, DEEP, EMBER, GLOW, NIGHT, PINE, SOOT, mix

FOLDER = ROOT / "content/examples"
WIDTH, HEIGHT = 640, 360
FRAME_RATE, SECONDS = 20, 4


def document(width, height, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{body}</svg>'


def pine(x, y, size, colour):
    tiers = [(y - size * top, y - size * (top - 0.5), size * spread) for top, spread in ((1, 0.17), (0.75, 0.24), (0.5, 0.3))]
    return "".join(f'<path d="M{x} {tip}L{x + half} {foot}H{x - half}Z" fill="{colour}"/>' for tip, foot, half in tiers)


def ridge_height(x, level):
    return level + 18 * math.sin(x / 110 + level) + 7 * math.sin(x / 41 + 2 * level)


def ridge(level, tree_size, colour):
    chance = random.Random(level)
    crest = "".join(f"L{x} {ridge_height(x, level)}" for x in range(0, WIDTH + 1, 8))
    trees = "".join(pine(x, ridge_height(x, level) + 3, tree_size * chance.uniform(0.6, 1.2), colour)
                    for x in range(0, WIDTH, tree_size // 2) if chance.random() < 0.7)
    return f'<path d="M0 {HEIGHT}{crest}V{HEIGHT}Z" fill="{colour}"/>{trees}'


def smoke(x, y, phase):
    ages = [(puff + phase * 8) % 24 / 24 for puff in range(24)]
    return "".join(f'<circle cx="{x + 150 * age * age + 9 * math.sin(age * 14)}" cy="{y - 230 * age}" r="{12 + 44 * age}" '
                   f'fill="{SOOT}" opacity="{0.3 * (1 - age)}"/>' for age in ages)


def flame(x, y, size, phase):
    beat = 2 * math.pi * phase * 6 + x
    height, lean = size * (1 + 0.15 * math.sin(beat)), 0.12 * size * math.cos(beat)
    return "".join(f'<path transform="translate({x} {y}) scale({scale})" fill="{colour}" '
                   f'd="M0 0Q{-size * 0.6} {-size * 0.15} {lean} {-height}Q{size * 0.6} {-size * 0.15} 0 0Z"/>'
                   for scale, colour in ((1, EMBER), (0.7, AMBER), (0.4, GLOW)))


def scene(phase):
    """A fire on a ridge at dusk. `phase` runs from 0 to 1, and then the picture repeats."""
    sky = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in ((0, DEEP), (0.45, EMBER), (0.65, AMBER)))
    flames = "".join(flame(x, ridge_height(x, 270) + 8, size, phase) for x, size in ((385, 44), (440, 50), (412, 72)))
    return document(WIDTH, HEIGHT, f"""
        <linearGradient id="sky" x2="0" y2="1">{sky}</linearGradient>
        <rect width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/>
        <circle cx="190" cy="175" r="46" fill="{GLOW}"/>
        {ridge(215, 14, mix(BRICK, DEEP, 0.35))}{smoke(412, 255, phase)}{ridge(270, 26, mix(PINE, DEEP, 0.25))}
        {flames}{ridge(335, 52, NIGHT)}""")


def tile():
    trees = pine(16, 28, 24, CREAM) + pine(48, 60, 24, CREAM)
    return document(64, 64, f'<g opacity="0.05">{trees}</g>')


def render(svg):
    return subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=True).stdout


def encode(pictures, arguments, name):
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-f", "image2pipe", "-framerate", str(FRAME_RATE), "-i", "-",
                    *arguments, "-bitexact", FOLDER / name], input=b"".join(pictures), check=True)


def main():
    count = FRAME_RATE * SECONDS
    frames = [render(scene(frame / count)) for frame in range(count)]
    (FOLDER / "tile.png").write_bytes(render(tile()))
    encode(frames[:1], ["-q:v", "2"], "ridge.jpg")
    encode(frames, ["-i", ROOT / "content/shared/sounds/music-sting.mp3", "-t", str(SECONDS), "-pix_fmt", "yuv420p",
                    "-crf", "26", "-af", f"afade=t=out:st={SECONDS - 1}:d=1", "-ac", "1", "-b:a", "48k"], "ridge.mp4")


if __name__ == "__main__":
    main()
