"""The synthesiser. A signal is a sequence of samples at SAMPLE_RATE; times are in seconds and pitches in hertz."""

import functools
import itertools
import math
import operator
import random

from kit.assets import SAMPLE_RATE

TABLE_SIZE = 8192
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
#: Partials above this would fold back as noise.
HIGHEST = 0.42 * SAMPLE_RATE


def samples(seconds):
    return round(seconds * SAMPLE_RATE)


def semitone(name):
    """Of a note without its octave, such as "F#" or "Bb", above C."""
    return SEMITONES[name[0]] + name.count("#") - name[1:].count("b")


def hertz(key):
    """Of a note such as "F#4", or of a count of semitones above C0."""
    key = semitone(key[:-1]) + 12 * int(key[-1]) if isinstance(key, str) else key
    return 440 * 2**((key - 57) / 12)


# Sources.


@functools.cache
def _cycle(harmonics):
    return [
        sum(level * math.sin(math.tau * order * index / TABLE_SIZE) for order, level in enumerate(harmonics, 1))
        for index in range(TABLE_SIZE)
    ]


def tone(pitch, seconds, harmonics=(1, )):
    """`pitch` may be a function of time; `harmonics` are the levels of the fundamental and its multiples."""
    count, step, wrap = samples(seconds), TABLE_SIZE / SAMPLE_RATE, TABLE_SIZE - 1
    if callable(pitch):
        cycle, steps = _cycle(harmonics), (pitch(index / SAMPLE_RATE) * step for index in range(count))
    else:
        cycle, steps = _cycle(harmonics[:int(HIGHEST / pitch)]), itertools.repeat(pitch * step, count)
    return [cycle[int(phase) & wrap] for phase in itertools.accumulate(steps)]


def glide(start, end, seconds):
    """A pitch that settles from one value on another, most of the way within `seconds`."""
    return lambda time: end + (start - end) * math.exp(-2 * time / seconds)


def noise(seconds, seed=0):
    """With the hiss at its very top smoothed away."""
    chance = random.Random(seed).random
    white = [chance() - 0.5 for _ in range(samples(seconds) + 2)]
    return [0.6 * (first + third) + 1.2 * second for first, second, third in zip(white, white[1:], white[2:])]


def struck(pitch, seconds, partials, attack=0.003):
    """Something that rings: partials of (ratio, level, share of `seconds` for which it is heard)."""
    return mixed(*((0, level, dying(tone(pitch * ratio, seconds * life), attack)) for ratio, level, life in partials
                   if pitch * ratio < HIGHEST))


# Shaping.


def times(signal, levels):
    return list(map(operator.mul, signal, levels))


def faded(signal, attack, release):
    """Eases in from silence and out to it."""
    signal = list(signal)
    for length, direction, first in ((attack, 1, 0), (release, -1, -1)):
        count = min(samples(length), len(signal))
        for index in range(count):
            signal[first + direction * index] *= 0.5 - 0.5 * math.cos(math.pi * index / count)
    return signal


def dying(signal, attack=0.002):
    """Falls by 45 dB over its length."""
    levels = itertools.accumulate(itertools.repeat(math.exp(-5.2 / len(signal))), operator.mul)
    return faded(times(signal, levels), attack, 0.15 * len(signal) / SAMPLE_RATE)


def filtered(signal, cutoff, band=False, damping=1.3):
    """A low pass or a band pass. `cutoff` may be a function of time, and stays below 3500."""
    low = middle = 0.0
    result = []
    for index, sample in enumerate(signal):
        if index % 32 == 0:
            rate = 2 * math.sin(math.pi * (cutoff(index / SAMPLE_RATE) if callable(cutoff) else cutoff) / SAMPLE_RATE)
        low += rate * middle
        middle += rate * (sample - low - damping * middle)
        result.append(middle if band else low)
    return result


def add(track, start, level, signal):
    """Mixes a signal into a list of samples, which grows as needed."""
    first = samples(start)
    last = first + len(signal)
    track.extend([0.0] * (last - len(track)))
    track[first:last] = [old + level * new for old, new in zip(track[first:last], signal)]


def mixed(*parts):
    """Of (start, level, signal)."""
    track = []
    for part in parts:
        add(track, *part)
    return track


def _comb(signal, delay, feedback):
    """Echoes that grow duller as they fade, worked out a whole delay at a time."""
    result, half = [0.0] * (delay + 1), feedback / 2
    for start in range(0, len(signal), delay):
        result += [
            sample + half * (first + second)
            for sample, first, second in zip(signal[start:start + delay], result[-delay:], result[-delay - 1:])
        ]
    return result[1:len(signal) + 1]


def _diffused(signal, delay, share=0.6):
    result, earlier = [0.0] * delay, [0.0] * delay + signal
    for start in range(0, len(signal), delay):
        result += [
            old + share * (echo - new)
            for new, old, echo in zip(signal[start:start + delay], earlier[start:start + delay], result[-delay:])
        ]
    return result[delay:]


def in_hall(signal, seconds, level):
    """With a reverberation that takes `seconds` to die, and lengthens the signal by as much."""
    dry = list(signal) + [0.0] * samples(seconds)
    source = functools.reduce(_diffused, (347, 113, 41), dry)
    combs = [_comb(source, delay, 0.001**(delay / samples(seconds))) for delay in (809, 977, 1151, 1327, 1523, 1741)]
    return [sample + level / len(combs) * wet for sample, wet in zip(dry, map(sum, zip(*combs)))]


def looped(signal, seconds):
    """Cut to a length, with what rang on beyond it laid over the start, so that it repeats without a join."""
    loop = signal[:samples(seconds)]
    add(loop, 0, 1, signal[len(loop):])
    return faded(loop, 0.002, 0.002)


def peaking(signal, decibels):
    gain = 10**(decibels / 20) / max(map(abs, signal))
    return [sample * gain for sample in signal]
