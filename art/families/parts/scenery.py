"""The sea, the sky and the island as the title, story and poster pictures show them: from near the water."""

import random
from dataclasses import dataclass

from families.parts.machines import champion, radar_dish, seen_from
from kit.model import Model, box, cone, cylinder, dome, draw, lit, matte, polished
from kit.palette import AMBER, COBALT, CYAN, HULL, INK, ORANGE, RED, STEEL, WHITE, darken, mix
from kit.svg import (blurred, circle, effect, element, ellipse, flatten, glowing, group, halo, linear, masked, path,
                     polygon, rect)

EYE_LEVEL = 7


@dataclass(frozen=True)
class Mood:
    zenith: str
    sky: str
    horizon: str
    sun: str
    sea: str


DAWN = Mood("#071a38", "#1f62a8", "#ffc98a", "#fff1c4", "#0d4a7c")
NIGHT = Mood("#02060f", "#0a1c3a", "#27497a", "#9fc4f0", "#061a33")
BLAZE = Mood("#14060c", "#5c1a20", "#ff8a3c", "#ffd27a", "#2a1220")


def noise(width, height, frequency, colour, cover, seed, y=0, octaves=4):
    """Wisps of one colour; `cover` from 0 to 1 says how much they fill."""
    turbulence = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed)
    threshold = element("feColorMatrix", values=f"0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 4.5 0 0 0 {cover * 2 - 3.2:.2f}",
                        result="wisps")
    tint = [element("feFlood", flood_color=colour), element("feComposite", in2="wisps", operator="in")]
    return rect(0, y, width, height, WHITE, filter=effect(turbulence, threshold, tint, margin=0))


def faded(y, height, stops, *parts):
    """The parts, seen through opacities that run down from y."""
    return masked(rect(-100, y, 2000, height, linear(*((WHITE, opacity) for opacity in stops))), parts)


def stars(width, height, count, seed=1):
    chance = random.Random(seed)
    return flatten(
        circle(chance.uniform(0, width),
               height * chance.random()**1.5, chance.uniform(0.4, 1.2), WHITE, opacity=chance.uniform(0.2, 0.85))
        for _ in range(count))


def glitter(width, top, depth, sun_x, mood):
    """Wave crests, small and dense far away, and brightest in the sun's path."""
    chance, crests = random.Random(4), []
    for index in range(int(width * depth / 330)):
        near = chance.random()**1.9
        in_path = index % 3 == 0
        x = chance.gauss(sun_x, 22 + 90 * near) if in_path else chance.uniform(0, width)
        colour = mix(mood.sun, mood.horizon, near) if in_path else mix(mood.horizon, mood.sky, 0.45 + near * 0.5)
        crests.append(
            ellipse(x, top + 2 + near * depth,
                    chance.uniform(5, 16) * (1 + 2.6 * near), 0.5 + 1.5 * near, colour,
                    opacity=chance.uniform(0.25, 0.8) * (1 - near * 0.55)))
    return flatten(crests)


def seascape(width, height, horizon, mood, sun_x):
    depth = height - horizon
    return flatten([
        rect(0, 0, width, horizon, linear((0, mood.zenith, 1), (0.6, mood.sky, 1), (1, mood.horizon, 1))),
        stars(width, horizon * 0.5, int(horizon / 6)),
        halo(sun_x, horizon - 16, 330, mood.horizon, 0.85, 210),
        faded(0, horizon, (0, 0.1, 0.45, 0.85, 0.3),
              noise(width, horizon, "0.004 0.022", mix(mood.horizon, mood.sky, 0.25), 0.42, 11)),
        halo(sun_x, horizon - 16, 110, mood.sun, 1),
        circle(sun_x, horizon - 16, 24, mood.sun),
        rect(0, horizon, width, depth,
             linear((0, mix(mood.horizon, mood.sea, 0.45), 1), (0.16, mood.sea, 1), (1, darken(mood.sea, 0.6), 1))),
        glitter(width, horizon, depth, sun_x, mood)
    ])


def rock(radius, height, turn=0, colour="#56617a"):
    return cylinder(radius, height, matte(colour), top=radius * 0.72, bevel=height * 0.25, sides=7).turn(turn)


