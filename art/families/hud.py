"""The main screen's bars and the buttons round its edges."""

from families.parts import machines, subjects, treasures
from families.parts.subjects import shrunk
from kit.assets import frame
from kit.controls import glyph_button, symbol, with_pressed
from kit.glyphs import emblem
from kit.goods import RESOURCES, modelled, on_square
from kit.palette import (AMBER, BLUE, CYAN, EDGE, EDGE_LIT, GOLD, GREEN, ICE, INK, LIME, NAVY_DEEP, NIGHT, ORANGE,
                         PURPLE, RED, STEEL, TEAL, WHITE, darken)
from kit.panels import button, cut_box, fading, panel, round_button
from kit.svg import Picture, clipped, halo, line, linear, outline, path, place, rect, sparkle

SHEET = "main"
TOOL_SIZE, MENU_SIZE = 86, 72
TOOL_BLUE = "#2a7fc0"


def tool(drawing, colour=TOOL_BLUE):
    """A round button of the side columns."""

    def draw(pressed):
        middle = TOOL_SIZE / 2
        return Picture(TOOL_SIZE, TOOL_SIZE, halo(middle + 1, middle + 3, middle, INK, 1),
                       round_button(76, colour, pressed).at(5, 5),
                       on_square(drawing, middle, middle - 1, 56 if pressed else 61))

    return draw


def menu(drawing):
    """A picture of the bottom row; its caption is drawn below it."""

    def draw(pressed):
        middle = MENU_SIZE / 2
        return Picture(MENU_SIZE, MENU_SIZE, halo(middle, middle + 2, middle, AMBER if pressed else BLUE, 1),
                       on_square(drawing, middle, middle, 60 if pressed else 66))

    return draw


def top_bar():
    return Picture(640, 159, rect(0, 0, 640, 108, linear("#1d4569", "#10283f")), halo(60, 40, 260, BLUE, 0.3, 66),
                   path("M0 108H640V147L629 158H11L0 147Z", linear(NIGHT, NAVY_DEEP), opacity=0.96),
                   rect(0, 107, 640, 1.5, fading(EDGE_LIT, 0.6)), line("M0 147L11 158H629L640 147", EDGE, 2),
                   rect(120, 156.5, 400, 2, fading(EDGE_LIT)))


def bottom_bar():
    return Picture(640, 169, path("M0 12L12 0H628L640 12V58H0Z", NIGHT, opacity=0.74),
                   line("M0 12.5L12 .8H628L640 12.5", EDGE, 1.2),
                   rect(0, 57, 640, 112, linear("#1d4569", "#10283f", NAVY_DEEP)), rect(0, 56, 640, 2, EDGE),
                   rect(116, 56, 524, 2, fading(EDGE_LIT)),
                   button(110, 108, TOOL_BLUE, cut=12, depth=0.25).at(4, 59))


def bubble():
    shape = "M16 5H96Q107 5 107 16V74Q107 85 96 85H68L56 106L44 85H16Q5 85 5 74V16Q5 5 16 5Z"
    return Picture(
        112, 110,
        place(path(shape, linear(("#1d4a72", 0.95), (NAVY_DEEP, 0.95)), stroke=EDGE_LIT, stroke_width=2), 11.2, 9, 0.8))


def running_lights(step, steps):
    """Two sparks that chase each other round a square."""

    def on_track(share):
        side, along = divmod(share % 1 * 4, 1)
        offset = 7 + 58 * along
        return ((offset, 7), (65, offset), (72 - offset, 65), (7, 72 - offset))[int(side)]

    heads = [(step / steps + half) / 2 for half in (0, 1)]
    trails = [
        halo(*on_track(head - index * 0.008), 6.5 - index * 0.14, AMBER, 0.9 - index * 0.03) for head in heads
        for index in range(28)
    ]
    return Picture(72, 72, trails, [sparkle(*on_track(head), 7, AMBER) for head in heads])


def sheen(step, steps):
    """A gleam that crosses a button; the first frame is empty."""
    x = -30 + 190 * step / (steps - 1)
    gleam = path(
        outline([(x, 0), (x + 24, 0), (x + 4, 48), (x - 20, 48)]) + outline([(x + 30, 0), (x + 36, 0), (x + 16, 48),
                                                                             (x + 10, 48)]), WHITE, opacity=0.4)
    return Picture(136, 48, step and clipped(path(cut_box(0, 0, 136, 48, 8), WHITE), gleam))


