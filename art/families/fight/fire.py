"""Flame, smoke and sparks at a moment `time`, from 0 to 1, of their lives. All are drawn about the origin."""

import json
import math
import random

from kit.assets import data, frame
from kit.palette import WHITE, darken, lighten, mix
from kit.svg import (Picture, circle, effect, element, ellipse, flatten, group, halo, line, place, polar, polygon,
                     radial)

HEAT = ("#ffffff", "#fff3a0", "#ffc432", "#ff8420", "#d8401a", "#5c3430", "#4a4650")
SPARK, SOOT, VAPOUR = "#ffe08a", "#4a4650", "#e9e6e2"


def eased(time):
    """Fast at first."""
    return 1 - (1 - time)**3


def waning(time, start):
    """1 until `start`, then down to 0."""
    return max(0.0, min(1.0, (1 - time) / (1 - start)))


def cooled(share):
    position = max(0, min(0.999, share)) * (len(HEAT) - 1)
    return mix(HEAT[int(position)], HEAT[int(position) + 1], position % 1)


def billowing(*parts, depth=12, **style):
    """Frays the edges of round puffs."""
    return group(
        parts, filter=effect(
            element("feTurbulence", type="fractalNoise", baseFrequency=0.075, numOctaves=2, seed=3),
            element("feDisplacementMap", in_="SourceGraphic", scale=depth, xChannelSelector="R", yChannelSelector="G"),
            element("feGaussianBlur", stdDeviation=0.6), margin=0.25), **style)


def puff(x, y, radius, colour, opacity=1.0):
    paint = radial((0, lighten(colour, 0.22), 1), (0.7, colour, 1), (1, darken(colour, 0.22), 0.75), centre=(0.4, 0.36),
                   radius=0.62)
    return circle(x, y, radius, paint, opacity=opacity)


def fireball(time, radius, seed):
    """Bursts white, cools from its rim inward, and rises as smoke."""
    chance, puffs = random.Random(seed), []
    for distance, count in ((0.66, 11), (0.4, 7), (0.14, 3)):
        for index in range(count):
            reach = radius * distance * chance.uniform(0.75, 1.15) * (0.3 + 0.7 * eased(time))
            x, y = polar(0, 0, reach, 360 * (index + chance.random() * 0.7) / count)
            size = radius * chance.uniform(0.25, 0.36) * (0.55 + 0.45 * eased(time)) * (0.55 + 0.45 * waning(time, 0.6))
            age = time * 1.05 + distance * 0.62 - 0.14 + chance.uniform(-0.05, 0.05)
            y = y * 0.85 - radius * 0.32 * time**2
            paint = radial(cooled(age - 0.16), cooled(age - 0.05), cooled(age + 0.1), centre=(0.45, 0.42), radius=0.6)
            puffs.append(puff(x, y, size, SOOT) if age > 1 else circle(x, y, size, paint))
    return halo(0, 0, radius * 1.45, HEAT[3], 0.8 * waning(time * 1.4, 0.2)) + billowing(
        puffs, depth=radius * 0.22, opacity=waning(time, 0.6))


def sparks(time, reach, count, seed, colour=SPARK, heading=0, spread=180):
    """Streaks that fly out round a `polar` heading, and droop."""
    chance, streaks = random.Random(seed), []
    for _ in range(count):
        bearing, flight = heading + chance.uniform(-spread, spread), reach * chance.uniform(0.5, 1)
        ends = [(*polar(0, reach * 0.2 * moment**2, flight * eased(moment), bearing), )
                for moment in (max(0, time - 0.13), time)]
        streaks.append("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*ends[0], *ends[1]))
    return group(line("".join(streaks), colour, 3.2, opacity=0.6), line("".join(streaks), WHITE, 1.3),
                 opacity=waning(time, 0.5))


def debris(time, reach, count, seed):
    chance = random.Random(seed)
    shard = polygon([(-3, -2), (3.5, -1), (1, 3)], "#2c3040")
    return group([
        place(
            shard,
            *polar(0, reach * 0.55 * time**2,
                   reach * chance.uniform(0.5, 1) * eased(time), chance.uniform(-100, 100)), chance.uniform(0.7, 1.5),
            chance.uniform(200, 700) * time) for _ in range(count)
    ], opacity=waning(time, 0.7))


def flash(radius, colour, seed, tips=9):
    chance = random.Random(seed)
    star = [
        polar(0, 0, radius * (0.26 if index % 2 else chance.uniform(0.55, 1)), 180 * index / tips + seed * 17)
        for index in range(2 * tips)
    ]
    return flatten([
        halo(0, 0, radius, colour, 0.9),
        polygon(star, radial(WHITE, lighten(colour, 0.55), colour)),
        halo(0, 0, radius * 0.55, WHITE, 1)
    ])


def shock_ring(time, radius, colour, squash=0.5):
    size = radius * (0.2 + 0.8 * eased(time))
    paint = radial((0.6, colour, 0), (0.9, colour, 0.7), (0.95, WHITE, 0.9), (1, colour, 0))
    return ellipse(0, 0, size, size * squash, paint, opacity=waning(time, 0.1))


def jet(length, width, seed=0):
    """A tongue of flame that points right, with two barbs at its root."""
    chance = random.Random(seed)
    upper = [(0, 0.12), (0.2, chance.uniform(0.8, 1.1)), (0.24, 0.36), (0.52, chance.uniform(0.5, 0.7)), (0.54, 0.26)]
    shape = [(x * length, y * width) for x, y in upper + [(1, 0)] + [(x, -y * 0.9) for x, y in reversed(upper)]]
    return halo(length * 0.35, 0, length * 0.65, HEAT[3], 0.75, width * 1.5) + flatten(
        place(polygon(shape, colour), scale=scale)
        for colour, scale in ((HEAT[3], 1), (HEAT[2], 0.82), (HEAT[1], 0.62), (WHITE, 0.42)))


def tracer(x, y, length, width):
    """A round in flight to the right, with its nose at (x, y)."""
    shape = [(0, 0), (-width * 2, width), (-length, 0), (-width * 2, -width)]
    return place([
        halo(-length * 0.3, 0, length * 0.5, HEAT[3], 0.7, width * 3),
        polygon(shape, HEAT[2]),
        place(polygon(shape, WHITE), scale=0.6)
    ], x, y)


def centred(width, height, *parts):
    return Picture(width, height, place(parts, width / 2, height / 2))


def animated(sheet, effects):
    """The frames and registry entries of {name: (draw(time), frames, seconds)}."""
    entries = []
    for name, (draw, count, seconds) in effects.items():
        stem = f"effect_{name}_"
        entries.append(
            {"name": name, "photoname": stem, "begnum": 1, "endnum": count, "delay": round(seconds / count, 4)})
        for index in range(count):
            yield frame(sheet, f"{stem}{index + 1:02}", draw((index + 0.5) / count))
    registry = {"fightAnimations": entries, "fightsheets": [{"imgurl": f"res/sheets/{sheet}.png"}]}
    yield data(f"registry/{sheet}.json", json.dumps(registry).encode())


def wave(turns):
    return math.sin(math.tau * turns)
