"""Six kinds of equipment for each of the four mecha series, told apart by build and by the series' colours."""

from dataclasses import dataclass

from families.icons.tiles import bare, icon_files
from families.parts import machines
from kit.goods import modelled
from kit.model import Model, box, cylinder, dome, hoop, lit, polished, slab
from kit.palette import AMBER, COBALT, CYAN, GOLD, GUNMETAL, HULL, IRON, LIME, ORANGE, RED, STEEL


@dataclass(frozen=True)
class Series:
    name: str
    colour: str
    light: str
    #: How many sides the series' round parts have.
    sides: int


SERIES = (Series("gun", ORANGE, AMBER, 8), Series("cannon", "#7f9a48", LIME,
                                                  4), Series("laser", COBALT, CYAN,
                                                             20), Series("missile", RED, "#ff9ad0", 6))
#: The two pieces whose files are not named by series and kind.
FILE_NAMES = {"equip_gun_weapon": "pj_lsgj", "equip_cannon_weapon": "pj_swgj"}


def facing(model, turn=22):
    return machines.seen_from(model.turn(turn), 14)


def weapon(series):
    return machines.WEAPONS[series.name]()


def armour(series):
    pauldron = (dome(8, polished(series.colour), 8, max(6, series.sides)) if series.sides > 6 else box(
        13, 11, 8, series.colour, 2)).roll(-22).at(0, 16, 19)
    return facing(
        Model(box(12, 15, 8, IRON, 1.5),
              box(13, 17, 19, HULL, 2.4, top=(18, 27)).at(z=7), pauldron.paired(),
              slab([(3, 11), (10, 16), (10, 22), (4, 27)], 9, series.colour).at(y=6.5).paired(),
              cylinder(6, 3, GUNMETAL, sides=10).at(z=25),
              machines.tube(6, 5, 3.4, lit(series.light, 2), sides=series.sides).at(z=13)))


def sight(series):
    lenses = {
        "gun": [(0, 0, 8)], "cannon": [(-7, 0, 6), (7, 0, 6)], "laser": [(0, 0, 10)], "missile": [(-6, -3, 5),
                                                                                                  (6, -3, 5), (0, 7, 5)]
    }
    barrels = [
        Model(machines.tube(-16, 24, radius * 0.75, GUNMETAL),
              machines.tube(4, 10, radius * 0.8, polished(series.colour), top=radius),
              machines.tube(14, 0.5, radius * 0.78, lit(series.light, 2)),
              machines.tube(-18, 5, radius * 0.85, STEEL)).at(0, y, z) for y, z, radius in lenses[series.name]
    ]
    return Model(barrels,
                 box(14, 9, 13, HULL, 1.5).at(-4, 0, -11),
                 cylinder(3, 6, AMBER, sides=8).at(-4, 0, 5)).pitch(10).turn(2)


def shield(series):

    def plate(radius, height, paint):
        return cylinder(radius, height, paint, bevel=1.2, sides=series.sides)

    studs = dome(1.5, polished(GOLD), sides=8).at(14 if series.sides > 4 else 11.5, 0, 4.5).ring(min(8, series.sides))
    return facing(
        Model(plate(22, 3, polished(HULL)), plate(18.5, 4.5, polished(series.colour)), plate(8, 6.5, GUNMETAL),
              dome(4.6, lit(series.light, 3), 3, 12).at(z=6.5), studs).along_x(), 62)


def charger(series):
    cell = Model(
        cylinder(6, 18, lit(series.light, 2), sides=max(6, series.sides)).at(z=4),
        cylinder(7.6, 5, polished(series.colour), bevel=1, sides=max(6, series.sides)).row(2, z=20),
        cylinder(6.6, 1.4, GUNMETAL, sides=12).at(z=10).row(2, z=4.5),
        cylinder(2.6, 3, polished(STEEL), sides=8).at(z=25))
    spots = {
        "gun": [(-7, 7), (7, -7)], "cannon": [(-8, -8), (-8, 8), (8, -8), (8, 8)], "laser": [(0, 0)],
        "missile": [(-9, -9), (-5, 10), (10, -5)]
    }
    return Model([cell.at(x, y) for x, y in spots[series.name]], series.name == "laser"
                 and hoop(12, 1.3, polished(GOLD)).at(z=13))


def damper(series):
    eye = hoop(4.5, 2, polished(STEEL), 10).roll(90)
    strut = Model(cylinder(2.6, 40, polished(HULL), sides=10),
                  cylinder(8.5, 6, series.colour, bevel=1, sides=max(6, series.sides)).row(2, z=30),
                  hoop(6.5, 1.5, polished(series.light), 12).roll(9).at(z=9.5).row(4, z=5.6),
                  eye.at(z=-4).row(2, z=47))
    struts = strut if series.name in ("gun", "laser") else strut.at(-8.5).row(2, x=17)
    return struts.pitch(-42).turn(-45)


def assets():
    names = {
        f"equip_{series.name}_{kind.__name__}": bare(modelled(kind(series)))
        for kind in (weapon, armour, sight, shield, charger, damper) for series in SERIES
    }
    yield from icon_files({FILE_NAMES.get(name, name): picture for name, picture in names.items()}, "equip")
