"""What a mecha is made of, and the limbs and fittings that several series share. Everything faces +x."""

import math
from collections.abc import Callable
from dataclasses import dataclass

from families.parts.machines import tube
from kit.model import Model, beam, box, cone, cylinder, lit, loft, polished, rod, slab, sphere, wedge
from kit.palette import AMBER, GOLD, GUNMETAL, HULL, IRON, STEEL

BORE, RUBBER = "#0a0d14", "#222835"
TRIM = polished(GOLD)


@dataclass(frozen=True)
class Mecha:
    """The body is drawn once and moved as a whole, over a carriage that is drawn for each phase (0 to 1) of a step."""
    body: Model
    carriage: Callable[[float], Model]
    chest: float
    muzzles: tuple = ()
    exhausts: tuple = ()

    def scaled(self, scale):

        def grown(points):
            return tuple(tuple(axis * scale for axis in point) for point in points)

        return Mecha(self.body.scaled(scale), lambda phase: self.carriage(phase).scaled(scale), self.chest * scale,
                     grown(self.muzzles), grown(self.exhausts))


def both(x, y, z):
    """A point and its twin on the other side."""
    return (x, -y, z), (x, y, z)


def fuselage(paint, *sections, chamfer=0.5):
    """An eight-sided hull through sections of (x, half width, bottom, top)."""

    def ring(x, half, bottom, top):
        cut = chamfer * min(half, (top - bottom) / 2)
        side = [(half - cut, bottom), (half, bottom + cut), (half, top - cut), (half - cut, top)]
        return [(x, y, z) for y, z in side + [(-y, z) for y, z in reversed(side)]]

    return Model([loft([ring(*first), ring(*second)], paint) for first, second in zip(sections, sections[1:])])


def wing(plan, thickness, paint):
    """A flat convex plate from its plan of (x, y)."""
    return loft([[(x, y, z) for x, y in plan] for z in (-thickness / 2, thickness / 2)], paint)


def axle(radius, width, paint=GUNMETAL, sides=12):
    """A joint or wheel, centred on the origin."""
    return cylinder(radius, width, paint, sides=sides).along_y().at(y=-width / 2)


def joint(radius, width, cap=STEEL):
    return axle(radius, width) + axle(radius * 0.5, width + 1, cap, 8)


def bore(x, radius):
    """The dark mouth of a barrel that ends at x."""
    return tube(x - 0.1, 0.3, radius, BORE, sides=10)


def nozzle(radius, light=AMBER):
    """An exhaust that points backward from the origin."""
    return Model(tube(-radius * 1.6, radius * 1.6, radius, GUNMETAL, top=radius * 0.7, sides=10),
                 tube(-radius * 1.6 - 0.3, 0.4, radius * 0.72, lit(light, 2), sides=10))


def grille(count, width, paint=GUNMETAL):
    """Slats that lie on a roof, in a row along x."""
    return box(1.3, width, 0.7, paint).row(count, x=2.6).at(-1.3 * (count - 1))


def antenna(height, light=AMBER):
    return rod(
        (0, 0, 0),
        (-height / 7, 0, height), 0.55, STEEL, sides=5) + sphere(1.1, lit(light, 1.5), 6).at(-height / 7, 0, height)


def head(colour, light, crest=0, horns=None):
    """About 11 high. `crest` is the height of its comb, and `horns` the paint of a pair of swept aerials."""
    return Model(fuselage(HULL, (-6, 4, 2, 9), (-3, 5.6, 0, 10.5), (4, 5.2, 0, 10), (6, 3.6, 0.5, 8)),
                 box(4, 9.4, 3.6, BORE).at(4, 0, 3.6),
                 box(4, 8.2, 1.9, lit(light, 1.4)).at(4.5, 0, 4.3),
                 fuselage(colour, (-4, 3, 8, 11.4), (4, 4.6, 7.6, 11), (8.6, 1.6, 7, 8.2)),
                 fuselage(STEEL, (3, 3.4, -0.6, 3.4), (7.2, 1.2, 0, 3)),
                 axle(2.8, 13, colour, 8).at(-1, 0, 5), crest and slab([(5, 10), (-4, 10), (-9, 11 + crest),
                                                                        (-3, 11 + crest * 0.7)], 1.6, horns or colour),
                 horns and slab([(-2, 5), (2, 6), (-7, 18), (-8, 17)], 1, horns).roll(-16).at(y=4.6).paired())


def claw_foot(colour, size=1):
    toe = wedge(9, 3.6, 4, colour, 1.2).at(6)
    return Model(box(8, 7, 4.5, GUNMETAL, 1),
                 toe.turn(20).paired(),
                 wedge(6, 3.6, 3.4, IRON, 1).at(5).turn(180)).scaled(size)


def stride(phase, reach, lift):
    """How far forward and how high a foot is at a phase of the step."""
    angle = math.tau * phase
    return reach * math.cos(angle), lift * max(0, -math.sin(angle))


def bird_leg(hip, colour, girth=1, step=(0, 0)):
    """A leg that bends backward, from a hip at (y, z)."""
    (y, z), (forward, up) = hip, step
    knee, hock = (8 + forward * 0.6, y, z * 0.72 + up * 0.5), (-8 + forward * 0.8, y, z * 0.4 + up)
    ankle = (1 + forward, y, 3 + up)
    return Model(beam((-2, y, z), knee, 10 * girth, 7.5 * girth, colour, 1.6),
                 joint(3.6 * girth, 8.2 * girth).at(*knee), beam(knee, hock, 4.4 * girth, 4.4 * girth, IRON, 0.8),
                 joint(3 * girth, 6.6 * girth).at(*hock), beam(hock, ankle, 6 * girth, 5.6 * girth, HULL, 1.2),
                 claw_foot(colour, girth).at(ankle[0], y, up))


def rocket(length, radius, tip, paint=HULL):
    """Starts at the origin."""
    return tube(0, length, radius, paint, sides=8) + cone(radius, radius * 2.4, polished(tip), 8).along_x().at(length)
