"""Turns notes into sound: FluidSynth plays each part dry, and the parts are balanced and seated in one hall."""

import random
import struct
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

import signals
from notation import BAR

SOUND_FONT = "/usr/share/sounds/sf2/MuseScore_General_Full.sf2"

# General MIDI programs.
GLOCKENSPIEL, MARIMBA, STEEL_GUITAR, UPRIGHT_BASS = 9, 12, 25, 32
TREMOLO_STRINGS, PIZZICATO, HARP, TIMPANI, STRINGS, SLOW_STRINGS = 44, 45, 46, 47, 48, 49
TRUMPET, TROMBONE, TUBA, HORNS, CLARINET, FLUTE, TAIKO = 56, 57, 58, 60, 71, 73, 116

# Drum kits, numbered on from the programs, and their keys.
STANDARD_KIT, ORCHESTRA_KIT = 128, 128 + 48
SIDE_STICK, SNARE, LOW_TOM, MID_TOM, HIGH_TOM = 37, 38, 41, 45, 48
TAMBOURINE, CYMBALS, OPEN_CONGA, LOW_CONGA, SHAKER = 54, 57, 63, 64, 82

TAIKO_IN_D = 56  # The key at which the taiko booms on a D.

_HALL_SECONDS = 2.2
_TIMPANI_BEND = (0, 58)  # Down 19 cents: the font's timpani are that sharp.
_NOTE_OFF, _NOTE_ON, _CONTROLLER, _PROGRAM, _BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
_EXPRESSION = 11
_RESTING_BREATH = 110


@dataclass
class Part:
    """One instrument and all that it plays."""

    program: int
    level: float  # Loudness while it plays, in decibels against the other parts of the piece.
    pan: float = 0.0
    hall: float = 0.35
    lead: float = 0.0  # Seconds played early, for instruments that are slow to speak.
    breathes: bool = False  # Long notes swell and taper; for parts of one voice.
    notes: list = field(default_factory=list)

    def play(self, bar, notes, velocity, until=None):
        """Adds notes from that bar on, at one velocity or moving to `until` by the last of them."""
        last = max(note.start for note in notes) or 1
        change = 0 if until is None else until - velocity
        for note in notes:
            strength = (velocity + change * note.start / last) * note.accent
            self.notes.append((bar * BAR + note.start, note.length, note.pitch, strength))


def perform(parts, clock, seconds):
    """Mixes that many seconds of the parts. `clock` gives the time of a beat in seconds."""
    dry = np.zeros((signals.samples(seconds), 2))
    send = np.zeros_like(dry)
    for seat, part in enumerate(parts):
        sound = _synthesise(_midi_file(_events(part, clock, random.Random(seat)), seconds))[: len(dry)]
        sound = signals.levelled(signals.placed(sound, part.pan), part.level)
        signals.add_at(dry, sound, 0)
        signals.add_at(send, sound * part.hall, 0)
    return signals.high_pass(dry + signals.reverberation(send, _HALL_SECONDS), 35)


def _events(part, clock, chance):
    """The part as (seconds, MIDI message), a little uneven in time and touch."""
    channel = 9 if part.program >= STANDARD_KIT else 0
    events = [(-1, (_PROGRAM | channel, part.program % 128))]
    if part.program == TIMPANI:
        events.append((-1, (_BEND, *_TIMPANI_BEND)))
    if part.breathes:
        events.append((-1, (_CONTROLLER, _EXPRESSION, _RESTING_BREATH)))
    for beat, length, pitch, strength in part.notes:
        start = max(0, clock(beat) - part.lead + chance.uniform(-0.004, 0.004))
        # Released just early, or it would silence a repeat of the same pitch.
        end = clock(beat + length) - part.lead - 0.01
        velocity = min(127, round(strength + chance.uniform(-3, 3)))
        events += [(start, (_NOTE_ON | channel, pitch, velocity)), (end, (_NOTE_OFF | channel, pitch, 0))]
        if part.breathes and length >= 1.5:
            events += _breath(start, end)
    return sorted(events)


def _breath(start, end):
    progress = np.linspace(0, 1, 32)
    expression = np.interp(progress, [0, 0.45, 1], [_RESTING_BREATH, 127, _RESTING_BREATH])
    return [(start + (end - start) * at, (_CONTROLLER, _EXPRESSION, round(by))) for at, by in zip(progress, expression)]


def _midi_file(events, seconds):
    """A MIDI file of one track whose tick is a millisecond."""
    end_of_track = (seconds, (0xFF, 0x2F, 0))
    track, now = b"", 0
    for time, message in [*events, end_of_track]:
        tick = max(now, round(time * 1000))
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def _variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)


def _synthesise(midi):
    with tempfile.TemporaryDirectory() as folder:
        score, take = Path(folder, "part.mid"), Path(folder, "part.raw")
        score.write_bytes(midi)
        dry = ["--reverb=0", "--chorus=0", "-o", "synth.dynamic-sample-loading=1"]
        output = ["-r", str(signals.RATE), "-T", "raw", "-O", "float", "-F", take]
        subprocess.run(["fluidsynth", "-niq", *dry, *output, SOUND_FONT, score], check=True)
        return np.fromfile(take, np.float32).reshape(-1, 2).astype(float)
