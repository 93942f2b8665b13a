"""The city's island. Its streets are planned on the ground, in the modeller's x and y, from the picture's top left."""

import random

from families.world import props
from families.world.fittings import ASPHALT, CONCRETE, HAZARD, PAVING, container, on_ground, truck, turret
from families.world.plans import MAP_SIDE, city_lots, to_ground
from families.world.props import afloat, standing
from families.world.terrain import (MEADOW, SHADE, SHALLOW, SLATE, Land, blob, by_depth, grain, litter, peak, pond,
                                    reef, ripples, sea, tree, woods)
from families.world.town import TOWN
from kit.assets import image
from kit.model import Model, box, cylinder, draw, ground_shadow, matte, prism, project
from kit.palette import COBALT, CYAN, GUNMETAL, IRON, OLIVE, ORANGE, RED, TEAL, WHITE, darken
from kit.svg import Picture, blurred, circle, clipped, halo, line, place, polygon, rect, regular, text, tiled

CLIFF = 40
EDGE_HEIGHT = 120
COAST = [(14, 935), (52, 810), (84, 670), (66, 520), (120, 390), (220, 280), (390, 215), (560, 205), (700, 225),
         (850, 190), (960, 118), (1110, 92), (1250, 135), (1320, 235), (1322, 335), (1405, 430), (1428, 550),
         (1456, 660), (1400, 730), (1300, 785), (1245, 860), (1215, 940), (1230, 1040), (1120, 1200), (850, 1320),
         (670, 1340), (520, 1362), (380, 1388), (240, 1378), (130, 1300), (66, 1180), (44, 1050)]
ROAD_WIDTH = 32
ROADS = [[(709, -330), (709, -180), (955, -180), (955, 635)], [(771, 480), (771, 635), (1285, 635)],
         [(955, -48), (1340, -48)], [(1285, -48), (1285, 810)], [(955, 245), (1420, 245)], [(1165, 635), (1165, 1010)],
         [(1420, 810), (1420, 1160)], [(1370, 1028), (1490, 1028)], [(1165, 810), (1500, 810)], [(880, 370),
                                                                                                 (955, 370)],
         [(800, 62), (955, 62)], [(810, -48), (955, -48)], [(1230, 434), (1320, 434)], [(1137, 530), (1137, 635)],
         [(1110, 815), (1165, 815)]]
#: The parade ground and the apron before the camps.
QUAY = [(1490, 345), (1860, 345), (1924, 409), (1924, 1000), (1888, 1036), (1600, 1036), (1600, 945), (1490, 945)]
APRON = (1312, 335, 1500, 770)
#: Where the mechas of each series stand, from the bottom left as the game has it, and how far below that their feet are.
PARKING = [[(876, 165), (1011, 237), (1147, 295), (1272, 351), (1413, 414)],
           [(781, 220), (914, 270), (1049, 334), (1171, 395), (1337, 455)],
           [(748, 295), (869, 341), (998, 399), (1108, 455), (1244, 501)],
           [(672, 347), (791, 398), (912, 453), (1028, 504), (1162, 562)]]
FEET = 42
SERIES_COLOURS = (ORANGE, "#a9c95a", CYAN, RED)
HELIPAD, LAUNCH_PAD, ROBOT_PADS = (1084, 167), (535, 1257), ((1186, 848), (290, 1331), (388, 986), (770, 66))
PEAKS = [(300, 320, 105, 135), (440, 275, 120, 175), (570, 262, 80, 100), (190, 410, 80, 95), (128, 500, 50, 55)]
POND = (560, 385, 56)
GROVES = [(150, 570, 110), (260, 420, 120), (480, 350, 150), (660, 280, 110), (890, 230, 100), (1230, 200, 90),
          (1330, 480, 90), (1380, 600, 60), (130, 750, 110), (200, 1290, 110), (470, 1150, 60), (1240, 700, 40),
          (110, 1060, 80), (150, 1240, 100), (420, 1340, 90), (640, 1310, 50), (1290, 740, 80), (480, 790, 50),
          (860, 610, 60), (990, 330, 60), (950, 770, 45), (700, 560, 50), (520, 1010, 40), (1130, 790, 40)]


def _spot(x, y):
    return project((x, y, 0))


def _within(x, y, area, margin=0, before=0):
    """`before` is further margin on the viewer's side, where a tree would stand behind what it should hide."""
    return area[0] - margin < x < area[2] + margin + before and area[1] - margin < y < area[3] + margin + before


def _lot_area(name, x, y):
    slab = TOWN[name].model().solids[0].points
    left, top = to_ground(x, y)
    return tuple(origin + pick(point[axis] for point in slab) for pick in (min, max)
                 for axis, origin in enumerate((left, top)))


def _stretches():
    return [(*map(min, start, end), *map(max, start, end)) for road in ROADS for start, end in zip(road, road[1:])]


def _square_round(spot, half):
    x, y = to_ground(*spot)
    return x - half, y - half, x + half, y + half


