"""The four layers heard during a level, and the sting that ends it. D minor, 40 bars, one set of chords.

A level starts on one of the two drum layers alone, so each carries the bass and a hint of the harmony. The strings
hold a whole tune without the brass, and the brass answers it or takes it over.
"""

import orchestra
import signals
from notation import BAR, bass_line, figure, harmony, held, melody, pitch, roll, stabs, strokes, transposed
from orchestra import Part

TEMPO = 112  # A beat is a whole number of samples.
BARS = 40
CALL, ANSWER, HOPE, SMOKE, RETURN = range(0, BARS, 8)

SECTIONS = {
    CALL: harmony("Dm | Dm | Bb | C | Dm | F | Gm | A"),
    ANSWER: harmony("Dm | Dm | Bb | C | Dm | Bb | Gm A | Dm"),
    HOPE: harmony("Bb | F | C | Dm | Bb | F | Gm | A"),
    SMOKE: harmony("Gm | Dm | Gm | Dm | Eb | Bb | Gm | Asus A"),
    RETURN: harmony("Dm | Dm | Bb | C | Dm | Bb | Gm | A"),
}

# The menu tune's opening, turned to the minor.
_OPENING = "A4 D5:1.5 E5:.5 F5 | E5 D5 A4:2 | Bb4 D5:1.5 E5:.5 F5 | G5:1.5 F5:.5 E5:2 |"
CALL_TUNE = melody(_OPENING + "A5:1.5 G5:.5 F5 D5 | C5 F5 A5:2 | G5:1.5 F5:.5 E5 D5 | C#5:2 E5 r")
ANSWER_TUNE = melody(_OPENING + "A5:1.5 G5:.5 F5 A5 | Bb5:1.5 A5:.5 F5 D5 | G5 Bb5 A5 E5 | D5:3 r")
RETURN_TUNE = melody(_OPENING + "A5:1.5 G5:.5 F5 A5 | Bb5:1.5 A5:.5 F5 D5 | G5:1.5 F5:.5 E5 D5 | E5:2 r:2")
HOPE_TUNE = melody("""F5:2 Bb5:1.5 A5:.5 | A5:2 F5 C5 | E5 G5 C6:1.5 Bb5:.5 | A5:3 r |
                      D6:2 C6 Bb5 | C6:1.5 A5:.5 F5:2 | G5 A5 Bb5 G5 | A5:3 r""")
SMOKE_TUNE = melody("""G3 Bb3:1.5 C4:.5 D4 | A3:3 r | G3 Bb3:1.5 D4:.5 G4 | F4:1.5 E4:.5 D4:2 |
                       Eb4 G4:1.5 F4:.5 Eb4 | D4 F4 Bb4:2 | Bb4:1.5 A4:.5 G4 Bb4 | A4:3 r""")
DESCANT = melody("A5:4 | F5:2 A5:2 | Bb5:3 A5 | G5:2 E5 G5 | F5:3 D5 | D5:2 F5:2 | D5:2 C#5:2 | D5:3 r")
UNDER_CALL = melody("""D4:3 r | r:2 A3:.5 D4:.5 E4 | F4:3 r | r:2 C4:.5 E4:.5 G4 |
                       F4:3 r | r:2 C4:.5 F4:.5 A4 | Bb4:2 G4:2 | A4:3 r""")
UNDER_HOPE = melody("""D4:2 F4:2 | F4 G4 A4:2 | G4:2 E4:2 | F4 D4:.5 E4:.5 F4 A4 |
                       F4:2 D4:2 | F4:2 A4:2 | Bb4:2 D4:2 | C#4 E4 A4 r""")
SMOKE_SIGNALS = melody("""r:4 | r A3:.5 D4:.5 F4:2 | r:4 | r:2 A4:.5 F4:.5 A4 |
                          G4:4 | F4:4 | D4:2 G4:2 | E4:3 r""")


def _clock(beat):
    return beat * 60 / TEMPO


