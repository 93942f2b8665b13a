"""Weapons, machine parts and the mecha of the title picture. All face +x."""

from kit.model import Model, beam, box, cone, cylinder, dome, hoop, lathe, lit, polished, rod, slab, sphere, wedge
from kit.palette import AMBER, COBALT, CYAN, GOLD, GUNMETAL, HULL, IRON, ORANGE, RED, STEEL, darken

DEFAULT_ELEVATION = 30


def seen_from(model, elevation):
    """Tilts a model so that it is seen from this many degrees above the ground."""
    return model.turn(-45).pitch(DEFAULT_ELEVATION - elevation).turn(45)


def tube(start, length, radius, paint, **shape):
    """A cylinder along x."""
    return cylinder(radius, length, paint, **{"sides": 16, **shape}).along_x().at(start)


def machine_gun(colour=ORANGE):
    barrels = cylinder(1.7, 32, polished(STEEL), sides=8).at(4).ring(6).along_x()
    return Model(
        box(20, 15, 15, colour, 2).at(-9, 0, -7.5), barrels, tube(0, 5, 7.5, GUNMETAL), tube(16, 2.5, 6.6, IRON),
        tube(26, 3.5, 6.6, colour),
        box(12, 3, 3, GUNMETAL, 1).at(-9, 0, 7.5),
        cylinder(7, 6, IRON, bevel=1).along_y().at(-10, 7, -5),
        cylinder(3, 7, AMBER).along_y().at(-10, 7, -5))


def cannon(colour="#a9bd62"):
    return Model(
        box(26, 22, 13, colour, 2, top=(20, 17)).at(-10, 0, -6),
        cylinder(13, 4, GUNMETAL).at(-10, 0, -10), tube(0, 11, 5.6, IRON), tube(10, 20, 3.6, polished(STEEL)),
        box(8, 10, 8, GUNMETAL, 1.5).at(32, 0, -4), tube(35.9, 0.3, 2.8, "#0a0d14"), tube(18, 2, 4.2, AMBER),
        cylinder(4, 2, STEEL, bevel=0.6).at(-12, 2, 7))


def laser(colour=HULL, light=CYAN):
    prong = slab([(12, 3), (36, 2.4), (30, 6), (12, 7.5)], 4, colour)
    return Model(
        box(22, 13, 14, colour, 3).at(-10, 0, -7), tube(0, 27, 2.2, lit(light, 2)),
        tube(2, 2, 6, COBALT).row(3, x=4), prong, prong.scaled(1, 1, -1),
        box(12, 13.6, 3, lit(light, 1.5)).at(-10, 0, -1.5),
        wedge(14, 3, 7, COBALT).at(-13, 0, 7))


def missile_pod(colour="#c3cfdd"):
    tips = (tube(0, 5, 3.3, HULL) + cone(3.3, 7, polished(RED), 16).along_x().at(5)).row(2, z=8.5).row(3, y=8.5)
    return Model(box(26, 29, 21, colour, 2),
                 box(1, 26, 18, GUNMETAL).at(13, 0, 1.5), tips.at(13, -8.5, 6.2),
                 box(6, 30, 22, RED, 2).at(-4, 0, -0.4))


def aimed(weapon):
    """Posed for an icon: pointing right and a little up."""
    return weapon.pitch(30).turn(-12)


WEAPONS = {
    "gun": lambda: aimed(machine_gun()), "cannon": lambda: cannon().pitch(22).turn(-12),
    "laser": lambda: aimed(laser()), "missile": lambda: missile_pod().pitch(16).turn(5)
}


def shell(colour=GOLD, tip=RED):
    return Model(cylinder(5.6, 2, darken(colour, 0.2)), cylinder(5, 18, polished(colour)),
                 cylinder(5.2, 2, GUNMETAL).at(z=17), lathe([(4.8, 19), (4.2, 24), (2.6, 29), (0, 33)], polished(tip)))


