"""The instruments, each a function of (pitch, seconds) or a single stroke, and the score that they play from."""

import functools
import math
import random

from kit.synth import (add, dying, faded, filtered, glide, hertz, mixed, noise, samples, semitone, struck, tone)

BEATS_IN_BAR = 4
#: Keys from which parts are voiced.
LOW, TENOR, MIDDLE = 24, 36, 43
REEDY = tuple(1 / order**1.5 for order in range(1, 11))


@functools.cache
def strings(pitch, seconds):
    players = ((0, 0.33, tone(pitch * detune, seconds + 0.7, REEDY)) for detune in (0.9968, 1.0003, 1.0041))
    return faded(mixed(*players), 0.6, 0.9)


@functools.cache
def spiccato(pitch, seconds):
    players = ((0, 0.5, tone(pitch * detune, seconds + 0.2, REEDY)) for detune in (0.997, 1.003))
    return dying(mixed(*players), 0.012)


@functools.cache
def harp(pitch, _seconds=None):
    return struck(pitch, 1.9, ((1, 1, 1), (2, 0.4, 0.55), (3, 0.18, 0.3), (4, 0.07, 0.18), (5, 0.04, 0.1)), 0.005)


@functools.cache
def bell(pitch, seconds=1.6):
    return struck(pitch, max(seconds, 0.5),
                  ((1, 1, 1), (1.003, 0.3, 1), (2, 0.2, 0.5), (4, 0.1, 0.2), (5.4, 0.03, 0.1)))


@functools.cache
def bass(pitch, seconds):
    return faded(dying(tone(pitch, seconds * 3, (1, 0.5, 0.2, 0.08)))[:samples(seconds)], 0.012, 0.08)


def _wavering(pitch, depth):
    return lambda time: pitch * (1 + depth * min(1, time * 1.4) * math.sin(math.tau * 5 * time))


@functools.cache
def flute(pitch, seconds):
    breath = filtered(noise(seconds + 0.1), pitch * 2, band=True, damping=0.3)
    note = tone(_wavering(pitch, 0.0045), seconds + 0.1, (1, 0.26, 0.1, 0.03))
    return faded(mixed((0, 1, note), (0, 0.05, breath)), 0.07, max(0.16, seconds * 0.45))


@functools.cache
def horn(pitch, seconds):
    brassy = tuple(1 / order for order in range(1, 10))
    pair = mixed((0, 0.7, tone(_wavering(pitch, 0.003), seconds + 0.08, brassy)),
                 (0, 0.3, tone(pitch * 1.003, seconds + 0.08, brassy)))
    return faded(filtered(pair, glide(pitch, min(pitch * 3.2, 2200), 0.14)), 0.04, max(0.1, seconds * 0.35))


@functools.cache
def drum(pitch=62, seconds=0.6):
    return mixed((0, 1, dying(tone(glide(pitch * 2.1, pitch, 0.06), seconds, (1, 0.3)))),
                 (0, 0.9, dying(filtered(noise(0.12), 700))))


@functools.cache
def snare():
    return mixed((0, 1, dying(filtered(noise(0.2, 1), 2200, band=True))),
                 (0, 0.5, dying(tone(glide(260, 180, 0.03), 0.11))))


@functools.cache
def shaker():
    return dying(filtered(noise(0.08, 2), 3400, band=True, damping=0.7), 0.012)


@functools.cache
def surf(seconds):
    """One wave, which breaks a third of the way through."""
    wash = filtered(noise(seconds, 3), lambda time: 350 + 1100 * math.sin(math.pi * min(1, time / seconds * 1.2))**2)
    return faded(wash, seconds * 0.35, seconds * 0.65)


def voicing(chord, lowest):
    """The three keys of a chord such as "F#m", as close above a key as they lie."""
    root, third = semitone(chord.rstrip("m")), 3 if chord.endswith("m") else 4
    return sorted(lowest + (root + step - lowest) % 12 for step in (0, third, 7))


class Score:
    """Parts laid over one chord a bar. Bars count from 0, and keys are semitones above C0."""

    def __init__(self, tempo, chords):
        self.beat, self.chords, self.track = 60 / tempo, chords.replace("|", " ").split(), []
        self.seconds = self.beat * BEATS_IN_BAR * len(self.chords)
        self._touch = random.Random(tempo)

    def play(self, bar, beat, level, signal):
        """No two notes are quite as loud, as from a player's hand."""
        add(self.track, (bar * BEATS_IN_BAR + beat) * self.beat, level * self._touch.uniform(0.88, 1.08), signal)

    def melody(self, instrument, level, bar, notes, octave=0):
        """Notes are "name:beats", one beat if unsaid; "-" rests and "|" ends a bar."""
        for offset, measure in enumerate(notes.split("|")):
            beat = 0
            for name, _, beats in (note.partition(":") for note in measure.split()):
                beats = float(beats or 1)
                if name != "-":
                    self.play(bar + offset, beat, level, instrument(hertz(name) * 2**octave, beats * self.beat))
                beat += beats
            if beat != BEATS_IN_BAR:
                raise ValueError(f"the bar '{measure}' has {beat} beats")

    def harmony(self, instrument, level, bars, lowest):
        for bar in bars:
            for key in voicing(self.chords[bar], lowest):
                self.play(bar, 0, level, instrument(hertz(key), BEATS_IN_BAR * self.beat))

    def figure(self, instrument, level, bars, lowest, pattern):
        """Each sign of the pattern is an equal part of the bar: a digit counts chord notes up from the root, "_" holds
        the note before, and "." rests."""
        step = BEATS_IN_BAR / len(pattern)
        for bar in bars:
            root = lowest + (semitone(self.chords[bar].rstrip("m")) - lowest) % 12
            keys = voicing(self.chords[bar], root)
            for index, sign in enumerate(pattern):
                if sign.isdigit():
                    held = len(pattern) - index - len(pattern[index + 1:].lstrip("_"))
                    octave, degree = divmod(int(sign), len(keys))
                    self.play(bar, index * step, level * (1 if index * step % 1 == 0 else 0.78),
                              instrument(hertz(keys[degree] + 12 * octave), held * step * self.beat))

    def rhythm(self, stroke, level, bars, pattern):
        """As a figure: "X" is a strong stroke and "x" a light one."""
        for bar in bars:
            for index, sign in enumerate(pattern):
                if sign != ".":
                    self.play(bar, index * BEATS_IN_BAR / len(pattern), level * (1 if sign == "X" else 0.5), stroke)
