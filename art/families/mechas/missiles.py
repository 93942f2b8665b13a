"""The missile series: tall walkers that carry their launchers high."""

from families.mechas.anatomy import (BORE, TRIM, Mecha, axle, bird_leg, fuselage, grille, joint, nozzle, rocket, stride)
from families.mechas.frames import Series, series_assets
from families.parts.machines import tube
from kit.model import Model, beam, box, cone, cylinder, lathe, lit, rod, slab, sphere
from kit.palette import AMBER, CYAN, GUNMETAL, HULL, IRON, RED
from kit.svg import polar

#: Each model has a colour key of its own: red, coral, ivory and umber, black and white, and plum and gold.
CRIMSON, JET, IVORY = "#c42a3c", "#465070", "#f3e6d2"
CORAL, UMBER, PLUM = "#f07656", "#9a5a34", "#7c2f7e"
ELEVATION = 16


def pod(columns, rows, length, colour, band, tip=RED):
    """A box of rockets, centred on the origin and raised to fire."""
    width, height, pitch = columns * 6 + 3, rows * 6 + 3, 6
    tips = rocket(1.6, 2.3, tip).row(columns, y=pitch).row(rows, z=pitch)
    return Model(box(length, width, height, colour, 1.6),
                 box(1, width - 2.6, height - 2.6, BORE).at(length / 2, 0, 1),
                 tips.at(length / 2, -pitch * (columns - 1) / 2, 4.3),
                 box(4, width + 0.8, height + 0.8, band, 1.8).at(length * 0.2, 0, -0.4),
                 box(1.4, width - 4, height - 4, GUNMETAL).at(-length / 2, 0, 2),
                 grille(3, width - 6).at(-length * 0.22, 0, height)).at(z=-height / 2).pitch(ELEVATION)


def biped(hip, colour, girth):

    def legs(phase):
        left, right = (bird_leg(hip, colour, girth, stride(phase + shift, 7, 5)) for shift in (0, 0.5))
        return Model(left, right.scaled(1, -1, 1), axle(5 * girth, hip[0] * 2).at(-2, 0, hip[1]))

    return legs


def crawler(bearings, reach, height, colour, edge):
    """Legs that spread from a hub; neighbours step in turn."""

    def leg(bearing, phase):
        forward, up = stride(phase, 5, 5)
        x, y = polar(0, 0, reach, bearing + 90)
        knee, foot = (x * 0.76 + forward * 0.5, y * 0.76, height - 4 + up), (x + forward, y, up)
        ankle = tuple(a + (b - a) * 0.66 for a, b in zip(knee, foot))
        return Model(beam((x * 0.2, y * 0.2, height - 6), knee, 6, 6, IRON, 1),
                     sphere(5.2, edge, 8).at(*knee), rod(knee, ankle, 6.4, colour, 4.4, 6),
                     rod(ankle, foot, 3.4, GUNMETAL, 1.4, 6),
                     sphere(5.2, edge, 8).at(*ankle))

    def legs(phase):
        return Model([leg(bearing, phase + index / 2) for index, bearing in enumerate(bearings)],
                     cylinder(9, 12, GUNMETAL, top=14, sides=8).at(z=height - 11))

    return legs


def urchin():
    spine = tube(15, 6, 3.6, GUNMETAL, sides=8) + rocket(8, 2.5, RED).at(19)
    spines = [
        spine.pitch(rise).turn(bearing)
        for rise, bearings in ((82, (180, )), (52, (-35, 35, 105, 180, 255)), (18, (-48, 48, 95, 150, 210, 265)))
        for bearing in bearings
    ]
    ball = Model(sphere(20, RED, 12),
                 cylinder(20.6, 4, HULL, sides=12).at(z=-6), spines, tube(14, 7, 7.4, GUNMETAL, sides=10),
                 tube(20, 1.6, 4.6, lit(AMBER, 2.5), sides=10))
    return Mecha(ball.at(z=52), biped((12, 34), RED, 1.05), 46)


def lionfish():
    quill = Model(
        beam((0, 0, 0), (0, 0, 27), 4, 2.4, IVORY),
        box(4.6, 3, 3, CORAL).at(z=13).row(2, z=6),
        Model(tube(-9, 17, 3.7, IVORY, sides=8),
              tube(-5, 3, 4, CORAL, sides=8).row(2, x=7),
              rocket(2, 2.8, CORAL, GUNMETAL).at(8)).pitch(ELEVATION).at(z=29))
    web = slab([(0, 0), (-5.4, 25), (5.4, 25)], 0.8, UMBER).turn(90)
    fan = Model([quill.roll(25 * index) for index in range(-3, 4)],
                [web.roll(25 * index + 12.5) for index in range(-3, 3)])
    hull = Model(fuselage(CORAL, (-20, 4, 44, 52), (-9, 12, 37, 58), (8, 12, 37, 58), (21, 6, 40, 49)),
                 fuselage(IVORY, (-7, 12.5, 36.5, 58.5), (-3, 12.5, 36.5, 58.5)).row(2, x=9),
                 box(5, 9.4, 2.6, lit(CYAN, 1.6)).at(19, 0, 45),
                 nozzle(3.4).at(-19, 0, 48),
                 slab([(0, 0), (-16, -7), (-18, 5)], 1.4, IVORY).turn(-35).at(10, 12, 45).paired())
    return Mecha(hull + fan.at(-3, 0, 55), biped((13, 38), CORAL, 1.1), 50)


