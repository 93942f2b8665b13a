"""The tidal flat that rolls by under a fight, and the masks that share it between the two camps."""

import functools
import itertools
import math
import random

from kit.assets import SCREEN_FOLDERS, frame, image
from kit.model import Model, box, cylinder, draw, matte
from kit.palette import BLACK, CYAN, INK, IRON, STEEL, WHITE
from kit.svg import (Picture, across, define, effect, element, ellipse, flatten, group, halo, line, linear, masked,
                     place, polygon, radial, rect)

#: Two copies of the ground overlap at this offset, give or take a few units, which their soft edges hide: the second
#: lies this far to the right and up.
PERIOD = (679, 338)
WIDTH, HEIGHT, SOFT_EDGE = 1160, 690, 20
#: The flat repeats only along the offset: it is drawn as a tile this tall, sheared so that its right edge rises by the
#: offset, and no other repeat fits in the picture.
TILE = (PERIOD[0], 2 * HEIGHT)
SHEAR = -math.degrees(math.atan2(PERIOD[1], PERIOD[0]))
#: The line between the camps passes through the middle of the screen, falling to the right.
DIVIDE_DEGREES = 27
SAND, DRY_SAND, WET_SAND = "#b8a07c", "#d4c098", "#8c7a60"
SHALLOWS, POOL, TURF, ROCK = "#84b4a4", "#58a0a8", "#8a9c5c", "#8c8884"


