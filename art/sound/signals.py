"""Signal processing shared by the music and the effects.

A signal is an array of samples at RATE: one-dimensional for mono, (samples, 2) for stereo.
"""

import numpy as np
from scipy import ndimage, signal

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(factor):
    return 20 * np.log10(factor)


def _filter(sound, kind, hertz, order):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), sound, axis=0)


def low_pass(sound, hertz, order=2):
    return _filter(sound, "lowpass", hertz, order)


def high_pass(sound, hertz, order=2):
    return _filter(sound, "highpass", hertz, order)


def band_pass(sound, low, high, order=2):
    return _filter(sound, "bandpass", (low, high), order)


def scaled(sound, envelope):
    """Multiplies every channel by a mono envelope."""
    return (sound.T * envelope).T


def faded(sound, attack, release):
    """Fades in and out over that many seconds."""
    end = len(sound) - 1
    ramp = np.interp(np.arange(len(sound)), [0, samples(attack), end - samples(release), end], [0, 1, 1, 0])
    return scaled(sound, np.sin(ramp * np.pi / 2) ** 2)


def add_at(mix, sound, start):
    """Adds a sound to the mix from sample `start` on, as far as it fits."""
    count = max(0, min(len(sound), len(mix) - start))
    mix[start : start + count] += sound[:count]


def wrapped(sound, length):
    """Folds whatever rings on past `length` samples onto the start, where a loop would sound it."""
    loop = np.zeros_like(sound[:length])
    for start in range(0, len(sound), length):
        add_at(loop, sound[start : start + length], 0)
    return loop


def placed(sound, pan):
    """Narrows a stereo sound and seats it between left (-1) and right (1)."""
    middle = sound.mean(axis=1, keepdims=True)
    angle = (pan + 1) * np.pi / 4
    return middle * [np.cos(angle), np.sin(angle)] + 0.45 * (sound - middle)


def reverberation(sound, seconds):
    """The wet signal of a space that rings for `seconds`, its highs dying first."""
    time = np.arange(samples(seconds * 1.2)) / RATE
    noise = np.random.default_rng(1).standard_normal((len(time), *sound.shape[1:]))
    bands = [(130, 900, 1.0), (900, 3000, 0.8), (3000, 8000, 0.45)]
    response = sum(
        scaled(band_pass(noise, low, high), gain(-60 * time / (seconds * life))) for low, high, life in bands
    )
    response = scaled(response, np.interp(time, [0.015, 0.045], [0, 1]))
    response /= np.sqrt((response**2).sum(axis=0))
    return 0.5 * signal.oaconvolve(sound, response, axes=0)[: len(sound)]


def loudness(sound):
    """Integrated loudness in LUFS (ITU-R BS.1770), counting mono as played on both speakers."""
    shelf = [1.53084, -2.65098, 1.16908, 1, -1.66366, 0.71260]
    rumble = [1, -2, 1, 1, -1.98917, 0.98920]
    weighted = signal.sosfilt([shelf, rumble], sound.reshape(len(sound), -1), axis=0)
    power = 2 * (weighted**2).mean(axis=1)
    blocks = ndimage.uniform_filter1d(power, samples(0.4))[:: samples(0.1)]
    blocks = blocks[blocks > blocks.max() * 1e-6]
    blocks = blocks[blocks > blocks.mean() / 10]
    return 10 * np.log10(blocks.mean()) - 0.691


def levelled(sound, lufs):
    return sound * gain(lufs - loudness(sound))


def limited(sound, ceiling):
    """Ducks smoothly around every peak above `ceiling` dBFS."""
    peaks = np.abs(sound).reshape(len(sound), -1).max(axis=1)
    wanted = gain(ceiling) / np.maximum(peaks, gain(ceiling))
    width = samples(0.008)
    # The hold spans both smoothing passes, so that smoothing never lets a peak through.
    envelope = ndimage.minimum_filter1d(wanted, 2 * width + 1, mode="wrap")
    for _ in range(2):
        envelope = ndimage.uniform_filter1d(envelope, width, mode="wrap")
    return scaled(sound, envelope)


def mastered(sound, lufs, ceiling):
    # Limiting takes some loudness away, so the two are repeated until both hold.
    for _ in range(4):
        sound = limited(levelled(sound, lufs), ceiling)
    return sound
