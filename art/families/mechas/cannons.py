"""The cannon series: low and broad, a turret on tracks."""

from families.mechas.anatomy import (BORE, RUBBER, TRIM, Mecha, antenna, axle, bore, both, fuselage, grille, head,
                                     joint, nozzle)
from families.mechas.frames import Series, series_assets
from families.parts.machines import tube
from kit.model import Model, beam, box, cone, cylinder, dome, lathe, lit, polished, rod, slab, sphere, wedge
from kit.palette import AMBER, BRONZE, GUNMETAL, HULL, IRON, LIME, RED, STEEL

#: Each model has a colour key of its own: moss, desert tan, jade, arctic grey, and pine and gold.
MOSS, FERN, PINE, SAND = "#93ad4c", "#74963e", "#3f6e4c", "#e4d6a4"
TAN, JADE, FROST = "#c9a46a", "#2f9c86", "#8c9cab"
ELEVATION = 6


def barrel(length, radius, band):
    """Level, from the origin."""
    return Model(
        tube(0, length * 0.3, radius * 1.55, IRON, sides=12), tube(0, length - 1, radius, polished(STEEL), sides=12),
        tube(length * 0.3, 2.2, radius * 1.3, band, sides=12),
        fuselage(GUNMETAL, (length - 7, radius * 1.3, -radius * 1.15, radius * 1.15),
                 (length, radius * 1.45, -radius * 1.2, radius * 1.2)), bore(length, radius * 0.8))


def battery(muzzle, length, radius, band, spread=(0, )):
    """Barrels side by side whose mouths are centred on a point."""
    return Model([barrel(length, radius, band).at(-length, y) for y in spread]).pitch(ELEVATION).at(*muzzle)


def track(length, width, height, colour):
    half, wheels = length / 2, max(2, round(length / 11))
    belt = [(-half + 5, 0), (half - 6, 0), (half, height * 0.5), (half - 2, height), (-half + 2, height),
            (-half, height * 0.5)]
    wheel = axle(height * 0.33, width + 0.8, IRON, 10) + axle(height * 0.14, width + 1.6, SAND, 6)
    cleats = [
        box(1.4, width + 0.4, 1, IRON).at(x, 0, z)
        for x, z in ((half - 0.4, height * 0.48), (half - 1.3, height * 0.76), (half - 3, height * 0.22),
                     (0.4 - half, height * 0.48), (1.3 - half, height * 0.76))
    ]
    return Model(slab(belt, width, RUBBER), cleats,
                 wheel.row(wheels, x=(length - 15) / (wheels - 1)).at(7 - half, 0, height * 0.42),
                 box(length - 3, width + 2, 4, colour, 1, top=(length - 11, width + 1)).at(-0.5, 0, height - 1.5),
                 box(2.4, width, 0.5, SAND).at(half - 12, 0, height + 2.4).row(2, x=4))


def chassis(length, half_width, height, colour):
    half = length / 2
    return Model(
        track(length, 11, height, colour).at(y=half_width).paired(),
        fuselage(colour, (-half + 1, half_width - 4, 6, height + 2), (half - 12, half_width - 4, 4, height + 4),
                 (half - 1, half_width - 6, 6, height - 2), chamfer=0.3),
        box(1.4, 3.4, 2, lit(AMBER, 1.5)).at(half - 1, half_width - 10, 7.4).paired(),
        grille(3, half_width).at(7 - half, 0, height + 2.4),
        nozzle(2.6).at(1 - half, half_width - 10, 10).paired(),
        cylinder(half_width - 4, 5, GUNMETAL, sides=16).at(z=height + 3))


def eye(width):
    return box(3, width + 1.6, 3.6, BORE) + box(3.6, width, 1.8, lit(LIME, 1.4)).at(z=0.9)


