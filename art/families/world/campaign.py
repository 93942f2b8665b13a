"""The campaign map's three layers, the chapters' pictures, and the marks on chapters and battles."""

import random

from families.parts.scenery import NIGHT, glitter, stars
from families.world.chapters import SCENES, WARDEN_RED, drowned_spire
from families.world.terrain import crests
from kit.assets import SCREEN_FOLDERS, frame, image
from kit.glyphs import emblem
from kit.goods import faceted_star, metal_paint
from kit.palette import (AMBER, BLUE, CYAN, EDGE_LIT, GOLD, ICE, INK, NAVY, STEEL, WHITE, darken, lighten)
from kit.panels import panel, slot
from kit.svg import (Picture, across, arc, circle, clipped, halo, line, linear, masked, outlined, path, place, polar,
                     polygon, radial, rect, shadowed, sparkle, star_points)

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


def night(height):
    """It reddens towards the Spire."""
    horizon, chance = height - 400, random.Random(5)
    skyline = [(x, horizon - max(0, chance.uniform(-26, 30))) for x in range(0, SKY_WIDTH + 30, 30)]
    return Picture(SKY_WIDTH, height, rect(0, 0, SKY_WIDTH, horizon, linear("#040b1e", "#0c2450", "#27598f")), [
        halo(x, y, radius, colour, 0.3, radius * 0.4)
        for x, y, radius, colour in ((200, 300, 480, "#22bfae"), (860, 220, 520, "#7a4fd0"),
                                     (1300, 380, 460, "#c0408a"))
    ], stars(SKY_WIDTH, horizon, 520), halo(470, horizon - 150, 190, NIGHT.sun, 0.6),
                   circle(470, horizon - 150, 34, "#eef5ff"), [
                       circle(470 + dx, horizon - 150 + dy, radius, "#c5d6ee")
                       for dx, dy, radius in ((-10, -8, 8), (12, 10, 6), (8, -16, 4))
                   ], polygon([(0, horizon + 1)] + skyline + [(SKY_WIDTH, horizon + 1)], "#14305a"),
                   rect(0, horizon, SKY_WIDTH, 400, linear("#1a467a", "#0a2448", "#040e20")),
                   glitter(SKY_WIDTH, horizon, 260, 470, NIGHT),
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
