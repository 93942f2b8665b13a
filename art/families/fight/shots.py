"""What leaves a mecha: muzzle flashes, beams, missiles and exhaust. All point right."""

import functools

from families.fight.fire import (HEAT, VAPOUR, animated, billowing, centred, eased, fireball, flash, jet, puff,
                                 shock_ring, sparks, tracer, waning, wave)
from families.mechas.points import BEAM_REACH, BEAM_TIP, CANNON_REACH, GUN_REACH, LAUNCH_REACH, SMOKE_REACH
from kit.assets import frame
from kit.palette import CYAN, GUNMETAL, HULL, IRON, RED, WHITE
from kit.svg import ellipse, group, halo, line, linear, path, place, polygon, rect

#: The field shows beams this much larger than they are drawn, and turns a cannon's blast this far above its barrel.
BEAM_SCALE, CANNON_TILT = 3, 18
DUST = "#f0e4cc"


def gun_burst(time):
    beat = int(time * 8)
    rounds = [((time * 2 + index / 2) % 1, y) for index, y in enumerate((-1.5, 2))]
    return centred(
        300, 48,
        place([[
            group(tracer(50 + 138 * flown, y * (1 + flown), 42, 2), opacity=waning(flown, 0.7)) for flown, y in rounds
        ],
               jet(30, 9, beat) if beat % 2 else jet(54 + 8 * wave(time * 1.5), 15, beat)], -GUN_REACH))


def cannon_blast(time):
    smoke = [
        puff(8 + reach * eased(time), side * eased(time), size * (0.4 + 0.8 * eased(time)), VAPOUR)
        for reach, side, size in ((2, -24, 9), (2, 24, 9), (14, -9, 12), (18, 10, 12), (36, -2, 15))
    ]
    blast = [
        billowing(smoke, depth=8, opacity=0.8 * waning(time, 0.3)),
        place(shock_ring(time, 40, HEAT[1], 0.35), 14 + 26 * time, turn=90),
        place(fireball(min(1, time * 1.25), 27, 4), 20 + 34 * eased(time)), time < 0.35
        and [jet(104 - 130 * time, 26, round(time * 9)), [place(jet(36, 9), 3, turn=turn) for turn in (-75, 75)]],
        sparks(min(1, time * 1.6), 80, 9, 2, heading=84,
               spread=22), 0.1 < time < 0.4 and tracer(70 + 190 * time, 0, 64, 4)
    ]
    return centred(260, 112, place(place(blast, -CANNON_REACH), turn=CANNON_TILT))


def beam(colour, girth, coiled, time):
    start, end = -BEAM_REACH / BEAM_SCALE, BEAM_TIP / BEAM_SCALE
    strength = min(1, 0.35 + time * 4) * waning(time, 0.6) * (1 + 0.14 * wave(time * 4))

    def shaft(half, paint):
        half *= strength
        return polygon([(start, 0), (start + 7, -half), (end - 5, -half), (end, 0), (end - 5, half), (start + 7, half)],
                       paint)

    coil = "M" + "L".join(f"{start + step:.1f} {girth * 1.7 * min(1, step / 20) * wave(step / 26 - time * 3):.2f}"
                          for step in range(2, round(end - start), 2))
    rings = [
        ellipse(start + 6 + 44 * flown, 0, 1.1, girth * 2.6 * (1 - 0.5 * flown), "none", stroke=WHITE, stroke_width=0.6,
                opacity=strength * (1 - flown)) for flown in ((time * 2 + index / 3) % 1 for index in range(3))
    ]
    return centred(320, 36, shaft(girth * 3.4, linear((colour, 0), (colour, 0.75), (colour, 0))), shaft(girth, colour),
                   shaft(girth * 0.72, linear(CYAN, WHITE, WHITE, CYAN)), coiled
                   and line(coil, WHITE, 0.5, opacity=0.8 * strength), rings,
                   place(flash(9.5 * strength + 1, colour, round(time * 8), 6), start + 1))


def launch(time):
    smoke = [
        puff(reach * eased(time), side * eased(time), size * (0.45 + 0.65 * eased(time)), VAPOUR)
        for reach, side, size in ((-16, -6, 9), (-8, 8, 10), (8, -4, 11), (24, 3, 9), (42, 0, 7))
    ]
    return centred(
        120, 56,
        place([
            billowing(smoke, depth=7, opacity=0.85 * waning(time, 0.25)), time < 0.45
            and [jet(52 - 50 * time, 13), flash(24 - 30 * time, HEAT[2], round(time * 7))]
        ], -LAUNCH_REACH))


def missile():
    trail = [
        puff(-34 - 9 * index, 1.6 * wave(index * 0.37), 3.6 + 0.6 * index, VAPOUR, 0.75 - 0.11 * index)
        for index in range(7)
    ]
    return centred(
        200, 28, trail, place(jet(38, 7), -15, flip=True),
        polygon([(-6, 0), (-15, -9), (-18, -9), (-15, 0), (-18, 9), (-15, 9)], RED, stroke=GUNMETAL, stroke_width=0.6),
        rect(-16, -4, 28, 8, linear(HULL, WHITE, IRON), stroke=GUNMETAL, stroke_width=0.6),
        path("M11 -4Q19 -3.5 24 0Q19 3.5 11 4Z", linear("#ff8070", RED, "#801818"), stroke=GUNMETAL, stroke_width=0.6),
        rect(3, -4, 2.4, 8, RED))


def exhaust(time):
    ages = [(time + index) / 6 for index in range(6)]
    puffs = [
        halo(SMOKE_REACH - 58 * age, 3 * age * wave(age * 1.5), 6 + 14 * age, DUST,
             min(1, age * 9) * (1 - age)) +
        puff(SMOKE_REACH - 58 * age, 3 * age * wave(age * 1.5), 3 + 8 * age, DUST, 0.55 * min(1, age * 9) * (1 - age))
        for age in ages
    ]
    return centred(104, 44, billowing(puffs, depth=5))


def assets():
    yield frame("shots", "action_fire_D_01", missile())
    yield from animated(
        "shots", {
            "fire_A": (gun_burst, 8, 0.36), "fire_B": (cannon_blast, 9, 0.55), "fire_C1": (functools.partial(
                beam, "#18a8ff", 2.2, False), 8, 0.56), "fire_C2": (functools.partial(
                    beam, "#8a5cff", 2.4, True), 8, 0.56), "fire_D": (launch, 7, 0.35),
            "action_effect_missile": (launch, 7, 0.35), "action_amoke": (exhaust, 4, 0.16)
        })