def limpet():
    muzzle = (41, 0, 36)
    rib = beam((22, 0, 22), (17, 0, 33), 2.4, 2.8, SAND) + beam((17, 0, 33), (8, 0, 44), 2.4, 2.8, SAND)
    shell = Model(lathe([(19, 19), (22, 22), (17, 33), (8, 44)], MOSS, 8),
                  rib.turn(22.5).ring(8),
                  cylinder(7, 3, IRON, bevel=1, sides=8).at(z=44),
                  box(12, 13, 12, FERN, 2).at(13, 0, 27),
                  eye(6).at(10.5, 0, 39.5),
                  antenna(17).at(-5, 4, 45))
    base = chassis(50, 18, 12, MOSS)
    return Mecha(shell + battery(muzzle, 25, 3.2, AMBER), lambda phase: base, 28, (muzzle, ), both(-26, 18, 4))


def hermit():
    muzzle = (52, 0, 40)
    whorls = Model([
        lathe([(radius * 0.86, 0), (radius, radius * 0.3), (radius * 0.76, radius * 0.72)], colour, 12).at(z=z)
        for radius, z, colour in ((21, 0, BRONZE), (16.5, 12, SAND), (12, 21, BRONZE), (7.5, 28, SAND))
    ],
                   cone(4.6, 10, BRONZE, 12).at(z=33))
    claw = Model(
        joint(4, 6).at(8, 17, 28), beam((8, 19, 28), (20, 24, 25), 5, 5, IRON, 1),
        fuselage(TAN, (18, 3, 21, 29), (25, 5, 19, 32), (36, 1.4, 26, 29)).at(y=24),
        wedge(11, 4, 3.4, SAND, 1).at(30, 24, 19))
    stalk = rod((12, 7, 42), (14, 9, 51), 1.2, IRON, sides=6) + sphere(2.4, lit(LIME, 1.6), 8).at(14, 9, 52)
    body = Model(fuselage(TAN, (-10, 15, 21, 42), (12, 15, 21, 45), (23, 10, 27, 43)),
                 whorls.pitch(30).at(-7, 0, 33), (claw + stalk).paired(), battery(muzzle, 34, 4.4, AMBER))
    base = chassis(56, 20, 13, TAN)
    return Mecha(body, lambda phase: base, 34, (muzzle, ), both(-29, 20, 4))


def lobster():
    muzzle = (53, 0, 51)
    tail = [
        fuselage(colour, (x - 9, half - 2, z, z + half + 1), (x, half, z - 2, z + half + 4))
        for x, half, z, colour in ((-11, 14, 28, JADE), (-19, 12, 32, SAND), (-26, 10, 37, JADE))
    ]
    fan = [slab([(0, 0), (-13, 7), (-11, 12), (0, 5)], 6, JADE).turn(angle).at(-33, 0, 41) for angle in (-35, 0, 35)]
    claw = Model(
        joint(5.5, 9, SAND).at(2, 19, 36), beam((2, 23, 36), (13, 27, 30), 7, 6, IRON, 1),
        fuselage(JADE, (11, 4, 25, 36), (20, 7, 23, 40), (29, 5.6, 31, 39), (41, 1.4, 31, 34)).at(y=27),
        fuselage(SAND, (21, 4.6, 22, 29), (38, 1.2, 25, 28)).at(y=27),
        antenna(24, RED).at(-6, 11, 54))
    body = Model(fuselage(JADE, (-13, 15, 22, 46), (10, 17, 22, 46), (24, 10, 26, 39)),
                 eye(13).at(23, 0, 33),
                 fuselage(SAND, (-12, 10, 44, 54), (-5, 13, 43, 57), (12, 13, 43, 56), (18, 11, 43, 53)),
                 box(19, 6, 1, JADE).at(3, 0, 56.3), tail, fan, claw.paired(),
                 battery(muzzle, 40, 3.5, RED, (-5.4, 5.4)))
    base = chassis(60, 22, 14, JADE)
    return Mecha(body, lambda phase: base, 38, (muzzle, ), both(-31, 22, 4))


