"""The thirteen places of the campaign, each drawn about the origin; the first twelve fit a circle of 100."""

import random

from families.parts.machines import radar_dish
from families.parts.raiders import raider
from families.world import props
from families.world.fittings import HAZARD, block, chimney, flag, lattice, mast, tank, turret, vault
from families.world.terrain import (BASALT, DESERT, LAGOON, MARSH, MEADOW, SLATE, SNOW, Land, blob, boulder, patch,
                                    peak, pond, tree)
from kit.goods import URANIUM, coin_stack, crystals
from kit.model import HEIGHT_SCALE, Model, box, cone, cylinder, dome, draw_crisp, hoop, lit, polished, slab, sphere
from kit.palette import AMBER, CYAN, GOLD, GUNMETAL, HULL, INK, IRON, ORANGE, PURPLE, RED, STEEL, WHITE, mix
from kit.svg import circle, ellipse, glowing, halo, line, sparkle

RUST, DARK_PLATE, WARDEN_RED = "#b4582c", "#4a5470", "#ff4a3c"


def isle(soil, water, seed, radius=68, x=0, y=22):
    land = Land(blob(x, y, radius, seed), 13, soil, seed, 0.36)
    return [halo(x, y + 12, radius * 1.9, mix(water, LAGOON, 0.6), 1, radius * 1.15), land.shore(), land.plateau()]


def wash(x, y, radius):
    """The foam round something that stands in the sea."""
    return [
        ellipse(x, y, radius * share, radius * share / 2, "none", stroke=WHITE, stroke_width=2, opacity=opacity)
        for share, opacity in ((1, 0.7), (1.25, 0.3))
    ]


def copse(*spots):
    chance = random.Random(len(spots))
    return [tree(x, y, 0.75, chance) for x, y in spots]


def waking_shore(water):
    return [
        isle(MEADOW, water, 1),
        copse((-20, -2), (-42, 12), (2, -4), (-52, 28)),
        draw_crisp(props.lighthouse(), 40, 14, 1.2),
        draw_crisp(raider().turn(70), -8, 40, 0.55)
    ]


def rust_reef(water):
    wreck = Model(props.hull(110, 32, RUST, "#7a4630"),
                  box(24, 22, 20, "#c98d62", 2).at(-30, 0, 13),
                  chimney(5, 28, RUST).at(-4, 0, 13))
    return [
        isle(DESERT, water, 2),
        peak(38, 2, 32, 56, 2, RUST),
        peak(-44, 10, 22, 34, 5, RUST),
        draw_crisp(wreck.pitch(14).roll(-12).turn(10), -2, 22, 0.85),
        boulder(-36, 42, 11, 1, RUST)
    ]


def blackwater_rigs(_):
    rig = Model(
        cylinder(4, 22, HAZARD, sides=10).at(20, 20).ring(4),
        box(54, 54, 6, IRON, 1).at(z=22),
        lattice(20, 54, ORANGE, 6).at(-10, -10, 28),
        block(20, 24, 16).at(14, -10, 28),
        tank(8, 12).at(-12, 16, 28),
        cone(4, 14, lit(AMBER, 5), 8).at(-10, -10, 82))
    return [
        patch(0, 40, 84, INK, 2, opacity=0.55),
        halo(-30, 56, 40, PURPLE, 0.4, 12),
        wash(56, -4, 26),
        draw_crisp(rig, 56, -6, 0.48),
        wash(-12, 46, 52),
        draw_crisp(rig, -12, 42)
    ]


def fog_straits(water):
    return [
        isle(MARSH, water, 3, 36, -52, 6),
        peak(-54, 6, 36, 78, 3, SLATE.rock),
        halo(10, -14, 110, WHITE, 0.7, 26),
        isle(MARSH, water, 4, 34, 56, 20),
        peak(58, 20, 34, 84, 6, SLATE.rock),
        draw_crisp(props.gunboat(RED).turn(80), -4, 46, 0.62),
        halo(-50, 34, 70, WHITE, 0.7, 18),
        halo(46, 62, 80, WHITE, 0.7, 20)
    ]


