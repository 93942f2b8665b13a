"""The production island: clearings for the sites, joined by tracks, and badlands where the uranium lies."""

import math
import random

from families.world import props
from families.world.fittings import on_ground, plinth, truck
from families.world.plans import (CITY_BUTTON, CITY_BUTTON_MIDDLE, MAP_SIDE, OFFSHORE_SITE, SITE_MIDDLE, SITES,
                                  URANIUM_SITES, on_map)
from families.world.props import afloat, standing
from families.world.terrain import (BASALT, HEATH, Land, boulder, by_depth, grain, litter, patch, peak, pond, reef, sea,
                                    woods)
from kit.assets import image
from kit.goods import URANIUM, crystals
from kit.model import draw
from kit.palette import ORANGE, WHITE, darken, lighten
from kit.svg import Picture, blurred, ellipse, halo, line, place, radial, rect

COAST = [(14, 985), (56, 890), (70, 800), (120, 690), (76, 520), (120, 400), (96, 285), (220, 205), (420, 222),
         (600, 215), (750, 165), (920, 135), (1100, 185), (1290, 245), (1400, 340), (1392, 430), (1452, 520),
         (1425, 650), (1452, 770), (1370, 865), (1280, 940), (1290, 1030), (1410, 1095), (1496, 1180), (1460, 1275),
         (1370, 1355), (1220, 1392), (1040, 1362), (920, 1420), (760, 1446), (620, 1392), (460, 1378), (300, 1356),
         (140, 1356), (66, 1280), (100, 1165), (60, 1075)]
DIRT = "#c4a672"
LAKE = (545, 885, 100)
PEAKS = [(520, 262, 70, 85), (610, 250, 48, 55), (1090, 610, 78, 100), (1010, 640, 46, 50), (235, 705, 56, 62),
         (1235, 900, 56, 60), (690, 610, 50, 52)]
VOLCANO = (985, 1310, 88, 92)
GROVES = [(420, 800, 110), (640, 930, 70), (560, 1030, 90), (470, 560, 80), (760, 580, 100), (200, 400, 70),
          (380, 410, 60), (760, 290, 70), (1130, 500, 90), (1350, 640, 90), (1130, 850, 100), (1200, 1040, 80),
          (160, 1140, 90), (320, 1250, 60), (150, 650, 70), (950, 700, 60), (880, 1110, 60), (1180, 240, 80),
          (330, 240, 70), (1000, 370, 50), (600, 1120, 50), (570, 1340, 50), (1370, 420, 50), (500, 340, 70),
          (440, 250, 60), (860, 200, 50), (300, 520, 90), (1230, 620, 70), (830, 360, 50)]


def tracks(stops):
    """The pairs of stops that join them all by the shortest way."""
    joined, waiting, pairs = stops[:1], stops[1:], []
    while waiting:
        pair = min(((start, end) for start in joined for end in waiting),
                   key=lambda ends: math.hypot(ends[0][0] - ends[1][0], 1.5 * (ends[0][1] - ends[1][1])))
        pairs.append(pair)
        joined.append(pair[1])
        waiting.remove(pair[1])
    return pairs


def clearing(x, y, colour):
    """Bare ground, staked out until the site is opened and covers it."""
    stakes = "".join(f"M{dx} {dy}v-8" for dx, dy in ((-70, 5), (-10, 35), (70, -5), (10, -35)))
    return place([
        on_ground(rect(-40, -52, 80, 104, colour, 16),
                  rect(-30, -40, 60, 80, "none", stroke=WHITE, stroke_width=1.2, stroke_dasharray="5 4", opacity=0.6)),
        line(stakes, "#7a4a28", 2.4)
    ], x, y)


def pontoon(x, y):
    """The last site lies off the coast."""
    foam = on_ground(rect(-50, -62, 100, 124, "none", 20, stroke=WHITE, stroke_width=7, opacity=0.6))
    return [place(foam, x, y + 3), draw(plinth(96, 120, 18), x, y - 4, shadow=False), clearing(x, y - 4, "none")]


def badlands(chance):
    ash = [
        patch(x, y, radius, BASALT.top, x) for x, y, radius in ((820, 1340, 250), (1080, 1290, 270), (1340, 1240, 250))
    ]
    cracks = "".join(f"M{chance.randint(680, 1440)} {chance.randint(1230, 1400)}" +
                     "".join(f"l{chance.randint(4, 18)} {chance.randint(-8, 8)}" for _ in range(4)) for _ in range(34))
    return [
        blurred(16, ash, margin=0.2),
        line(cracks, URANIUM, 6, opacity=0.2),
        line(cracks, lighten(URANIUM, 0.3), 1.4, opacity=0.8)
    ]