def streets(lots):
    course = "".join("M" + "L".join(f"{x} {y}" for x, y in road) for road in ROADS)
    stretches = _stretches()
    junctions = [point for road in ROADS for point in road if sum(_within(*point, part, 1) for part in stretches) > 1]
    junctions.append((955, -48))
    crossings = [
        line(f"M{x + dx - 11 * (not dx)} {y + dy - 11 * (not dy)}{'v' if dx else 'h'}24", WHITE, 9,
             stroke_dasharray="3 3.3", stroke_linecap="butt", opacity=0.8)
        for x, y in ((955, 245), (955, 635), (1285, 245), (1285, 635), (1165, 810), (955, -48))
        for dx, dy in ((26, 0), (-26, 0), (0, 26), (0, -26)) if any(
            _within(x + dx, y + dy, part, 1) for part in stretches)
    ]
    lawns = [
        rect(a - 13, b - 13, c - a + 36, d - b + 36, "#cfd0c4", 14, stroke="#8f9a86", stroke_width=2)
        for a, b, c, d in lots
    ]
    return on_ground(lawns, line(course, "#3f7a38", ROAD_WIDTH + 18, opacity=0.5),
                     line(course, "#cfd0c4", ROAD_WIDTH + 13), line(course, darken(ASPHALT, 0.3), ROAD_WIDTH + 2),
                     line(course, "#555e6d", ROAD_WIDTH - 1), line(course, "#f3d65c", 1.8, stroke_dasharray="12 12"),
                     [circle(x, y, 15, "#555e6d") for x, y in junctions], crossings)


def lane(series, colour):
    """The bays of one series of mechas, on a strip of asphalt."""
    bays = [to_ground(x, MAP_SIDE - y + FEET) for x, y in series]
    strip = "M" + "L".join(f"{x} {y}" for x, y in bays)
    marks = [
        circle(0, 0, 37, "#7e8896"),
        circle(0, 0, 33, "#596373", stroke=colour, stroke_width=4),
        circle(0, 0, 25, "none", stroke=WHITE, stroke_width=1.2, stroke_dasharray="8 5", opacity=0.5)
    ]
    return [
        line(strip, "#dfe3e6", 56),
        line(strip, "#4d5665", 51),
        line(strip, WHITE, 1.6, stroke_dasharray="7 7", opacity=0.6),
        [
            place([marks, text(str(number), 0, 10, 30, WHITE, edge=None, opacity=0.5)], x, y, turn=-90)
            for number, (x, y) in enumerate(bays, 1)
        ]
    ]


def quay():
    chance = random.Random(2)
    left, top, right, bottom = APRON
    paved = [polygon(QUAY, CONCRETE), rect(left, top, right - left, bottom - top, CONCRETE, 8)]
    slabs = [
        rect(x, y, 46, 46, chance.choice((WHITE, SHADE)), fill_opacity=chance.uniform(0, 0.07))
        for x in range(1288, 1930, 46) for y in range(322, 1030, 46)
    ]
    joints = rect(1280, 320, 660, 730, tiled(46, 46, line("M0 46V0H46", SHADE, 1.6, opacity=0.25)))
    kerb = "M" + "L".join(f"{x} {y}" for x, y in QUAY[:-2])
    height = CLIFF / 1.22
    fenders = Model(
        box(5, 9, height, IRON).at(1925, 440, -height).row(12, y=48),
        box(9, 5, height, IRON).at(1668, 1037, -height).row(5, x=46))
    return [
        on_ground(line(kerb, WHITE, 22, opacity=0.3), line(kerb, WHITE, 10, opacity=0.8), at=(0, 0, -height)),
        draw(prism([(1600, 345)] + QUAY[1:-2], height, matte("#8d97a6")).at(z=-height) + fenders, 0, 0, shadow=False),
        on_ground(
            paved,
            clipped(paved, slabs, joints, line(kerb, GUNMETAL, 14),
                    line(kerb, HAZARD, 14, stroke_dasharray="12 12", stroke_linecap="butt")),
            line("M1484 470V760", WHITE, 2.5, stroke_dasharray="16 10", opacity=0.8),
            list(map(lane, PARKING, SERIES_COLOURS)))
    ]


def pad(spot, radius, *marks):
    x, y = spot
    deck = on_ground(circle(0, 0, radius * 0.86, ASPHALT),
                     circle(0, 0, radius * 0.76, "none", stroke=HAZARD, stroke_width=radius / 16), marks)
    return place([draw(cylinder(radius, 3, matte(PAVING), sides=8).at(z=-3), 0, 0, shadow=False), deck], x, y)


def pads():
    iris = [
        circle(0, 0, 21, GUNMETAL),
        polygon(regular(0, 0, 15, 6), "#17394f", stroke=CYAN, stroke_width=2),
        circle(0, 0, 5, CYAN)
    ]
    return [
        pad(HELIPAD, 56, line("M-13 -18V18M13 -18V18M-13 0H13", WHITE, 6, stroke_linecap="butt")),
        pad(LAUNCH_PAD, 42, iris), [pad(spot, 17) for spot in ROBOT_PADS]
    ]


