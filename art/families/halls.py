"""Backdrops and props of single windows: the treasure vault, the draws, the VIP sign-in and the energy matrix."""

from families.parts import machines, treasures
from families.parts.scenery import faded
from kit.assets import frame, image
from kit.glyphs import emblem
from kit.goods import metal_paint, modelled, on_square
from kit.model import Model, box, cylinder, fit, hoop, lit
from kit.palette import (AMBER, BLUE, COBALT, CYAN, EDGE_LIT, GOLD, GUNMETAL, INK, IRON, NAVY_DEEP, QUALITIES, RED,
                         SILVER, STEEL, WHITE, darken, lighten)
from kit.panels import backdrop, band, cut_box, fading, grid, panel, slot
from kit.svg import (Picture, circle, clipped, ellipse, halo, line, linear, path, polygon, rays, rect, sparkle)

ROYAL = "#6a34b0"
WHEEL_CENTRES = (81, 200, 319, 435, 552)
LOTTERIES = (("blue", "putong", STEEL, COBALT), ("purple", "jingliang", SILVER, GOLD), ("orange", "shishi", ROYAL,
                                                                                        GOLD))


def hall(width, height, colour):
    """A dark room with spotlights and a ringed floor, fading into the window above and below."""
    middle, floor = width / 2, height * 0.74
    lines = "".join(f"M{middle + step * 34} {floor - 70}L{middle + step * 130} {height}" for step in range(-9, 10))
    lights = [
        polygon([(x - 12, 0), (x + 12, 0), (x + 110, floor), (x - 110, floor)], linear((colour, 0.45), (colour, 0)))
        for x in (width * 0.18, middle, width * 0.82)
    ]
    room = [
        rect(0, 0, width, height, linear(darken(colour, 0.88), darken(colour, 0.72), darken(colour, 0.9))),
        [rect(x, 0, 26, floor - 70, INK, opacity=0.25) for x in range(20, width, 96)], lights,
        rect(0, floor - 70, width, height, linear((INK, 0.5), (INK, 0.1))),
        line(lines, colour, 1, opacity=0.2),
        rect(0, floor - 71, width, 2, fading(colour, 0.7)),
        halo(middle, floor, 330, colour, 0.6, 90),
        [
            ellipse(middle, floor, radius, radius / 5, "none", stroke=lighten(colour, 0.4), stroke_width=2,
                    opacity=opacity) for radius, opacity in ((290, 0.25), (230, 0.5))
        ]
    ]
    return Picture(width, height, faded(0, height, (0, *[1] * 10, 0), room))


def treasure(colour, lucky):
    return Picture(140, 140, halo(70, 76, 66, AMBER if lucky else CYAN, 0.8), halo(74, 112, 62, INK, 0.9, 20),
                   on_square(modelled(treasures.chest(colour)), 70, 72, 124), lucky
                   and [sparkle(26, 36, 14, AMBER), sparkle(118, 52, 10, AMBER)])


def lottery_card(colour):
    """The name is written in black on the pale plate at the top."""
    shape = cut_box(0, 0, 250, 380, 22, 2)
    return Picture(
        250, 380, path(shape, linear(darken(colour, 0.45), darken(colour, 0.85))),
        clipped(path(shape, WHITE), rays(125, 140, 190, lighten(colour, 0.4), 16, 0.55),
                halo(125, 140, 120, lighten(colour, 0.3), 0.9), rect(0, 226, 250, 154, INK, opacity=0.55),
                rect(0, 226, 250, 1.5, fading(colour))),
        path(cut_box(28, 16, 194, 36, 9), linear(WHITE, lighten(colour, 0.45))),
        path(shape, "none", stroke=metal_paint(lighten(colour, 0.15)), stroke_width=4))


def number_wheels():
    drum = linear((0, "#03070e", 1), (0.5, "#23486e", 1), (1, "#03070e", 1))
    bulbs = [[halo(x, y, 9, AMBER, 0.9), circle(x, y, 3, "#fff6d0")] for x in range(38, 620, 40) for y in (17, 203)]
    return Picture(
        640, 220,
        path(cut_box(6, 2, 628, 216, 20), linear("#a82c30", "#4e1018"), stroke=metal_paint(GOLD), stroke_width=4),
        bulbs, [rect(x - 53, 34, 106, 152, drum, 8, stroke=metal_paint(GOLD), stroke_width=3) for x in WHEEL_CENTRES])


