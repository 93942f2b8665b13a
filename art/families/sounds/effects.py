"""The sound effects. Whatever has a pitch is in the main theme's key of D."""

import math

from families.sounds.band import REEDY, bell, drum, harp, horn, snare, strings
from families.sounds.listing import EFFECT, listed
from kit.synth import dying, faded, filtered, glide, hertz, in_hall, mixed, noise, peaking, struck, tone


def run(instrument, notes, gap, start=0.0, level=1.0):
    """Parts for `mixed`: notes one after another."""
    return [(start + gap * index, level, instrument(hertz(note))) for index, note in enumerate(notes.split())]


def clang(pitch, seconds=0.5):
    return struck(pitch, seconds, ((1, 1, 1), (2.76, 0.5, 0.6), (4.07, 0.25, 0.4), (5.4, 0.15, 0.25)), 0.001)


def clink(pitch):
    return struck(pitch, 0.35, ((1, 1, 1), (1.5, 0.3, 0.6), (2.7, 0.2, 0.4)), 0.001)


def blip(pitch):
    return dying(tone(pitch, 0.2, (1, 0, 0.12)), 0.004)


def knock(pitch):
    return mixed((0, 1, struck(pitch, 0.16, ((1, 1, 1), (2.4, 0.4, 0.5)), 0.001)),
                 (0, 0.8, dying(filtered(noise(0.04), 1500))))


def bubble(pitch):
    return dying(tone(glide(pitch * 0.55, pitch * 1.1, 0.08), 0.17), 0.008)


def servo(start, end, seconds):
    return faded(filtered(tone(glide(start, end, seconds), seconds, REEDY), 1300), 0.04, 0.08)


def rush(start, end, seconds, seed=0):
    """Air or steam, its colour sliding between two pitches."""
    return faded(filtered(noise(seconds, seed), glide(start, end, seconds), band=True, damping=0.9), seconds * 0.15,
                 seconds * 0.75)


def boom(seconds, brightness, pitch, seed):
    roar = filtered(noise(seconds, seed), glide(brightness, 190, seconds * 0.45))
    blast = mixed((0, 3.2, dying(roar)), (0, 0.9, dying(tone(glide(pitch * 2.6, pitch, 0.1), seconds * 0.6, (1, 0.3)))))
    return [math.tanh(1.4 * sample) for sample in blast]


def fanfare():
    call = ((0, 0.12, "A3 D4"), (0.15, 0.12, "D4 F#4"), (0.3, 0.28, "F#4 A4"), (0.6, 0.28, "G4 B4"),
            (0.9, 0.26, "E4 A4 C#5"), (1.2, 1.3, "D4 F#4 A4 D5"))
    return mixed(
        *((start, 0.4, horn(hertz(note), seconds)) for start, seconds, chord in call for note in chord.split()),
        *((start, 0.6, drum(73)) for start in (0, 0.6, 1.2)),
        *((0.9 + 0.075 * beat, 0.4, snare()) for beat in range(4)), (1, 0.4, strings(hertz("D3"), 1)),
        *run(bell, "D5 F#5 A5 D6", 0.09, 1.2, 0.2))


def interface():
    """Each effect with its peak in decibels."""
    return {
        "uiclick": (mixed((0, 1, dying(tone(glide(1500, hertz("A5"), 0.008), 0.07), 0.001)),
                          (0, 0.4, knock(hertz("A4")))), -17),
        "star": (in_hall(mixed(*run(bell, "A5 D6", 0.05), (0.1, 0.3, clink(hertz("A6"))), (0, 0.5, knock(220))), 0.6,
                         0.4), -12),
        "diamondcost": (in_hall(mixed(*run(clink, "D6 A6 F#6 B6 D7", 0.055), (0, 0.5, bell(hertz("D5"), 0.8))), 0.8,
                                0.5), -14),
        "fightvictory": (in_hall(fanfare(), 1.5, 0.6), -7),
    }


