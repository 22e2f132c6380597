"""The menu piece: a folk tune in D major over a picked guitar.

Bars 0-3 introduction, 4-19 the tune on the flute, 20-27 the horns' verse in B minor, 28-35 a quiet bridge,
36-51 the tune for everyone, 52-57 coda.
"""

import orchestra
import signals
from notation import BAR, bass_line, figure, harmony, held, melody, pitch, roll, strokes, transposed
from orchestra import Part

TEMPO = 92
INTRO, FIRST, SECOND, VERSE, BRIDGE, THIRD, FOURTH, CODA, LAST = 0, 4, 12, 20, 28, 36, 44, 52, 57

INTRO_CHORDS = harmony("D | G/D | D | Asus A")
CALL_CHORDS = harmony("D | G | D/F# | A | Bm | G | Em | Asus A")
ANSWER_CHORDS = harmony("D | G | D/F# | F#m | G | D/F# | Em A | D")
VERSE_CHORDS = harmony("Bm | F#m | G | D | Em | Bm | C | A")
BRIDGE_CHORDS = harmony("G | A/G | F#m | Bm | Em | D/F# | G | Asus A")
CODA_CHORDS = harmony("G | D/F# | Gm | D/A | Asus A")
LAST_CHORD = harmony("D")

CALL = melody("""A4 D5:1.5 E5:.5 F#5 | G5:1.5 F#5:.5 E5 D5 | A5:1.5 F#5:.5 D5 F#5 | E5:3 r |
                 B4 D5:1.5 E5:.5 F#5 | B5:1.5 A5:.5 G5 F#5 | E5:1.5 F#5:.5 G5 B4 | D5:2 C#5:1.5 r:.5""")
ANSWER = melody("""A4 D5:1.5 E5:.5 F#5 | G5:1.5 F#5:.5 E5 D5 | A5:1.5 F#5:.5 A5 D6 | C#6:2 A5:1.5 r:.5 |
                   B5:1.5 A5:.5 G5 B5 | A5:1.5 F#5:.5 D5 F#5 | G5 F#5:.5 E5:.5 E5 C#5 | D5:3 r""")
UNDER_CALL = melody("""F#3:2 A3:2 | B3:3 G3 | A3:2 D4:2 | C#4 A3 B3 C#4 |
                       D4:3 B3 | D4:2 B3:2 | G3:2 B3 G3 | A3:3 r""")
UNDER_ANSWER = melody("""F#3:2 A3:2 | B3:3 G3 | A3:2 F#3 A3 | A3 C#4 F#4 E4 |
                         D4:3 B3 | D4:2 A3:2 | B3:2 A3 G3 | F#3:3 r""")
VERSE_TUNE = melody("""F#4:2 B4 A4:.5 F#4:.5 | A4:1.5 F#4:.5 C#4:2 | D4 G4 B4 A4:.5 G4:.5 | F#4:3 r |
                       G4:2 B4 A4:.5 G4:.5 | F#4:1.5 D4:.5 B3:2 | E4 G4 C5:1.5 B4:.5 | A4:3 r""")
VERSE_ECHOES = melody("""r:4 | r:2 A5:.5 F#5:.5 C#5 | D5:2 r:2 | r A5:.5 B5:.5 A5 F#5 |
                         E5:2 r:2 | r:2 F#5:.5 D5:.5 F#5 | G5:4 | E5 F#5:.5 E5:.5 C#5 r""")
BRIDGE_TUNE = melody("""B4:1.5 A4:.5 B4 D5 | C#5:1.5 B4:.5 A4:2 | A4:1.5 F#4:.5 A4 C#5 | B4:3 r |
                        G4 B4 E5:2 | A4 D5 F#5:2 | B4 D5 G5:2 | E5:3.5 r:.5""")
FAREWELL = melody("""B4 D5:1.5 E5:.5 G5 | F#5:3 r | Bb4 D5:1.5 E5:.5 G5 | F#5:2 A5:1.5 r:.5 |
                     E5:3 C#5 | D5:4""")
DISTANT_HORN = melody("r:4 | r:4 | A3 D4:1.5 E4:.5 F#4 | E4:3 r")

SECTIONS = {
    INTRO: INTRO_CHORDS,
    FIRST: CALL_CHORDS,
    SECOND: ANSWER_CHORDS,
    VERSE: VERSE_CHORDS,
    BRIDGE: BRIDGE_CHORDS,
    THIRD: CALL_CHORDS,
    FOURTH: ANSWER_CHORDS,
    CODA: CODA_CHORDS,
    LAST: LAST_CHORD,
}


def _clock(beat):
    """Steady, then slowing through the coda."""
    into_coda = max(0, beat - CODA * BAR)
    return (beat + 0.008 * into_coda**2) * 60 / TEMPO


