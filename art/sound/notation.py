"""The text notation of the scores. Times are in beats, four to a bar; pitches are MIDI numbers."""

import re
from typing import NamedTuple

BAR = 4

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_QUALITIES = {"": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "5": (0, 7)}
_STROKES = {"X": 1.0, "x": 0.8, "o": 0.58}


class Note(NamedTuple):
    start: float
    length: float
    pitch: int
    accent: float = 1.0


class Chord(NamedTuple):
    start: float
    length: float
    pitch_classes: frozenset
    bass: int

    def tones_from(self, floor):
        """The chord's notes from a pitch upwards. A fixed floor keeps the voices close from chord to chord."""
        return [tone for tone in range(floor, floor + 36) if tone % 12 in self.pitch_classes]

    def bass_from(self, floor):
        return floor + (self.bass - floor) % 12


def _pitch_class(name):
    return _LETTERS[name[0]] + name.count("#") - name.count("b")


def pitch(name):
    """Reads "F#4"; middle C is "C4"."""
    return _pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def melody(text):
    """Reads bars such as "A4 D5:1.5 E5:.5 r | ...": pitch or rest, then beats where they are not 1."""
    notes = []
    for index, bar in enumerate(text.split("|")):
        beat = index * BAR
        for word in bar.split():
            name, _, beats = word.partition(":")
            length = float(beats or 1)
            if name != "r":
                notes.append(Note(beat, length, pitch(name)))
            beat += length
        if beat != (index + 1) * BAR:
            raise ValueError(f"the bar '{bar.strip()}' does not have {BAR} beats")
    return _phrased(notes)


def _phrased(notes):
    """Leans into the high notes and lightens the quick ones, as a player would."""
    centre = sum(note.pitch for note in notes) / len(notes)
    return [
        note._replace(accent=1 + 0.012 * (note.pitch - centre) - (0.06 if note.length < 1 else 0)) for note in notes
    ]


def harmony(text):
    """Reads bars such as "D/F# | Em A | Asus": the chords of a bar share it equally."""
    chords = []
    for index, bar in enumerate(text.split("|")):
        names = bar.split()
        length = BAR / len(names)
        for place, name in enumerate(names):
            root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", name).groups()
            classes = frozenset((_pitch_class(root) + step) % 12 for step in _QUALITIES[quality])
            chords.append(Chord(index * BAR + place * length, length, classes, _pitch_class(bass or root)))
    return chords


def transposed(notes, semitones):
    return [note._replace(pitch=note.pitch + semitones) for note in notes]


def _steps(pattern):
    """The (beat, character) of every step that sounds. A pattern divides one bar evenly; "." is silent."""
    steps = pattern.replace(" ", "")
    return [(BAR * index / len(steps), step) for index, step in enumerate(steps) if step != "."]


def figure(chords, pattern, floor, ring, bass_floor="C2"):
    """Plays a one-bar pattern through the chords, each note ringing for `ring` beats or until its chord ends.

    A digit is that chord tone counted from `floor`, "B" is the bass note and "b" its octave.
    """
    notes = []
    for chord in chords:
        end = chord.start + chord.length
        bass = chord.bass_from(pitch(bass_floor))
        tones = {"B": bass, "b": bass + 12} | {str(n): tone for n, tone in enumerate(chord.tones_from(pitch(floor)))}
        for beat, step in _steps(pattern):
            start = chord.start // BAR * BAR + beat
            if chord.start <= start < end:
                accent = 1.0 if beat in (0, 1.5, 3) else 0.86
                notes.append(Note(start, min(ring, end - start), tones[step], accent))
    return notes


def bass_line(chords, pattern, ring, floor="C2"):
    return figure(chords, pattern, floor, ring, bass_floor=floor)


def stabs(chords, pattern, floor, ring):
    """Three-note chords on every "x" of the pattern."""
    return [note for voice in "012" for note in figure(chords, pattern.replace("x", voice), floor, ring)]


def held(chords, floor, voices=3):
    return [
        Note(chord.start, chord.length, tone) for chord in chords for tone in chord.tones_from(pitch(floor))[:voices]
    ]


def strokes(key, bars):
    """Strikes one drum through a list of one-bar patterns: "X" is accented, "x" plain and "o" soft."""
    return [
        Note(index * BAR + beat, 1, key, _STROKES[step])
        for index, pattern in enumerate(bars)
        for beat, step in _steps(pattern)
    ]


def roll(key, start, length):
    """A roll that swells into the beat that follows it."""
    count = round(length * 6)
    return [Note(start + index / 6, 1 / 6, key, 0.35 + 0.6 * index / count) for index in range(count)]