def _loop(parts):
    """Plays the parts as a loop.

    The game restarts the layers on an event, which can come a frame late. So every layer rests on the last beat
    and is silent on the seam itself, where a short gap then passes for a breath instead of a click.
    """
    rest = BARS * BAR - 1
    for part in parts:
        part.notes = [(beat, min(length, rest - beat), *sound) for beat, length, *sound in part.notes if beat < rest]
    seconds = _clock(BARS * BAR)
    loop = signals.wrapped(orchestra.perform(parts, _clock, seconds + 6), signals.samples(seconds))
    return signals.faded(loop, 0.002, 0.004)


def _phrase(groove, turn, fill):
    """Eight bars of a groove, with a turn in the fourth and a fill in the last."""
    return [groove] * 3 + [turn] + [groove] * 3 + [fill]


def _timpani(level):
    timpani = Part(orchestra.TIMPANI, level, pan=-0.15, hall=0.45)
    for bar, chords in SECTIONS.items():
        timpani.play(bar, bass_line(chords[0:5:4], "B...", ring=3, floor="F2"), 92)
    for bar in (CALL, HOPE, SMOKE):
        timpani.play(bar + 7, roll(pitch("A2"), 2, 2), 88)
    return timpani


def drums():
    """Watchful and unhurried: the fire is there, but in hand."""
    taiko = Part(orchestra.TAIKO, -2, hall=0.3)
    congas = Part(orchestra.STANDARD_KIT, -7, pan=-0.35, hall=0.25)
    sticks = Part(orchestra.STANDARD_KIT, -12, pan=0.2)
    shaker = Part(orchestra.STANDARD_KIT, -14, pan=0.45, hall=0.2)
    bass = Part(orchestra.UPRIGHT_BASS, -3, hall=0.1)
    marimba = Part(orchestra.MARIMBA, -5, pan=0.25)
    figures = {CALL: "0..1 ..0.", ANSWER: "0.21 .201", HOPE: "0123 .212", SMOKE: "2... ..10", RETURN: "0.21 3201"}
    for bar, velocity in {CALL: 82, ANSWER: 88, HOPE: 90, SMOKE: 76, RETURN: 96}.items():
        groove = "X... ...o" if bar == SMOKE else "X..x ..o."
        taiko.play(bar, strokes(orchestra.TAIKO_IN_D, _phrase(groove, "X..x .oxo", "X..x oxX.")), velocity)
        shaker.play(bar, strokes(orchestra.SHAKER, ["x.oo X.o. x.oo X.oo"] * 8), velocity)
        bass.play(bar, bass_line(SECTIONS[bar], "B..B ..B.", ring=1, floor="G1"), velocity)
        marimba.play(bar, figure(SECTIONS[bar], figures[bar], "A3", ring=0.5), velocity - 8)
        if bar != SMOKE:
            sticks.play(bar, strokes(orchestra.SIDE_STICK, ["..x. ..X.", "..x. .oX."] * 4), velocity)
        if bar != CALL:
            high = _phrase(".... x..o ..x. ....", ".... x..o ..x. xo..", "..xo x.xo X.xo ....")
            congas.play(bar, strokes(orchestra.OPEN_CONGA, high), velocity)
            congas.play(bar, strokes(orchestra.LOW_CONGA, [".o.. o..x"] * 8), velocity)
    return _loop([taiko, congas, sticks, shaker, bass, marimba, _timpani(-4)])


