"""What buildings are put together from, and ways to paint on the ground and on walls."""

import math

from kit.model import (HEIGHT_SCALE, Model, beam, box, cone, cylinder, dome, lit, matte, polished, project, rod, slab,
                       sphere)
from kit.palette import AMBER, CYAN, GUNMETAL, HULL, IRON, RED, STEEL, darken, lighten
from kit.svg import group

CONCRETE, PAVING, ASPHALT, HAZARD = "#a9b1ba", "#c3c8cc", "#454d5b", "#f5c02e"
GLASS = polished("#1c5f9c")
#: The height of a plinth's top.
FLOOR = 6


def _mapped(point, across, down, parts):
    return group(parts, transform="matrix({} {} {} {} {:.2f} {:.2f})".format(*across, *down, *project(point)))


def on_ground(*parts, at=(0, 0, 0)):
    """A drawing laid flat, its x and y along the model's."""
    return _mapped(at, (1, 0.5), (-1, 0.5), parts)


def on_left_wall(at, *parts):
    """A drawing on a wall that faces +y."""
    return _mapped(at, (1, 0.5), (0, HEIGHT_SCALE), parts)


def on_right_wall(at, *parts):
    """A drawing on a wall that faces +x."""
    return _mapped(at, (1, -0.5), (0, HEIGHT_SCALE), parts)


def plinth(length, width, corner=14, colour=PAVING):
    """A kerbed slab with cut corners, whose top is at z = 0."""

    def plate(inset, height, paint):
        x, y = length / 2 - inset, width / 2 - inset
        half = [(x, corner - y), (x, y - corner), (x - corner, y), (corner - x, y)]
        return slab(half + [(-a, -b) for a, b in half], height, matte(paint)).roll(90).at(z=height / 2)

    return Model(plate(0, FLOOR - 1, IRON), plate(3, FLOOR, colour)).at(z=-FLOOR)


def block(length, width, height, colour=HULL, trim=IRON, floors=1, glass=GLASS):
    """A flat-roofed house with a band of windows on each floor."""
    storey = (height - 8) / floors
    bands = box(length + 0.6, width + 0.6, storey * 0.42, glass).at(z=4 + storey * 0.36).row(floors, z=storey)

    def piers(span):
        count = max(1, round(span / 15))
        return [span * (index / count - 0.5) for index in range(count + 1)]

    return Model(box(length + 2, width + 2, 4, IRON), box(length, width, height - 3, colour), bands,
                 [box(3, 3, height - 4, colour).at(x, width / 2 - 0.5) for x in piers(length - 1)],
                 [box(3, 3, height - 4, colour).at(length / 2 - 0.5, y) for y in piers(width - 1)[:-1]],
                 box(length + 4, width + 4, 4, trim, 1).at(z=height - 4),
                 box(length - 5, width - 5, 0.4, matte(STEEL)).at(z=height))


def vault(length, width, rise, paint):
    """A barrel roof along x."""
    angles = (math.pi * step / 8 for step in range(9))
    return slab([(width / 2 * math.cos(angle), rise * math.sin(angle)) for angle in angles], length, paint).turn(90)


def gate(width, height, colour, light=CYAN, depth=8):
    """A framed doorway that faces +x."""
    return Model(box(depth, width + 10, height + 6, colour, 2),
                 box(1, width + 2, height + 1, GUNMETAL).at(depth / 2),
                 box(1, width - 3, height - 2, lit(light, 2.5)).at(depth / 2 + 0.4),
                 box(1, width - 2, 0.9, darken(light, 0.45)).at(depth / 2 + 0.8, 0, height / 4).row(3, z=height / 5))


def vent(size=12):
    return box(size, size, size * 0.45, HULL, 1) + cylinder(size * 0.36, size * 0.5, GUNMETAL, sides=12) + \
        cylinder(size * 0.12, size * 0.56, STEEL, sides=6)


