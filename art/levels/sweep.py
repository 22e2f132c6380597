#!/usr/bin/python3
"""Plays levels over many seeds, by their playthroughs and by doing nothing, and prints a Markdown table."""

import argparse
import os
import sys
from concurrent.futures import ThreadPoolExecutor
from statistics import median

import playing

COLUMNS = ["stars", "score", "intact %", "time"]


def outcome(level, seed, moves):
    """The record of the level's end, or None."""
    records, fault = playing.play(level, seed, moves)
    if fault is not None:
        print(f"{level}, seed {seed}: {fault}", file=sys.stderr)
        return None
    return records[-1]


def mark(end):
    if not end:
        return "?"
    return "C" if end["isDeadCivilian"] else "U" if end["isDeadUnit"] else str(end["starCount"])


def spread(values, show):
    return f"{show(min(values))} / {show(median(values))} / {show(max(values))}" if values else ""


def summary(ends):
    finished = [end for end in ends if end]
    return [
        "".join(map(mark, ends)),
        spread([end["score"] for end in finished], "{:.0f}".format),
        spread([100 * end["intact"] for end in finished], "{:.1f}".format),
        spread([end["time"] for end in finished], playing.clock),
    ]


def shortfalls(played, idle):
    if played and mark(played[0]) != "3":
        yield "not three stars on seed 1"
    if sum(mark(end) in "123" for end in played) < 0.8 * len(played):
        yield "lost too often"
    if sum(mark(end) in "0CU" for end in idle) < 0.9 * len(idle):
        yield "wins itself"
    if any(not end or end["time"] > playing.LONGEST for end in idle):
        yield "burns too long"


def row(cells):
    print(f"| {' | '.join(cells)} |", flush=True)


def main():
    legend = "Stars by seed: C is a lost civilian, U a lost team, ? a failed script. Figures: least / median / most."
    parser = argparse.ArgumentParser(description=__doc__, epilog=legend)
    parser.add_argument("levels", nargs="*", metavar="W_L", help="all levels by default")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", "-j", type=int, default=os.cpu_count())
    parser.add_argument("--only", choices=["played", "idle"])
    playing.add_options(parser)
    options = parser.parse_args()
    levels = options.levels or sorted(
        (path.stem for path in playing.PLAYTHROUGHS.glob("*.drive")), key=lambda name: list(map(int, name.split("_")))
    )

    playing.build(options.jobs)
    row(["level", *COLUMNS, *(f"idle {column}" for column in COLUMNS), "falls short"])
    row(["---"] * (2 * len(COLUMNS) + 2))
    is_sound = True
    with ThreadPoolExecutor(options.jobs) as pool:

        def runs(level, moves):
            return pool.map(lambda seed: outcome(level, seed, moves), range(1, options.seeds + 1))

        for level in levels:
            played = runs(level, playing.moves_of(level, options)) if options.only != "idle" else []
            idle = runs(level, []) if options.only != "played" else []
            played, idle = list(played), list(idle)
            faults = list(shortfalls(played, idle))
            is_sound &= not faults
            row([level, *summary(played), *summary(idle), ", ".join(faults)])
    return 0 if is_sound else 1


if __name__ == "__main__":
    sys.exit(main())