def hectic_drums():
    """The same accents with every sixteenth between them filled: the fire is winning."""
    taiko = Part(orchestra.TAIKO, -1, hall=0.25)
    snare = Part(orchestra.ORCHESTRA_KIT, -4, pan=0.15, hall=0.3)
    toms = Part(orchestra.STANDARD_KIT, -5, pan=-0.25, hall=0.3)
    tambourine = Part(orchestra.STANDARD_KIT, -14, pan=0.45, hall=0.2)
    cymbals = Part(orchestra.ORCHESTRA_KIT, -9, pan=-0.3)
    bass = Part(orchestra.UPRIGHT_BASS, -3, hall=0.1)
    marimba = Part(orchestra.MARIMBA, -6, pan=0.3)
    tom_phrases = {
        orchestra.HIGH_TOM: _phrase("....", ".... .... Xx.. ....", "Xxxx .... .... ...."),
        orchestra.MID_TOM: _phrase(".... x... ..x. ....", ".... x... ..Xx ....", ".... Xxxx .... ...."),
        orchestra.LOW_TOM: _phrase("..xo .... x... ..xx", "..xo .... .... XxXx", ".... .... XxX. X..."),
    }
    for bar, velocity in {CALL: 98, ANSWER: 102, HOPE: 100, SMOKE: 92, RETURN: 108}.items():
        taiko.play(bar, strokes(orchestra.TAIKO_IN_D, _phrase("XooX oxXo", "XooX oxXx", "XoxX xxXx")), velocity)
        march = "Xooo ooXo oooo Xoxo" if bar in (ANSWER, RETURN) else "X.oo o.X. o.oo X.oo"
        groove = "..oo x... ..oo x.oo" if bar == SMOKE else march
        snare.play(bar, strokes(orchestra.SNARE, _phrase(groove, march, "Xooo xoxo xxxx XxXX")), velocity)
        for tom, phrase in tom_phrases.items():
            toms.play(bar, strokes(tom, phrase), velocity)
        tambourine.play(bar, strokes(orchestra.TAMBOURINE, ["xoXo" * 4] * 8), velocity - 15)
        cymbals.play(bar, strokes(orchestra.CYMBALS, ["X"]), velocity)
        bass.play(bar, bass_line(SECTIONS[bar], "BBbB BbBb", ring=0.45, floor="G1"), velocity)
        alarm = "3210 3210 3210 3212" if bar in (HOPE, SMOKE) else "2010 1020 1010 2012"
        marimba.play(bar, figure(SECTIONS[bar], alarm, "A4", ring=0.25), velocity - 15)
    return _loop([taiko, snare, toms, tambourine, cymbals, bass, marimba, _timpani(-3)])


def strings():
    violins = Part(orchestra.STRINGS, 0, pan=-0.35, hall=0.5, lead=0.05, breathes=True)
    violins.play(CALL, CALL_TUNE, 102)
    violins.play(ANSWER, DESCANT, 92)
    violins.play(HOPE, HOPE_TUNE, 110)
    violins.play(SMOKE, SMOKE_TUNE, 100, until=112)
    violins.play(RETURN, RETURN_TUNE, 116)

    # Bowed notes swell slowly; the harp gives each note of the tune its edge.
    harp = Part(orchestra.HARP, -7, pan=-0.2, hall=0.5)
    for bar, tune in {CALL: CALL_TUNE, HOPE: HOPE_TUNE, SMOKE: SMOKE_TUNE, RETURN: RETURN_TUNE}.items():
        harp.play(bar, tune, 84)

    violas = Part(orchestra.SLOW_STRINGS, -6, pan=0.1, hall=0.5, lead=0.06)
    cellos = Part(orchestra.STRINGS, -6, pan=0.35, hall=0.25, lead=0.06)
    pulse = Part(orchestra.PIZZICATO, -5, pan=0.3, hall=0.25, lead=0.015)
    for bar, velocity in {CALL: 84, ANSWER: 90, HOPE: 90, RETURN: 98}.items():
        violas.play(bar, held(SECTIONS[bar], "G3"), velocity - 16)
        cellos.play(bar, bass_line(SECTIONS[bar], "B.B.", ring=2, floor="F2"), velocity)
        pulse.play(bar, bass_line(SECTIONS[bar], "BBBb BBbB", ring=0.5, floor="F2"), velocity)
    cellos.play(SMOKE, bass_line(SECTIONS[SMOKE], "B.B.", ring=2, floor="D2"), 70, until=90)

    shimmer = Part(orchestra.TREMOLO_STRINGS, -8, pan=-0.2, hall=0.6, lead=0.03)
    shimmer.play(SMOKE, held(SECTIONS[SMOKE], "C5", voices=2), 58, until=88)

    plucks = Part(orchestra.PIZZICATO, -8, pan=0.1, lead=0.015)
    plucks.play(ANSWER, figure(SECTIONS[ANSWER], "0.21 .201", "D4", ring=0.5), 84)
    plucks.play(HOPE, figure(SECTIONS[HOPE], ".012 .102", "D4", ring=0.5), 80)
    return _loop([violins, harp, violas, cellos, pulse, shimmer, plucks])


