"""The laser series: sleek, hovering on cushions of light."""

import math

from families.mechas.anatomy import TRIM, Mecha, both, fuselage, head, joint, nozzle, wing
from families.mechas.frames import Series, series_assets
from families.parts.machines import tube
from kit.model import Model, beam, box, cone, cylinder, hoop, lathe, lit, polished, rod, slab, sphere
from kit.palette import AMBER, COBALT, CYAN, GUNMETAL, HULL, IRON, STEEL

#: Each model has a colour key of its own: turquoise, yellow, slate, cobalt, and violet and gold.
AZURE, INDIGO, CRYSTAL = "#3a9be8", "#3348b8", "#c9a0ff"
TURQUOISE, SULPHUR, SLATE, VIOLET = "#1fb3bf", "#e8b626", "#3a4768", "#8a4fd8"


def cushion(*jets, light=CYAN):
    """The flames under lift jets at (x, y, z), flickering with the phase."""

    def flames(phase):
        return Model([
            cone(3.6, 12 + 2.5 * math.sin(math.tau * (2 * phase + 0.25) + index), lit(light, 4),
                 8).scaled(1, 1, -1).at(x, y, z + 2) for index, (x, y, z) in enumerate(jets)
        ])

    return flames


def lift_jet(colour):
    return Model(cylinder(4.4, 3, GUNMETAL, top=5.4, sides=10), lathe([(6, 3), (6, 7), (3.6, 10)], colour, 10))


def emitter(length, colour, light=CYAN):
    """Ends at the origin."""
    prong = slab([(-length * 0.62, 2.2), (0, 1.8), (-4, 4.2), (-length * 0.62, 5.6)], 3.4, HULL)
    return Model(fuselage(colour, (-length, 3, -3.6, 3.6), (4 - length, 4.6, -5.4, 5.4), (-length * 0.55, 4.4, -5, 5)),
                 tube(-length * 0.6, length * 0.58, 1.6, lit(light, 2), sides=6), prong, prong.scaled(1, 1, -1),
                 tube(-length * 0.5, 1.5, 4.6, GUNMETAL, sides=8))


def fin(length, height, colour, edge):
    return Model(slab([(0, 0), (-length * 0.7, 0), (-length, height), (-length * 0.75, height)], 1.8, colour),
                 beam((0, 0, 0), (-length * 0.76, 0, height), 1, 2, edge))


def lanternfish():
    lens = Model(tube(12, 13, 10.5, GUNMETAL), tube(23, 3, 11.6, polished("#d9a548")), tube(25, 2, 8.6, lit(TURQUOISE, 3)),
                 tube(26, 2.4, 5.4, lit(CYAN, 3)), tube(28, 1.6, 2.6, lit("#ffffff", 2)))
    lure = Model(rod((0, 0, 14), (5, 0, 31), 1.1, STEEL, sides=6), rod((5, 0, 31), (19, 0, 34), 0.9, STEEL, sides=6),
                 cone(3.4, 3, TURQUOISE, 8).at(20, 0, 32),
                 sphere(2.8, lit(AMBER, 4), 8).at(20, 0, 30))
    side = Model(
        lift_jet(TURQUOISE).at(-3, 20, -14), beam((-2, 10, -2), (-3, 20, -6), 6, 3, IRON),
        fin(15, 11, HULL, TURQUOISE).roll(-60).at(2, 15, 2),
        joint(4.6, 3, lit(CYAN, 1)).at(6, 14.6, 5))
    hull = Model(fuselage(HULL, (-25, 3, -3, 5), (-11, 13, -12, 13), (4, 15, -14, 15), (16, 12, -12, 12), chamfer=0.6),
                 fuselage(TURQUOISE, (-20, 4, 4, 9), (-11, 9, 6, 14), (4, 10.5, 6, 16), (16.4, 8, 6, 13)),
                 fin(16, 10, TURQUOISE, HULL).at(-4, 0, 14),
                 fin(15, 15, TURQUOISE, HULL).at(-21, 0, 1),
                 fin(13, 11, TURQUOISE, HULL).scaled(1, 1, -1).at(-21, 0, 1))
    return Mecha(Model(hull, lens, lure, side.paired()).at(z=33), cushion(*both(-3, 20, 19)), 33, ((31, 0, 33), ))


