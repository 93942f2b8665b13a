"""The large picture of each series, round which the equipment window sets its slots."""

from families.mechas import cannons, guns, lasers, missiles
from families.parts.machines import seen_from
from kit.assets import image
from kit.model import Model, box, cylinder, draw, lit
from kit.palette import CYAN, GUNMETAL, INK, IRON
from kit.svg import Picture, halo, outlined

WIDTH, HEIGHT, FLOOR = 440, 420, 340
ELEVATION = 17
#: Each series with the heading and the scale that show it best.
EXHIBITS = ((guns, 72, 2.55), (cannons, 82, 2.45), (lasers, 78, 2.55), (missiles, 62, 2.5))


def turntable():
    return Model(
        cylinder(54, 4, GUNMETAL, top=52, sides=32).at(z=-5),
        cylinder(49, 0.6, lit(CYAN, 1.5), sides=32).at(z=-1),
        cylinder(48, 1, IRON, sides=32).at(z=-1),
        box(2, 5, 1.4, lit(CYAN, 1)).at(52.6, 0, -3.6).ring(16))


def exhibit(series, heading, scale):
    mecha, middle = series.mechas[-1], WIDTH / 2
    model = seen_from((mecha.body + mecha.carriage(0)).turn(heading), ELEVATION)
    return Picture(WIDTH, HEIGHT, halo(middle, 210, 210, CYAN, 0.3),
                   draw(seen_from(turntable(), ELEVATION), middle, FLOOR, 2.25, shadow=False, self_shadow=False),
                   halo(middle, FLOOR, 140, INK, 0.8, 42), outlined(draw(model, middle, FLOOR, scale, shadow=False)))


def assets():
    for number, (module, heading, scale) in enumerate(EXHIBITS, 1):
        yield image(f"icon/mache/equipment_mache_s{number}", exhibit(module.series(), heading, scale))
