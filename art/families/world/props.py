"""Models of the scenery that stands about the maps. Whatever has a front faces +x."""

from families.world.fittings import GLASS, HAZARD, container, lattice, mast, turret
from kit.model import Model, box, cone, cylinder, draw_crisp, lit, matte, polished, prism, rod, slab
from kit.palette import AMBER, COBALT, GUNMETAL, HULL, IRON, ORANGE, RED, STEEL, TEAL, WHITE, WOOD
from kit.svg import flatten, halo


def standing(model, x, y, scale=1):
    """For `by_depth`."""
    return y, draw_crisp(model, x, y, scale)


def afloat(model, x, y, scale=1):
    left, _, right, _ = model.extent()
    reach = (right - left) * scale * 0.62
    return y, flatten([halo(x, y, reach, WHITE, 0.45, reach / 2), draw_crisp(model, x, y, scale)])


def lighthouse():
    return Model(cylinder(10, 4, STEEL, sides=12), cylinder(8, 40, HULL, top=5.5, sides=12),
                 cylinder(7.7, 8, RED, top=7.2, sides=12).at(z=9),
                 cylinder(6.7, 8, RED, top=6.2, sides=12).at(z=25),
                 cylinder(8, 2, GUNMETAL, sides=12).at(z=40),
                 cylinder(4.5, 7, lit(AMBER, 5), sides=8).at(z=42),
                 cone(6.5, 6, RED, 12).at(z=49))


def turbine(angle):
    blades = box(3.4, 0.8, 30, HULL, top=(1, 0.6)).turn(90).pitch(90).ring(3).turn(angle).along_x()
    return Model(cylinder(5, 2, STEEL, sides=8), cylinder(2.6, 62, HULL, top=1.5, sides=8),
                 (box(11, 4.5, 4.5, HULL, 1).at(z=-2) + blades.at(6)).turn(70).at(z=63))


def solar_panel():
    return Model(
        box(3, 3, 6, IRON),
        (box(20, 26, 1, HULL) +
         box(8.6, 7.6, 1.3, polished("#234f9e")).at(-4.7, -8.3).row(2, x=9.4).row(3, y=8.3)).pitch(-22).turn(90).at(
             z=7))


def cabin(roof=COBALT):
    return Model(box(34, 20, 13, HULL),
                 slab([(-12, 0), (12, 0), (0, 8)], 37, roof).turn(90).at(z=13),
                 box(5, 20.6, 5, GLASS).at(-10, 0, 5).row(3, x=10),
                 box(1, 6, 9, GUNMETAL).at(17))


def lamp():
    return cylinder(0.9, 24, GUNMETAL, sides=5) + box(4, 4, 2, lit("#ffeab0", 1.5)).at(z=24)


def floodlight():
    return Model(box(8, 8, 4, IRON), cylinder(1.6, 46, HULL, top=1, sides=6),
                 box(3, 17, 8, GUNMETAL).at(z=44),
                 box(1, 4, 5, lit("#fff4cc", 2.5)).at(1.6, -5.2, 45.5).row(3, y=5.2))


def hull(length, width, colour, deck=STEEL):
    x, y = length / 2, width / 2
    plan = [(x, 0), (x * 0.78, y * 0.65), (x * 0.45, y), (-x * 0.9, y), (-x, y * 0.6)]
    plan += [(a, -b) for a, b in reversed(plan[1:])]
    return Model(
        prism(plan, 3, RED).scaled(0.96, 0.96, 1),
        prism(plan, 11, colour, 1.04).scaled(0.96, 0.94, 1).at(z=2),
        prism(plan, 0.5, matte(deck)).scaled(0.94, 0.86, 1).at(z=13))


def freighter():
    cargo = [
        container(colour, 24).at(-24 + 26 * (index // 2), 13 * (index % 2) - 6.5, 13)
        for index, colour in enumerate((ORANGE, TEAL, COBALT, HAZARD, RED, HULL))
    ]
    return Model(hull(150, 36, "#2b4670"), cargo,
                 container(RED, 24).at(-24, -6.5, 24.4),
                 container(TEAL, 24).at(2, 0, 24.4),
                 box(22, 26, 24, HULL, 1.5).at(-54, 0, 13),
                 box(14, 27, 4, GLASS).at(-49.5, 0, 29),
                 cylinder(4, 10, ORANGE, sides=10).at(-59, 0, 37),
                 mast(16).at(-50, 0, 37))


def gunboat(colour=COBALT):
    return Model(hull(96, 24, STEEL, IRON),
                 box(30, 16, 11, HULL, 2).at(-8, 0, 13),
                 box(16, 13, 5, GLASS).at(-4, 0, 24),
                 box(20, 15, 2, colour).at(-5, 0, 29),
                 mast(16).at(-9, 0, 31),
                 turret(colour).scaled(0.6).at(20, 0, 13),
                 turret(colour).scaled(0.5).turn(180).at(-33, 0, 13))


def dock_crane():
    return Model(lattice(16, 52, HAZARD, 10, 3),
                 box(22, 13, 11, ORANGE, 1.5).at(-3, 0, 52),
                 box(5, 13.6, 4, GLASS).at(6, 0, 56), rod((4, 0, 60), (58, 0, 82), 2, HAZARD, sides=4),
                 rod((-10, 0, 78), (58, 0, 82), 0.5, GUNMETAL, sides=4),
                 rod((-10, 0, 62), (-10, 0, 78), 1.2, HAZARD, sides=4),
                 rod((57, 0, 82), (57, 0, 44), 0.5, GUNMETAL, sides=4),
                 container(COBALT, 24).turn(90).at(57, 0, 33))


def jetty(length):
    return Model(
        box(length, 16, 2, matte(WOOD)).at(z=7),
        box(0.6, 16, 2.2, matte("#74482a")).at(4 - length / 2, 0, 7).row(length // 8, x=8),
        cylinder(1.6, 12, matte("#5a3a22"), sides=6).at(3 - length / 2, 8).row(4, x=(length - 6) / 3).paired())
