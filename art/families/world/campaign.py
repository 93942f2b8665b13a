"""The campaign map's three layers, the chapters' pictures, and the marks on chapters and battles."""

import math
import random

from families.parts.scenery import NIGHT, glitter, stars
from families.world.chapters import SCENES, WARDEN_RED, drowned_spire
from families.world.terrain import crests
from kit.assets import SCREEN_FOLDERS, frame, image
from kit.glyphs import emblem
from kit.goods import faceted_star, metal_paint
from kit.palette import (AMBER, BLUE, CYAN, EDGE_LIT, GOLD, ICE, INK, NAVY, STEEL, WHITE, darken, lighten, mix)
from kit.panels import panel, slot
from kit.svg import (Picture, across, arc, circle, clipped, group, halo, line, linear, masked, outlined, path, place,
                     polar, polygon, radial, rect, shadowed, sparkle, star_points)

ROUTE_WIDTH, SKY_WIDTH, MIST_WIDTH = 2935, 1790, 2055
#: The bottom left corner of each chapter's touch area, by design height.
POINTS = {
    1136: [(145, 729), (512, 760), (587, 441), (151, 289),
           (562, 101), (949, 266), (1056, 664), (1574, 713), (1470, 372), (1720, 131), (1959, 438), (2186, 767),
           (2556, 255)], 960: [(141, 561), (490, 618), (651, 326), (152, 206), (487, 43), (953, 162), (1060, 573),
                               (1572, 619), (1450, 283), (1728, 58), (1941, 361), (2232, 572), (2546, 156)]
}
ITEM_SIDE, PORTHOLE = 260, 102
#: Where the Spire's waterline lies in the last chapter's touch area.
SPIRE_FOOT = (150, 100)


def scene(draw_scene, water):
    return [
        rect(-160, -160, 320, 320, linear((0.15, darken(water, 0.35), 1), (0.8, lighten(water, 0.08), 1))),
        place(crests(320, 320), -160, -160),
        draw_scene(water)
    ]


def porthole(view):
    return [
        halo(0, 0, 170, BLUE, 0.55),
        clipped(circle(0, 0, PORTHOLE, WHITE), view),
        circle(0, 0, PORTHOLE, radial((0.8, INK, 0), (1, INK, 0.5))),
        circle(0, 0, PORTHOLE, "none", stroke=metal_paint(STEEL), stroke_width=4)
    ]