def titanium_crags(water):
    return [
        isle(SLATE, water, 5),
        peak(-22, 10, 44, 84, 7, "#74789c", "#c9d2f5"),
        draw_crisp(crystals("#9a94ff"), 26, 26, 2.1),
        draw_crisp(crystals(), -34, 42, 1),
        sparkle(24, -42, 12)
    ]


def sunken_city(_):
    towers = [(block(28, 28, 84, "#b9c4c9", "#4f8a72", 6).pitch(4), -6, 6),
              (block(26, 24, 52, "#c9b79c", "#4f8a72", 4).roll(9), 50, 26),
              (block(24, 28, 44, "#9fb0c0", "#4f8a72", 3).pitch(-10), -54, 32),
              (cylinder(19, 8, HULL) + dome(18, polished("#58ab92")).at(z=8), 2, 60)]
    return [[wash(x, y + 2, 33), draw_crisp(model, x, y)] for model, x, y in towers]


def glowing_atoll(water):
    return [
        isle(BASALT, water, 7, 72),
        pond(0, 22, 42, 3, "#6f7a58", URANIUM, "#eaffb0"),
        halo(0, 0, 76, URANIUM, 0.75),
        [
            draw_crisp(crystals(URANIUM), x, y, scale)
            for x, y, scale in ((-14, -4, 1.7), (42, 6, 1.1), (-54, 26, 0.9), (50, 40, 0.7))
        ]
    ]


def gilt_harbour(water):
    minaret = cylinder(6, 46, HULL, sides=10) + cone(8, 16, polished(GOLD), 10).at(z=46)
    palace = Model(block(44, 44, 26, "#f6ecd4", GOLD, 2),
                   dome(18, polished(GOLD), 22).at(z=26),
                   flag(RED, 20).at(z=46), minaret.at(27, -27), minaret.at(-27, 27))
    return [
        isle(DESERT, water, 8, 68, 0, 10),
        draw_crisp(palace, 0, 8, 0.95),
        draw_crisp(coin_stack(5), -26, 40, 0.7),
        draw_crisp(props.freighter(), 34, 66, 0.45)
    ]


def frozen_yards(water):
    shed = Model(box(50, 34, 18, "#5a7ea8"), vault(52, 38, 13, WHITE).at(z=18), box(1, 20, 14, lit(CYAN, 2)).at(25))
    return [
        isle(SNOW, water, 9),
        peak(-26, 2, 40, 66, 9, "#9cc6ea", WHITE),
        draw_crisp(props.dock_crane().turn(160), 44, 20, 0.8),
        draw_crisp(shed, -6, 32, 0.85), [boulder(x, y, 10, x, "#d9f0ff") for x, y in ((-52, 70), (44, 78))]
    ]


def cinder_forge(water):
    forge = Model(box(36, 30, 20, DARK_PLATE, 2),
                  box(1, 18, 12, lit(ORANGE, 4)).at(18),
                  chimney(4, 46, ORANGE).at(-8, -8).row(2, y=14))
    return [
        isle(BASALT, water, 10),
        peak(-14, 14, 54, 70, 4, "#5d5260", summit=0.24),
        patch(-14, -56, 11, AMBER, 1),
        glowing(RED, 3, line("M-16 -52l-5 20l6 14l-12 22l2 20l-16 16M-8 -52l8 22l-2 16", "#ff9a2a", 3.5)),
        halo(-14, -64, 40, ORANGE, 0.9),
        draw_crisp(forge, 32, 36, 0.85)
    ]


