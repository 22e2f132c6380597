"""The eight effects, in mono, built from noise and pulses.

The game plays an effect once and does not always stop it, so each has an ending of its own.
"""

import numpy as np
from scipy.interpolate import PchipInterpolator

import signals
from signals import RATE, band_pass, faded, high_pass, low_pass


class Take:
    """The time line and the random source of one effect."""

    def __init__(self, seconds, seed):
        self.time = np.arange(signals.samples(seconds)) / RATE
        self.chance = np.random.default_rng(seed)

    def curve(self, points):
        """A smooth line through {seconds: value}, level before the first point and after the last."""
        times = list(points)
        return PchipInterpolator(times, list(points.values()))(np.clip(self.time, times[0], times[-1]))

    def noise(self, low, high):
        return _unit(band_pass(self.chance.standard_normal(len(self.time)), low, high))

    def wobble(self, hertz, depth):
        """A factor that wanders around 1, about `hertz` times a second."""
        times = np.arange(0, self.time[-1] + 2 / hertz, 1 / hertz)
        return self.curve(dict(zip(times, np.exp(depth * self.chance.standard_normal(len(times))))))

    def decay(self, start, seconds, attack=0.003):
        age = np.maximum(self.time - start, 0)
        return (1 - np.exp(-age / attack)) * np.exp(-age / seconds)

    def moments(self, per_second):
        """Random sample numbers, as dense as a rate or a curve of rates says."""
        return np.flatnonzero(self.chance.random(len(self.time)) < per_second / RATE)

    def crackle(self, per_second, low, high):
        clicks = np.zeros_like(self.time)
        moments = self.moments(per_second)
        clicks[moments] = self.chance.uniform(-1, 1, len(moments)) ** 3
        return _unit(band_pass(clicks, low, high))

    def bubbles(self, per_second, low, high):
        """What makes noise sound wet: each bubble is a short tone that rises as it dies, the large ones slowest."""
        water = np.zeros_like(self.time)
        for moment in self.moments(per_second):
            hertz = low * (high / low) ** self.chance.random()
            life = 9 / hertz
            age = np.arange(signals.samples(6 * life)) / RATE
            tone = np.sin(2 * np.pi * hertz * age * (1 + 0.06 * age / life)) * np.exp(-age / life)
            signals.add_at(water, tone * self.chance.random() ** 2, moment)
        return _unit(water)


def _unit(sound):
    return sound / sound.std()


def _turns(hertz):
    """How many cycles a changing frequency has run through."""
    return np.cumsum(hertz) / RATE


def _pulses(turns, sharpness):
    """One sudden puff in each cycle."""
    phase = turns % 1
    return np.exp(-phase * sharpness) - np.exp(-phase * sharpness * 8)


def _buzz(turns, harmonics, slope):
    return _unit(sum(np.sin(2 * np.pi * n * turns + 0.05 * n * n) / n**slope for n in range(1, harmonics + 1)))


def _outdoors(sound, release):
    """Adds the faint answer of the forest, and softens both ends."""
    return faded(high_pass(sound + 0.2 * signals.reverberation(sound, 0.9), 35), 0.003, release)


def chainsaw():
    """A two-stroke engine: two blips of the throttle, a long cut that drags the revs down, and back to idle."""
    take = Take(5.5, seed=1)
    blips = {0: 48, 0.12: 52, 0.32: 165, 0.58: 78, 0.85: 205}
    revs = take.curve(blips | {1.15: 212, 1.5: 158, 2.3: 148, 2.7: 172, 3.4: 146, 3.75: 215, 3.95: 205, 4.6: 52})
    turns = _turns(revs * take.wobble(45, 0.018))
    firing = _unit(_pulses(turns, 14)) * take.wobble(120, 0.18)
    mufflers = [(130, 420, 0.8), (520, 900, 1.0), (1150, 1700, 0.8), (2300, 3400, 0.45)]
    engine = sum(level * _unit(band_pass(firing, low, high)) for low, high, level in mufflers)
    rasp = take.noise(900, 5500) * _pulses(turns, 5)
    in_wood = take.curve({1.15: 0, 1.4: 1, 3.4: 1, 3.65: 0}) * take.wobble(9, 0.2)
    chips = 0.45 * take.noise(1400, 4800) + 0.25 * take.crackle(500, 700, 4000)
    saw = (engine + 1.3 * rasp + in_wood * chips) * (revs / 200) ** 0.6
    return _outdoors(low_pass(np.tanh(0.6 * saw), 6500), release=0.8)


