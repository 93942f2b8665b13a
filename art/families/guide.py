"""The adjutant, her panels, and the arrows and rings with which she points."""

from families.parts import faces, subjects
from kit.assets import frame, image
from kit.controls import glyph_button
from kit.glyphs import emblem
from kit.goods import on_square
from kit.palette import AMBER, BLUE, CYAN, EDGE_LIT, GOLD, GREEN, ICE, NAVY_DEEP, ORANGE, WHITE
from kit.panels import cut_box, fading, grid, hatching, panel, round_button
from kit.svg import Picture, arc, circle, clipped, glowing, halo, line, linear, path, place, rect, shadowed

RING_FRAMES = 10


def speech_panel(width, height):
    """Opaque: the adjutant talks over busy screens, whose words must not show through hers."""
    return panel(width, height, "#1a4166", NAVY_DEEP, "#4a9fd6", 18, opacity=1)


def adjutant(coat):
    """She stands at the left of a wide picture, so that she hides little of what she talks about."""
    return Picture(500, 230, glowing(CYAN, 4, place(faces.adjutant(coat), 104, 98, 1.05), opacity=0.55))


def with_adjutant(picture, x, y, scale):
    inside = path(cut_box(0, 0, picture.width, picture.height, 18, 2), WHITE)
    return Picture(picture.width, picture.height, picture.body,
                   clipped(inside, halo(x, y, 130 * scale, CYAN, 0.5), shadowed(place(faces.adjutant(), x, y, scale))))


def pointer():
    """Points down, its tip at the origin."""
    shape = "M0 0L-30 -36H-14V-72H14V-36H30Z"
    return glowing(
        AMBER, 3,
        path(shape, linear("#fff3b8", AMBER, ORANGE), stroke="#5a2c04", stroke_width=2.5, stroke_linejoin="round"),
        line("M-9 -67V-33H-20", WHITE, 2, opacity=0.7))


def ring(step):
    share = step / RING_FRAMES
    arcs = [line(arc(75, 75, 66, 120 * (index + share), 120 * (index + share) + 70), ICE, 4) for index in range(3)]
    return Picture(150, 150, glowing(CYAN, 3, circle(75, 75, 59, "none", stroke=CYAN, stroke_width=2), arcs),
                   circle(75, 75, 30 + 28 * share, "none", stroke=CYAN, stroke_width=3, opacity=0.7 * (1 - share)))


def assets():
    pictures = {
        "guide_panel": speech_panel(640, 185),
        "guide_lady_ult": adjutant("#2f7fd0"),
        "guide_lady": adjutant("#3c5f86"),
        "guide_title": Picture(400, 24, rect(0, 11, 400, 1.5, fading(EDGE_LIT, 0.8)), halo(200, 12, 40, CYAN, 0.6, 12),
                               emblem("chat", 200, 12, 20, EDGE_LIT)),
        "guide_arrow": Picture(76, 88, place(pointer(), 38, 81)),
        "target_select_rent": Picture(
            35, 35, glowing(AMBER, 1.5, rect(4, 4, 27, 27, "none", 6, stroke="#ffe79a", stroke_width=3)),
            caps=(15, 15, 5, 5)),
    }
    for name, picture in pictures.items():
        yield frame("guide", name, picture)
    for step in range(RING_FRAMES):
        yield frame("action_funguide_round", f"action_funguide_round_{step + 1:02}", ring(step))

    yield frame("main", "guide_taskbg", panel(440, 56, "#1a4166", NAVY_DEEP, GOLD, 10, AMBER, 0.92))
    yield frame("main", "guide_question", round_button(60, BLUE).over(emblem("help", 30, 30, 36)))
    yield frame("main", "guide_taskComplete", round_button(44, GREEN).over(emblem("tick", 22, 22, 26)))
    yield frame("main", "dialog_background_01", with_adjutant(speech_panel(470, 144), 84, 62, 0.66))

    yield image("funguide/action_funguide_mask", Picture(150, 150, circle(75, 75, 59, WHITE)))
    yield image("funguide/funguide_arrow", Picture(88, 76, place(pointer(), 7, 38, turn=90)))
    yield image("funguide/funguide_radar", speech_panel(340, 110))
    yield image("funguide/funguide_btn_01", glyph_button("skip", "#2d5474", 100, 72)(False))
    yield image("funguide/funguide_bg_03", Picture(48, 80, emblem("chevron_right", 24, 40, 36, EDGE_LIT)))
    banner = speech_panel(610, 180).over(grid(610, 180, 20), hatching(470, 150, 12, 12, EDGE_LIT, opacity=0.3),
                                         line("M250 110Q300 40 350 90T450 80T560 90", AMBER, 3, stroke_dasharray="1 9"),
                                         [
                                             on_square(drawing, x, y, 84)
                                             for drawing, x, y in ((subjects.mecha_face(), 270, 96),
                                                                   (subjects.flask(), 400, 80),
                                                                   (subjects.war_map(), 530, 86))
                                         ])
    yield image("funguide/funguide_bg_01", with_adjutant(banner, 104, 78, 0.84))
    yield image(
        "icon/guideopen_panel_1",
        speech_panel(588, 395).over(rect(20, 28, 548, 62, fading(BLUE, 0.6)), rect(20, 90, 548, 1.5, fading(AMBER))))