def route(height, views, spire):
    *corners, (last_x, last_y) = POINTS[height]
    stops = [(x + ITEM_SIDE // 2, height - y - ITEM_SIDE // 2)
             for x, y in corners] + [(last_x + SPIRE_FOOT[0], height - last_y - SPIRE_FOOT[1])]
    course = "".join(
        f"M{ax} {ay}Q{(ax + bx) / 2 + (by - ay) * 0.16:.0f} {(ay + by) / 2 - (bx - ax) * 0.16:.0f} {bx} {by}"
        for (ax, ay), (bx, by) in zip(stops, stops[1:]))
    return Picture(ROUTE_WIDTH, height, line(course, CYAN, 20, opacity=0.1), line(course, CYAN, 10, opacity=0.18),
                   line(course, ICE, 4, stroke_dasharray="12 13"),
                   [place(porthole(view), *stop) for view, stop in zip(views, stops)], place(spire, *stops[-1]))


#: Distant isles on the horizon: centre, half width, height, how near they stand (0 far, 1 near), how craggy, and the
#: colour of a beacon on the summit.
ISLES = [(60, 130, 20, 0.15, 0.7, None), (255, 100, 38, 0.7, 0.9, None), (430, 160, 16, 0, 0.6, None),
         (690, 95, 58, 1, 1.6, AMBER), (880, 140, 28, 0.45, 0.8, None), (1090, 120, 14, 0, 0.6, None),
         (1250, 75, 40, 0.6, 1.4, None), (1430, 150, 18, 0.1, 0.7, None), (1640, 110, 50, 0.85, 1.2, WARDEN_RED)]


def ridge(x, half, height, crags, seed):
    """The top of an isle, as points from its left foot to its right, with a few knolls on its shoulders."""
    chance, steps = random.Random(seed), 16
    knolls = [(chance.uniform(0.2, 0.8), chance.uniform(0.04, 0.1), chance.uniform(0.1, 0.35)) for _ in range(3)]
    crest = []
    for step in range(steps + 1):
        share = step / steps
        rise = math.sin(math.pi * share)**crags + sum(lift * math.exp(-((share - at) / width)**2)
                                                      for at, width, lift in knolls)
        crest.append((x - half + 2 * half * share, height * rise / 1.3))
    return crest


def smooth(points):
    """Path data through the midpoints of a run of points, bending at each."""
    middles = [((px + qx) / 2, (py + qy) / 2) for (px, py), (qx, qy) in zip(points, points[1:])]
    bends = "".join(f"Q{px:.1f} {py:.1f} {mx:.1f} {my:.1f}" for (px, py), (mx, my) in zip(points[1:], middles[1:]))
    return (f"M{points[0][0]:.1f} {points[0][1]:.1f}L{middles[0][0]:.1f} {middles[0][1]:.1f}{bends}"
            f"L{points[-1][0]:.1f} {points[-1][1]:.1f}")


def beacon(x, y, colour):
    return [rect(x - 1.5, y - 16, 3, 17, "#8ea4c2"), halo(x, y - 17, 24, colour, 0.75), circle(x, y - 17, 2.2, WHITE)]


def isle(x, half, height, near, crags, light, horizon, moon_x, seed):
    """Lit by the moon on its near flank and mirrored in the sea; the far ones fade into the haze."""
    crest = [(a, horizon - b) for a, b in ridge(x, half, height, crags, seed)]
    top = smooth(crest)
    shape, box = top + "Z", (x - half, horizon - height, 2 * half, height)
    towards = 0 if moon_x < x else 1
    moonlit = across((towards, "#8fb4e0", 0.42), (0.55, "#8fb4e0", 0), (1 - towards, "#8fb4e0", 0.04))
    rim = across(("#b9d3f2", 0.85 - 0.7 * towards), ("#b9d3f2", 0.15 + 0.7 * towards))
    summit = min(crest[4:-4], key=lambda point: point[1])
    chance = random.Random(seed)
    shore = x + chance.choice((-0.5, 0.45)) * half
    windows = [(shore + step * 7 + chance.uniform(-2, 2), chance.uniform(3, 7))
               for step in range(3)] if near > 0.5 else []
    return [
        group(path(shape, "#04102a"), transform=f"translate(0 {1.5 * horizon}) scale(1 -0.5)",
              opacity=0.25 + 0.3 * near),
        path(shape, linear(mix("#1d4070", "#0b1c38", near), mix("#24507f", "#0d2244", near))),
        clipped(path(shape, WHITE), rect(*box, moonlit)),
        line(top, rim, 1.2, opacity=0.3 + 0.5 * near),
        path(shape, "#27598f", opacity=0.55 * (1 - near)),
        [rect(a, horizon - b, 2.2, 1.5, "#ffd98a", opacity=0.85) for a, b in windows],
        beacon(summit[0], summit[1] + 3, light) if light else None
    ]


def moon(x, y, radius):
    """Full, with soft grey seas and a few bright craters, dimming towards its rim."""
    seas = [
        halo(x + dx * radius, y + dy * radius, size * radius, "#a4b6d2", 0.75, size * radius * 0.75)
        for dx, dy, size in ((-0.28, -0.2, 0.75), (0.3, 0.22, 0.6), (0.2, -0.42, 0.4), (-0.2, 0.45, 0.35))
    ]
    craters = [[
        circle(x + dx * radius, y + dy * radius, size, "#b8c8e0"),
        circle(x + dx * radius + size * 0.3, y + dy * radius + size * 0.3, size * 0.6, "#f4f8ff")
    ] for dx, dy, size in ((0.45, -0.1, 2.6), (-0.5, 0.3, 2), (0.05, 0.55, 3))]
    return [
        circle(x, y, radius, radial((0, WHITE, 1), (0.7, "#eef5ff", 1), (1, "#c8d8ee", 1), centre=(0.42, 0.4))),
        clipped(circle(x, y, radius, WHITE), seas, craters)
    ]


def night(height):
    """It reddens towards the Spire."""
    horizon, moon_x = height - 400, 470
    sky = rect(0, 0, SKY_WIDTH, horizon, linear("#040b1e", "#0c2450", "#27598f"))
    auroras = [
        halo(x, y, radius, colour, 0.3, radius * 0.4)
        for x, y, radius, colour in ((200, 300, 480, "#22bfae"), (860, 220, 520, "#7a4fd0"), (1300, 380, 460,
                                                                                              "#c0408a"))
    ]
    moonlight = [halo(moon_x, horizon - 150, 190, NIGHT.sun, 0.6), moon(moon_x, horizon - 150, 34)]
    sea = rect(0, horizon, SKY_WIDTH, 400, linear("#1a467a", "#0a2448", "#040e20"))
    isles = [isle(*entry, horizon, moon_x, index) for index, entry in enumerate(sorted(ISLES, key=lambda e: e[3]))]
    return Picture(SKY_WIDTH, height, sky, auroras, stars(SKY_WIDTH, horizon, 520), moonlight,
                   halo(moon_x, horizon, 420, "#3a6aa8", 0.35, 40), sea, isles,
                   glitter(SKY_WIDTH, horizon, 260, moon_x, NIGHT),
                   halo(SKY_WIDTH - 200, horizon, 700, WARDEN_RED, 0.4, 480))


def mist(height):
    """Ends before its right edge, which comes on screen."""
    chance = random.Random(2)
    return Picture(MIST_WIDTH, height, [
        halo(x, height - chance.uniform(-10, 40), chance.uniform(180, 260), "#a9c8ee", 0.32, chance.uniform(50, 90))
        for x in range(0, MIST_WIDTH - 260, 150)
    ])


def rings():
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(115, 115, 107, angle), *polar(115, 115, 112, angle))
                    for angle in range(0, 360, 6))
    sweeps = "".join(arc(130, 130, 121, start, start + 70) for start in (0, 120, 240))
    return {
        "battle_bg12": Picture(
            230, 230, line(ticks, EDGE_LIT, 1.4, opacity=0.7),
            line(arc(115, 115, 109.5, 0, 42) + arc(115, 115, 109.5, 180, 222), ICE, 5, stroke_linecap="butt")),
        "battle_bg15": Picture(260, 260, circle(130, 130, 121, "none", stroke=EDGE_LIT, opacity=0.4),
                               line(sweeps, CYAN, 9, opacity=0.2), line(sweeps, CYAN, 3),
                               [circle(*polar(130, 130, 121, angle), 3.5, WHITE) for angle in (95, 215, 335)]),
        "battle_select": Picture(
            76, 76, circle(38, 38, 37, radial((0.7, AMBER, 0), (0.88, AMBER, 0.55), (1, AMBER, 0))),
            line("".join(arc(38, 38, 32.5, start + 10, start + 80) for start in range(0, 360, 90)), lighten(AMBER, 0.4),
                 2))
    }