def explosion():
    """A crack, a blast that darkens as it spreads, falling debris and an echo off the hills."""
    take = Take(3.6, seed=2)
    bands = [(2000, 9000, 0.05, 1.0), (600, 2200, 0.17, 1.2), (160, 650, 0.42, 1.7), (40, 170, 0.8, 1.7)]
    blast = sum(level * take.noise(low, high) * take.decay(0, life) for low, high, life, level in bands)
    thump = 3 * np.sin(2 * np.pi * _turns(take.curve({0: 120, 0.12: 55, 0.6: 36}))) * take.decay(0, 0.25)
    debris = 0.09 * take.crackle(take.curve({0.2: 0, 0.6: 110, 3: 4}), 600, 5000) * take.decay(0.2, 1.3)
    echo = 0.5 * take.noise(70, 450) * take.decay(0.55, 0.6, attack=0.06)
    return _outdoors(np.tanh(0.55 * ((blast + echo) * take.wobble(22, 0.25) + thump + debris)), release=1.2)


def _helicopter(take, blades_per_second):
    """Blade slap and downwash, the tail rotor's drone and the turbine's whine."""
    turns = _turns(blades_per_second * take.wobble(2, 0.004))
    uneven_blades = 1 + 0.15 * np.cos(np.pi * turns)
    thud = _unit(band_pass(_pulses(turns, 22), 55, 320))
    slap = _unit(take.noise(180, 1300) * _pulses(turns, 11))
    wash = take.noise(200, 2800) * (0.4 + _pulses(turns, 3))
    tail = _buzz(turns * 5.3, 12, 0.9)
    turbine = np.sin(2 * np.pi * turns * 231) + 0.5 * np.sin(2 * np.pi * turns * 377)
    return _unit((0.9 * thud + 0.8 * slap) * uneven_blades + 0.45 * wash + 0.2 * tail + 0.035 * turbine)


def helicopter_flying():
    take = Take(7, seed=3)
    rotor = _helicopter(take, take.curve({0: 11.5, 1: 13, 4: 13.2, 7: 12.4}))
    return _outdoors(rotor * take.curve({0: 0.3, 0.4: 1}) * take.wobble(1.5, 0.08), release=2.8)


def helicopter_pumping_water():
    """Hovering, while a pump spins up and the gurgle rises with the water in the tank."""
    take = Take(5, seed=4)
    running = take.curve({0.15: 0, 0.6: 1})
    pump = _buzz(_turns(take.curve({0.1: 60, 0.8: 175, 4: 190})), 9, 1.2)
    gulps = 0.7 + 0.4 * np.sin(2 * np.pi * 3.4 * take.time)
    full = take.curve({0.6: 0, 4: 1})
    gurgle = (1 - full) * take.bubbles(70, 220, 800) + full * take.bubbles(110, 450, 1600)
    churn = 0.2 * take.noise(500, 4500) * take.wobble(14, 0.35) + 0.3 * take.bubbles(400, 1200, 4500)
    dip = 1.2 * take.noise(400, 5000) * take.decay(0.05, 0.2, attack=0.03)
    water = dip + running * (gulps * (gurgle + churn) + 0.16 * pump)
    return _outdoors(0.5 * _helicopter(take, 12.2) + water, release=1.4)