def ragged(chance, depth, frequency, *parts):
    """Gives plain shapes a natural shore, twice as fine from top to bottom, as flat ground is seen."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=f"{frequency} {frequency * 2}", numOctaves=4,
                    seed=chance.randrange(999))
    shift = element("feDisplacementMap", in_="SourceGraphic", scale=depth, xChannelSelector="R", yChannelSelector="G")
    return group(parts, filter=effect(noise, shift, margin=0.2))


def dune(chance):
    radius = chance.uniform(50, 110)
    return halo(0, 0, radius, chance.choice((DRY_SAND, DRY_SAND, WET_SAND)), 0.8, radius * 0.45)


def turf(chance):
    radius = chance.uniform(40, 75)
    paint = radial((0, "#6c8848", 0.95), (0.55, TURF, 0.85), (0.8, TURF, 0.6), (1, TURF, 0))
    return ragged(chance, 46, 0.03, ellipse(0, 0, radius, radius * 0.5, paint))


def pool(chance):
    """Sunk a little into the flat: its upper left bank shades the water, and the sky glints off the rest."""
    radius = chance.uniform(18, 36)
    water = radial((0, "#3c8494", 1), (0.6, POOL, 1), (1, SHALLOWS, 1), centre=(0.55, 0.6))
    return ragged(chance, 22, 0.022, halo(0, 0, radius * 2.2, WET_SAND, 1, radius * 1.1),
                  ellipse(0, 0, radius * 1.08, radius * 0.5, "#6c5c44", opacity=0.75),
                  ellipse(0, 0, radius, radius * 0.45, "#2c5a60"),
                  ellipse(radius * 0.06, radius * 0.05, radius * 0.95, radius * 0.41, water),
                  halo(radius * 0.2, radius * 0.1, radius * 0.5, WHITE, 0.3, radius * 0.07),
                  ellipse(0, 0, radius, radius * 0.45, "none", stroke="#dce4d0", stroke_width=0.8, opacity=0.8))


def grain():
    speckle = element("feTurbulence", type="fractalNoise", baseFrequency="0.45 0.9", numOctaves=2)
    tint = element("feColorMatrix", values="0 0 0 0 0.3  0 0 0 0 0.24  0 0 0 0 0.16  0.55 0 0 0 -0.26")
    return rect(0, 0, WIDTH, HEIGHT, WHITE, filter=effect(speckle, tint, margin=0))


def crater(chance):
    """A shell hole: a scorched ring of thrown-up sand, lit on its upper left, round a bowl shaded on that side."""
    radius = chance.uniform(6, 12)
    chance = random.Random(radius)
    clods = [
        ellipse(*polar_point(chance.uniform(0, math.tau), radius * chance.uniform(1.4, 2)), chance.uniform(0.6, 1.4),
                chance.uniform(0.4, 0.8), chance.choice(("#5c4a3a", "#7c6850")), opacity=0.8) for _ in range(7)
    ]
    return flatten([
        halo(0, 0, radius * 2.1, "#3a2c24", 0.55, radius * 1.05), clods,
        ellipse(0, 0, radius * 1.3, radius * 0.68,
                linear((0, "#e0cca4", 1), (0.6, "#a08a68", 1), (1, "#6c5a46", 1), to=(1, 1))),
        ellipse(0, 0.5, radius, radius / 2, linear((0, "#3a2c24", 1), (0.5, "#5c4a3a", 1), (1, "#a89070", 1),
                                                   to=(1, 1))),
        ellipse(radius * 0.12, radius * 0.12, radius * 0.45, radius * 0.2, "#2c2018", opacity=0.5)
    ])


def polar_point(angle, reach):
    """A point on the flat ground, at an angle and distance from the origin."""
    return reach * math.cos(angle), reach * math.sin(angle) * 0.5


def stones(chance):
    return draw(
        Model([
            cylinder(size, size * 0.55, matte(ROCK), top=size * 0.6, sides=chance.choice(
                (5, 6))).turn(chance.uniform(0, 90)).at(chance.uniform(-6, 6), chance.uniform(-6, 6))
            for size in (chance.uniform(1.8, 3.8), chance.uniform(1, 2), 0.9)
        ]).scaled(4), 0, 0, 0.25, shadow=False, self_shadow=False)


def plate(chance):
    """A scrap of old hull, sunk in the sand."""
    sheet = box(15, 9, 0.8, matte("#96705a")) + box(1, 9, 1.4, matte("#7c5a48")).row(3, x=5).at(-5)
    return draw(sheet.turn(chance.uniform(0, 180)), 0, 0, shadow=False, self_shadow=False)


def tuft(chance):
    blades = "".join(f"M{x} 0q{x * 0.2:.1f} -2 {x * 0.9 + chance.uniform(-1, 1):.1f} {chance.uniform(-5, -3):.1f}"
                     for x in (-2, -1, 0, 1, 2))
    return halo(1.5, 0, 6, "#3c4424", 0.4, 2.5) + line(blades, chance.choice(("#66823c", "#7c9644")), 0.7)


def ruts():
    """Tracks along the line of march, which the shear lays aslant: across the tile, they leave it where they enter."""
    width, height = TILE
    lanes = "".join(f"M{-width} {y}H{2 * width}" for start in (60, 205, 398, 543) for gauge in (0, 13)
                    for y in (start + gauge + offset for offset in range(0, height, 2 * PERIOD[1])))
    dash = width / 250
    return line(lanes, "#5c4830", 3.4, opacity=0.07) + line(lanes, "#5c4830", 3.4, opacity=0.13, stroke_linecap="butt",
                                                            stroke_dasharray=f"{dash:.4f}")


def strewn(chance, thing, columns, rows, reach):
    """One somewhere in each cell of a grid over the tile; what crosses the tile's edge comes in again at the other
    side. Each is drawn unsheared, where the shear takes its place."""
    width, height = TILE
    copies = []
    for column, row in itertools.product(range(columns), range(rows)):
        drawing = group(thing(chance), transform=f"skewY({-SHEAR:.4f})")
        x, y = (column + chance.random()) * width / columns, (row + chance.random()) * height / rows
        for left, top in itertools.product((x - width, x, x + width), (y - height, y, y + height)):
            if -reach < left < width + reach and -reach < top < height + reach:
                copies.append(place(drawing, left, top))
    return copies


def laid(chance, thing, columns, rows, reach):
    """As `strewn`, but straight on the picture with a copy at each offset, for things with a filter, which the tile
    would cut short; nothing tears, so they may lie anywhere."""
    width, height = TILE
    rise = PERIOD[1] / PERIOD[0]
    copies = []
    for column, row in itertools.product(range(columns), range(rows)):
        drawing = thing(chance)
        x, y = (column + chance.random()) * width / columns, (row + chance.random()) * height / rows
        for step in (-1, 0, 1, 2):
            left, top = x + step * PERIOD[0], y - rise * x - step * PERIOD[1]
            if -reach < left < WIDTH + reach and -reach < top < HEIGHT + reach:
                copies.append(place(drawing, left, top))
    return copies


def sheared(*parts):
    """The picture filled with the tile, sheared."""
    return rect(
        0, 0, WIDTH, HEIGHT,
        define("pattern", parts, width=TILE[0], height=TILE[1], patternUnits="userSpaceOnUse",
               patternTransform=f"skewY({SHEAR:.4f})"))


def darkened_ends(length, direction):
    share = SOFT_EDGE / length
    return linear((0, BLACK, 1), (share, BLACK, 0), (1 - share, BLACK, 0), (1, BLACK, 1), to=direction)


def ground():
    chance = random.Random(8)
    scatter, lay = functools.partial(strewn, chance), functools.partial(laid, chance)
    flat = [
        sheared(rect(0, 0, *TILE, SAND), scatter(dune, 8, 24, 110)),
        lay(turf, 4, 12, 80),
        sheared(ruts(), scatter(tuft, 10, 28, 10), scatter(crater, 3, 8, 30)),
        grain(),
        lay(pool, 3, 12, 70),
        sheared(scatter(plate, 2, 8, 20), scatter(stones, 7, 20, 20))
    ]
    rims = (rect(0, 0, WIDTH, HEIGHT, darkened_ends(WIDTH,
                                                    (1, 0))), rect(0, 0, WIDTH, HEIGHT, darkened_ends(HEIGHT, (0, 1))))
    return Picture(WIDTH, HEIGHT, masked([rect(0, 0, WIDTH, HEIGHT, WHITE), rims], flat))


def mask(height, upper):
    """At half the screen's size; opaque over the other camp's side, short of the line so that the sides overlap."""
    width, height = 320, height // 2
    fall = width / 2 * math.tan(math.radians(DIVIDE_DEGREES))
    edge, middle = (0, height / 2 - 1) if upper else (height, height / 2 + 1)
    return Picture(width, height, polygon([(0, edge), (width, edge), (width, middle + fall), (0, middle - fall)],
                                          BLACK))


def divide():
    """Upright; once turned, its red side is towards the upper camp."""
    width, length, middle, ember = 120, 840, 60, "#ff5a48"
    clamp = polygon([(-9, -16), (9, -22), (9, 16),
                     (-9, 22)], across(IRON, STEEL, IRON), stroke=INK, stroke_width=1.2) + rect(-1.5, -10, 3, 20, INK)
    return Picture(
        width, length,
        rect(
            0, 0, width, length,
            across((0, "#801810", 0), (0.27, "#901c14", 0.2), (0.43, ember, 0.6), (0.57, "#2aa8ff", 0.7),
                   (0.73, "#0c4890", 0.24), (1, "#0c3870", 0))),
        rect(middle - 9, 0, 18, length, across(ember, "#ffd0b8", ember, CYAN, WHITE, CYAN)),
        rect(middle - 6, 0, 12, length, across(INK, "#24405c", INK)),
        [place(clamp, middle, length / 2 + 140 * index) for index in range(-3, 4)])


def assets():
    yield image("dibiao", ground())
    yield frame("battlefield", "fight_bg5", divide(), density=1)
    for height, folder in SCREEN_FOLDERS.items():
        yield image(f"{folder}fight/mask3", mask(height, upper=True), density=1)
        yield image(f"{folder}fight/mask4", mask(height, upper=False), density=1)
