"""The general interface kit that the screens' layouts are made of; docs/art.md lists it."""

from kit.assets import frame
from kit.controls import badge, check_box, glyph_button, knob, radio, switch, symbol, with_pressed
from kit.glyphs import GLYPHS, emblem
from kit.goods import RESOURCES, faceted_star, resource
from kit.palette import (AMBER, BLUE, CYAN, EDGE, EDGE_LIT, GOLD, GREEN, ICE, INK, LIME, NAVY_DEEP, NIGHT, ORANGE, PINK,
                         QUALITIES, RED, TEAL, WHITE, darken)
from kit.panels import (band, bar, brackets, button, centre_caps, cut_box, divider, fading, footer, hatching, header,
                        inset, panel, slot, tinted_panel, track)
from kit.svg import Picture, glowing, halo, line, linear, path, place, rays, rect

SHEET = "ui"
BUTTON_COLOURS = {"blue": BLUE, "gold": "#eaa922", "green": "#47b02f", "red": "#d63c33", "dark": "#2d5474"}
BAR_COLOURS = {"blue": "#38b6f5", "green": "#5fd83a", "gold": "#f6c93c", "red": "#f0503f", "purple": "#b572f5"}
SQUARE_BUTTONS = {
    BLUE: "plus minus info help search refresh edit mail chat share pin bookmark gear list up upgrade back left right "
    "shield eye person_add gift swap send",
    BUTTON_COLOURS["gold"]: "speed cart",
    BUTTON_COLOURS["green"]: "tick",
    BUTTON_COLOURS["red"]: "cross trash swords ban",
}
ATTRIBUTES = {
    "attack": ("sword", ORANGE),
    "life": ("heart", RED),
    "hit": ("target", CYAN),
    "dodge": ("dodge", LIME),
    "crit": ("burst", AMBER),
    "tough": ("shield", "#a877ff"),
    "load": ("weight", "#d9a76a"),
    "speed": ("speed", TEAL),
    "power": ("swords", GOLD),
    "command": ("flag", BLUE),
    "time": ("clock", EDGE_LIT),
    "troops": ("mecha", PINK),
}


def title_bar():
    wing = [hatching(18, 37, 4, 14, EDGE_LIT, opacity=0.3)]
    return Picture(640, 90, path("M0 0H640V78H470L461 87H179L170 78H0Z", linear("#1f4a70", "#122c46", NAVY_DEEP)),
                   rect(0, 0, 640, 2, fading(EDGE_LIT, 0.5)), wing, line("M0 78H170L179 87H461L470 78H640", EDGE, 2),
                   halo(320, 85, 150, CYAN, 0.6, 5), rect(180, 85.5, 280, 2.5, fading(ICE)))


def title_plate():
    return Picture(400, 56, halo(200, 28, 200, BLUE, 0.55, 28))


def tab(chosen):
    if not chosen:
        return panel(200, 64, "#15314b", "#0c1f33", darken(EDGE, 0.1), 10, accent=None)
    return button(200, 64, BLUE).over(rect(14, 58, 172, 3, fading(ICE)))


def flat(width, height, colour, opacity, cut=0):
    return Picture(width, height, path(cut_box(0, 0, width, height, cut), colour, opacity=opacity),
                   caps=centre_caps(width, height, cut + 2))


