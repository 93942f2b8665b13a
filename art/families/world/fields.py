"""The four works of the production island, each small enough for one site."""

from families.world.fittings import HAZARD, block, chimney, lattice, tank
from families.world.town import Building
from kit.goods import OIL_RED, TITANIUM, URANIUM, barrel, crystals, ingots
from kit.model import Model, beam, box, cylinder, dome, hoop, lit, matte, polished, rod, slab
from kit.palette import AMBER, COBALT, GUNMETAL, HULL, IRON, ORANGE, PURPLE, STEEL


def metal_mine():
    wheel = Model(hoop(9, 1.3, GUNMETAL, 12), box(18, 1.2, 1.2, STEEL).ring(3)).along_y()
    headframe = Model(lattice(20, 54, ORANGE, 12, 3),
                      box(18, 18, 3, GUNMETAL).at(z=54), wheel.at(0, 0, 65), box(16, 16, 12, IRON, 1))
    smelter = Model(box(26, 26, 20, STEEL, 2),
                    slab([(-15, 0), (15, 0), (0, 10)], 28, COBALT).at(z=20),
                    box(1, 12, 10, lit("#ff8a2a", 2.5)).at(13, 0, 2),
                    chimney(3.6, 46, ORANGE).at(-6, -8))
    ore = [dome(radius, matte("#6f7686"), radius, 6).at(x, y) for x, y, radius in ((0, 26, 9), (9, 24, 6))]
    return Model(headframe.at(-14, 12), smelter.at(4, -15), ore, ingots().scaled(0.72).at(20, 12))


def oil_well():
    head = slab([(0, -9), (5, -6), (7, 1), (4, 7), (0, 6)], 6, OIL_RED)
    walker = Model(box(44, 4, 4, HAZARD), head.at(21, 0, 1), box(8, 7, 9, GUNMETAL, 1).at(-20, 0, -3)).pitch(14)
    pump = Model(box(46, 14, 3, IRON),
                 beam((-6, 5, 3), (0, 1, 30), 2.4, 2.4, GUNMETAL).paired(),
                 beam((7, 5, 3), (0, 1, 30), 2.4, 2.4, GUNMETAL).paired(), walker.at(z=29),
                 rod((25, 0, 0), (25, 0, 32), 0.8, HULL),
                 cylinder(3, 8, OIL_RED, sides=10).at(25),
                 cylinder(7, 9, OIL_RED, sides=14).along_y().at(-15, -4.5, 10))
    flare = cylinder(2, 58, HULL, sides=8) + dome(3, lit(AMBER, 3), 9, 8).at(z=58)
    return Model(
        tank(15, 30, HULL, OIL_RED).at(4, -22), flare.at(-18, -20), pump.at(-6, 20),
        barrel().scaled(0.45).at(26, -8).row(2, y=10))


def titanium_quarry():
    drill = Model(block(24, 24, 22, HULL, PURPLE),
                  cylinder(6, 8, GUNMETAL).at(z=22), beam((0, 0, 28), (-6, 20, 46), 4, 4, HAZARD),
                  beam((-6, 20, 46), (-10, 32, 38), 3, 3, HAZARD))
    return Model(
        cylinder(24, 5, matte("#5b5f7c"), top=19, sides=7).at(-10, 14),
        crystals().scaled(1.45).at(-12, 16, 3),
        crystals("#b9c8ff").scaled(0.75).at(14, 20), drill.at(12, -24),
        box(14, 12, 7, IRON, top=(17, 15)).at(24, -2),
        crystals(TITANIUM).scaled(0.4).at(24, -2, 6))


def uranium_plant():
    cooler = Model(cylinder(17, 34, HULL, top=11),
                   cylinder(11, 22, HULL, top=12.5).at(z=34),
                   cylinder(12.1, 4, HAZARD, top=12.4).at(z=47),
                   cylinder(10.5, 0.4, lit(URANIUM, 4)).at(z=56))
    reactor = Model(cylinder(14, 6, GUNMETAL),
                    cylinder(11.5, 12, lit(URANIUM, 3)).at(z=6),
                    box(3, 3, 12, GUNMETAL).at(12, 0, 6).ring(6),
                    cylinder(14, 3, HAZARD).at(z=18),
                    dome(13, polished(STEEL), 10).at(z=21))
    return Model(cooler.at(-14, 4), reactor.at(12, -10), barrel(URANIUM).scaled(0.42).at(4, 22).row(2, x=10, y=-4))


FIELDS = {
    "metail": Building((116, 138), (58, 33), metal_mine, 13, "#2a7fd0"),
    "oil": Building((140, 134), (72, 35), oil_well, 14, "#c8921e"),
    "ti": Building((146, 112), (68, 30), titanium_quarry, 12, "#8444d0"),
    "ura": Building((114, 134), (60, 27), uranium_plant, 11, "#169c9c", mark=("atom", URANIUM)),
}