def furniture():
    """What stands along the streets, on the quay and in the harbour."""
    cargo = Model(container(ORANGE), container(COBALT).at(y=14), container(TEAL).at(2, 7, 11.4))
    on_streets = [(truck(ORANGE).turn(90), 947, 130), (truck(OLIVE), 1040, 643), (truck(COBALT), 1200, -40),
                  (truck(RED).turn(90), 1157, 960), (cargo, 860, 130), (cargo.turn(90), 880, -110), (cargo, 1590, 362),
                  (props.dock_crane().turn(-90), 1740, 360), (cargo, 1810, 364),
                  (props.floodlight().turn(150), 1885, 398), (props.floodlight().turn(-60), 1612, 1022),
                  (props.floodlight(), 1500, 935), (cargo.turn(90), 1660, 1008),
                  (turret(COBALT).turn(70).scaled(1.2), 1560, 1090), (turret(COBALT).turn(-30).scaled(1.2), 1345, -48)]
    on_streets += [(props.solar_panel(), x, y) for x in range(1010, 1130, 30) for y in (-160, -130, -100)]
    on_streets += [(props.cabin(), 1360, y) for y in (40, 85, 130, 175)]
    on_streets += [(props.cabin(ORANGE), x, -240) for x in (780, 835, 890)]
    lamps = [(980, y) for y in (-20, 100, 200, 300, 590)] + [(x, 660) for x in (800, 900, 1000, 1100, 1220)] + \
        [(1310, y) for y in (0, 100, 200, 300)] + [(x, 835) for x in (1330, 1400, 1470)] + [(1445, y) for y in (900, 980, 1080)]
    on_streets += [(props.lamp(), x, y) for x, y in lamps]
    return [standing(model, *_spot(x, y)) for model, x, y in on_streets] + [
        standing(props.turbine(angle), x, y) for angle, x, y in ((10, 1215, 255), (50, 1275, 300), (85, 1290, 385))
    ] + [standing(props.lighthouse(), 826, 82), afloat(props.gunboat().turn(-90), 1420, 880)], \
        [(x - 24, y - 20, x + 24, y + 20) for _, x, y in on_streets]


def city():
    island = Land(COAST, CLIFF, MEADOW, 3)
    islet = Land(blob(790, 72, 66, 5), 18, SLATE, 2, 0.6)
    lots = [_lot_area(*lot) for lot in city_lots()]
    things, taken = furniture()
    taken += _stretches() + [APRON, (1490, 345, 1924, 1036), _square_round(HELIPAD, 50), _square_round(LAUNCH_PAD, 40)]
    taken += [_square_round(spot, 10)
              for spot in ROBOT_PADS] + [_square_round((x, y), radius * 0.42) for x, y, radius, *_ in PEAKS + [POND]]

    def is_free(x, y):
        ground = to_ground(x, y)
        return island.contains(x - 12, y - 6) and island.contains(
            x + 12, y + 8) and not (any(_within(*ground, area, 26)
                                        for area in taken) or any(_within(*ground, area, 16, 24) for area in lots))

    chance = random.Random(1)
    avenue = [_spot(x, 596) for x in range(820, 930, 32)] + [_spot(916, y) for y in range(120, 600, 34) if abs(y - 370) > 40] + \
        [_spot(x, 284) for x in range(1010, 1250, 34)] + [_spot(x, 772) for x in (1205, 1240)] + [_spot(x, 598) for x in range(1000, 1110, 32)]
    things += [(y, tree(x, y, 0.85, chance, pine_share=0)) for x, y in avenue] + woods(GROVES, is_free, 4, 1.15)
    things += [(y, peak(x, y, radius, height, x, "#8f8f98", "#f2f6fa" if height > 120 else None, "#6f9a56"))
               for x, y, radius, height in PEAKS]
    shadows = blurred(3,
                      [ground_shadow(TOWN[name].model(), x, y, opacity=0.34, softness=0) for name, x, y in city_lots()],
                      margin=0.05)
    reefs = [
        reef(x, y, radius, x) for x, y, radius in ((110, 250, 22), (150, 215, 12), (1440, 270, 24), (1470, 320, 12),
                                                   (560, 1470, 15), (90, 1420, 20), (1330, 1400, 22), (1375, 1380, 11))
    ]
    return Picture(
        MAP_SIDE, MAP_SIDE,
        sea(MAP_SIDE, MAP_SIDE, halo(1230, 1290, 420, SHALLOW, 0.9, 230), island.shallows(), islet.shallows()),
        islet.shore(), islet.plateau(), island.shore(), reefs,
        island.plateau([halo(x, y, radius * 1.7, "#1f6a38", 0.6, radius) for x, y, radius in GROVES],
                       rect(0, 0, MAP_SIDE, MAP_SIDE, grain())), pond(*POND, 7),
        litter(MAP_SIDE, MAP_SIDE, 1700, is_free, 6), streets(lots),
        afloat(props.freighter(), 1400, 1000)[1], quay(), pads(), shadows, by_depth(things))


def assets():
    yield image("city_background", city(), 1)
    edge = Picture(MAP_SIDE, EDGE_HEIGHT, sea(MAP_SIDE, EDGE_HEIGHT, paint=ripples(height=EDGE_HEIGHT)))
    yield image("city_append_top", edge, 1)
    yield image("city_append_bottom", edge, 1)