def brass():
    horns = Part(orchestra.HORNS, 0, pan=-0.2, hall=0.55, lead=0.025, breathes=True)
    horns.play(CALL, UNDER_CALL, 84)
    horns.play(ANSWER, transposed(ANSWER_TUNE, -12), 98)
    horns.play(HOPE, UNDER_HOPE, 88)
    horns.play(SMOKE, SMOKE_SIGNALS, 76, until=94)
    horns.play(RETURN, transposed(RETURN_TUNE, -12), 98)

    trumpet = Part(orchestra.TRUMPET, -2, pan=0.2, hall=0.6, lead=0.01, breathes=True)
    trumpet.play(HOPE, transposed(HOPE_TUNE, -12), 80)
    trumpet.play(RETURN, RETURN_TUNE, 88)

    trombones = Part(orchestra.TROMBONE, -4, pan=0.35, hall=0.45, lead=0.03)
    trombones.play(CALL, stabs(SECTIONS[CALL], "x..x ....", "D3", ring=0.9), 78)
    trombones.play(ANSWER, stabs(SECTIONS[ANSWER], "x..x ..x.", "D3", ring=0.7), 82)
    trombones.play(HOPE, held(SECTIONS[HOPE], "D3"), 66)
    trombones.play(SMOKE + 4, held(harmony("Eb | Bb | Gm | Asus A"), "D3"), 56, until=84)
    trombones.play(RETURN, stabs(SECTIONS[RETURN], "x..x ..x.", "D3", ring=0.8), 92)

    tuba = Part(orchestra.TUBA, -8, pan=0.1, lead=0.02)
    for bar, velocity in {CALL: 78, ANSWER: 84, HOPE: 80, SMOKE: 68, RETURN: 92}.items():
        tuba.play(bar, bass_line(SECTIONS[bar], "B.B.", ring=1.7, floor="G1"), velocity)
    return _loop([horns, trumpet, trombones, tuba])


def sting():
    """Ends on an open fifth, neither major nor minor: the same sting follows a rescue and a loss."""
    chords = harmony("Bb C | D5")
    fanfare = melody("F4:.5 Bb4:.5 D5 C5:.5 E5:.5 G5 | A5:3.5 r:.5")
    trumpet = Part(orchestra.TRUMPET, -1, pan=0.2, hall=0.55, breathes=True)
    trumpet.play(0, fanfare, 96)
    horns = Part(orchestra.HORNS, -1, pan=-0.25, hall=0.55)
    horns.play(0, melody("D4:2 E4:2 | D4:3.5 r:.5") + transposed(fanfare, -12)[-1:], 100)
    trombones = Part(orchestra.TROMBONE, -3, pan=0.35)
    trombones.play(0, held(chords, "D3") + bass_line(chords, "B.B.", ring=2, floor="A1")[:3], 88)
    violins = Part(orchestra.STRINGS, -2, pan=-0.3, hall=0.5)
    violins.play(0, held(chords, "D4", voices=5), 90, until=100)
    timpani = Part(orchestra.TIMPANI, -3, hall=0.45)
    timpani.play(0, melody("Bb2:2 r:2 | D3:4") + roll(pitch("C3"), 2, 2), 104)
    cymbals = Part(orchestra.ORCHESTRA_KIT, -10, pan=-0.2)
    cymbals.play(1, strokes(orchestra.CYMBALS, ["X"]), 100)
    parts = [trumpet, horns, trombones, violins, timpani, cymbals]
    return signals.faded(orchestra.perform(parts, _clock, 5.6), 0.002, 2.4)
