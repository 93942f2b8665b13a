"""The small sprites of the two islands: sites, the city button, and whatever moves."""

import math
import random

from families.parts.machines import mecha_head
from families.world.fittings import GLASS, HAZARD, on_ground
from families.world.plans import CITY_BUTTON_MIDDLE, SITE_MIDDLE
from families.world.terrain import SHADE, boulder, tree
from families.world.town import base_centre
from kit.assets import frame
from kit.glyphs import glyph
from kit.goods import URANIUM
from kit.model import Model, box, cylinder, draw, ground_shadow, lathe, lit, matte, polished, rod, slab, sphere
from kit.palette import AMBER, COBALT, CYAN, GUNMETAL, HULL, IRON, ORANGE, RED, STEEL, WHITE, lighten
from kit.svg import Picture, blurred, circle, ellipse, group, halo, line, linear, path, place, rect, sparkle

SHEET = "city"
HEADINGS = {"rd": 0, "ld": 90, "lu": 180, "ru": 270}
#: How far the blades smear, in degrees, at each of the rotor's speeds.
ROTOR_SMEARS = {"high": 60, "middle": 34, "slow": 14, "moreslow": 0}


def site(floor, accent):
    posts = (cylinder(2.4, 5, GUNMETAL, sides=6) + cylinder(1.8, 1.6, lit(accent, 1.5), sides=6).at(z=5)).at(
        39, 50).paired()
    slab_ = Model(
        box(88, 112, 4, matte(IRON), 3).at(z=-5),
        box(83, 107, 1, matte(floor)).at(z=-1), posts, posts.turn(180))
    marks = on_ground(line("M-14 -53V53M14 -53V53M-41 -18H41M-41 18H41", SHADE, 0.8, opacity=0.16),
                      rect(-34, -46, 68, 92, "none", 4, stroke=accent, stroke_width=2.2, stroke_dasharray="9 6"),
                      line("M-12 0H12M0 -12V12", WHITE, 6, stroke_linecap="butt", opacity=0.6))
    return Picture(230, 112, place([draw(slab_, 0, 0, shadow=False), marks], SITE_MIDDLE[0], 112 - SITE_MIDDLE[1] - 2))


def city_button():
    x, y = CITY_BUTTON_MIDDLE[0], 304 - CITY_BUTTON_MIDDLE[1]
    model = base_centre().scaled(1, 1, 0.82)
    return Picture(340, 304, ground_shadow(model.scaled(1, 1, 0.5), x, y, 0.6), draw(model, x, y, 0.6, shadow=False),
                   circle(x, y + 44, 23, linear(lighten(COBALT, 0.2), "#12386e"), stroke=WHITE, stroke_width=2.5),
                   glyph("home", x, y + 43, 28, WHITE))


def core_flare(phase):
    """Centred a little below the core of the city button."""
    sparks = [
        circle(50 + 26 * math.sin(index * 2.4), 70 - 56 * rise, 1.8, WHITE, opacity=math.sin(math.pi * rise))
        for index in range(9) for rise in [(phase + index / 9) % 1]
    ]
    return Picture(100, 150, halo(50, 44, 44, CYAN, 0.5 + 0.3 * math.sin(math.tau * phase)), sparks)


def patrol_robot(heading):
    side = Model(
        cylinder(3.4, 11, ORANGE, bevel=1, sides=10).at(-5, 6, 3),
        box(4, 3, 7, STEEL, 1).at(2, 7.5, 3),
        box(6, 3.6, 4, GUNMETAL, 1).at(1, 3, -1))
    return Picture(
        48, 44,
        draw(
            Model(box(10, 11, 10, HULL, 2).at(z=3), side.paired(),
                  mecha_head(ORANGE).scaled(0.62).at(1, 0, 13)).turn(heading), 24, 31, 0.9, shadow=False))


def thruster_flame(length):
    return Picture(16, 24, halo(8, 7, 8, CYAN, 0.7),
                   path(f"M4.5 1Q4 8 8 {length}Q12 8 11.5 1Z", linear(WHITE, CYAN, (COBALT, 0.3))))


def copter():
    cabin = lathe([(3, -22), (10, -10), (11, 6), (8, 17), (2, 24)], polished(HULL), 12).along_x()
    skid = Model(rod((-14, 10, -14), (16, 10, -14), 1, GUNMETAL, sides=6),
                 rod((-7, 6, -7), (-7, 10, -14), 0.8, GUNMETAL, sides=6).row(2, x=15))
    return Model(cabin,
                 sphere(8, GLASS, 12).scaled(1.4, 1, 0.9).at(11, 0, 3),
                 cylinder(11.3, 5, ORANGE, sides=12).along_x().at(-7), rod((-18, 0, 2), (-52, 0, 5), 3.6, HULL, 1.6),
                 slab([(-46, 4), (-53, 3), (-58, 17), (-54, 17)], 1.4, ORANGE),
                 box(5, 16, 1, ORANGE).at(-45, 0, 4),
                 box(18, 9, 5, IRON, 2).at(-3, 0, 8),
                 cylinder(1.6, 5, GUNMETAL, sides=8).at(z=12), skid.paired()).at(z=15)