def storm_wall(_):
    tower = Model(cylinder(14, 46, DARK_PLATE, top=10, sides=8),
                  cylinder(13, 5, STEEL, sides=8).at(z=46),
                  sphere(6, lit(CYAN, 5), 10).at(z=58))
    wall = Model(box(130, 14, 30, IRON, top=(130, 8)),
                 box(130, 11, 2, lit(CYAN, 2)).at(z=20),
                 tower.at(-60).row(3, x=60))
    return [
        wash(0, 34, 84),
        draw_crisp(wall.turn(-22), 0, 32),
        halo(0, -78, 110, INK, 0.9, 40),
        glowing(CYAN, 3, line("M18 -98L2 -72L14 -68L0 -40M-50 -84L-66 -70L-58 -66L-76 -54", WHITE, 2.4))
    ]


def abyss_gate(_):
    arch = Model(hoop(40, 7, DARK_PLATE, 16), hoop(33, 1.8, lit("#d07aff", 4), 16),
                 box(20, 9, 17, STEEL, 2).at(43, 0, -8.5).ring(8)).along_y()
    whirl = [
        ellipse(0, 44, radius, radius * 0.45, "none", stroke="#c9a0ff", stroke_width=2.4,
                stroke_dasharray=f"{radius} {radius / 2}", opacity=0.6) for radius in (44, 62, 80)
    ]
    return [
        halo(0, 44, 90, INK, 1, 44), whirl,
        halo(0, -20, 62, "#b050ff", 1),
        circle(0, -20, 11, WHITE, opacity=0.8),
        draw_crisp(arch.turn(-28).at(z=48) + box(76, 24, 9, GUNMETAL, 2).turn(-28), 0, 38, shadow=False)
    ]


def drowned_spire():
    """About 290 wide; it rises 560 above its waterline at the origin."""

    def tier(radius, height):
        return Model(cylinder(radius, height, DARK_PLATE, top=radius * 0.8, sides=8),
                     cylinder(radius * 0.8, 5, lit(WARDEN_RED, 4), sides=8).at(z=height),
                     cylinder(radius * 0.95, 8, STEEL, bevel=3, sides=8).at(z=height + 5),
                     box(2, 4, height * 0.5, lit(WARDEN_RED, 2)).pitch(7).at(radius * 0.88, 0, height * 0.25).ring(8))

    buttress = slab([(50, 0), (100, 0), (96, 26), (44, 170), (34, 170)], 12, GUNMETAL)
    mind = Model(
        cylinder(8, 30, GUNMETAL, top=16, sides=8).at(z=-44), sphere(22, lit(WARDEN_RED, 10), 8),
        hoop(36, 2.6, STEEL).roll(24),
        hoop(46, 2.6, STEEL).pitch(20))
    spire = Model(tier(72, 60),
                  tier(54, 80).at(z=73),
                  tier(40, 70).at(z=166),
                  tier(29, 50).at(z=249), buttress.ring(4), mind.at(z=355),
                  mast(70).at(z=374),
                  turret(RED).turn(45).at(46, 46, 73),
                  radar_dish(STEEL).turn(20).at(30, -34, 166))
    return [
        halo(0, -260, 230, WARDEN_RED, 0.35, 340),
        halo(0, 10, 200, "#1c5a86", 0.95, 96),
        wash(0, 8, 128),
        draw_crisp(spire, 0, 0, shadow=False),
        halo(0, -355 * HEIGHT_SCALE, 60, AMBER, 0.6),
        [boulder(x, y, radius, x, BASALT.rock) for x, y, radius in ((-122, 26, 22), (116, 36, 18), (30, 72, 15))]
    ]


#: Each scene with the colour of its water.
SCENES = [(waking_shore, "#1a7cc4"), (rust_reef, "#1f8f9c"), (blackwater_rigs, "#24465c"), (fog_straits, "#5f8ba3"),
          (titanium_crags, "#3558b0"), (sunken_city, "#17808a"), (glowing_atoll, "#12544e"), (gilt_harbour, "#1a92cf"),
          (frozen_yards, "#3f8ec9"), (cinder_forge, "#5a2a34"), (storm_wall, "#27406e"), (abyss_gate, "#33206a")]
