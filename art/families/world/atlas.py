"""The world map: its sea, the bases and resource islands on it, and its markers."""

import math
import random

from families.world.fields import metal_mine, oil_well, uranium_plant
from families.world.terrain import (BASALT, DESERT, LAGOON, MEADOW, SHALLOW, SLATE, SNOW, Land, blob, boulder, patch,
                                    peak, ripples, sea, tree)
from families.world.town import base_centre
from kit.assets import frame, image
from kit.glyphs import emblem
from kit.goods import URANIUM, barrel, coin_stack, crystals, faceted_star, ingots, medallion
from kit.model import Model, draw
from kit.palette import AMBER, COBALT, CYAN, EDGE_LIT, GOLD, INK, LIME, NAVY_DEEP, RED, WHITE, darken, lighten
from kit.panels import brackets, panel
from kit.svg import (Picture, circle, clipped, ellipse, halo, line, linear, path, polygon, radial, rect, regular,
                     shadowed, sparkle, tiled)

BLOCK, CELL = (680, 960), (170, 160)
BASE_SIZE, ISLAND_SIZE = (128, 174), (164, 134)
MINIMAP_SIDE = 201


def wavelets(chance, count):
    """Small wave tops lit from the upper left, each a bright crest over its own shaded trough, gathered in the long
    trains of a swell; none crosses an edge."""
    width, height = BLOCK
    crests, troughs = [], []
    while len(crests) < count:
        x, y = chance.uniform(24, width - 24), chance.uniform(10, height - 10)
        # The trains run a little aslant and bend; they meet themselves at every edge, so blocks join.
        phase = (y + x * 60 / width + 12 * math.sin(math.tau * x / 340)) / 60
        if math.sin(math.tau * phase) < chance.uniform(0.1, 0.9):
            continue
        span, lift = chance.uniform(4, 13), chance.uniform(1.6, 3.2)
        crests.append(f"M{x - span:.1f} {y:.1f}Q{x:.1f} {y - 2 * lift:.1f} {x + span:.1f} {y:.1f}"
                      f"Q{x:.1f} {y - lift:.1f} {x - span:.1f} {y:.1f}Z")
        troughs.append(f"M{x - span * 0.7:.1f} {y + 1.6:.1f}Q{x + span * 0.2:.1f} {y + 3.4:.1f} {x + span * 1.2:.1f} "
                       f"{y + 0.8:.1f}")
    return [line("".join(troughs), "#062a5e", 1.3, opacity=0.35), path("".join(crests), "#e4f8ff", opacity=0.55)]


def open_sea():
    """Nothing but the waves touches its edges, so that blocks join."""
    chance = random.Random(11)
    banks = [
        halo(x, y, radius, SHALLOW, 0.42, radius * 0.6)
        for x, y, radius in ((200, 170, 190), (480, 520, 200), (190, 800, 170), (610, 60, 90), (40, 420, 80))
    ]
    deeps = [
        halo(x, y, radius, "#093a7c", 0.6, radius * 0.7)
        for x, y, radius in ((510, 200, 165), (170, 480, 165), (500, 830, 170))
    ]
    glints = [
        sparkle(chance.uniform(30, BLOCK[0] - 30), chance.uniform(30, BLOCK[1] - 30), chance.uniform(2.5, 4.5))
        for _ in range(9)
    ]
    corners = "".join(f"M{x - 6} {y}h12M{x} {y - 6}v12" for x in range(0, BLOCK[0] + 1, CELL[0])
                      for y in range(0, BLOCK[1] + 1, CELL[1]))
    return Picture(*BLOCK, sea(*BLOCK, banks, deeps, paint=ripples(*BLOCK)), wavelets(chance, 260), glints,
                   line(corners, WHITE, 1.2, opacity=0.22))


def islet(x, y, radius, soil, seed):
    land = Land(blob(x, y, radius, seed, 11, 0.17), 9, soil, seed, 0.27)
    return [
        ellipse(x, y + 8, radius * 1.4, radius * 0.82, radial((0.6, LAGOON, 0.9), (1, SHALLOW, 0))),
        land.shore(),
        land.plateau(halo(x + 10, y, radius, darken(soil.top, 0.4), 0.5, radius / 2))
    ]


def base():
    chance = random.Random(2)
    return Picture(*BASE_SIZE, islet(63, 112, 47, MEADOW, 4),
                   draw(base_centre().scaled(1, 1, 0.95), 62, 108, 0.21, shadow=False), tree(28, 124, 0.42, chance),
                   tree(96, 124, 0.42, chance))


def shield():
    bubble = "M2 116C2 -14 124 -14 124 116C124 162 2 162 2 116Z"
    cells = tiled(18, 31, line("M9 0V5L0 10V21L9 26V31M9 5L18 10M18 21L9 26", WHITE, 0.7))
    return Picture(
        *BASE_SIZE,
        path(bubble, radial((0.45, CYAN, 0.08), (1, CYAN, 0.6), radius=0.56), stroke=lighten(CYAN, 0.5),
             stroke_width=1.6), path(bubble, cells, opacity=0.3), line("M18 72Q28 38 52 29", WHITE, 3.5, opacity=0.75))