def moray():
    spine = ((16, 0, 52), (4, 0, 50), (-1, -2, 38), (-5, -6, 26), (-17, -12, 22), (-29, -12, 28), (-37, -7, 39),
             (-41, -1, 50))
    girths = (15, 17, 18, 17, 15, 12, 8)
    coils = [
        Model(rod(start, end, girth * 0.54, HULL if index % 2 else SULPHUR, girth * 0.46, 8),
              sphere(girth * 0.47, lit(CYAN, 1.2), 8).at(*start))
        for index, (start, end, girth) in enumerate(zip(spine, spine[1:], girths))
    ]
    crest = [fin(15, 10, SULPHUR, HULL).pitch(tilt).at(*at) for tilt, at in ((0, (23, 0, 61)), (15, (9, 0, 58)))]
    tail = fin(16, 15, SULPHUR, HULL).turn(-30).pitch(-50).at(-38, -1, 47)
    skull = Model(fuselage(SULPHUR, (2, 8, 48, 61), (13, 10, 53, 63), (24, 8, 54, 61), (37, 3, 54, 57)),
                  fuselage(HULL, (4, 8, 43, 51), (16, 8, 40, 46), (33, 3, 37, 40)),
                  tube(8, 16, 4.4, GUNMETAL, sides=8).at(z=49),
                  tube(20, 16, 2, lit(CYAN, 3), sides=8).at(z=49),
                  box(7, 1.4, 1.8, lit(AMBER, 1.5)).turn(-10).at(20, 8.4, 57).paired(),
                  cone(1.1, 4.6, HULL, 4).scaled(1, 1, -1).at(22, 6, 54.4).row(3, x=5, y=-1.8).paired())
    side = Model(lift_jet(SULPHUR).at(y=18), beam((0, 4, 8), (0, 18, 6), 7, 3.4, IRON))
    body = Model(coils, crest, tail, skull.at(9), side.paired().at(-3, -5, 18))
    return Mecha(body, cushion((-3, -23, 18), (-3, 13, 18)), 40, ((45, 0, 49), )).scaled(1.05)


def manta():
    vanes = [
        box(15 - 2.6 * index, 1.6, 0.6, lit(CYAN, 1.3)).at(-6 - 1.6 * index, 11 + 5 * index, 1.6) for index in range(4)
    ]
    pinion = Model(wing([(19, 0), (-20, 0), (-18, 34), (-2, 34)], 3.4, HULL),
                   wing([(20, 0), (13, 0), (-6, 34), (-1, 34)], 4.4, SLATE), vanes,
                   wing([(-1, 0), (-18, 0), (-21, 16)], 2.6, SLATE).roll(32).at(y=33.4))
    side = Model(
        pinion.roll(10).at(0, 9, 38),
        emitter(30, SLATE).at(31, 12, 33),
        lift_jet(IRON).at(-6, 24, 24),
        nozzle(3.6, CYAN).at(-23, 5, 39),
        fin(16, 15, SLATE, HULL).roll(-18).at(-11, 7, 46))
    hull = Model(fuselage(HULL, (-24, 8, 34, 44), (-8, 12, 29, 50), (9, 11, 29, 49), (24, 5, 35, 41)),
                 fuselage(SLATE, (-22, 3, 40, 46), (-8, 5, 44, 51.4), (4, 5, 44, 51)),
                 head(SLATE, CYAN, 4).scaled(1.15).at(8, 0, 46), rod((-22, 0, 42), (-48, 0, 52), 2.4, STEEL, 0.5, 6))
    return Mecha(hull + side.paired(), cushion(*both(-6, 24, 24)), 38, both(31, 12, 33))


