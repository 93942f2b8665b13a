"""The gun series: upright, a gun on each arm, skating on powered heels."""

from families.mechas.anatomy import (BORE, RUBBER, TRIM, Mecha, axle, bore, both, fuselage, grille, head, joint,
                                     nozzle)
from families.mechas.frames import Series, series_assets
from families.parts.machines import tube
from kit.model import Model, beam, box, cylinder, lit, polished, slab, sphere, wedge
from kit.palette import AMBER, CYAN, GUNMETAL, HULL, IRON, ORANGE, RED, STEEL

#: Each model has a colour key of its own: yellow, white and charcoal, brown, orange, and navy and gold.
YELLOW, TITANIUM, EMBER = "#f7b52a", "#8496b4", "#ec6420"
CHARCOAL, UMBER, NAVY_BLUE = "#3b4456", "#9c6236", "#2e3b5c"
GLASS = polished("#38b8e8")


def rifle(length, colour):
    """Guns start at the wrist and end at x = length."""
    return Model(
        box(15, 6.5, 8, GUNMETAL, 1.2).at(4, 0, -4),
        box(11, 7.2, 3, colour, 1).at(5, 0, 2), tube(10, length - 10, 1.6, polished(STEEL), sides=8),
        tube(11, 6, 2.6, IRON, sides=8), tube(length - 4, 4, 2.5, GUNMETAL, sides=8), bore(length, 1.5),
        box(5, 4, 6, IRON, 0.6).at(6, 0, -9.5))


def twin_gun(length, colour):
    barrel = Model(tube(12, length - 12, 1.9, polished(STEEL), sides=8), tube(length - 4, 4, 2.6, GUNMETAL, sides=8),
                   bore(length, 1.6))
    return Model(fuselage(GUNMETAL, (-4, 5, -6, 6), (15, 5, -6, 6)),
                 barrel.at(z=-2.7).row(2, z=5.4), fuselage(colour, (-6, 6, 0, 7), (10, 6, -1, 8), (19, 3, 3, 6.5)))


def rotary_gun(length, colour, band):
    barrels = (tube(10, length - 10, 1.5, polished(STEEL), sides=6) + bore(length, 0.9)).at(z=3.6)
    return Model([barrels.roll(60 * index) for index in range(6)], tube(-4, 15, 7, GUNMETAL, sides=10),
                 tube(19, 2, 5.8, GUNMETAL, sides=12), tube(length - 5, 3, 6, band, sides=12),
                 fuselage(colour, (-7, 7.4, -1, 8), (7, 7.8, -2, 8.6), (15, 4, 3, 7.6)),
                 box(9, 1, 1.3, lit(AMBER, 1)).at(1, 7.6, 2).paired())


def leg(colour, armour, girth, trim=None):
    """Stands at y = 0, about 42 high."""
    return Model(
        box(23, 9, 2.6, RUBBER, 0.8).at(2), fuselage(colour, (-7, 5, 2, 8), (5, 5, 2, 8), (15, 3.2, 2, 4)),
        nozzle(3).at(-6, 0, 6),
        box(14, 12, 19, armour, 2.4, top=(9, 8.5), lean=3).at(-2, 0, 7),
        slab([(4, 15), (8, 20), (10.5, 30), (7, 32), (4, 26)], 6.6, trim or colour),
        joint(4, 10).at(1, 0, 27),
        box(7, 13, 7, colour, 1, top=(5, 11.5)).at(-2, 0, 9), beam((1, 0, 27), (-2, -3, 44), 8.5, 7.5, IRON, 1.5),
        box(10, 2.4, 11, armour, 1).roll(14).at(-1, 4, 33)).scaled(girth, girth, 1)


