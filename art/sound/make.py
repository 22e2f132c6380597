#!/usr/bin/python3
"""Makes the game's MP3 files (all, or those named), then measures them as the game plays them."""

import subprocess
import sys
from pathlib import Path
from typing import Callable, NamedTuple

import numpy as np

import effects
import level_music
import menu_music
import signals

FOLDER = Path(__file__).resolve().parents[2] / "content/shared/sounds"
CEILING = -2.5  # dBFS; encoding adds a little to the peaks.
QUALITY = "5"  # LAME's variable bit rate scale.


class Sound(NamedTuple):
    make: Callable
    volume: float  # The factor at which the game plays the file.
    lufs: float  # Its loudness after that factor.


SOUNDS = {
    "music-mix": Sound(menu_music.piece, 1, -21),
    "music-drums": Sound(level_music.drums, 1, -26),
    "music-drumsHectic": Sound(level_music.hectic_drums, 0.5, -25),
    "music-strings": Sound(level_music.strings, 1, -23.5),
    "music-brass": Sound(level_music.brass, 1, -26),
    "music-sting": Sound(level_music.sting, 0.3, -22.5),
    "cutter-team": Sound(effects.chainsaw, 0.15, -27),
    "explosion": Sound(effects.explosion, 0.25, -23.5),
    "helicopter-dropping-water": Sound(effects.helicopter_dropping_water, 0.5, -24),
    "helicopter-flying": Sound(effects.helicopter_flying, 0.5, -26),
    "helicopter-pumping-water": Sound(effects.helicopter_pumping_water, 0.5, -26),
    "hose-team": Sound(effects.hose_spray, 0.5, -27),
    "teams-running": Sound(effects.teams_running, 0.5, -28),
    "water-bomber": Sound(effects.water_bomber, 0.25, -24),
}
LAYERS = ["music-drums", "music-drumsHectic", "music-strings", "music-brass"]
EFFECTS = [name for name in SOUNDS if not name.startswith("music-")]


def encode(name):
    make, volume, lufs = SOUNDS[name]
    sound = signals.mastered(make(), lufs - signals.decibels(volume), CEILING)
    source = ["-f", "f32le", "-ar", str(signals.RATE), "-ac", str(sound.ndim), "-i", "-"]
    # Written to a file, not a pipe: only then does the header get the padding that gapless decoding needs.
    target = ["-c:a", "libmp3lame", "-q:a", QUALITY, "-id3v2_version", "0", FOLDER / f"{name}.mp3"]
    subprocess.run(["ffmpeg", "-v", "error", "-y", *source, *target], input=sound.astype("<f4").tobytes(), check=True)


def decode(name):
    """The file in stereo; mono goes to both sides undiminished."""
    channels = "pan=stereo|c0=c0|c1=c0" if name in EFFECTS else "anull"
    command = ["ffmpeg", "-v", "error", "-i", FOLDER / f"{name}.mp3", "-af", channels, "-f", "f32le", "-"]
    return np.frombuffer(subprocess.run(command, stdout=subprocess.PIPE, check=True).stdout, "<f4").reshape(-1, 2)


def report(name, sound, volume=1):
    peak = signals.decibels(np.abs(sound).max())
    lufs = signals.loudness(sound * volume)
    print(f"{name:28}{len(sound) / signals.RATE:7.2f} s   peak {peak:5.1f} dBFS   heard at {lufs:5.1f} LUFS")
    if peak >= 0:
        sys.exit(f"{name} clips")


def measure():
    files = {name: decode(name) for name in SOUNDS}
    for name, sound in files.items():
        report(name, sound, SOUNDS[name].volume)
    if len({len(files[name]) for name in LAYERS}) != 1:
        sys.exit("the layers differ in length")
    music = sum(files[name] * SOUNDS[name].volume for name in LAYERS)
    report("all layers", music)
    uproar = sum(np.resize(files[name], music.shape) * SOUNDS[name].volume for name in EFFECTS)
    report("all layers and all effects", music + uproar)


def main(names):
    if unknown := set(names) - set(SOUNDS):
        sys.exit(f"no such sound: {', '.join(sorted(unknown))}; there are {', '.join(SOUNDS)}")
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name in names or SOUNDS:
        encode(name)
    measure()


if __name__ == "__main__":
    main(sys.argv[1:])