def rotor(angle, smear):
    blade = [
        path(
            f"M0 0L21 0A21 21 0 0 0 {21 * math.cos(math.radians(smear)):.1f} {-21 * math.sin(math.radians(smear)):.1f}Z",
            "#dfe8f2", opacity=0.3),
        rect(0, -0.9, 21, 1.8, GUNMETAL, opacity=1 - smear / 100)
    ]
    return Picture(
        64, 34,
        place(on_ground([place(blade, turn=angle + 90 * index) for index in range(4)], circle(0, 0, 1.8, RED)), 32, 17))


def radar(heading):
    aerial = Model(box(3, 40, 14, HULL, 1),
                   box(1, 34, 9, STEEL).at(1.6, 0, 2.5),
                   box(4, 3, 15, RED).at(0, 19, -0.5).paired(), rod((1, 0, 2), (12, 0, 7), 0.9, GUNMETAL, sides=6),
                   sphere(1.8, lit(AMBER, 1.5), 8).at(12, 0, 7))
    return Picture(
        72, 72, draw((cylinder(3, 9, STEEL, sides=10) + aerial.pitch(18).at(z=7)).turn(heading), 36, 53, shadow=False))


def launch_pulse(phase):
    """Centred on the pad."""
    rings = [
        ellipse(30, 70 - 60 * rise, 17 - 8 * rise, 8.5 - 4 * rise, "none", stroke=lighten(CYAN, 0.4), stroke_width=1.6,
                opacity=1 - rise) for rise in (phase / 2, phase / 2 + 0.5)
    ]
    return Picture(60, 140, halo(30, 70, 28, CYAN, 0.8, 14),
                   path("M19 70L23 6H37L41 70Q30 80 19 70Z", linear((CYAN, 0), (CYAN, 0.6))), rings,
                   sparkle(30, 66 - 54 * phase, 6 * (1 - phase) + 1, CYAN))


def puffs(seed):
    chance = random.Random(seed)
    return [(x, 68 - chance.uniform(0.2, 1) * radius * 0.7, radius) for x in range(38, 170, 12)
            for radius in [chance.uniform(0.7, 1.1) * (30 - abs(x - 100) * 0.25)]]


def cloud(seed):
    return Picture(
        200, 100,
        group(
            blurred(3.5, [ellipse(x, y + 5, radius * 1.15, radius * 0.75, "#c3d8ee") for x, y, radius in puffs(seed)],
                    [circle(x - 2, y - 2, radius * 0.85, WHITE) for x, y, radius in puffs(seed)], margin=0.3),
            opacity=0.42))


def cloud_shadow(seed):
    return Picture(
        300, 150,
        place(
            blurred(7, [ellipse(x, y, radius, radius * 0.8, SHADE) for x, y, radius in puffs(seed)], margin=0.5,
                    opacity=0.18), 0, 0, 1.5))


def grove():
    chance = random.Random(5)
    return Picture(130, 90, [tree(x, y, 1.05, chance) for x, y in ((74, 50), (52, 58), (92, 62), (30, 68), (68, 74))],
                   boulder(48, 78, 8, 2))


def animation(stem, pictures):
    return [frame(SHEET, f"{stem}_{number:02}", picture) for number, picture in enumerate(pictures, 1)]


def assets():
    stills = {
        "placeholder_icon": site("#b9bdbd", HAZARD), "placeholder_icon2": site("#79818c",
                                                                               URANIUM), "city_icon": city_button(),
        "city_block_1": grove(), "machine_shadow": Picture(32, 16, halo(16, 8, 16, SHADE, 0.8, 8)),
        "copter_body_ld": Picture(150, 90, draw(copter(), 75, 45 + 32 * 1.22 * 0.9, 0.9, shadow=False)),
        "copter_shadow_ld": Picture(150, 90, ground_shadow(copter().scaled(1, 1, 0.05), 75, 56, 0.9)),
        **{f"machine110_{facing}": patrol_robot(heading)
           for facing, heading in HEADINGS.items()}, **{f"citycloud_{number}": cloud(number)
                                                        for number in (1, 2)},
        **{f"citycloud_{number}_shadow": cloud_shadow(number)
           for number in (1, 2)}
    }
    yield from (frame(SHEET, name, picture) for name, picture in stills.items())
    yield from animation("patrolrobo_effect", map(thruster_flame, (16, 22, 18, 23)))
    yield from animation("produce_rotate", (radar(22.5 * step) for step in range(16)))
    yield from animation("city_launchcup", (launch_pulse(step / 8) for step in range(8)))
    yield from animation("city_base_fire", (core_flare(step / 8) for step in range(8)))
    for speed, smear in ROTOR_SMEARS.items():
        yield from animation(f"copoter_effect_{speed}", (rotor(22.5 * step, smear) for step in range(4)))