def thruster(colour=COBALT, flame=AMBER):
    return Model(tube(0, 20, 8, polished(HULL)),
                 dome(8, polished(colour), 11, 16).along_x().at(20), tube(5, 4, 8.4, colour),
                 tube(-7, 7, 8, GUNMETAL, top=5.5),
                 slab([(0, 7), (-5, 15), (1, 15), (13, 7)], 1.6, colour).pitch(90).ring(3).along_x(),
                 cone(6, 24, lit(flame, 4), 12).pitch(90).at(-7))


def reactor(light=CYAN, colour=STEEL):
    claw = Model(beam((13, 0, 3), (15, 0, 15), 4, 5, colour, 1), beam((15, 0, 14), (9, 0, 25), 3, 4, colour, 1))
    return Model(cylinder(16, 5, IRON, top=13, bevel=1, sides=8),
                 hoop(8, 1, lit(light, 1.5), 12).at(z=5),
                 sphere(8.5, lit(light, 5), 16).at(z=19),
                 hoop(10, 0.9, polished(GOLD), 16).roll(20).at(z=19), claw.ring(4))


def radar_dish(colour=HULL):
    dish = Model(lathe([(4, 0), (12, 3), (17, 7)], colour),
                 cylinder(15, 0.2, STEEL).at(z=7),
                 cylinder(1, 10, GUNMETAL, sides=8).at(z=7),
                 sphere(2.4, lit(RED, 2), 10).at(z=18))
    return Model(box(18, 18, 5, IRON, 1), cylinder(4, 14, COBALT, top=3).at(z=5), dish.pitch(-50).at(z=20))


def battery(light=AMBER, colour=COBALT):
    return Model(cylinder(9, 6, polished(colour), bevel=1),
                 cylinder(8, 4, lit(light, 2)).at(z=6.5).row(3, z=5),
                 cylinder(7.4, 16, GUNMETAL).at(z=6),
                 cylinder(9, 5, polished(colour), bevel=1).at(z=21),
                 cylinder(3.5, 3, polished(STEEL), bevel=0.6).at(z=26))


def robot_arm(colour=AMBER):
    joint = cylinder(4.6, 9, GUNMETAL, bevel=1, sides=14).along_y().at(y=-4.5)
    return Model(cylinder(11, 5, IRON, top=9, bevel=1), joint.at(z=8), beam((0, 0, 8), (-8, 0, 28), 6, 6, colour, 1),
                 joint.at(-8, 0, 28), beam((-8, 0, 28), (15, 0, 33), 5, 5, colour, 1),
                 joint.scaled(0.7).at(15, 0, 33), rod((15, 0, 33), (21, 0, 22), 2, STEEL, 0.8),
                 sphere(2, lit(CYAN, 4), 8).at(22, 0, 20))


def crane(colour=AMBER):
    return Model(box(16, 16, 4, IRON, 1),
                 box(5, 5, 34, colour).at(z=4),
                 box(5.4, 5.4, 1.5, GUNMETAL).at(z=9).row(4, z=6),
                 box(44, 4, 4, colour).at(10, 0, 34),
                 box(8, 7, 7, IRON, 1).at(-10, 0, 31),
                 box(6, 6.5, 6, HULL, 1).at(3, 1, 28), rod((0, 0, 46), (28, 0, 38), 0.5, STEEL),
                 rod((0, 0, 46), (-10, 0, 38), 0.5, STEEL),
                 cone(2.5, 9, colour, 4).at(z=38), rod((26, 0, 34), (26, 0, 20), 0.5, HULL),
                 box(11, 9, 8, COBALT, 1).at(26, 0, 12))


def mecha_head(colour=COBALT, light=CYAN):
    side = Model(
        cylinder(3.4, 2.4, colour, bevel=0.6, sides=12).along_y().at(-1, 5, 5),
        slab([(-3, 6), (1, 6), (-5, 19), (-6, 18)], 1, polished(GOLD)).at(y=6.6))
    return Model(box(12, 11, 11, HULL, 2.2),
                 box(3, 8.6, 3.2, GUNMETAL).at(4.7, 0, 4.8),
                 box(3, 7.4, 1.5, lit(light, 1.2)).at(5, 0, 5.7),
                 box(4, 5, 5, STEEL, 0.8, top=(5, 7)).at(4.6, 0, -0.6),
                 slab([(-5, 10), (7.6, 8), (6.5, 12), (-3, 13.5)], 2.4, colour), side.paired())