def nautilus():
    chambers = []
    for index in range(11):
        radius, angle = 13 + 1.15 * index, 33 * index - 250
        chamber = box(radius * 0.3, 13 + index * 0.5, radius, UMBER if index % 2 else IVORY, 1.4,
                      top=(radius * 0.62, 13 + index * 0.7))
        chambers.append(chamber.pitch(-angle))
    rounds = [axle(1.7, 21, AMBER, 6).at(z=9.6).pitch(45 * index) for index in range(8)]
    drum = Model(chambers, axle(12.6, 19.4, GUNMETAL, 16), rounds, axle(5.4, 23, UMBER))
    side = Model(pod(3, 2, 19, IVORY, UMBER).at(19, 22, 64), beam((6, 8, 42), (17, 22, 60), 7, 7, IRON, 1))
    hull = Model(fuselage(UMBER, (-17, 11, 33, 44), (10, 15, 31, 48), (24, 8, 34, 43)),
                 box(4, 11, 2.6, lit(CYAN, 1.6)).at(22.6, 0, 38))
    return Mecha(Model(drum.scaled(1.12).at(-9, 0, 63), hull, side.paired()),
                 crawler((45, 135, 225, 315), 38, 33, UMBER, IVORY), 52)


def orca():
    hull = Model(
        fuselage(JET, (-34, 3, 52, 58), (-14, 14, 44, 68), (10, 16, 44, 70), (24, 12, 47, 64), (32, 6, 49, 56),
                 chamfer=0.6),
        fuselage(HULL, (-12, 12, 39, 50), (10, 16.5, 39, 53), (25, 12.4, 43, 52), (32.6, 6, 47, 51)),
        slab([(6, 68), (-12, 66), (-14, 92), (-7, 86)], 3.4, JET),
        slab([(-10.6, 81), (-4, 81), (-7, 86.4), (-14.3, 92.4)], 4, RED),
        fuselage(BORE, (21, 13.3, 53.6, 59.6), (24, 12.5, 53.6, 59), (32.4, 6.4, 52.4, 56), chamfer=0.2),
        fuselage(lit(CYAN, 2), (22, 13.5, 55.4, 58), (24, 12.9, 55.2, 57.8), (32.8, 6.4, 53.2, 55.2), chamfer=0.2),
        fuselage(HULL, (2, 5, 64, 70), (10, 6, 64, 70.8), (24, 3, 60, 64.7)),
        grille(3, 6).at(6, 0, 70.6))
    side = Model(
        pod(3, 3, 26, RED, HULL, HULL).scaled(0.9).at(0, 27, 68),
        joint(7, 12, RED).at(-2, 19, 58),
        pod(2, 1, 20, JET, RED).at(12, 27, 52),
        axle(3.6, 1.4, HULL, 10).scaled(1.8, 1, 1).at(11, 15.6, 60),
        box(10, 17, 2, JET, 0.6).turn(35).at(-36, 7, 54),
        nozzle(3.6).at(-20, 9, 52))
    return Mecha(hull + side.paired(), biped((16, 42), JET, 1.45), 54).scaled(0.99)


def kraken():

    def tower(bearing, reach, height):
        x, y = polar(0, 0, reach, bearing + 90)
        elbow = (x * 0.92, y * 0.92, 46)
        return Model(rod((x * 0.3, y * 0.3, 40), elbow, 4, GUNMETAL, sides=6),
                     sphere(5.6, TRIM, 8).at(*elbow), rod(elbow, (x, y, height - 4), 4.2, PLUM, 3.2, 6),
                     pod(2, 2, 17, JET, TRIM).scaled(0.82).at(x, y, height))

    towers = Model([tower(*place) for place in ((48, 37, 60), (84, 41, 66), (122, 35, 68), (160, 29, 72))])
    mantle = Model(lathe([(13, 34), (19, 44), (19, 56), (13, 73), (0, 88)], PLUM, 10),
                   cylinder(19.8, 2.4, TRIM, sides=10).at(z=55),
                   cylinder(19.6, 6, JET, sides=10).at(z=45),
                   [box(3, 7, 2.6, lit(AMBER, 2.4)).at(18, 0, 46.8).turn(angle) for angle in (-36, 0, 36)],
                   slab([(0, 88), (12, 71), (20, 70), (7, 86)], 1.8, TRIM).turn(90).paired(), (beam(
                       (18.2, 0, 58), (12.6, 0, 73), 1.4, 4.4, JET) + beam(
                           (18, 0, 60), (14, 0, 71), 1.6, 1.6, lit(AMBER, 1.4))).ring(5),
                   cylinder(13.6, 2, JET, top=12, sides=10).at(z=73),
                   cone(5, 13, TRIM, 4).pitch(-125).at(14, 0, 42))
    return Mecha(mantle + towers.paired(), crawler((30, 90, 150, 210, 270, 330), 43, 33, PLUM, TRIM), 52)


def series():
    return Series(
        "D", 10031, (urchin(), lionfish(), nautilus(), orca(), kraken()), motion=((0, 0), (0, 1.1), (0, 0), (0, 1.1)),
        delay=0.12, loops=True, origins={(1, "left"): (72, 46), (1, "right"): (72, 38), (2, "right"): (74, 38),
                                         (4, "left"): (80, 35), (4, "right"): (80, 35)})


def assets():
    return series_assets(series(), "missiles")
