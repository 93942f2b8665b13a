"""The city's buildings. Each fills the outline within which the game takes a tap on it."""

from collections.abc import Callable
from dataclasses import dataclass

from families.parts.machines import champion, radar_dish, robot_arm
from families.world.fittings import (ASPHALT, GLASS, HAZARD, block, chimney, container, flag, gate, hazard_strip,
                                     lattice, mast, on_ground, on_left_wall, on_right_wall, plinth, shrub, tank, truck,
                                     turret, vault, vent)
from kit.glyphs import emblem
from kit.goods import coin, coin_stack, faceted_star, ingot
from kit.model import (Model, beam, box, cone, cylinder, dome, hoop, lit, matte, polished, project, rod, slab, sphere,
                       wedge)
from kit.palette import (AMBER, COBALT, CYAN, GOLD, GUNMETAL, HULL, IRON, LIME, ORANGE, RED, STEEL, TEAL, WHITE)
from kit.svg import circle, ellipse, halo, line

CREAM, ROYAL, CRIMSON, ARMOUR, FOREST = "#f3e8cf", "#7a4fd0", "#d23c36", "#77869c", "#3fa05a"


@dataclass(frozen=True)
class Building:
    """`origin` is where the model's origin lies in the picture and `glow` the middle of its breathing light, both
    from the bottom left. `signs` is painted over the model, about its origin. `mark` is a symbol and its colour for
    the icon's corner, where the icon also stands for what the building holds or serves."""
    size: tuple
    origin: tuple
    model: Callable
    icon: int
    tile: str
    signs: Callable = str
    effect: str = ""
    glow: tuple = ()
    light: str = CYAN
    mark: tuple = ()


def octagon(radius, height, paint, top=None, bevel=0):
    return cylinder(radius, height, paint, top, bevel, sides=8)


def base_centre():
    bastion = Model(octagon(25, 46, STEEL, 20),
                    octagon(21.6, 3, lit(CYAN, 2), 21.3).at(z=34),
                    octagon(24, 9, COBALT, bevel=2.5).at(z=46), octagon(26.5, 7, IRON, 25.5))
    porch = Model(
        box(34, 56, 36, HULL, 4, top=(26, 48)).at(92),
        box(28, 16, 3, COBALT, 1).at(91, 0, 36),
        gate(28, 21, COBALT).at(107),
        wedge(12, 30, 2, matte(ASPHALT)).at(116))
    buttress = Model(slab([(46, 70), (88, 56), (80, 84), (54, 150), (46, 150)], 13, HULL),
                     slab([(70, 62), (90, 56), (82, 85), (55.5, 150), (52, 150)], 6, polished(COBALT)))
    keep = Model(octagon(108, 8, IRON, 106),
                 octagon(104, 34, STEEL, 96).at(z=6),
                 octagon(100, 6, HULL, bevel=2).at(z=40),
                 octagon(86, 8, COBALT).at(z=46),
                 octagon(83, 10, GLASS, 81).at(z=54),
                 box(3, 3, 10, HULL).at(76.5, -22, 54).row(5, y=11).ring(8),
                 octagon(87, 12, HULL, 74, 2).at(z=64),
                 octagon(60, 16, IRON, 50).at(z=76),
                 octagon(52, 4, polished(GOLD)).at(z=92),
                 cylinder(33, 62, lit("#35cdff", 9)).at(z=94),
                 cylinder(36, 3.5, GUNMETAL).at(z=108).row(3, z=16), buttress.ring(4))
    bridge = Model(
        octagon(44, 16, STEEL, 72).at(z=150),
        octagon(75, 6, COBALT).at(z=166),
        octagon(68, 18, GLASS, 73).at(z=172),
        beam((63.5, -13, 172), (68, -13, 190), 2, 2, HULL).row(3, y=13).ring(8),
        octagon(69.5, 1.6, lit(CYAN, 2)).at(z=172),
        octagon(79, 13, HULL, 70, 3).at(z=190),
        cylinder(52, 6, IRON).at(z=203),
        cylinder(49, 2, lit(AMBER, 2)).at(z=209),
        dome(47, polished(COBALT), 38, 32).at(z=211),
        octagon(17, 9, HULL, 13).at(z=244),
        octagon(9, 40, HULL, 4).at(z=253),
        hoop(15, 1.6, polished(GOLD), 14).at(z=270),
        hoop(10, 1.3, lit(CYAN, 2), 12).at(z=284),
        mast(36).at(z=292))
    signals = Model(octagon(17, 190, HULL, 11),
                    octagon(15, 10, COBALT, 14.6).at(z=90).row(2, z=22),
                    octagon(11, 10, STEEL, 21).at(z=188),
                    octagon(20, 9, GLASS).at(z=198),
                    octagon(23, 5, COBALT, bevel=2).at(z=207),
                    radar_dish().scaled(1.5).turn(80).at(z=212),
                    mast(92).at(-12, -8, 212))
    corners = [(bastion + turret(HULL).turn(heading).at(z=55)).at(x, y)
               for x, y, heading in ((88, -88, -20), (-88, 88, 100), (-88, -88, 200))]
    forecourt = Model(octagon(23, 4, HULL, bevel=1), octagon(19, 4.4, matte(FOREST)), flag(COBALT, 56),
                      shrub().at(12).ring(4)).at(92, 92)
    return Model(plinth(244, 244, 22), keep, bridge, porch, porch.turn(90), corners, forecourt, signals.at(-98, 8))