def knight(colour, edge, light, *extras):
    """The frame that the Swordfish and the Narwhal share: a rider's torso on a hovering keel."""
    keel = Model(fuselage(HULL, (-34, 3, 27, 33), (-14, 12, 20, 37), (8, 12, 19, 37), (27, 3, 24, 29)),
                 fuselage(colour, (4, 8, 28, 38), (16, 6.4, 27, 35), (30, 1.4, 25, 28)),
                 fin(17, 19, colour, edge).at(-28, 0, 31),
                 fin(13, 12, colour, edge).scaled(1, 1, -1).at(-28, 0, 29))
    torso = Model(
        box(11, 13, 10, GUNMETAL, 2).at(-2, 0, 36),
        box(13, 15, 17, HULL, 2.4, top=(19, 27)).at(-2, 0, 45),
        fuselage(colour, (0, 11, 50, 63), (8, 9, 51, 61), (13, 2.6, 53, 57)),
        sphere(2.8, lit(light, 2.5), 8).at(12, 0, 55),
        box(8, 14, 14, IRON, 2).at(-13, 0, 47),
        nozzle(3.4, light).at(-16, 4, 52).paired())
    shoulder = Model(fuselage(colour, (-17, 1.4, 7, 10), (-5, 7, 0, 11), (5, 7, -1, 9), (11, 3, 0, 4)),
                     box(13, 14.6, 1.6, edge, 0.5).at(0, 0, 1),
                     fuselage(HULL, (-17.4, 1, 8, 10.6), (-5, 2.6, 6, 11.7), (5, 2.6, 5, 9.7), (11.4, 1.6, 1, 4.6)),
                     box(7, 14.8, 1.2, lit(light, 1)).at(0, 0, 4))
    side = Model(
        shoulder.roll(-18).at(-2, 19, 56), beam((-2, 17, 57), (-3, 20, 45), 6, 6, IRON, 1),
        emitter(49, colour, light).scaled(1, 1.2, 1.2).at(42, 20, 44),
        lift_jet(colour).scaled(1.2).at(-8, 20, 16),
        wing([(8, 0), (-14, 0), (-26, 26), (-19, 26)], 2.4, HULL).roll(-4).at(-2, 10, 28),
        wing([(9, 0), (5, 0), (-22, 27), (-18, 27)], 3.2, edge).roll(-4).at(-2, 10, 28))
    return Mecha(Model(keel, torso, side.paired(), extras), cushion(*both(-8, 20, 16), (12, 0, 19), light=light), 46,
                 both(42, 20, 44)).scaled(1.02)


def swordfish():
    sail = [
        fin(14 + 2 * index, 25 - 4 * index, AZURE, HULL).pitch(14 * index).at(-9 - index, 0, 60 - 3 * index)
        for index in range(3)
    ]
    bill = fuselage(polished(STEEL), (22, 2.6, 24, 30), (58, 0.4, 27, 28))
    return knight(COBALT, AZURE, CYAN, sail, bill, head(COBALT, CYAN, 3, HULL).scaled(1.1).at(0, 0, 62))


def narwhal():
    shard = lathe([(0, 0), (3.4, 7), (0, 17)], polished(CRYSTAL), 4)
    nimbus = Model(
        hoop(19, 1.5, TRIM, 14).along_x(), [shard.at(z=17).roll(angle) for angle in (-100, -68, -35, 35, 68, 100)])
    lance = Model(cone(3.4, 46, polished(HULL), 8),
                  [cylinder(3.6 - 0.62 * index, 1.4, TRIM, sides=8).at(z=3 + 8 * index) for index in range(4)],
                  lathe([(0, 36), (2.2, 41), (0, 52)], lit(CRYSTAL, 3), 4))
    return knight(VIOLET, TRIM, CYAN, nimbus.at(-15, 0, 61),
                  lance.pitch(-84).at(16, 0, 29),
                  head(VIOLET, CYAN, 7, TRIM).scaled(1.15).at(0, 0, 62))


def series():
    return Series(
        "C", 10021, (lanternfish(), moray(), manta(), swordfish(), narwhal()),
        motion=((0, 0), (0, 0.9), (0, 1.6), (0, 0.8)), delay=0.15, loops=True, origins={(1, "left"): (78, 50),
                                                                                        (1, "right"): (79, 33),
                                                                                        (3, "left"): (82, 40),
                                                                                        (3, "right"): (81, 42),
                                                                                        (4, "left"): (78, 26),
                                                                                        (4, "right"): (80, 26)})


def assets():
    return series_assets(series(), "lasers")