def weapons():
    rounds = [(0.09 * index, 1 - 0.2 * (index % 2), boom(0.14, 3000, 120, index)) for index in range(8)]
    ray = mixed((0, 1, tone(glide(1900, hertz("D4"), 0.13), 0.6, (1, 0.3, 0.2))),
                (0, 0.6, tone(glide(1400, 299, 0.16), 0.6, (1, 0, 0.3))))
    launches = [(0.1 * index, 1, mixed((0, 0.5, drum(110, 0.12)), (0, 1, rush(500, 2400, 0.7, index))))
                for index in range(5)]
    strikes = [(0.075 * index, 1, mixed((0, 0.35, clang(pitch, 0.2)), (0, 1, boom(0.1, 2600, 150, index))))
               for index, pitch in enumerate((620, 830, 540, 740, 660))]
    sizzle = mixed((0, 1, dying(filtered(noise(0.5, 5), glide(3200, 900, 0.4), band=True, damping=0.6))),
                   (0, 0.7, dying(tone(lambda time: 147 + 30 * math.sin(260 * time), 0.5, REEDY))),
                   (0, 0.6, drum(80, 0.3)))
    dry = {
        "fire1": (mixed(*rounds), -13),
        "fire2": (boom(0.9, 2600, 58, 1), -9),
        "fire3": (mixed((0, 1, dying(ray, 0.006)), (0, 0.25, servo(147, 147, 0.5))), -13),
        "fire4": (mixed(*launches), -12),
        "hurt1": (mixed(*strikes), -14),
        "hurt2": (mixed((0, 1, boom(1.1, 1900, 48, 2)), (0.01, 0.3, clang(233, 0.7))), -9),
        "hurt3": (sizzle, -14),
        # A salvo plays this six times over, so it is the softest.
        "hurt4": (boom(0.9, 1500, 54, 3), -15)
    }
    return {key: (in_hall(signal, 0.6, 0.3), peak) for key, (signal, peak) in dry.items()}


def buildings():
    """Each building answers with its trade."""
    hum = mixed((0, 1, tone(hertz("D3"), 0.8, (1, 0.5, 0.3))), (0, 1, tone(hertz("D3") + 7, 0.8, (1, 0.5, 0.3))))
    trades = {
        "basecenter": [*run(bell, "D5 A5", 0.13, level=0.6), *run(harp, "D3 A3 F#4", 0.03, level=0.6)],
        "alliance": [(start, 1, horn(hertz(note), seconds))
                     for start, seconds, note in ((0, 0.13, "A3"), (0.16, 0.45, "D4"), (0.16, 0.45, "A4"))],
        "coinfactory": [(0, 0.8, knock(196)), *run(clink, "A6 E6 F#6 A6 D6", 0.06, 0.05, 0.7)],
        "makemachine": [(0, 0.6, servo(110, 220, 0.3)), (0.28, 1, drum(73, 0.3)), (0.28, 0.6, clang(hertz("D4"))),
                        (0.4, 0.5, rush(2800, 1800, 0.35))],
        "remouldmachine": [
            *run(knock, "A5 A5 B5 B5 D6", 0.045, level=0.5), (0.2, 0.6, servo(196, 440, 0.26)),
            (0.45, 0.7, clang(hertz("A4")))
        ],
        "metail": [(0, 0.7, knock(147)), *run(clang, "A4 D5", 0.2)],
        "oil": [(0, 0.6, drum(65, 0.3)), *run(bubble, "D4 A4 F#4 B4 D5", 0.085, 0.04)],
        "ti": [(0, 0.7, rush(900, 2600, 0.25)), *run(bell, "F#5 B5 E6", 0.08, 0.06, 0.5)],
        "ura": [(0, 0.4, faded(hum, 0.15, 0.5)),
                *((start, 0.35, knock(1760)) for start in (0.05, 0.16, 0.2, 0.37, 0.43))],
        "productfactory": [
            *run(knock, "D3 A3 D3 A3", 0.11), (0.3, 0.5, rush(2600, 1500, 0.3)), (0.45, 0.5, clink(hertz("D6")))
        ],
        "technology": run(blip, "D5 A5 E5 B5 F#5 D6", 0.06),
        "warehouse": [(0, 1, rush(240, 620, 0.45)), (0, 0.25, servo(98, 123, 0.4)), *run(knock, "A2 D3", 0.09, 0.38)],
    }
    return {f"build_{name}": (in_hall(mixed(*parts), 0.6, 0.35), -14) for name, parts in trades.items()}


def trimmed(signal):
    """Without the end that nobody would hear."""
    floor = max(map(abs, signal)) / 400
    return faded(signal[:max(index for index, sample in enumerate(signal) if abs(sample) > floor)], 0, 0.02)


def assets():
    effects = {**interface(), **weapons(), **buildings()}
    return listed("effects", EFFECT, {key: peaking(trimmed(signal), peak) for key, (signal, peak) in effects.items()})