def alliance_hall():

    def tower(height):
        return Model(box(44, 44, 26, STEEL, 3, top=(38, 38)), box(34, 34, height, HULL, 3),
                     box(35, 7, height - 62, GLASS).at(z=36).ring(4),
                     box(42, 42, 7, ROYAL, 2).at(z=height - 18),
                     box(35, 27, 6, lit(AMBER, 2)).at(z=height - 9).ring(4),
                     box(42, 42, 5, polished(GOLD), 1.5).at(z=height),
                     box(36, 36, 9, HULL, 2, top=(28, 28)).at(z=height + 5),
                     dome(12, polished(ROYAL), sides=16).at(z=height + 14),
                     flag(ROYAL, 28).at(z=height + 25))

    def wing(length):
        return block(length, 30, 74, HULL, ROYAL, 4)

    rotunda = Model(cylinder(62, 3, STEEL, sides=32), cylinder(57, 6, HULL, sides=32),
                    cylinder(42, 34, lit("#ffd98a", 2)),
                    cylinder(3.6, 32, HULL, sides=8).at(49, 0, 6).ring(18),
                    cylinder(56, 7, HULL, sides=32).at(z=36),
                    cylinder(57, 2.5, polished(GOLD), sides=32).at(z=42),
                    cylinder(53, 13, polished(ROYAL), top=26, sides=32).at(z=44),
                    cylinder(20, 9, polished(GOLD), top=13).at(z=57),
                    sphere(29, lit("#2fa8f0", 7)).at(z=98),
                    hoop(42, 1.7, polished(GOLD), 28).roll(16).at(z=98))
    spire = Model(box(52, 52, 182, HULL, 3, top=(48, 48)),
                  box(58, 58, 8, ROYAL, 2).at(z=178),
                  box(40, 40, 10, lit(AMBER, 2)).at(z=186),
                  box(54, 54, 5, polished(GOLD), 1.5).at(z=195),
                  box(46, 46, 7, HULL, 2, top=(38, 38)).at(z=200),
                  cylinder(14, 1, lit(CYAN, 3)).at(z=207),
                  box(53, 32, 72, matte(ROYAL)).at(z=104).ring(4))
    return Model(plinth(178, 178), rotunda.at(20, 20), spire.at(-54, -54),
                 tower(142).at(-58, 60),
                 tower(142).at(60, -58),
                 wing(70).at(6, -58),
                 wing(70).turn(90).at(-58, 6),
                 [shrub(7).at(x, y) for x, y in ((78, 58), (58, 78), (80, -18), (-18, 80))])


def alliance_signs():
    arms = emblem("alliance", 0, 0, 28, GOLD)
    x, y = project((20, 20, 98))
    meridians = [ellipse(x, y, radius, 40, "none", stroke=WHITE, opacity=0.5) for radius in (14, 31)]
    return [
        on_left_wall((-54, -27.5, 152), arms),
        on_right_wall((-27.5, -54, 152), arms), meridians,
        line(f"M{x - 36} {y - 19}q36 16 72 0M{x - 41} {y - 2}q41 20 82 0", WHITE, opacity=0.5),
        halo(x - 12, y - 16, 22, WHITE, 0.6)
    ]


