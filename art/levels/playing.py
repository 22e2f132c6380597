"""Plays a level with the release build's driver, for the sweep and the film."""

import json
import subprocess
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVER = ROOT / "build/release/bin/kestrin-drive"
PLAYTHROUGHS = ROOT / "tests/playthroughs"
LONGEST = 900


def add_options(parser):
    parser.add_argument("--script", type=Path, help="another script in place of the level's playthrough")
    parser.add_argument("--delay", type=float, default=0, metavar="SECONDS", help="dawdle before the first command")


def build(jobs=4):
    """Brings the driver, the maps and the layouts up to date."""
    commands = [["cmake", "--build", "--preset", "release", "--target", "kestrin-drive", "--parallel", str(jobs)]]
    if not (ROOT / "build/release/build.ninja").exists():
        commands.insert(0, ["cmake", "--preset", "release"])
    for command in commands:
        result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
        if result.returncode:
            raise SystemExit(result.stdout + result.stderr)


def moves_of(level, options):
    """A playthrough without its opening, and without its ending and expectations, which hold for seed 1 only."""
    lines = (options.script or PLAYTHROUGHS / f"{level}.drive").read_text().splitlines()
    moves = [line for line in lines if not line.lstrip().startswith(("level ", "expect ", "until results "))]
    return [f"wait {options.delay}", *moves]


def play(level, seed, moves, interval=""):
    """The records of the driver's `trace`, and what went wrong if the level did not reach its end."""
    script = [f"level {level.replace('_', ' ')}", f"trace {interval}", *moves, f"until hub isMapScreen false {LONGEST}"]
    result = subprocess.run([DRIVER, "--seed", str(seed)], input="\n".join(script), capture_output=True, text=True)
    values = map(json.loads, result.stdout.splitlines())
    records = [value for value in values if isinstance(value, dict) and "isOver" in value]
    return records, None if records and records[-1]["isOver"] else result.stderr.strip()


def clock(seconds):
    return f"{int(seconds // 60)}:{int(seconds % 60):02}"