def legs(colour, armour, girth, trim=None):
    one = leg(colour, armour, girth, trim)
    stance = 8 + 5 * girth
    pair = Model(one.at(4, stance),
                 one.scaled(1, -1, 1).at(-4, -stance),
                 box(12, 15 * girth, 8, GUNMETAL, 1.5).at(-1, 0, 38),
                 slab([(4, 35), (8, 39), (7.5, 46), (3, 46)], 6, colour))
    return lambda phase: pair


def torso(colour, armour, width):
    half = width / 2
    return Model(
        box(10, 12, 8, GUNMETAL, 1.5, top=(13, 16)).at(-1, 0, 45),
        box(14, width * 0.62, 17, armour, 2.4, top=(19, width)).at(-1, 0, 52),
        slab([(4, 55), (11.6, 60), (11.6, 65), (6, 70), (1, 70)], half * 0.66, colour).at(y=half * 0.52).paired(),
        box(1, half * 0.44, 1, BORE).at(11.5, half * 0.52, 60.8).row(2, z=2).paired(),
        tube(5, 6.4, 3.3, GUNMETAL, sides=6).at(z=58),
        tube(5, 7, 2.2, lit(CYAN, 2), sides=6).at(z=58),
        box(9, width * 0.66, 17, IRON, 2).at(-13, 0, 52),
        box(4, width * 0.3, 12, colour, 1).at(-17, 0, 57),
        nozzle(3.6).pitch(25).at(-16, half * 0.45, 55).paired())


def arm(y, gun):
    return Model(
        sphere(5, GUNMETAL, 8).at(-1, y - 5, 63), beam((-1, y - 2, 63), (-5, y, 50), 6.5, 6.5, IRON, 1.2),
        joint(4, 8).at(-5, y, 49), beam((-5, y, 49), (6, y, 47), 7, 7, HULL, 1.4), gun.at(6, y, 47))


def pauldron(size, colour, edge):
    return Model(fuselage(colour, (-9, 5, 0, 7), (-5, 7, 0, 11), (5, 7, 0, 11), (9, 5, 0, 7)),
                 box(19, 15, 2.2, edge, 0.7).at(z=-1),
                 box(2.4, 8, 0.6, edge).at(-2, 0, 11).row(2, x=4)).scaled(size).roll(-16)


def pinion(length, colour, tip):
    """One feather of a wing, rising from the origin."""
    return Model(slab([(-3, 0), (3, 0), (4.4, length * 0.7), (-3.6, length * 0.7)], 1.8, colour),
                 slab([(-3.6, length * 0.7), (4.4, length * 0.7), (-2, length)], 1.8, tip)).turn(90)


def sandpiper():
    cab = Model(fuselage(YELLOW, (-14, 9, 40, 54), (-9, 12, 36, 60), (6, 12, 36, 60), (15, 9, 38, 47)),
                fuselage(GLASS, (2, 9.6, 47, 60.6), (7, 9.6, 47, 60.2), (15.4, 6.6, 44, 48.4)),
                box(14, 20, 2, HULL, 0.8).at(-3, 0, 60),
                cylinder(2.2, 3.4, lit(RED, 2.5), sides=8).at(-4, 5, 62),
                box(9, 17, 13, IRON, 1.5).at(-17, 0, 41),
                grille(3, 12).at(-17, 0, 54),
                cylinder(1.8, 18, polished(STEEL), sides=8).at(-15, -8, 50),
                nozzle(3).at(-21, 4.5, 45).paired(),
                box(1, 3, 2, lit(AMBER, 1.5)).at(14.8, 5, 39.4).paired())
    fork = Model(
        joint(5.4, 7, YELLOW).at(-3, 15, 50), beam((-3, 18, 50), (2, 19, 41), 5, 4.5, HULL, 1),
        rifle(29, YELLOW).at(2, 19, 41),
        wedge(22, 3, 2.4, STEEL, 0.6).at(12, 19, 30))
    # The series' upright legs, short enough to carry the cab where the fixed art points expect it.
    hips = legs(YELLOW, IRON, 0.8)(0).scaled(1, 1, 0.8)
    return Mecha(cab + fork.paired(), lambda phase: hips, 46, both(31, 19, 41), both(-8, 12, 4))