def mint():
    roof = Model(wedge(34, 86, 18, polished(GOLD)), box(1, 78, 11, GLASS).at(-17, 0, 3)).turn(-90).row(3, y=34)
    door = Model(cylinder(23, 5, IRON, bevel=1.5), cylinder(18, 8, polished(GOLD), bevel=2),
                 cylinder(5, 12, GUNMETAL, sides=10),
                 box(26, 2.4, 2.4, HULL).at(z=9).ring(3),
                 cylinder(1.3, 6, HULL, sides=6).at(20.5).ring(10)).along_x()
    strongroom = Model(box(84, 76, 62, CREAM, 4, top=(78, 70)), box(88, 80, 8, IRON, 2),
                       box(86, 78, 7, "#b8452f", 2).at(z=58),
                       box(56, 50, 8, CREAM, 2).at(z=65),
                       box(30, 30, 8, GUNMETAL, 2).at(z=73), door.at(40, 0, 30),
                       box(7, 3, 30, lit(AMBER, 2)).at(-24, 36, 17).row(4, x=16))
    great_coin = Model(cylinder(37, 9, polished(GOLD), bevel=2, sides=32),
                       cylinder(29, 9.3, "#e09a1c", sides=32)).along_y().at(0, -4.5, 116).turn(-20)
    belt = Model(box(44, 15, 8, IRON, 1), box(44, 11, 8.4, matte("#20252f")),
                 coin().scaled(0.48).at(-15, 0, 8.4).row(4, x=11))
    bullion = ingot(GOLD).scaled(0.7).row(3, y=9) + ingot(GOLD).scaled(0.7).at(0, 4.5, 5).row(2, y=9)
    return Model(plinth(164, 232),
                 block(84, 104, 58, CREAM, "#b8452f", 2).at(-28, -48), roof.at(-28, -82, 58),
                 (strongroom + great_coin).at(-22, 52),
                 chimney(10, 160).at(-62, -98),
                 chimney(9, 138).at(-30, -104),
                 gate(20, 20, "#b8452f", AMBER).at(16, -22),
                 gate(20, 20, "#b8452f", AMBER).at(16, -66), belt.at(42, -22), belt.at(42, -66),
                 coin_stack(7).at(68, -94),
                 coin_stack(4).at(68, -44),
                 coin_stack(9).at(46, -100),
                 coin_stack(5).at(66, 4), bullion.at(62, 76),
                 truck(GOLD).turn(180).at(-8, 104),
                 hazard_strip(56).at(30, 52),
                 shrub().at(-66, 102).row(2, x=14))


def mint_signs():
    return on_left_wall((-22, 57, 115), faceted_star(0, 0, 22, "#ffe07a"))


def operations_hub():
    bunker = Model(octagon(84, 30, ARMOUR, 72),
                   octagon(77.5, 4, lit("#ff6a4a", 2), 76).at(z=18),
                   octagon(76, 8, HULL, bevel=2.5).at(z=30),
                   slab([(68, 0), (92, 0), (90, 10), (74, 34), (68, 34)], 9, CRIMSON).turn(22.5).ring(8),
                   octagon(58, 5, GUNMETAL, 55).at(z=38),
                   cylinder(43, 6, IRON, bevel=1.5, sides=32).at(z=43),
                   cylinder(38, 6.4, lit("#1a8fd0", 6), sides=32).at(z=43))
    radar_tower = Model(box(40, 40, 50, ARMOUR, 3, top=(30, 30)),
                        box(38, 38, 7, CRIMSON, 2).at(z=50),
                        cylinder(9, 10, GUNMETAL, top=5).at(z=57),
                        box(37, 12, 4, lit(AMBER, 1.5)).at(z=26).ring(4))
    control = Model(block(52, 48, 70, HULL, ARMOUR, 3),
                    box(48, 44, 13, GLASS, top=(56, 52)).at(z=70),
                    box(60, 56, 6, CRIMSON, 2).at(z=83),
                    vent().at(10, 8, 89),
                    mast(24).at(4, -16, 89))
    battery = Model(octagon(27, 34, ARMOUR, 22),
                    octagon(25, 5, HULL, bevel=1.5).at(z=34),
                    turret(CRIMSON).scaled(1.35).turn(-10).at(z=39))
    radome = octagon(18, 58, ARMOUR, 14) + sphere(19, HULL, 12).at(z=70)
    return Model(plinth(226, 226, 26), bunker.at(6, 6), radar_tower.at(-70, 41), control.at(-62, -58),
                 radome.at(4, -86), battery.at(76, -78),
                 gate(26, 17, HULL, AMBER, 24).at(82, 6),
                 gate(26, 17, HULL, AMBER, 24).at(82).turn(90).at(6),
                 hazard_strip(36).at(102, 6),
                 hazard_strip(36).turn(90).at(6, 102),
                 production_line().at(-62, 92),
                 turret(CRIMSON).turn(45).at(86, 86))


