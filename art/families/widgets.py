"""Plates, marks and small buttons that the windows' code names."""

from families.parts import subjects
from families.world.atlas import ISLAND_SIZE, resource_islands
from kit.assets import frame, image
from kit.controls import badge, glyph_button, switch, symbol, with_pressed
from kit.glyphs import emblem
from kit.goods import on_square, resource
from kit.palette import (AMBER, BLUE, BRONZE, CYAN, EDGE, EDGE_LIT, GOLD, GREEN, GREY, ICE, INK, LIME, NAVY_DEEP, NIGHT,
                         PURPLE, QUALITIES, RED, SILVER, WHITE, darken, lighten, mix)
from kit.panels import (band, brackets, button, centre_caps, cut_box, divider, footer, header, inset, panel, slot,
                        tinted_panel)
from kit.svg import Picture, across, circle, glowing, group, halo, line, linear, path, place, rect, text

SHEET = "widgets"
SLATE, DIAMOND_GOLD, LEAF, BRICK = "#2d5474", "#eaa922", "#47b02f", "#d63c33"

#: name: (symbol, colour, width)
BUTTONS = {
    "button_add": ("plus", BLUE, 60),
    "button_info": ("info", BLUE, 60),
    "button_delete": ("trash", BRICK, 60),
    "button_levelup": ("upgrade", BLUE, 76),
    "button_position": ("pin", BLUE, 60),
    "button_sendEmail": ("edit", BLUE, 60),
    "button_shield": ("ban", SLATE, 60),
    "button_speed_up": ("speed", DIAMOND_GOLD, 76),
    "button_list_close": ("cross", BRICK, 60),
    "button_list_expand": ("chevron_down", SLATE, 60),
    "button_list_contract": ("chevron_up", SLATE, 60),
}
RESOURCE_ICONS = {
    "coins": "coin", "iron": "metal", "gas": "oil", "si": "titanium", "uranium": "uranium", "diamond": "diamond",
    "gems": "diamond", "medal": "honour"
}
VIP_LEVELS = range(11)


def buttons():
    for name, (shape, colour, width) in BUTTONS.items():
        yield from with_pressed(SHEET, name, glyph_button(shape, colour, width))
    yield from with_pressed(SHEET, "button_levelup_green", glyph_button("upgrade", LEAF, 76), "_activied")
    yield from with_pressed(SHEET, "button_pvpattack", glyph_button("swords", BRICK, 76), "_activied")
    for normal, pressed, draw in (("army_btndel1", "army_btndel2", glyph_button("cross", BRICK, 44, 44)),
                                  ("army_btnback01", "army_btnback02", glyph_button("back", LEAF, 76))):
        yield frame(SHEET, normal, draw(False))
        yield frame(SHEET, pressed, draw(True))
    for name, shape in (("army_btnadd1", "plus"), ("army_btnreduce1", "minus")):
        yield frame(SHEET, name, glyph_button(shape, BLUE, 44, 44)(False))
    for name, shape, colour in (("world", "globe", BLUE), ("alliance", "alliance", LEAF)):
        yield frame(SHEET, f"chat_button_{name}", glyph_button(shape, colour, 76)(False))
    yield from bookmark_kinds()


def bookmark_kinds():
    """The kinds of bookmark, plain and chosen: a resource island is shown as the map shows it."""
    for name, chosen, shape, colour in (("enemy", "_active", "skull", RED), ("friend", "_actived", "people", LIME)):
        plain = Picture(56, 56, emblem(shape, 28, 28, 42, mix(colour, GREY, 0.45)))
        yield frame(SHEET, f"favorite_{name}", plain)
        yield frame(SHEET, f"favorite_{name}{chosen}",
                    Picture(56, 56, halo(28, 28, 28, colour, 1), emblem(shape, 28, 28, 48, colour)))
    scale = 60 / ISLAND_SIZE[0]
    island = place(resource_islands()["coin"], -2, 28 - ISLAND_SIZE[1] * scale / 2 - 2, scale)
    yield frame(SHEET, "favorite_resource", Picture(56, 56, group(island, opacity=0.6)))
    yield frame(SHEET, "favorite_resource-actived", Picture(56, 56, halo(28, 30, 28, AMBER, 0.8), island))