def tern():
    side = Model(arm(19, rifle(34, ORANGE)),
                 pauldron(0.8, CHARCOAL, ORANGE).at(-1, 17, 62),
                 pinion(26, CHARCOAL, ORANGE).pitch(20).roll(-24).at(-15, 6, 64))
    body = Model(torso(HULL, CHARCOAL, 23), side.paired(), head(CHARCOAL, CYAN, 4, ORANGE).at(1, 0, 69.5))
    return Mecha(body, legs(HULL, CHARCOAL, 0.85, ORANGE), 56, both(40, 19, 47), both(-10, 12, 5)).scaled(0.9)


def skua():
    side = Model(arm(24, twin_gun(34, UMBER)),
                 pauldron(1.2, TITANIUM, UMBER).at(-1, 22, 61),
                 cylinder(2.6, 15, polished(STEEL), sides=8).at(-15, 7, 66),
                 cylinder(3.1, 3, GUNMETAL, sides=8).at(-15, 7, 79))
    collar = fuselage(TITANIUM, (-9, 10, 66, 77), (-3, 10, 66, 74), (9, 7, 66, 70.5))
    body = Model(torso(UMBER, TITANIUM, 31), collar, side.paired(), head(UMBER, AMBER).at(3, 0, 69.5))
    return Mecha(body, legs(UMBER, TITANIUM, 1.12), 56, both(40, 24, 47), both(-13, 14, 5)).scaled(0.93)


def heavy_frame(colour, armour, trim, *extras):
    """The frame that the Osprey and the Albatross share."""
    side = Model(arm(26, rotary_gun(35, colour, trim)),
                 pauldron(1.35, colour, trim).at(-1, 24, 62),
                 pauldron(0.9, armour, GUNMETAL).roll(-24).at(-1, 32, 57),
                 axle(7.5, 8, IRON).at(-18, 16, 53),
                 axle(4.4, 9, trim).at(-18, 16, 53))
    body = Model(torso(colour, armour, 33), side.paired(), extras)
    return Mecha(body, legs(colour, armour, 1.22, trim), 56, both(41, 26, 47), both(-14, 14, 5)).scaled(0.96)


def osprey():
    wings = Model([pinion(27 + 4 * index, HULL, EMBER).roll(-38 - 26 * index) for index in range(2)])
    return heavy_frame(EMBER, HULL, HULL,
                       head(EMBER, CYAN, 5, HULL).scaled(1.05).at(2, 0, 69.5),
                       wings.pitch(12).at(-15, 8, 66).paired())


def albatross():
    wings = Model([
        pinion(length, HULL, TRIM).roll(-lean).at(-index * 0.6)
        for index, (length, lean) in enumerate(((26, 24), (30, 46), (38, 68), (46, 88), (42, 106)))
    ])
    shoulder_gun = twin_gun(26, HULL).roll(90).scaled(0.62).at(-4, 23, 78)
    return heavy_frame(NAVY_BLUE, HULL, TRIM,
                       head(NAVY_BLUE, CYAN, 7, TRIM).scaled(1.1).at(2, 0, 69.5),
                       (wings.pitch(6).at(-15, 7, 65) + shoulder_gun).paired(),
                       slab([(8, 63), (12.6, 63), (12.6, 66), (7, 71)], 3, TRIM))


def series():
    return Series(
        "A", 10001, (sandpiper(), tern(), skua(), osprey(), albatross()),
        motion=((0, 0), (-3, 0.4), (-1.5, -0.5), (0, 0)), delay=0.13, loops=False, origins={(1, "left"): (76, 72),
                                                                                            (1, "right"): (76, 42),
                                                                                            (4, "left"): (80, 30),
                                                                                            (4, "right"): (80, 29)})


def assets():
    return series_assets(series(), "guns")