def production_line():
    """Where the hub makes its items: a crate of each resource's boost rides a belt out of a press."""
    crates = [box(10, 10, 10, colour, 1.5).at(x, 0, 6) + box(10.4, 3, 10.4, HULL).at(x, 0, 5.8)
              for x, colour in ((-14, STEEL), (2, RED), (18, ROYAL), (34, FOREST))]
    return Model(box(92, 14, 3, IRON, 1), box(90, 12, 3, matte(GUNMETAL)).at(z=3),
                 block(22, 22, 26, HULL, ARMOUR, 2).at(-38), box(16, 2, 10, lit(AMBER, 2)).at(-38, 11.2, 10),
                 crates)


def hub_signs():
    rings = [circle(0, 0, radius, "none", stroke=WHITE, opacity=0.6) for radius in (12, 23, 34)]
    blips = [
        circle(x, y, 2.8, colour) for x, y, colour in ((14, -20, RED), (-22, 8, RED), (8, 17, LIME), (22, 12, LIME))
    ]
    return on_ground(rings, line("M-36 0H36M0 -36V36", WHITE, opacity=0.5), blips, at=(6, 6, 49.5))


def tech_centre():
    orbit = hoop(25, 1.1, polished(HULL), 18).roll(62)
    core = Model(cylinder(54, 16, HULL, top=50, sides=32),
                 cylinder(49, 9, GLASS, sides=32).at(z=16),
                 box(3, 3, 9, HULL).at(49, 0, 16).ring(16),
                 cylinder(53, 5, HULL, bevel=2, sides=32).at(z=25),
                 dome(45, polished(TEAL), 32, 20).at(z=30),
                 cylinder(15, 6, HULL, top=11).at(z=59),
                 cone(6, 16, lit(CYAN, 3), 10).at(z=65),
                 sphere(9, lit(CYAN, 7), 14).at(z=98),
                 orbit.ring(3).at(z=98))
    ring = Model(
        hoop(74, 5, polished(STEEL), 32).at(z=10),
        hoop(74, 1.6, lit(CYAN, 2), 32).at(z=14.5),
        box(16, 10, 19, HULL, 2).at(74).turn(22.5).ring(8))
    observatory = Model(cylinder(29, 62, HULL, top=26),
                        cylinder(28.2, 7, GLASS, top=28).at(z=28).row(2, z=14),
                        cylinder(30, 5, TEAL).at(z=60),
                        dome(26, polished(HULL)).at(z=65), rod((0, 0, 72), (-4, 34, 102), 6.5, IRON, sides=14),
                        rod((-3.6, 31, 99), (-4.3, 37, 104.5), 8, TEAL, sides=14))
    laboratory = Model(block(50, 56, 64, HULL, TEAL, 3), vent().at(12, 14, 64), radar_dish().turn(20).at(-4, -8, 64))
    vat = Model(cylinder(8, 5, IRON, sides=12),
                cylinder(6.5, 18, lit(LIME, 2), sides=12).at(z=5),
                dome(8, HULL, 5, 12).at(z=23))
    return Model(plinth(194, 194, 16), (core + ring).at(10, 10), observatory.at(-66, 42), laboratory.at(44, -66),
                 block(44, 40, 40, HULL, TEAL, 2).at(-52, -60),
                 mast(50).at(-56, -66, 40),
                 vat.at(-74, 82).row(3, x=18),
                 gate(18, 14, TEAL, depth=18).at(52).turn(45).at(10, 10),
                 shrub().at(86, -28).row(2, y=-14))