def outpost():
    """An island with a command dome, towers and pines."""
    tower = Model(cylinder(6, 30, COBALT, top=4.5, sides=8),
                  cylinder(7, 5, HULL, bevel=1.5, sides=8).at(z=30),
                  cylinder(5.4, 2, lit(CYAN, 2), sides=8).at(z=26))
    base = Model(cylinder(34, 12, STEEL, top=30, sides=10),
                 cylinder(28, 2, lit(AMBER, 2), sides=10).at(z=12),
                 cylinder(29, 6, HULL, top=24, sides=10).at(z=14),
                 dome(20, polished(COBALT), 18, 16).at(z=20),
                 cone(2.5, 28, HULL, 6).at(z=36),
                 tower.at(40).ring(4).turn(10),
                 radar_dish().turn(90).at(-44, 44),
                 box(26, 20, 12, HULL, 2).at(50, -46),
                 box(27, 21, 3, ORANGE).at(50, -46, 9))
    pines = [
        cone(6, 20, matte("#1f6b45"), 7).at(x, y)
        for x, y in ((-58, 62), (-48, 70), (-66, 52), (68, -58), (10, 62), (22, 58))
    ]
    return Model(rock(118, 12, 10, "#8a7a66"),
                 cylinder(84, 2, matte("#4d9a4a"), sides=12).at(z=11),
                 Model(base, pines).at(z=13))


def hazed(colour, share, *parts):
    """The parts as seen through distance."""
    veil = [
        element("feFlood", flood_color=colour, flood_opacity=share),
        element("feComposite", in2="SourceGraphic", operator="atop")
    ]
    return group(parts, filter=effect(veil, margin=0.05))


def island(x, y, scale, mood, haze=0.3):
    return ellipse(x, y + 14 * scale, 175 * scale, 16 * scale, INK, opacity=0.35) + \
        hazed(mix(mood.sky, mood.horizon, 0.25), haze, draw(seen_from(outpost(), EYE_LEVEL), x, y, scale, shadow=False))


def wading(x, y, scale, heading, mood, mecha=None, haze=0.0):
    """A mecha standing in the shallows: our champion unless another is given."""
    figure = draw(seen_from((mecha or champion()).turn(heading), EYE_LEVEL), x, y, scale, shadow=False)
    ripples = [
        ellipse(x, y - 2 * scale, radius * scale, radius * scale / 6, "none", stroke=mood.sun, stroke_width=scale * 0.5,
                opacity=opacity) for radius, opacity in ((34, 0.55), (45, 0.3), (58, 0.14))
    ]
    return flatten([halo(x, y + 2 * scale, 44 * scale, INK, 0.8, 12 * scale), ripples, hazed(mood.sky, haze, figure)])


def on_rocks(x, y, scale, heading, mood, colour=COBALT):
    """The champion on a reef, its feet at (x, y), rimmed by the low sun."""
    reef = Model(
        rock(44, 18, 5).at(z=-18),
        rock(26, 14, 30).at(-26, 36, -22),
        rock(20, 10, 12).at(40, -18, -21),
        rock(14, 7, 40).at(46, 22, -21),
        rock(9, 5).at(44, -48, -20))
    figure = draw(seen_from(reef + champion(colour).turn(heading), EYE_LEVEL + 3), x, y, scale, shadow=False)
    surf = blurred(scale, ellipse(x, y + 27 * scale, 76 * scale, 10 * scale, "#bfe6ff"), opacity=0.35)
    return surf + glowing(mood.horizon, 3, figure, opacity=0.75)


def fire(x, y, size):
    smoke = path(
        f"M{x - size * 0.2} {y}q{size * 0.2} {-size * 2} {size * 1.4} {-size * 4}h{size * 1.6}"
        f"q{-size * 2} {size * 1.6} {-size * 2.6} {size * 4}Z", linear((INK, 0), (INK, 0.8)))
    return blurred(size / 6, smoke) + halo(x, y, size * 1.5, RED, 0.8) + halo(x, y, size * 0.8, AMBER, 1) + \
        halo(x, y, size * 0.3, WHITE, 1)


def meteor(x, y, length, colour=AMBER):
    """Something burning that falls to the lower left."""
    tail = polygon([(x - 1.5, y - 1.5), (x + length * 0.6, y - length), (x + 2, y + 1.5)],
                   linear((colour, 0), (colour, 1)))
    return tail + halo(x, y, 12, colour, 0.9) + circle(x, y, 2, WHITE)


def scrim(y, height, *opacities, width=640):
    """Darkness that text can be read against."""
    return rect(0, y, width, height, linear(*((INK, opacity) for opacity in opacities)))