def outriggers(colour, edge):
    """Four legs, each on a track of its own."""
    leg = Model(
        track(28, 12, 11, colour).at(22, 25), beam((9, 11, 27), (21, 24, 23), 9, 9, IRON, 1.5),
        box(15, 13, 15, colour, 2, top=(11, 10), lean=-1).at(22, 25, 13),
        box(12.4, 11.4, 2, edge, 0.6).at(21, 25, 24))
    return Model((leg + leg.scaled(-1, 1, 1)).paired(), cylinder(19, 13, GUNMETAL, sides=8).at(z=17))


def dreadnought(colour, edge, *extras):
    """The hull and guns that the Walrus and the Leviathan share."""
    muzzle = (58, 0, 54)
    hull = fuselage(colour, (-31, 15, 31, 42), (-22, 23, 28, 44), (14, 23, 28, 44), (31, 11, 32, 42), chamfer=0.6)
    turret = Model(
        box(36, 36, 16, colour, 3, top=(27, 29), lean=-2).at(2, 0, 43),
        box(37, 37, 2, edge, 0.7).at(2, 0, 44),
        box(6, 29, 10, GUNMETAL, 1.5).at(17, 0, 45))
    body = Model(hull, turret,
                 eye(12).at(30, 0, 35), battery(muzzle, 42, 3.3, edge, (-9.6, 0, 9.6)),
                 box(3, 1, 2, lit(AMBER, 1)).at(-15, 22.8, 35).row(4, x=7).paired(),
                 nozzle(4).at(-30, 8, 37).paired(), extras)
    base = outriggers(colour, edge)
    return Mecha(body, lambda phase: base, 42, (muzzle, ), both(-36, 25, 4)).scaled(0.98)


def walrus():
    tusk = rod((26, 10, 35), (37, 11, 27), 3.2, HULL, 2.4, 8) + rod((36.4, 11, 27.6), (42, 11, 16), 2.5, HULL, 0.3, 8)
    funnel = cylinder(4, 22, IRON, sides=10) + cylinder(4.5, 3, RED, sides=10).at(z=16) + cylinder(3, 0.3,
                                                                                                   BORE).at(z=22)
    return dreadnought(FROST, SAND, (tusk + funnel.pitch(8).at(-21, 10, 44)).paired(),
                       head(FROST, LIME).scaled(1.25).at(-1, 0, 58.5),
                       axle(2, 38, IRON, 8).at(-8, 0, 59))


def leviathan():
    bastion = Model(cylinder(8, 15, PINE, top=7, sides=8),
                    cylinder(8.4, 2, TRIM, sides=8).at(z=12),
                    dome(6.4, SAND, sides=8).at(z=15),
                    barrel(22, 1.7, TRIM).pitch(14).at(2, 0, 17))
    keep = Model(box(20, 20, 13, SAND, 2, top=(16, 16)),
                 eye(12).at(7.6, 0, 6),
                 box(21, 23, 2.4, PINE, 0.8).at(z=13),
                 head(PINE, LIME, 6, TRIM).scaled(1.1).at(0, 0, 15))
    spines = [
        slab([(0, 0), (-9, 0), (-13, height)], 2.4, TRIM).at(x, 0, z) for x, z, height in ((-13, 56, 17), (-21, 43, 20))
    ]
    ram = slab([(27, 30), (44, 24), (40, 33), (30, 41)], 4, TRIM).at(y=10)
    return dreadnought(PINE, TRIM,
                       keep.scaled(0.9).at(-1, 0, 57), spines,
                       Model(bastion.at(-13, 27, 40),
                             bastion.scaled(0.75).at(11, 27, 35), ram).paired())


def series():
    return Series(
        "B", 10011, (limpet(), hermit(), lobster(), walrus(), leviathan()),
        motion=((0, 0), (-5, 0.5), (-2.5, 0), (0, 0)), delay=0.12, loops=False, origins={(1, "left"): (82, 38),
                                                                                         (1, "right"): (83, 43),
                                                                                         (4, "left"): (79, 38),
                                                                                         (4, "right"): (81, 38)})


def assets():
    return series_assets(series(), "cannons")