def warehouse():
    silo = Model(tank(24, 158, HULL, COBALT),
                 cylinder(24.6, 2, STEEL).at(z=30).row(3, z=28),
                 cylinder(24.5, 4, AMBER).at(z=142),
                 mast(22).at(z=166),
                 box(2, 6, 70, GUNMETAL).at(24, 0, 26).turn(100),
                 box(2, 3, 52, lit(CYAN, 2)).at(24.6, 0, 29).turn(100))
    shed = Model(box(40, 52, 26, STEEL, 1),
                 vault(43, 56, 14, COBALT).at(z=26),
                 vault(2, 57, 14.8, HULL).at(-20, 0, 26).row(3, x=20),
                 gate(26, 16, HULL, AMBER, 4).at(20))
    return Model(plinth(102, 102, 8), silo.at(-24, 8),
                 tank(18, 112, HULL, ORANGE).at(-8, -30), rod((-22, 4, 150), (-8, -30, 118), 3, IRON), shed.at(22, -6),
                 container(ORANGE).at(22, 36),
                 container(TEAL).at(-12, 40),
                 container(RED, 22).at(19, 36, 11.4))


def mecha_camp():
    hangar = Model(box(78, 82, 30, HULL, 1.5), box(80, 84, 5, IRON),
                   vault(80, 88, 22, ORANGE).at(z=30),
                   vault(5, 91, 24, HULL).at(-38, 0, 29.5).row(2, x=76),
                   box(54, 14, 3, GLASS, 1).at(z=50.5),
                   box(12, 1, 8, GLASS).at(-24, 41, 14).row(4, x=16),
                   gate(48, 28, IRON, depth=6).at(40))
    tower = Model(box(18, 18, 62, STEEL, 1.5),
                  box(20, 20, 8, GLASS, top=(24, 24)).at(z=62),
                  box(26, 26, 4, ORANGE, 1.5).at(z=70),
                  mast(14).at(z=74))
    return Model(plinth(112, 112, 8), hangar.at(-12, -6), tower.at(-42, 42),
                 box(20, 50, 0.3, matte(ASPHALT)).at(42, -6),
                 hazard_strip(50).at(50, -6, 0.2),
                 champion(ORANGE).scaled(0.42).turn(15).at(36, 38),
                 container(COBALT, 22).at(-6, 45))


def camp_signs():
    return on_right_wall((29, -6, 43), emblem("mecha", 0, 0, 17, ORANGE))


def refit_camp():
    gantry = Model(
        lattice(9, 70, HAZARD).at(y=44).paired(),
        box(11, 100, 7, HAZARD, 1).at(z=70),
        box(14, 16, 9, GUNMETAL, 1.5).at(0, 10, 66))
    shop = Model(block(42, 100, 48, HULL, FOREST, 2),
                 vault(100, 42, 13, FOREST).turn(90).at(z=48),
                 chimney(5, 72, FOREST).at(-8, 38))
    return Model(plinth(112, 112, 8), shop.at(-32), gantry.at(12),
                 cylinder(28, 3, GUNMETAL, bevel=1).at(24),
                 hoop(25, 1, lit(LIME, 2)).at(24, 0, 3),
                 champion(FOREST).scaled(0.66).turn(12).at(24, 0, 3),
                 robot_arm().scaled(0.9).turn(-110).at(42, 40),
                 robot_arm().scaled(0.9).turn(110).at(44, -38),
                 wedge(46, 56, 6, matte(ASPHALT), 0.5).at(78, 14, -6),
                 hazard_strip(56).at(52, 14))


TOWN = {
    "base": Building((498, 592), (249, 128), base_centre, 1, "#2a7fd0", str, "basecenter", (282, 285)),
    "alliance": Building((430, 432), (182, 96), alliance_hall, 15, "#169c9c", alliance_signs, "alliance", (170, 195)),
    "coinfactory": Building((402, 392), (198, 104), mint, 10, "#c03038", mint_signs, "coinfactory", (195, 110), AMBER),
    "produce": Building((458, 322), (228, 110), operations_hub, 5, "#4f6f96", hub_signs, "produce", (229, 174),
                        mark=("factory", AMBER)),
    "technology": Building((392, 286), (196, 106), tech_centre, 4, "#8444d0", str, "technology", (204, 116)),
    "warehouse": Building((208, 318), (104, 56), warehouse, 2, "#3f9a44", str, "warehouse", (59, 143)),
    "army_camp": Building((228, 176), (114, 60), mecha_camp, 7, "#2a7fd0", camp_signs, "army_camp", (139, 51)),
    "army_remould": Building((280, 232), (112, 104), refit_camp, 9, "#d2691e", str, "army_remould", (166, 83), LIME),
}