def energy_matrix(charged):
    light = lit(CYAN, 3) if charged else GUNMETAL
    core = machines.reactor() if charged else machines.reactor().painted(IRON)
    pylon = box(6, 6, 26, STEEL, 1, top=(4, 4)) + box(3, 3, 4, light).at(z=26)
    tower = Model(cylinder(30, 6, IRON, top=28, bevel=1, sides=8),
                  pylon.at(23, 0, 6).ring(4),
                  cylinder(12, 30, COBALT, top=9, sides=8).at(z=6),
                  hoop(13, 1.2, light, 16).at(z=14).row(2, z=12), core.at(z=36))
    return Picture(190, 240, charged and halo(95, 64, 64, CYAN, 0.8), fit(tower, 14, 14, 162, 212))


def vip_window():
    for name, height in (("1136_565", 1136), ("565", 960)):
        yield image(f"pvp/dynamic_vipsign_window_bg_{name}", backdrop(640, height, ROYAL), density=1)
    yield image(
        "pvp/dynamic_vipsign_window_title_bg",
        Picture(640, 90, path("M0 0H640V78H470L461 87H179L170 78H0Z", linear(darken(ROYAL, 0.2), darken(ROYAL, 0.75))),
                line("M0 78H170L179 87H461L470 78H640", GOLD, 2)))
    row = panel(609, 167, darken(ROYAL, 0.5), darken(ROYAL, 0.8), GOLD, 12, AMBER)
    yield image("pvp/dynamic_vipsign_item_panel", row.over(path("M13 2H607V38H2V13Z", linear("#ffeab0", GOLD))))
    yield frame("activity", "window_title_image", band(360, 60, darken(GOLD, 0.55), AMBER, 0.7))
    yield frame(
        "activity", "sign_background_1",
        Picture(110, 34, path("M1 1H109L98 17L109 33H1Z", linear(RED, darken(RED, 0.45)), stroke=AMBER,
                              stroke_width=1.5)))


def equipment_hangar():
    return Picture(
        610, 560,
        panel(610, 560).body, grid(610, 560, 28), halo(305, 308, 250, BLUE, 0.45), [
            circle(305, 308, radius, "none", stroke=EDGE_LIT, opacity=0.16, stroke_width=width, stroke_dasharray=dashes)
            for radius, width, dashes in ((150, 1.5, None), (176, 8, "2 9"), (205, 1.5, "70 22"))
        ], caps=(24, 24, 562, 512))


def assets():
    yield image("treasure_background", hall(640, 480, "#d89a3a"))
    yield frame("activity", "treasure_tip", treasure(COBALT, False))
    yield frame("activity", "treasure_tip_new", treasure(RED, True))
    yield image("activity/activity_diamond_01", number_wheels())
    yield from vip_window()

    yield image("icon/mache/dynamic_equip_bg", hall(640, 600, BLUE))
    yield frame("activity", "equipment_background", equipment_hangar())
    for quality, name, body, trim in LOTTERIES:
        yield image(f"icon/mache/dynamic_equip_{quality}_bg", lottery_card(QUALITIES[quality]))
        yield image(f"icon/icon/equip_lottry_{name}",
                    Picture(150, 150, on_square(modelled(treasures.chest(body, trim)), 75, 75, 142)))
    for quality, colour in QUALITIES.items():
        yield frame("activity", f"equipment_icon_{quality}",
                    Picture(52, 52,
                            slot(52, colour, 7).body, emblem("gear", 26, 26, 32, lighten(colour, 0.3))))

    yield image(
        "pvp/dynamic_panel_bg1",
        panel(560, 760, "#183a59", NAVY_DEEP, "#3c86b8", 20, opacity=1).over(rect(10, 8, 540, 74, fading(BLUE, 0.5)),
                                                                             rect(10, 82, 540, 1.5, fading(AMBER))))
    yield image(
        "pvp/dynamic_build_background",
        panel(200, 380).over(grid(200, 380, 20), halo(100, 190, 98, BLUE, 0.6, 170), halo(100, 290, 90, CYAN, 0.35,
                                                                                          30)))
    yield image("icon/alliance_sign_build_1", energy_matrix(True))
    yield image("icon/alliance_sign_build_2", energy_matrix(False))