def strip(width, height, colour=BLUE):
    """A plate for a line of text, fading to the right."""
    return Picture(width, height, rect(0, 0, width, height, across((colour, 0.42), (colour, 0.2), (colour, 0.02))),
                   caps=centre_caps(width, height, 2))


def empty_place():
    return inset(290, 127, 12).over(path(cut_box(0, 0, 290, 127, 12, 6), "none", stroke=EDGE, stroke_dasharray="7 5"))


def display_stand():
    """The lit floor that a mecha is shown on."""
    return Picture(
        140, 140,
        slot(140, EDGE, 12, 0.7).body, halo(70, 110, 62, CYAN, 0.35, 22), [
            path(
                f"M{70 - radius} 110a{radius} {radius / 3} 0 1 0 {2 * radius} 0a{radius} {radius / 3} 0 1 0 {-2 * radius} 0",
                "none", stroke=EDGE_LIT, opacity=opacity) for radius, opacity in ((54, 0.25), (42, 0.5))
        ])


def plates():
    return {
        "input_background": Picture(
            10, 56, rect(0.5, 0.5, 9, 55, linear(("#030a12", 0.92), ("#0a1c2e", 0.92)), 2, stroke="#3c7fae"),
            caps=(3, 10, 4, 35)),
        "list_icon_bg": slot(100, EDGE, strength=0.6),
        "head_icon_bg": panel(118, 160, accent=None),
        **{f"equipitem_bg_{quality}": slot(100, colour)
           for quality, colour in enumerate(QUALITIES.values(), 1)},
        "list_class_line": divider(600),
        "list_class_line_440": divider(440),
        "list_resources_bg": inset(64, 64, opacity=0.5),
        "head_shade_bg": strip(386, 108),
        "blue_shade_bg": band(496, 40, "#1a5a8c"),
        "canva_background_1": inset(64, 64),
        "pannel_background_1": panel(120, 90, accent=None, cut=10),
        "pannel_background_4": Picture(210, 150,
                                       panel(210, 150).body, caps=(80, 60, 50, 30)),
        "outergrow_rect": Picture(
            50, 50, glowing(CYAN, 2, path(cut_box(5, 5, 40, 40, 10), "none", stroke=EDGE_LIT, stroke_width=1.5)),
            caps=(20, 20, 10, 10)),
        "comm_select_ui": Picture(125, 125, glowing(AMBER, 2, brackets(125, 125, "#ffe79a", 22, 4, 7)),
                                  caps=centre_caps(125, 125, 36)),
        "tips_bg1": panel(230, 72, "#163450", NAVY_DEEP, cut=10, accent=None),
        "tips_bg2": display_stand(),
        "tips_bg3": strip(280, 44),
        "army_bg1": inset(150, 40),
        "army_bg3": inset(90, 30, 6),
        "army_bg5": panel(140, 30, darken(GREEN, 0.5), darken(GREEN, 0.7), GREEN, 6, None),
        "army_bg6": header(300, 44),
        "army_bg7": panel(190, 190, accent=None),
        "army_bg2": tinted_panel(190, 190, "#3aa5ee"),
        "army_bg10": empty_place(),
        "army_bg8": Picture(32, 116, rect(0, 0, 32, 116, "#3c7fae"), rect(1, 1, 30, 114, linear("#1d4569", NAVY_DEEP)),
                            caps=(1, 1, 30, 114)),
        "recharge_bg2": header(240, 32),
        "recharge_bg3": ribbon(BLUE),
        "recharge_bg4": ribbon(BRICK),
        "recharge_bg5": ribbon(PURPLE),
    }


def ribbon(colour):
    return Picture(
        120, 32,
        path("M1 1H119L110 16L119 31H1Z", linear(lighten(colour, 0.05), darken(colour, 0.4)),
             stroke=lighten(colour, 0.55), stroke_width=1.2), caps=(4, 4, 100, 24))