def _winds():
    flute = Part(orchestra.FLUTE, 0, pan=-0.1, hall=0.45, lead=0.015, breathes=True)
    flute.play(FIRST, CALL, 76)
    flute.play(SECOND, ANSWER, 84)
    flute.play(VERSE, VERSE_ECHOES, 64)
    flute.play(THIRD, CALL, 86)
    flute.play(FOURTH, ANSWER, 92)
    flute.play(CODA, FAREWELL, 76, until=60)

    clarinet = Part(orchestra.CLARINET, -1.5, pan=0.15, hall=0.45, lead=0.01, breathes=True)
    clarinet.play(VERSE, VERSE_TUNE, 54)
    clarinet.play(BRIDGE, BRIDGE_TUNE, 68, until=86)

    horns = Part(orchestra.HORNS, -1.5, pan=0.25, hall=0.6, lead=0.025, breathes=True)
    horns.play(INTRO, DISTANT_HORN, 58)
    horns.play(VERSE, VERSE_TUNE, 78, until=86)
    horns.play(FOURTH, transposed(ANSWER, -12), 76)
    return [flute, clarinet, horns]


def _strings():
    violins = Part(orchestra.STRINGS, -2, pan=-0.35, hall=0.5, lead=0.05, breathes=True)
    violins.play(THIRD, CALL, 100)
    violins.play(FOURTH, ANSWER, 110)

    cellos = Part(orchestra.STRINGS, -5.5, pan=0.35, lead=0.05, breathes=True)
    cellos.play(SECOND, UNDER_ANSWER, 72)
    cellos.play(THIRD, UNDER_CALL, 82)
    cellos.play(FOURTH, UNDER_ANSWER, 84)

    pad = Part(orchestra.SLOW_STRINGS, -8, hall=0.6, lead=0.08)
    levels = {SECOND: (48, 56), VERSE: (58, 68), BRIDGE: (48, 76), THIRD: (70, 72), FOURTH: (78, 72), CODA: (64, 52)}
    for bar, (velocity, until) in levels.items():
        pad.play(bar, held(SECTIONS[bar], "A3"), velocity, until)
    pad.play(LAST, held(LAST_CHORD, "D3", voices=5), 48)
    return [violins, cellos, pad]


def _plucked():
    guitar = Part(orchestra.STEEL_GUITAR, -3.5, pan=-0.25, hall=0.25)
    for bar, velocity in {INTRO: 72, FIRST: 68, SECOND: 72, THIRD: 78, FOURTH: 80, CODA: 64}.items():
        guitar.play(bar, figure(SECTIONS[bar], "B0231320", "F#3", ring=1, bass_floor="E2"), velocity)
    guitar.play(VERSE, figure(VERSE_CHORDS, "B.12 .102", "F#3", ring=1.5, bass_floor="E2"), 72)
    guitar.play(LAST, figure(LAST_CHORD, "B0123... ........", "F#3", ring=4, bass_floor="E2"), 62)

    harp = Part(orchestra.HARP, -6, pan=0.4, hall=0.5)
    harp.play(BRIDGE, figure(BRIDGE_CHORDS, "B0123421", "G3", ring=2, bass_floor="E2"), 72, until=86)
    harp.play(FOURTH, figure(ANSWER_CHORDS, "0123 45.. ........", "A3", ring=2), 74)
    harp.play(LAST, figure(LAST_CHORD, "..012345 6.......", "D4", ring=4), 64)

    bass = Part(orchestra.UPRIGHT_BASS, -7, hall=0.1)
    bass.play(FIRST, bass_line(CALL_CHORDS, "B...", ring=4, floor="E1"), 72)
    for bar, velocity in {SECOND: 78, VERSE: 82, THIRD: 88, FOURTH: 90}.items():
        bass.play(bar, bass_line(SECTIONS[bar], "B...", ring=2, floor="E1"), velocity)
        bass.play(bar, bass_line(SECTIONS[bar], "....B..b", ring=1.5, floor="E1"), velocity - 4)
    for bar in (CODA, LAST):
        bass.play(bar, bass_line(SECTIONS[bar], "B...", ring=4, floor="E1"), 70)
    return [guitar, harp, bass]


def _percussion():
    shaker = Part(orchestra.STANDARD_KIT, -20, pan=0.3)
    for bar in (SECOND, VERSE, THIRD, FOURTH):
        shaker.play(bar, strokes(orchestra.SHAKER, ["xoXo xoXo"] * 7 + ["xoXo x..."]), 76)

    hand_drums = Part(orchestra.STANDARD_KIT, -15, pan=-0.15)
    for bar in (VERSE, THIRD, FOURTH):
        hand_drums.play(bar, strokes(orchestra.LOW_CONGA, ["X..o x..."] * 8), 72)
        hand_drums.play(bar, strokes(orchestra.OPEN_CONGA, ["..x. ..x.", "..x. ..xo"] * 4), 62)

    timpani = Part(orchestra.TIMPANI, -9, hall=0.5)
    for bar in (THIRD, FOURTH):
        timpani.play(bar - 1, roll(pitch("A2"), 1, 3), 76)
        timpani.play(bar, melody("D3:4"), 80)

    bells = Part(orchestra.GLOCKENSPIEL, -16, pan=0.2, hall=0.7)
    bells.play(FOURTH, [note for note in ANSWER if note.start % BAR == 0], 70)
    bells.play(LAST, melody("r:2 D6:2"), 56)
    return [shaker, hand_drums, timpani, bells]


def piece():
    parts = _winds() + _strings() + _plucked() + _percussion()
    return signals.faded(orchestra.perform(parts, _clock, _clock((LAST + 1) * BAR) + 3), 0.002, 2.5)