def marks():
    return {
        "battle_bg1": slot(68, BLUE, 9),
        "battle_bg2": panel(132, 150, opacity=0.85).over(halo(66, 62, 62, BLUE, 0.55),
                                                         rect(4, 110, 124, 32, INK, 4, opacity=0.4)),
        "battle_bg5": Picture(
            38, 38,
            polygon(star_points(19, 20, 16, 7.4), darken(NAVY, 0.4), stroke="#5d7894", stroke_width=1.5,
                    stroke_linejoin="round")),
        "battle_bg6": Picture(30, 30, outlined(faceted_star(15, 16, 13))),
        "battle_bg7": Picture(38, 38, outlined(faceted_star(19, 20, 17))),
        "battle_bg10": Picture(96, 96, halo(48, 48, 48, AMBER, 0.7), emblem("swords", 48, 48, 62, GOLD)),
        "battle_bg11": Picture(72, 72, shadowed(emblem("lock", 36, 35, 60, STEEL))),
        "battle_bg13": Picture(56, 60, shadowed(emblem("down", 28, 28, 50, AMBER))),
        "battle_bg14": Picture(204, 204, circle(102, 102, 100, INK, opacity=0.42)),
        "battle_bg16": panel(72, 48, cut=10),
        "battle_lock": Picture(56, 56, shadowed(emblem("lock", 28, 27, 46, STEEL))),
        "battle_effect01": Picture(300, 32, path("M16 12L300 16L16 20Z", across(WHITE, (CYAN, 0.5), (CYAN, 0))),
                                   sparkle(16, 16, 15, CYAN)),
        "battle_effect02": Picture(40, 40, sparkle(20, 20, 19, CYAN)),
    }


def assets():
    views, spire = [scene(*entry) for entry in SCENES], drowned_spire()
    for height, folder in SCREEN_FOLDERS.items():
        yield image(f"{folder}campaign/campaignbg", night(height), 1)
        yield image(f"{folder}campaign/campaignLine", route(height, views, spire), 1)
        yield image(f"{folder}campaign/campaignbg2", mist(height), 1)
    fade = circle(160, 160, 160, radial((0.6, WHITE, 1), (1, WHITE, 0)))
    for number, view in enumerate(views, 1):
        yield image(f"icon/battle/{number}", Picture(320, 320, masked(fade, place(view, 160, 160, 1.15))))
    yield image("icon/battle/13", Picture(920, 1400, place(spire, 460, 1200, 2)), 1)
    yield from (frame("campaign", name, picture) for name, picture in {**rings(), **marks()}.items())