def resource_islands():
    chance = random.Random(6)
    drums = Model(barrel().scaled(0.5).row(2, y=11), barrel().scaled(0.5).at(10, 5))
    return {
        "metail": [
            islet(80, 70, 54, SLATE, 1),
            peak(94, 62, 34, 46, 3, "#7d879a"),
            draw(metal_mine(), 56, 69, 0.5),
            draw(ingots(), 102, 80, 0.8)
        ], "oil": [
            islet(80, 70, 54, DESERT, 2),
            patch(66, 78, 24, "#241f2c", 3),
            halo(60, 75, 12, "#8f7ad0", 0.6, 4),
            draw(oil_well(), 76, 66, 0.66),
            draw(drums, 116, 72, 0.8)
        ], "ti": [
            islet(80, 70, 54, SNOW, 3),
            draw(crystals("#8d86f5"), 78, 68, 1.55),
            draw(crystals("#a9a4ff"), 48, 76, 0.8),
            draw(crystals("#8d86f5"), 112, 76, 0.9),
            sparkle(74, 24, 9)
        ], "ura": [
            islet(80, 70, 54, BASALT, 6),
            halo(80, 70, 50, URANIUM, 0.6, 26),
            draw(uranium_plant(), 82, 68, 0.68),
            draw(crystals(URANIUM), 44, 76, 0.75),
            draw(crystals(URANIUM), 118, 75, 0.6)
        ], "coin": [
            islet(80, 70, 54, MEADOW, 5),
            peak(74, 62, 32, 42, 8, "#c29a4a", lighten(GOLD, 0.2)),
            tree(40, 70, 0.6, chance),
            boulder(52, 82, 7, 2, GOLD),
            draw(coin_stack(7) + coin_stack(4).at(20, 2), 100, 70, 0.75),
            medallion(76, 69, 14),
            faceted_star(76, 69.5, 8, "#ffd95e"),
            sparkle(98, 40, 8, AMBER)
        ]
    }


def minimap():
    side, chance = MINIMAP_SIDE, random.Random(3)
    shoals = [(chance.uniform(10, 190), chance.uniform(10, 190), chance.uniform(2, 7)) for _ in range(64)]
    graticule = "".join(f"M{at:.1f} 4V197M4 {at:.1f}H197" for at in (4 + 193 * step / 6 for step in range(1, 6)))
    water = rect(3, 3, side - 6, side - 6, radial("#16629f", "#0b2c52", radius=0.7))
    return Picture(
        side, side, rect(0, 0, side, side, NAVY_DEEP, 3), water,
        clipped(water, [halo(x, y, radius * 3, SHALLOW, 0.4) for x, y, radius in shoals], [
            polygon(blob(x, y, radius, index, 7, 0.4), "#58a878", opacity=0.75)
            for index, (x, y, radius) in enumerate(shoals)
        ]), line(graticule, EDGE_LIT, 0.6, opacity=0.35), brackets(side, side, EDGE_LIT, 18, 2, 1.5))


def markers():
    pin = path("M11 27C6 19 2 15 2 10A9 9 0 0 1 20 10C20 15 16 19 11 27Z", linear(LIME, "#3f9a2a"), stroke=INK,
               stroke_width=1.4)
    chevron = path("M14 4L25 17V24L14 15L3 24V17Z", linear("#fff2b0", AMBER), stroke="#5a3406", stroke_width=1.4,
                   stroke_linejoin="round")
    return {
        "mini_map_point": Picture(24, 24, rect(5, 5, 14, 14, "none", stroke=INK, stroke_width=3.6),
                                  rect(5, 5, 14, 14, "none", stroke=AMBER, stroke_width=1.8),
                                  circle(12, 12, 1.8, AMBER)),
        "mini_map_minepoint": Picture(22, 28, pin, circle(11, 10, 3.4, WHITE)),
        "footprint_icon": Picture(28, 28, chevron),
        "footprint_attack_icon": Picture(
            64, 64, halo(32, 32, 32, AMBER, 0.9),
            polygon(regular(32, 32, 25, 6), linear(lighten(RED, 0.1), darken(RED, 0.5)), stroke=AMBER,
                    stroke_width=2.5), emblem("mecha", 32, 32, 32, WHITE)),
        "comm_arrow": Picture(60, 64, shadowed(emblem("down", 30, 30, 54, AMBER))),
        "alliance_type_icon": Picture(32, 32, emblem("alliance", 16, 16, 28, LIME)),
        "map_text_bg_1": panel(176, 38, darken(COBALT, 0.55), NAVY_DEEP, cut=9, opacity=0.88),
        "list_world_bg": panel(200, 40, cut=10, opacity=0.85),
    }


def assets():
    yield image("worldmap", open_sea(), 1)
    pictures = {
        "map_islan_base": base(), "map_base_itpower": shield(), "mini_map": minimap(), **markers(),
        **{f"map_islan_{name}": Picture(*ISLAND_SIZE, parts)
           for name, parts in resource_islands().items()}
    }
    yield from (frame("world", name, picture) for name, picture in pictures.items())