def _falling_water(take, start):
    """A load of water let go at `start`: the gush, its landing, then spatter and steam."""
    gush = take.noise(500, 4500) * take.curve({start: 0, start + 0.25: 0.6, start + 0.9: 0})
    landing = start + 0.4
    weight = 1.3 * take.noise(70, 500) * take.decay(landing, 0.35, attack=0.03)
    splash = 1.4 * take.noise(500, 6500) * take.decay(landing, 0.55, attack=0.04) * take.wobble(30, 0.3)
    drops = take.bubbles(900 * take.decay(landing, 0.6), 450, 4200)
    steam = 0.25 * take.noise(4000, 9500) * take.decay(landing + 0.3, 1.1, attack=0.4)
    return gush + weight + splash + 0.5 * drops + steam


def helicopter_dropping_water():
    take = Take(3.8, seed=5)
    rotor = _helicopter(take, take.curve({0.2: 12.4, 1.2: 13.4}))
    return _outdoors(0.4 * rotor + _falling_water(take, 0.02), release=1.6)


def hose_spray():
    """The valve spits, the jet steadies, and water patters on the leaves."""
    take = Take(5, seed=6)
    pressure = take.curve({0: 0, 0.04: 1.3, 0.13: 0.35, 0.22: 1.4, 0.7: 1})
    jet = take.noise(1300, 6500) * take.wobble(35, 0.14) + 0.45 * take.noise(250, 1300) * take.wobble(12, 0.25)
    patter = 0.7 * take.bubbles(650, 700, 4500) + 0.35 * take.crackle(420, 900, 6000)
    sweep = 1 + 0.2 * np.sin(2 * np.pi * 0.7 * take.time)
    spray = jet * pressure * sweep + patter * take.curve({0.25: 0, 0.7: 1}) / sweep
    return _outdoors(low_pass(spray, 8000), release=2)


def _footstep(seed):
    """Heel, then toe, on dry ground."""
    take = Take(0.25, seed)
    heel = take.noise(60, 260) * take.decay(0, 0.022, attack=0.002)
    sole = take.noise(250, 1100) * (take.decay(0, 0.014) + 0.5 * take.decay(0.05, 0.016))
    grit = take.crackle(1500, 1100, 6000) * (take.decay(0.004, 0.03) + 0.6 * take.decay(0.055, 0.03))
    return 1.3 * heel + 0.8 * sole + 0.3 * grit


def teams_running():
    """Three pairs of boots, out of step, and the rattle of their gear."""
    take = Take(3.6, seed=7)
    boots = np.zeros_like(take.time)
    for first, stride, level in [(0.005, 0.31, 1.0), (0.14, 0.325, 0.6), (0.23, 0.295, 0.35)]:
        for count, moment in enumerate(np.arange(first, take.time[-1], stride)):
            step = _footstep(take.chance.integers(1 << 30)) * level * (0.8 if count % 2 else 1)
            signals.add_at(boots, step, signals.samples(moment + take.chance.uniform(0, 0.018)))
    swing = _pulses(take.time / 0.31 + 0.7, 4)
    gear = swing * (0.07 * take.noise(900, 3500) + 0.04 * take.crackle(45, 4200, 4500))
    return _outdoors(boots + gear, release=1.4)


def water_bomber():
    """Two piston engines pass overhead, dropping in pitch. It also announces a ready plane, so no water falls."""
    take = Take(6.5, seed=8)
    along = (take.time - 2.5) / 1.15
    nearness = 1 / np.hypot(1, along)
    doppler = 1 / (1 + 0.16 * along * nearness)
    engines = 0
    for hertz in (82, 84.3):
        turns = _turns(hertz * doppler * take.wobble(18, 0.004))
        exhaust = take.noise(250, 2200) * _pulses(turns, 5)
        engines += _buzz(turns, 36, 0.85) * take.wobble(40, 0.1) + 0.35 * _buzz(turns / 2, 20, 0.7) + 1.1 * exhaust
    # The air takes the highs from a distant plane.
    overhead = (engines + 0.6 * take.noise(600, 6000)) * nearness**2
    return _outdoors(np.tanh(0.35 * nearness * (overhead + low_pass(engines, 700) * (1 - nearness**2))), release=1.8)