def surfaces():
    return {
        "title_bar": title_bar(),
        "title_plate": title_plate(),
        "footer": footer(),
        "tab": tab(False),
        "tab_actived": tab(True),
        "panel": panel(120, 120),
        "panel_plain": panel(120, 120, accent=None),
        "panel_inset": inset(64, 64),
        "panel_light": tinted_panel(120, 120, "#3aa5ee"),
        "panel_gold": tinted_panel(120, 120, GOLD),
        "panel_green": tinted_panel(120, 120, GREEN),
        "panel_red": tinted_panel(120, 120, RED),
        "panel_glass": panel(120, 120, NAVY_DEEP, NIGHT, accent=None, opacity=0.78),
        "popup": panel(200, 200, "#183a59", NAVY_DEEP, "#3c86b8", 20, opacity=1),
        "row": panel(120, 80, "#163450", "#0f253b", darken(EDGE, 0.15), 10, accent=None),
        "row_actived": tinted_panel(120, 80, "#3aa5ee", 10),
        "stripe": flat(32, 32, EDGE_LIT, 0.07),
        "shade": flat(32, 32, INK, 0.62, 6),
        "white": flat(8, 8, WHITE, 1),
        "header": header(300, 40),
        "header_gold": header(300, 40, GOLD),
        "band": band(400, 48, "#1a5a8c"),
        "band_gold": band(400, 48, "#8a5a12", AMBER),
        "band_red": band(400, 48, "#8a1f1a"),
        "divider": divider(400),
        "divider_vertical": Picture(2, 80, place(divider(80).body, 2, 0, turn=90)),
        "input": inset(120, 52, 8, EDGE_LIT, 1),
        "name_plate": panel(120, 32, NAVY_DEEP, NIGHT, cut=6, accent=None, opacity=0.85),
        "badge": badge(30, 30),
        "badge_blue": badge(30, 30, BLUE),
        "badge_green": badge(30, 30, GREEN),
        "badge_gold": badge(30, 30, BUTTON_COLOURS["gold"]),
        "slot": slot(100, EDGE, strength=0.6),
        **{f"slot_{name}": slot(100, colour)
           for name, colour in QUALITIES.items()},
        "select": Picture(108, 108, glowing(AMBER, 1.5, brackets(108, 108, "#ffe79a", margin=4)),
                          caps=centre_caps(108, 108, 26)),
        "glow": Picture(128, 128, halo(64, 64, 64, WHITE)),
        "rays": Picture(240, 240, rays(120, 120, 120, AMBER, 14, 0.8), halo(120, 120, 90, AMBER, 0.7)),
    }


def controls():
    return {
        "button_disable": button(160, 60, "#56626e", depth=0.3),
        "check": check_box(44, False),
        "check_on": check_box(44, True),
        "check_mark": Picture(44, 44, emblem("tick", 23.3, 20.7, 33.4, LIME)),
        "radio": radio(40, False),
        "radio_on": radio(40, True),
        "switch": switch(False),
        "switch_on": switch(True),
        "knob": knob(40),
        "track": track(64, 16),
        **{f"bar_{name}": bar(64, 16, colour)
           for name, colour in BAR_COLOURS.items()},
        **{f"arrow_{way}": symbol(f"chevron_{way}", 44, EDGE_LIT)
           for way in ("left", "right", "up", "down")},
        "arrow_gain": symbol("right", 36, LIME),
        "tick": symbol("tick", 36, LIME),
        "cross": symbol("cross", 36, RED),
        "lock": symbol("lock", 44, GOLD),
        "star": Picture(40, 40, faceted_star(20, 21.5, 19)),
        "star_empty": Picture(40, 40, faceted_star(20, 21.5, 19, "#33465a")),
    }


def assets():
    for name, picture in (surfaces() | controls()).items():
        yield frame(SHEET, f"ui_{name}", picture)
    for name, colour in BUTTON_COLOURS.items():
        yield from with_pressed(SHEET, f"ui_button_{name}", lambda pressed: button(160, 60, colour, pressed))
    yield from with_pressed(SHEET, "ui_close", glyph_button("cross", "#c2332c"))
    for colour, names in SQUARE_BUTTONS.items():
        for name in names.split():
            yield from with_pressed("symbols", f"ui_btn_{name}", glyph_button(name, colour, 56, 56))
    for name in GLYPHS:
        yield frame("symbols", f"ui_glyph_{name}", symbol(name, 48))
    for name in RESOURCES:
        yield frame("symbols", f"ui_res_{name}", Picture(40, 40, resource(name, 20, 20, 37)))
        yield frame("symbols", f"ui_res_{name}_big", Picture(88, 88, resource(name, 44, 44, 82)))
    for name, (shape, colour) in ATTRIBUTES.items():
        yield frame("symbols", f"ui_attr_{name}", symbol(shape, 40, colour))
    # No taller than a line of rich text.
    yield frame("symbols", "ui_inline_diamond", Picture(32, 28, resource("diamond", 14, 14, 27)))
    yield frame("symbols", "ui_inline_time", symbol(ATTRIBUTES["time"][0], 26, ATTRIBUTES["time"][1]))
