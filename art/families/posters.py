"""The wide pictures at the head of activity windows, and the lettering that goes on them."""

from families.parts import machines, subjects, treasures
from families.parts.scenery import noise, stars
from families.parts.subjects import shrunk
from kit.assets import EDITIONS, frame, image
from kit.glyphs import emblem
from kit.goods import RESOURCES, modelled
from kit.model import fit
from kit.palette import AMBER, BLUE, COBALT, GREEN, ORANGE, PURPLE, RED, TEAL, WHITE, darken, lighten
from kit.panels import corner_lights, cut_box
from kit.svg import Picture, across, circle, clipped, group, halo, linear, outlined, path, radial, rays, shadowed, sparkle, text

WIDTH, HEIGHT = 620, 200
LEFT, RIGHT = 135, 485

#: In the order of EDITIONS.
LETTERING = {
    "normalsign_event_title": ("十日签到", "十日簽到", "Ten-Day Sign-In", "Présence : 10 jours"),
    "vipsign_event_title": ("VIP 尊享签到", "VIP 尊享簽到", "VIP Sign-In", "Présence VIP"),
    "alliance_sign_event_title": ("联盟聚能", "聯盟聚能", "Alliance Energy", "Énergie d'alliance"),
    "pvp_rank_title_bg": ("排名奖励", "排名獎勵", "Rank Rewards", "Prix du classement"),
}


def poster(colour, focus, *parts, width=WIDTH, height=HEIGHT):
    """A burst of light at x = focus with the parts before it; the other side stays dark for text."""
    shape = cut_box(0, 0, width, height, 16, 1)
    ends = [darken(colour, 0.45), darken(colour, 0.72), darken(colour, 0.86)]
    glints = [
        sparkle(focus + dx, height * share, size, lighten(colour, 0.5))
        for dx, share, size in ((-112, 0.2, 9), (104, 0.16, 12), (118, 0.62, 7), (-90, 0.74, 6))
    ]
    return Picture(
        width, height, path(shape, across(*(ends if focus < width / 2 else ends[::-1]))),
        clipped(path(shape, WHITE), rays(focus, height * 0.55, 330, lighten(colour, 0.4), 18, 0.4),
                halo(focus, height * 0.55, 190, lighten(colour, 0.3), 0.8), parts, glints),
        path(shape, "none", stroke=darken(colour, 0.1), stroke_width=2),
        corner_lights(width, height, 16, lighten(colour, 0.6), 20))


def prop(drawing, x, y, size, turn=0):
    return shadowed(outlined(shrunk(drawing, x, y, size, turn)), radius=4, dy=4)


def duellist(colour, heading, x):
    return shadowed(fit(machines.seen_from(machines.champion(colour).turn(heading), 6), x, 4, 260, 330), radius=4)


def planet(x, y, radius, colour):
    return halo(x, y, radius * 1.7, colour, 0.6) + circle(
        x, y, radius, radial(lighten(colour, 0.5), colour, darken(colour, 0.85), centre=(0.3, 0.28), radius=0.8))


def posters():
    tick = emblem("tick", 0, 0, 46, GREEN)
    return {
        "normalsign": poster(TEAL, LEFT,
                             prop(treasures.calendar(RED, text("10", 0, 16, 46, RED, None)), 120, 96, 160, -8),
                             prop(modelled(treasures.gift(ORANGE)), 215, 140, 96),
                             prop(RESOURCES["coin"](), 48, 156, 70)),
        "vipsign": poster(PURPLE, LEFT, prop(treasures.calendar(PURPLE, tick), 205, 126, 110, 10),
                          prop(subjects.vip_crown(), 110, 96, 160), prop(treasures.gem_pile(1), 36, 160, 56, -15)),
        "alliancesign": poster(BLUE, LEFT, prop(modelled(machines.reactor()), 215, 126, 116),
                               prop(subjects.alliance_arms(), 108, 98, 180)),
        "lmhuodong": poster(GREEN, RIGHT, prop(subjects.alliance_arms(GREEN), 495, 88, 180),
                            prop(treasures.gem_pile(2), 420, 152, 84), prop(RESOURCES["coin"](), 565, 156, 76)),
        "jiasu": poster(ORANGE, RIGHT, prop(modelled(machines.crane().turn(-25)), 440, 100, 170),
                        prop(subjects.stopwatch(), 545, 112, 124, 10)),
        "diamonds": poster(BLUE, 310, prop(treasures.gem_pile(3, "#c084ff"), 130, 130, 140, -8),
                           prop(treasures.gem_pile(3, "#ff7fa0"), 490, 130, 140, 8),
                           prop(treasures.gem_pile(5), 310, 98, 210)),
        "pvp": poster(RED, 310, halo(60, 100, 260, BLUE, 0.9), duellist(COBALT, 12, 0), duellist(RED, 80, 370),
                      prop(treasures.laurel(50, 50, 46), 310, 96, 150), prop(treasures.cup(), 310, 84, 104),
                      height=180),
        "universecopy": poster(PURPLE, RIGHT, group(noise(WIDTH, 180, "0.008 0.014", "#3a56c8", 0.45, 5), opacity=0.35),
                               stars(WIDTH, 260, 120), planet(570, 150, 90, TEAL), planet(330, 44, 18, ORANGE),
                               duellist(COBALT, 70, 340), height=180),
    }


def lettering(words):
    size = min(50, 690 / len(words)) if words[-1].isascii() else 50
    paint = linear(WHITE, AMBER, ORANGE, span=(0, 50 - size * 0.8, 0, 56))
    return Picture(360, 72, shadowed(text(words, 180, 36 + size * 0.34, size, paint, "#3a1602", 8)))


def assets():
    for name, picture in posters().items():
        yield image(f"icon/poster/dynamic_{name}_log_bg", picture)
    yield frame(
        "activity", "recharge_bg1",
        poster(TEAL, 560, prop(subjects.globe(), 590, 170, 150), prop(treasures.salvage_token(), 530, 160, 86),
               width=660, height=213))
    for name, wordings in LETTERING.items():
        for edition, words in zip(EDITIONS, wordings):
            yield image(f"language/{edition}/{name}", lettering(words))