def _leg(colour):
    return Model(
        box(20, 11, 3, GUNMETAL, 1).at(2, 13),
        wedge(13, 10, 6, colour, 2).at(6, 13, 3),
        box(13, 12.5, 20, HULL, 2.2, top=(10, 9), lean=2).at(-2, 12.4, 5),
        slab([(4, 14), (7, 19), (9, 28), (6, 31), (3, 26)], 7.5, colour).at(y=12),
        cylinder(3.8, 11, GUNMETAL, bevel=0.8, sides=12).along_y().at(0, 6.3, 26),
        box(5, 1, 6, IRON, 0.3).at(-2, 18, 9),
        box(3.4, 1, 1, lit(CYAN, 1)).at(-2, 18.2, 13), beam((0, 11.5, 27), (-2, 7.5, 43), 9, 8, STEEL, 1.6),
        box(12, 2.4, 11, colour, 1).roll(14).at(-1, 14.5, 36))


def _shoulder(colour):
    pauldron = Model(box(16, 14, 11, colour, 2.6, top=(13, 11)),
                     box(16.6, 14.6, 2, HULL, 0.6).at(z=-0.5),
                     box(1, 6, 1.6, polished(GOLD)).at(7.4, 0, 4))
    return Model(
        pauldron.roll(-14).at(-1, 20, 62),
        sphere(5, GUNMETAL, 12).at(-1, 16, 64), beam((-1, 20, 63), (-4, 23, 50), 6.5, 6.5, STEEL, 1.2),
        sphere(4, GUNMETAL, 10).at(-4, 23, 50), beam((-3, 23, 49.5), (11, 23, 46), 8.5, 8.5, HULL, 1.8),
        (cylinder(3.6, 20, IRON, bevel=1, sides=12) + cone(2, 14, STEEL, 6).at(z=20)).roll(-9).at(-13, 7, 56))


def champion(colour=COBALT):
    """The mecha of the title picture and the posters, about 90 high."""
    vent = box(1, 5.5, 3.4, GUNMETAL).at(11.4, 7, 61.5) + box(1, 4, 1, lit(AMBER, 1)).at(11.7, 7, 62.7)
    torso = Model(
        box(12, 15, 8, GUNMETAL, 1.5).at(-1, 0, 39), slab([(4, 37), (7.5, 40), (7, 47), (3, 47)], 6, colour),
        box(11, 13, 8, IRON, 1.5, top=(13, 16)).at(-1, 0, 46),
        box(15, 18, 17, HULL, 2.4, top=(20, 28)).at(-1, 0, 53),
        slab([(4, 55), (11.6, 60), (11.6, 66), (6, 71), (2, 71)], 9, colour).at(y=7).paired(), vent.paired(),
        tube(5, 6.4, 3.6, GUNMETAL).at(z=59),
        tube(5, 7, 2.4, lit(CYAN, 2)).at(z=59),
        box(9, 18, 16, GUNMETAL, 2).at(-12, 0, 54),
        mecha_head(colour).scaled(0.95).at(1, 0, 71))
    shield = Model(slab([(-7, 12), (-8, -6), (0, -21), (8, -6), (7, 12), (0, 15)], 2.4, HULL),
                   slab([(-5, 10), (-6, -5), (0, -17), (6, -5), (5, 10), (0, 12.5)], 3.4, colour),
                   cylinder(3, 2.6, polished(GOLD), sides=6).along_y().at(z=2))
    return Model(torso,
                 _leg(colour).paired(),
                 _shoulder(colour).paired(),
                 shield.turn(-38).at(10, 29, 46),
                 machine_gun(colour).scaled(0.72).pitch(-6).at(19, -23, 45.5))


def planetoid(colour, ring_colour=AMBER):
    return sphere(12, polished(colour)) + hoop(18, 1.1, ring_colour, 28).roll(14)
