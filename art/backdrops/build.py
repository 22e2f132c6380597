#!/usr/bin/python3
"""Writes the backdrops in content/shared/images/. Name backdrops to make only those."""

import io
import subprocess
import sys
from pathlib import Path
from random import Random

ROOT = Path(__file__).resolve().parents[2]
sys.path.append(str(ROOT / "art/library"))

import numpy as np
from PIL import Image

from paint import HEIGHT, WIDTH, document
from scenes import SCENES

LARGEST_FILE = 350_000


def rasterised(drawing):
    png = subprocess.run(["rsvg-convert"], input=drawing.encode(), capture_output=True, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGB")


def grained(picture):
    """A little paper grain keeps the long gradients from banding."""
    grain = np.random.default_rng(1).normal(0, 1.5, (HEIGHT, WIDTH, 1))
    return Image.fromarray((np.asarray(picture) + grain).round().clip(0, 255).astype(np.uint8))


def compressed(picture):
    for quality in range(94, 60, -1):
        file = io.BytesIO()
        picture.save(file, "JPEG", quality=quality, subsampling=0, optimize=True)
        if file.tell() <= LARGEST_FILE:
            break
    return file.getvalue()


def main():
    for name in sys.argv[1:] or SCENES:
        picture = rasterised(document(WIDTH, HEIGHT, *SCENES[name](Random(name))))
        (ROOT / f"content/shared/images/{name}.jpg").write_bytes(compressed(grained(picture)))


if __name__ == "__main__":
    main()
