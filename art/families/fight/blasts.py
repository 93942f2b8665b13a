"""What a hit looks like, by the kind of weapon."""

import random

from families.fight.fire import (HEAT, animated, centred, debris, fireball, flash, shock_ring, sparks, waning)
from kit.palette import CYAN, WHITE
from kit.svg import group, halo, line, place, polar

PLASMA = "#2aa8ff"


def bullets(time):
    """Five rounds that strike one after another."""
    strikes = []
    for index, (x, y) in enumerate(((4, 2), (26, -12), (-8, -16), (30, 12), (14, -2))):
        age = (time - index * 0.125) / 0.5
        if 0 < age < 1:
            strikes.append(
                place([
                    fireball(age, 15, index),
                    sparks(age, 34, 6, index), age < 0.45 and flash(30 - 26 * age, HEAT[2], index)
                ], x, y))
    return centred(132, 104, strikes)


def shell(time):
    return centred(176, 176, place(shock_ring(min(1, time * 1.7), 86, HEAT[2]), 0, 14), fireball(time, 58, 7),
                   debris(time, 76, 9, 1), sparks(time, 84, 16, 5), time < 0.2
                   and flash(88 - 120 * time, HEAT[2], 3, 11))


def warhead(time):
    """Three bursts that run together."""
    bursts = []
    for index, (x, y, radius) in enumerate(((-22, 16, 40), (24, 20, 36), (0, -2, 54))):
        age = (time - index * 0.1) / 0.8
        if 0 < age < 1:
            bursts.append(
                place([fireball(age, radius, 11 + index), age < 0.2 and flash(radius * 1.45, HEAT[2], index)], x, y))
    return centred(176, 176, place(shock_ring(min(1, time * 1.5), 86, HEAT[3]), 0, 36), bursts, debris(time, 80, 12, 2),
                   sparks(time, 84, 14, 9))


def scorch(time):
    chance = random.Random(round(time * 100))
    arcs = "".join("M0 0" + "".join("L{:.1f} {:.1f}".format(*polar(0, 0, reach, bearing + chance.uniform(-20, 20)))
                                    for reach in range(12, chance.randint(40, 64), 9))
                   for bearing in (chance.uniform(0, 60) + 72 * index for index in range(5)))
    strength = waning(time, 0.45)
    return centred(136, 136, halo(0, 0, 66, PLASMA, 0.9 * strength), shock_ring(time, 62, CYAN, 0.9),
                   group(line(arcs, PLASMA, 4, opacity=0.7), line(arcs, WHITE, 1.4), opacity=strength),
                   sparks(time, 62, 12, 4, CYAN), flash(8 + 44 * strength, PLASMA, round(time * 9)))


def assets():
    return animated("blasts", {
        "hert_A": (bullets, 10, 0.6), "hert_B": (shell, 10, 0.7), "hert_C": (warhead, 10, 0.72),
        "hert_D": (scorch, 7, 0.5)
    })