def menu_buttons():
    drawings = {
        "base": modelled(subjects.plot() + subjects.headquarters()),
        "world": subjects.globe(),
        "source": modelled(subjects.plot("#b7a04e") + subjects.oil_field()),
        "quest": subjects.war_map(),
        "army": subjects.mecha_face(),
        "equip": modelled(machines.WEAPONS["gun"]()),
        "bundle": subjects.kit_bag(),
        "shop": subjects.stall(),
        "email": subjects.envelope(),
        "rank": treasures.cup(),
        "convert": modelled(treasures.gift(PURPLE)),
        "help": treasures.book(TEAL, "help"),
        "system": emblem("gear", 50, 50, 94, STEEL),
        "vip": subjects.vip_crown(),
        "building": modelled(subjects.workshop()),
        "alliance": subjects.alliance_arms(),
    }
    for name, drawing in drawings.items():
        yield from with_pressed(SHEET, f"btn_icon_{name}", menu(drawing))
    yield from with_pressed(SHEET, "btn_icon_player", menu(subjects.commander()), "_active")


def tool_buttons():
    crane = modelled(machines.crane().turn(-25))
    drawings = {
        "build_btn": crane,
        "fightbuff_btn": subjects.crossed_swords(),
        "sourcebuff_btn": shrunk(RESOURCES["metal"](), 44, 58, 86) + emblem("up", 76, 32, 46, LIME),
        "machine_btn": subjects.mecha_face(),
        "technology_btn": subjects.flask(),
        "dailysign_btn": treasures.calendar(RED, emblem("tick", 0, 0, 46, GREEN)),
        "activity_btn": modelled(treasures.gift(RED)),
        "leftequip_btn": modelled(treasures.chest(PURPLE)),
        "buildqueue": shrunk(crane, 44, 46, 88) + emblem("plus", 76, 74, 48, LIME),
    }
    for name, drawing in drawings.items():
        yield from with_pressed(SHEET, f"main_{name}", tool(drawing))
    yield frame(SHEET, "main_mission_green_btn", tool(subjects.clipboard())(False))
    yield frame(SHEET, "main_mission_btn_actived", tool(subjects.clipboard())(True))
    yield frame(SHEET, "main_left_secretaward", tool(modelled(treasures.chest(ORANGE)))(False))
    for name, shape, colour in (("fight_gongji", "swords", ORANGE), ("fight_zhushou", "flag", GREEN), ("fight_back",
                                                                                                       "back", TEAL)):
        yield frame(SHEET, f"main_{name}", tool(emblem(shape, 50, 44, 78), colour)(False))
    yield frame(SHEET, "main_notice_attick", tool(emblem("warning", 50, 40, 86, AMBER), RED)(False))
    for name, way in (("expand", "down"), ("contract", "up")):
        yield frame(SHEET, f"main_right_{name}_btn",
                    Picture(72, 72,
                            round_button(58, TOOL_BLUE).at(7, 7), emblem(f"chevron_{way}", 36, 36, 32)))


def assets():
    yield from menu_buttons()
    yield from tool_buttons()
    chat = glyph_button("chat", BLUE, 72, 48)
    pictures = {
        "main_topbar_bg": top_bar(),
        "main_bottombar_bg": bottom_bar(),
        "main_chatbtn_normal": chat(False),
        "main_chatbtn_select": chat(True),
        "main_notice_attick_icon": symbol("warning", 44, RED),
        "servertime_panel": panel(124, 42, "#1d4a72", NAVY_DEEP, darken(GOLD, 0.15), 9, AMBER, 0.92),
        "map_point_normal": Picture(20, 12, rect(1, 3, 18, 6, NIGHT, 3, stroke=EDGE)),
        "map_point_selected": Picture(20, 12, halo(10, 6, 10, CYAN, 1, 6), rect(1, 3, 18, 6, linear(ICE, CYAN), 3)),
        "product_icon_bg": bubble(),
        "progress_building_bg": Picture(8, 8, rect(0, 0, 8, 8, INK, 2, opacity=0.85), caps=(2, 2, 4, 4)),
        "progress_building": Picture(8, 8, rect(0, 0.8, 8, 6.4, linear(LIME, darken(GREEN, 0.1)), 2),
                                     caps=(2, 2, 4, 4)),
        "build_level_bg": Picture(46, 46,
                                  round_button(40, BLUE).at(3, 3)),
        "build_level_bg_new": Picture(50, 52, place(treasures.heater_shield("#17507f", GOLD), -1, 0.5, 0.52)),
    }
    for name, picture in pictures.items():
        yield frame(SHEET, name, picture)
    for step in range(10):
        yield frame(SHEET, f"prop_effect_{step + 1:02}", running_lights(step, 10))
        yield frame(SHEET, f"main_buttoneffect_{step + 1:02}", sheen(step, 10))