def volcano(x, y, radius, height):
    """A pool of uranium glows inside its rim and spills down the near side."""
    top = y - height
    spills = f"M{x - 8} {top + 9}l-6 14l4 12l-11 17l2 13M{x + 10} {top + 8}l7 15l-3 10l9 14"
    return [
        peak(x, y, radius, height, 4, "#6a6678", summit=0.3),
        line(spills, URANIUM, 8, opacity=0.25),
        line(spills, URANIUM, 3),
        line(spills, lighten(URANIUM, 0.7), 1),
        ellipse(x, top, 26, 13, "#2c2a38", stroke="#9691a6", stroke_width=3),
        ellipse(x, top + 3, 19, 8, radial(lighten(URANIUM, 0.85), URANIUM, darken(URANIUM, 0.5))),
        [halo(x + 2 * puff * puff, top - 8 - 15 * puff, 20 + 3 * puff, lighten(URANIUM, 0.6), 0.4) for puff in range(4)]
    ]


def production_island():
    chance = random.Random(8)
    island = Land(COAST, 40, HEATH, 5)
    sites, hot_sites = ([on_map(corner, SITE_MIDDLE) for corner in corners] for corners in (SITES, URANIUM_SITES))
    port = on_map(CITY_BUTTON, CITY_BUTTON_MIDDLE)
    pairs = tracks([port] + sites + hot_sites) + [(port, sites[7]), (port, sites[9]), (port, sites[4]),
                                                  (sites[4], sites[0])]
    course = "".join(f"M{ax} {ay}Q{(ax + bx) / 2 + 14} {(ay + by) / 2 + 12} {bx} {by}"
                     for (ax, ay), (bx, by) in dict.fromkeys(pairs))
    kept_clear = [(x, y + 12, 140) for x, y in sites + hot_sites] + [(port[0], port[1] + 10, 205), (*LAKE[:2], 128)]
    kept_clear += [(x, y, radius) for x, y, radius, _ in PEAKS + [VOLCANO]]
    kept_clear.append((VOLCANO[0], VOLCANO[1] - VOLCANO[3], 70))
    kept_clear += [(ax + (bx - ax) * step / 10 + 5, ay + (by - ay) * step / 10 + 10, 42) for (ax, ay), (bx, by) in pairs
                   for step in range(10)]

    def is_open(x, y):
        return all(math.hypot(x - a, (y - b) * 1.8) > radius for a, b, radius in kept_clear) and \
            island.contains(x - 12, y - 6) and island.contains(x + 12, y + 8)

    def is_fertile(x, y):
        return (x < 640 or y < 1140) and is_open(x, y)

    ground = [[halo(x, y, radius * 1.7, "#2c7438", 0.65, radius) for x, y, radius in GROVES],
              badlands(chance),
              line(course, darken(DIRT, 0.25), 26, opacity=0.4), [halo(x, y, 150, DIRT, 0.7, 80) for x, y in sites],
              patch(*port, 185, DIRT, 2),
              line(course, DIRT, 19),
              line(course, darken(DIRT, 0.16), 10),
              line(course, DIRT, 5), [clearing(x, y, DIRT) for x, y in sites],
              [clearing(x, y, "#75727c") for x, y in hot_sites],
              rect(0, 0, MAP_SIDE, MAP_SIDE, grain(), opacity=0.85)]
    things = woods(GROVES, is_fertile, 2, 1.1, pine_share=0.5)
    things += [(y, peak(x, y, radius, height, x, HEATH.rock, foot="#9a9a54")) for x, y, radius, height in PEAKS]
    things.append((VOLCANO[1], volcano(*VOLCANO)))
    for index in range(170):
        x, y = chance.randint(660, 1480), chance.randint(1170, 1430)
        if is_open(x, y):
            things.append((y, boulder(x, y, chance.uniform(7, 17), index, "#6a6678")) if index %
                          3 else standing(crystals(URANIUM), x, y, 0.6))
    things += [
        standing(props.jetty(96), 1350, 1012),
        afloat(props.freighter(), 1430, 985, 0.85),
        standing(truck(ORANGE).turn(90), 790, 915),
        standing(props.lighthouse(), 1425, 545),
        standing(props.turbine(20), 980, 185),
        standing(props.turbine(70), 1050, 205)
    ]
    reefs = [
        reef(x, y, radius, x) for x, y, radius in ((150, 130, 24), (195, 110, 12), (1400, 150, 26), (1445, 195, 13),
                                                   (1440, 1450, 20), (470, 1480, 14))
    ]
    return Picture(MAP_SIDE, MAP_SIDE, sea(MAP_SIDE, MAP_SIDE, island.shallows()), island.shore(),
                   island.plateau(ground), pontoon(*on_map(OFFSHORE_SITE, SITE_MIDDLE)), reefs, pond(*LAKE, 11),
                   litter(MAP_SIDE, MAP_SIDE, 2200, is_fertile, 3), by_depth(things))


def assets():
    yield image("source_map", production_island(), 1)