def stamp():
    """Tilted like the red word that is written on it."""
    rings = [
        circle(0, 0, 46, "none", stroke=RED, stroke_width=3),
        circle(0, 0, 40, "none", stroke=RED, stroke_dasharray="3 3"),
        rect(-58, -19, 116, 38, "#2a0d12", 4, stroke=RED, stroke_width=2.5)
    ]
    return Picture(128, 100, place([rings, [emblem("star", 0, y, 13, RED) for y in (-29, 29)]], 64, 50, turn=-19))


def vip_tag(level):
    colour = BRONZE if level < 4 else GOLD if level < 8 else PURPLE
    return Picture(56, 24,
                   button(56, 24, colour, cut=6).body, text(f"VIP{level}", 28, 17.5, 15, WHITE, darken(colour, 0.75),
                                                            3))


def marks():
    return {
        "public_icon_remind": Picture(30, 30,
                                      badge(30, 30).body, emblem("alert", 15, 15, 17, WHITE)),
        "icon_gou": symbol("tick", 32, LIME),
        "icon_cha": symbol("cross", 32, RED),
        "arrow_down": symbol("down", 56, EDGE_LIT),
        "turnpage_button": Picture(48, 72, halo(24, 36, 24, CYAN, 0.6, 36), emblem("chevron_right", 24, 36, 54,
                                                                                   EDGE_LIT)),
        "cancel_line": Picture(90, 12, line("M3 9L87 3", INK, 4.5), line("M3 9L87 3", RED, 2.5)),
        "radiobuttons_open": switch(True),
        "radiobuttons_close": switch(False),
        "signed_bg_icon": stamp(),
        "sign_btn_icon": symbol("edit", 32, AMBER),
        "palery_mailAnnex": symbol("gift", 32, AMBER),
        "player_closemail": Picture(80, 80, on_square(subjects.envelope(), 40, 40, 76)),
        "player_openmail": Picture(80, 80, on_square(subjects.envelope(True), 40, 40, 72)),
        "point_page_icon": Picture(20, 20, circle(10, 10, 5, NIGHT, stroke=EDGE, stroke_width=1.5)),
        "point_page_current_icon": Picture(20, 20, halo(10, 10, 10, CYAN, 1), circle(10, 10, 5.5, linear(ICE, CYAN))),
        "vip_tip_free": Picture(52, 52, on_square(subjects.vip_crown(), 26, 26, 48)),
        "line_icon_1": Picture(40, 68, line("M20 3V44", EDGE, 3), halo(20, 48, 18, CYAN, 0.6),
                               emblem("chevron_down", 20, 48, 28, CYAN)),
        "equip_icon_1": Picture(24, 24, halo(12, 12, 12, CYAN, 1), circle(12, 12, 7, NIGHT, stroke=CYAN,
                                                                          stroke_width=2), circle(12, 12, 3, ICE)),
        **{f"vip_{level}": vip_tag(level)
           for level in VIP_LEVELS},
        **{
            f"resources_icon_{name}": Picture(40, 40, resource(kind, 20, 20, 37))
            for name, kind in RESOURCE_ICONS.items()
        },
    }


def ranking_row(colour, strength):
    paint = across((colour, strength), (colour, strength * 0.4), (colour, strength * 0.15))
    return Picture(640, 75, rect(8, 2, 624, 71, "#10283f", opacity=0.9), rect(8, 2, 624, 71, paint),
                   rect(8, 2, 4, 71, colour),
                   [rect(8, y, 624, 1, across((colour, 0.8), (colour, 0.15))) for y in (2, 72)])


def files():
    rows = {1: (BRONZE, 0.5), 2: (SILVER, 0.4), 3: (GOLD, 0.55), 4: (BLUE, 0.45), 5: (EDGE, 0.15)}
    return {
        "list_down_bg": footer(),
        "list_down_bg2": footer(),
        "list_tittle_bg": band(640, 70, "#1f67a0"),
        **{f"rank/rank_bg{number}": ranking_row(*look)
           for number, look in rows.items()},
    }


def assets():
    yield from buttons()
    for name, picture in (plates() | marks()).items():
        yield frame(SHEET, name, picture)
    for name, picture in files().items():
        yield image(name, picture)