def mast(height, light=RED):
    return Model(cylinder(2.2, height, HULL, top=0.8, sides=6),
                 cylinder(2.2, height * 0.1, RED, top=2, sides=6).at(z=height * 0.45),
                 sphere(2.2, lit(light, 2.5), 8).at(z=height))


def tank(radius, height, colour=HULL, band=RED):
    return Model(cylinder(radius + 1.5, 3, IRON), cylinder(radius, height, polished(colour)),
                 cylinder(radius + 0.4, min(9, height * 0.2), band).at(z=height * 0.66),
                 dome(radius, polished(colour), radius * 0.4).at(z=height),
                 cylinder(radius * 0.25, 2.5, IRON, sides=10).at(z=height + radius * 0.36))


def chimney(radius, height, band=RED):
    return Model(cylinder(radius + 3, height * 0.2, IRON, top=radius + 1, sides=16),
                 cylinder(radius, height, HULL, sides=16),
                 cylinder(radius + 0.3, height * 0.09, band, sides=16).at(z=height * 0.66).row(2, z=height * 0.18),
                 cylinder(radius + 1.2, 3, GUNMETAL, sides=16).at(z=height - 1),
                 cylinder(radius - 1.5, 0.3, matte("#0b0f18"), sides=16).at(z=height + 2))


def container(colour, length=28):
    return box(length, 12, 11, colour) + \
        box(1.2, 12.8, 11.4, darken(colour, 0.22)).at(0.5 - length / 2).row(5, x=(length - 1) / 4)


def hazard_strip(length, width=5):
    """Black and yellow, along y."""
    count = round(length / 12)
    return box(width, length, 0.3, matte(GUNMETAL)) + \
        box(width, length / count / 2, 0.5, matte(HAZARD)).at(y=length * (0.5 / count - 0.5)).row(count, y=length / count)


def lattice(width, height, colour, top=None, levels=4):
    """A tower of four legs and their braces."""
    halves = [(width + ((top or width) - width) * level / levels) / 2 for level in range(levels + 1)]
    step = height / levels
    braces = [
        rod((low, low * (-1)**level, step * level), (high, -high * (-1)**level, step * (level + 1)), 0.7, colour,
            sides=4) for level, (low, high) in enumerate(zip(halves, halves[1:]))
    ]
    return Model(beam((halves[0], halves[0], 0), (halves[-1], halves[-1], height), 2, 2, colour), braces).ring(4)


def flag(colour, height=40):
    """Flies to the right of the screen."""
    cloth = Model(
        box(8, 0.6, 10, matte(colour)).turn(20).at(4, 1.3),
        box(8, 0.6, 10, matte(lighten(colour, 0.1))).turn(-25).at(11.3, 1, -0.6),
        box(6, 0.6, 9, matte(colour)).turn(15).at(17.6, 0.1, -1))
    return Model(cylinder(0.9, height, HULL, sides=6),
                 cone(1.6, 4, AMBER, 6).at(z=height),
                 cloth.turn(-35).at(z=height - 11))


def turret(colour):
    """Twin guns that point along +x."""
    return Model(
        cylinder(11, 4, GUNMETAL, sides=12),
        box(20, 17, 10, colour, 2.5, top=(15, 13)).at(z=4),
        Model(rod((6, 3.6, 9), (28, 3.6, 14), 1.5, polished(STEEL), sides=8),
              rod((25, 3.6, 13.3), (30, 3.6, 14.5), 2.1, GUNMETAL, sides=8)).paired())


def shrub(radius=6):
    return dome(radius, matte("#3f9446"), radius * 1.1, 8)


def truck(colour):
    wheels = cylinder(2.8, 12.6, matte("#1b202b"), sides=10).along_y().at(-9, -6.3, 2.8).row(3, x=9)
    return Model(wheels,
                 box(19, 11, 10, colour, 0.8).at(-4, 0, 4),
                 box(8, 10.5, 9, HULL, 1.5).at(10.5, 0, 3),
                 box(5, 10.9, 3, GLASS).at(12.2, 0, 7.2))
