"""What the framework itself draws: standard buttons, the dialog, the busy overlay, bars and the slider."""

from kit.assets import SCREEN_FOLDERS, frame, image
from kit.controls import check_box, glyph_button, knob, with_pressed
from kit.glyphs import emblem
from kit.palette import AMBER, BLUE, CYAN, EDGE, EDGE_LIT, GOLD, GREEN, ICE, NAVY_DEEP, RED, WHITE
from kit.panels import backdrop, band, bar, button, cut_box, fading, hatching, panel, track
from kit.svg import Picture, across, arc, blurred, circle, halo, line, linear, path, place, polygon, rect, regular

#: These buttons carry titles of their own colour, so their faces are darker than the general kit's.
TITLE_DEPTH, RED_TITLE_DEPTH = 0.58, 0.76


def titled_button(colour, width):
    return lambda pressed: button(width, 60, colour, pressed, depth=RED_TITLE_DEPTH if colour == RED else TITLE_DEPTH)


def standard_buttons():
    # Narrow, because the code stretches them with a centre that starts 12 units in and is 3 wide.
    yield from with_pressed("public", "button_common", titled_button(BLUE, 27))
    yield from with_pressed("public", "button_buy", titled_button(GOLD, 27))
    yield frame("public", "button_red", titled_button(RED, 27)(False))
    yield frame("public", "button_common_disable", button(27, 60, "#56626e", depth=0.55))
    yield from with_pressed("public", "button_green", titled_button(GREEN, 140))


def dialog_panel():
    width, height = 640, 330
    ornament = [hatching(22, 27, 5, 12, EDGE_LIT, opacity=0.4), line("M22 47H96", EDGE_LIT, 1, opacity=0.35)]
    return Picture(width, height,
                   panel(width - 8, height, "#14304a", NAVY_DEEP, "#3c86b8", 20, opacity=1).at(4, 0),
                   path("M25 2H634V64H6V21Z", linear(("#2b78b4", 0.55), ("#1a4a74", 0.25))),
                   rect(6, 64, width - 12, 1.5, fading(EDGE_LIT, 0.8)), ornament, place(ornament, width, 0, flip=True),
                   caps=(300, 150, 20, 5))


def dialog():
    yield frame("tips", "pop_bg", dialog_panel())
    yield frame(
        "tips", "pop_tittle_icon_tips",
        Picture(66, 66, halo(40, 36, 26, CYAN, 0.4),
                polygon(regular(40, 36, 20, 6), linear(BLUE, "#12456f"), stroke=EDGE_LIT, stroke_width=2),
                emblem("alert", 40, 36, 24)))
    yield from with_pressed("tips", "button_confirm", glyph_button("tick", BLUE, 150, 60))
    for name, colour in (("blue", BLUE), ("yellow", GOLD), ("red", RED)):
        yield from with_pressed("tips", f"pop_button_{name}",
                                lambda pressed, colour=colour: button(150, 60, colour, pressed))
    yield frame("tips", "checkbox_close", check_box(44, False))
    yield frame("tips", "checkbox_on", check_box(44, True))


def busy_overlay():

    def segment(index, colour, **style):
        return line(arc(56, 56, 38, 45 * index - 17, 45 * index + 17), colour, 9, stroke_linecap="butt", **style)

    yield frame(
        "loading", "public_loading_background",
        Picture(112, 112, circle(56, 56, 49, NAVY_DEEP, stroke=EDGE, stroke_width=1.5, fill_opacity=0.85),
                [segment(index, "#1b3f5e") for index in range(8)], emblem("mecha", 56, 56, 40, EDGE_LIT)))
    yield frame(
        "loading", "public_loading_light",
        Picture(112, 112, halo(56, 18, 18, CYAN, 0.8),
                [segment(-index, CYAN, opacity=1 - index / 4.5) for index in range(1, 4)], segment(0, ICE)))
    strip = band(640, 88, "#0c2740", EDGE_LIT, 0.9)
    yield frame("loading", "public_loading_panel",
                Picture(640, 88, rect(0, 0, 640, 88, "#071523", opacity=0.85), strip.body, caps=(315, 40, 10, 8)))


def bars():
    thin_caps = (3, 1, 10, 2)
    yield frame("public", "progress_statu_bg",
                Picture(16, 4, rect(0, 0, 16, 4, linear("#0a1c2e", "#2a587e"), 1), caps=thin_caps))
    for name, colour in (("exp", "#38b6f5"), ("energy", AMBER)):
        yield frame("public", f"progress_{name}", Picture(16, 4, bar(16, 4, colour).body, caps=thin_caps))
        yield frame(
            "public", f"progress_{name}_bg_light",
            Picture(45, 38, blurred(3.5, rect(14, 15, 17, 8, colour), opacity=0.6, margin=2), caps=(19, 17, 7, 2)))
        yield frame("public", f"progress_{name}_light",
                    Picture(24, 6, rect(0, 0.5, 24, 5, across((WHITE, 0), (WHITE, 0.15), (WHITE, 0.85)), 2)))
    yield frame("public", "army_barbg1", track(350, 8))
    yield frame("public", "army_barbg2", bar(350, 8, "#38b6f5"))
    yield frame("public", "army_btnontrol", knob(40))


def windows():
    for height, folder in SCREEN_FOLDERS.items():
        yield image(f"{folder}window_bg", backdrop(640, height), density=1)
    yield frame("public", "window_effect_light",
                Picture(640, 40, halo(320, 20, 340, CYAN, 0.9, 20), rect(0, 18.5, 640, 3, fading(WHITE))))
    cell = panel(40, 60, "#163450", "#0f253b", cut=8, accent=None)
    yield frame("public", "list_cell_bg", Picture(40, 60, cell.body, caps=(10, 10, 20, 40)))
    yield image(
        "player_filter01",
        Picture(160, 70, path(cut_box(4, 8, 152, 54, 10), linear((BLUE, 0.1), (BLUE, 0.5)), stroke=EDGE),
                halo(80, 61, 76, CYAN, 0.7, 9), rect(8, 59.5, 144, 2.5, fading(ICE))))


def assets():
    for group in (standard_buttons, dialog, busy_overlay, bars, windows):
        yield from group()
