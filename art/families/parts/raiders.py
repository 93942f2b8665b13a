"""The raiders' mecha of the opening story and the campaign: hunched, clawed and one-eyed, nothing like our own."""

from families.mechas.anatomy import BORE, bird_leg, fuselage, joint
from families.parts.machines import tube
from kit.model import Model, beam, box, cone, lit, polished, slab, sphere, wedge
from kit.palette import GUNMETAL, IRON, RED, STEEL

SOOT, RUST = "#3a3542", "#8e2a26"


def _claw(colour):
    """Three hooked fingers round a wrist at the origin, reaching along +x."""
    hook = cone(2, 10, polished(STEEL), 6).pitch(115).at(12, 0, -4)
    finger = Model(beam((0, 0, 0), (12, 0, -4), 4, 3.4, colour, 0.8), hook)
    return Model(sphere(4.8, GUNMETAL, 8), [finger.turn(angle).at(1) for angle in (-28, 0, 28)])


def _arm(side, hand):
    """From a shoulder on the given side (1 or -1), hanging forward to a hand."""
    shoulder, elbow, wrist = (-2, 21 * side, 74), (8, 27 * side, 54), (27, 25 * side, 46)
    plate = slab([(-8, 0), (7, 0), (5, 7), (-4, 10)], 9, RUST).roll(-20 * side)
    return Model(
        sphere(6.5, IRON, 10).at(*shoulder),
        plate.at(shoulder[0], shoulder[1] + 2 * side, shoulder[2] + 2),
        beam(shoulder, elbow, 7, 7, SOOT, 1.4),
        joint(4.4, 8).at(*elbow),
        beam(elbow, wrist, 8, 8, RUST, 1.6),
        hand.at(*wrist))


def raider(paint=SOOT):
    """About 90 high, leaning forward on legs that bend backward; its one eye burns red."""
    hull = fuselage(paint, (-20, 9, 52, 70), (-8, 16, 46, 84), (8, 15, 46, 80), (19, 8, 50, 68), chamfer=0.45)
    belly = fuselage(RUST, (-10, 11, 42, 52), (10, 11, 42, 54), (18, 6, 47, 55))
    spines = [cone(3.2, 15 - index * 2, RUST, 5).pitch(-40).at(-8 - index * 7, 0, 84 - index * 5) for index in range(3)]
    head = Model(fuselage(paint, (-4, 6, 0, 9), (6, 7, 0, 10), (13, 4, 2, 8)),
                 box(6, 12, 3.6, BORE).at(10, 0, 4.2),
                 box(5, 4, 2.4, lit(RED, 3)).at(12, 0, 4.8),
                 wedge(12, 2.2, 7, RUST, 1).at(0, 0, 9))
    blade = Model(slab([(0, -2), (30, 2), (34, 6), (0, 4)], 2.2, polished(STEEL)), tube(-3, 5, 4, GUNMETAL, sides=8))
    exhausts = tube(-6, 6, 2.6, GUNMETAL, sides=8).pitch(-60).at(-16, 0, 76).row(2, y=12).at(y=-6)
    glow = box(1, 18, 1.6, lit(RED, 1.5)).at(15.6, 0, 60)
    body = Model(hull, belly, spines, head.at(14, 0, 70), glow, exhausts,
                 _arm(1, _claw(RUST)), _arm(-1, blade.pitch(20)))
    legs = bird_leg((13, 48), paint, 1.35).paired() + box(14, 30, 10, GUNMETAL, 2).at(-3, 0, 44)
    return body + legs
