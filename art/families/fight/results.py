"""A fight's wrecks, marks and verdicts."""

from families.fight.fire import SOOT, billowing, jet, puff
from families.mechas.anatomy import head, joint
from families.mechas.frames import HEADINGS, SIZE, grounded
from families.mechas.guns import leg, pauldron, rotary_gun, torso
from families.parts import treasures
from kit.assets import EDITIONS, frame, image
from kit.glyphs import emblem
from kit.goods import faceted_star
from kit.model import Model, box, cylinder, draw, lit, matte
from kit.palette import (AMBER, COBALT, EDGE_LIT, GOLD, ICE, INK, NAVY, NAVY_DEEP, ORANGE, STEEL, WHITE, darken,
                         lighten, mix)
from kit.panels import band, centre_caps
from kit.svg import (Picture, circle, halo, line, linear, outlined, place, polygon, rays, rect, shadowed, sparkle, star_points,
                     text)

#: In the order of EDITIONS.
VICTORY = ("战斗胜利", "戰鬥勝利", "VICTORY", "VICTOIRE")
DEFEAT = ("战斗失败", "戰鬥失敗", "DEFEAT", "DÉFAITE")
TITLE_WIDTH, TITLE_HEIGHT = 560, 190
CHAR, RUST = "#2c2c34", "#b0603c"


def burnt(model):
    """Its paint under soot, and its lamps out."""
    return Model([
        Model(solid).painted(matte(INK if solid.material.glow else mix(solid.material.colour, CHAR, 0.5)))
        for solid in model.solids
    ])


def wreck(heading):
    trunk = Model(torso(RUST, STEEL, 32),
                  pauldron(1.2, STEEL, RUST).at(-1, 22, 60).scaled(1, -1, 1),
                  joint(5, 8).at(-1, 17, 62)).at(z=-50).roll(-12).pitch(16).scaled(1.25)
    scraps = [
        box(8, 5, 1.6, paint).roll(20).turn(turn).at(x, y, 1)
        for x, y, turn, paint in ((34, 18, 20, RUST), (-32, -20, 70, STEEL), (12, -40, 130, RUST), (-24, 28, 0, STEEL))
    ]
    remains = Model(trunk, scraps,
                    head(RUST, INK, 4).scaled(1.2).roll(35).turn(30).at(29, 4, 2),
                    leg(RUST, STEEL, 1.1).pitch(80).turn(-50).at(16, 26, 6),
                    rotary_gun(32, RUST, STEEL).pitch(12).turn(-24).at(8, -24, 6))
    model = (burnt(remains) +
             cylinder(7, 2, lit("#ff6a20", 4), sides=7).pitch(16).at(-7, 4, 23)).turn(heading).scaled(0.92)
    smoke = [puff(84 + 3 * step, 62 - 11 * step, 9 + 1.6 * step, SOOT, 0.8 - 0.14 * step) for step in range(5)]
    flames = [
        place(jet(length, length / 4, x), x, y, turn=-86)
        for x, y, length in ((70, 86, 28), (82, 86, 42), (108, 112, 20))
    ]
    return Picture(SIZE, SIZE, halo(80, 114, 76, INK, 0.75, 38), grounded(model, 80, 114),
                   outlined(draw(model, 80, 114, shadow=False), width=0.8), billowing(smoke, flames, depth=8))


def count_badge():
    """Stretched only in width, so it is cut into three pieces and not nine."""
    return Picture(68, 36, rect(1, 1, 66, 34, linear(NAVY, INK), 12, stroke=EDGE_LIT, stroke_width=2, opacity=0.92),
                   caps=centre_caps(68, 36, 14, 0))


def title(words, metal, cloth, edge, *crest):
    """Lettering on a swallow-tailed ribbon, before a crest."""
    middle = TITLE_WIDTH / 2
    tail = polygon([(170, 104), (268, 104), (246, 136), (268, 168), (170, 168)],
                   linear(darken(cloth, 0.3), darken(cloth, 0.7)), stroke=darken(metal, 0.3), stroke_width=2)
    ribbon = polygon([(-216, 88), (216, 88), (202, 172), (-202, 172)], linear(cloth, darken(cloth, 0.7)), stroke=metal,
                     stroke_width=3)
    size = 72 if words[0].isascii() else 66
    paint = linear(WHITE, lighten(metal, 0.4), metal, darken(metal, 0.2), span=(0, 100, 0, 160))
    return Picture(TITLE_WIDTH, TITLE_HEIGHT, place(crest, middle),
                   place(shadowed(tail, place(tail, flip=True), ribbon, radius=3), middle),
                   shadowed(text(words, middle, 154, size, paint, edge, 9, letter_spacing=4)))


def victory(words):
    return title(words, GOLD, COBALT, "#3a1602", rays(0, 86, 86, AMBER, 16, 0.9), halo(0, 92, 260, ORANGE, 0.7, 92),
                 outlined(treasures.wings(0, 70, 290)), outlined(faceted_star(0, 54, 46)),
                 [sparkle(x, y, size, AMBER) for x, y, size in ((-205, 52, 13), (190, 34, 16), (236, 76, 9))])


def defeat(words):
    crack = line("M4 12l-9 18l11 12l-10 16l7 14l-4 16", INK, 4)
    return title(words, STEEL, "#8c2028", INK, halo(0, 92, 240, "#c02828", 0.5, 90),
                 emblem("sword", -62, 58, 92, STEEL, -90), emblem("sword", 62, 58, 92, STEEL),
                 emblem("shield", 0, 54, 104, STEEL), crack)


def miss_sign():
    """A shot streaking past an empty sight: a miss that every edition reads alike."""
    paint = linear(WHITE, ICE, EDGE_LIT)
    x, y, radius, tick = 46, 44, 11, 6
    sight = [circle(x, y, radius, "none", stroke=paint, stroke_width=4.5)]
    # A gradient has nothing to spread over on a straight stroke, so the ticks take a plain colour.
    sight += [
        line(f"M{x + dx * radius:g} {y + dy * radius:g}l{dx * tick:g} {dy * tick:g}", ICE, 4.5)
        for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0))
    ]
    streak = [line("M6 30C30 6 70 2 98 14", paint, 6), polygon([(116, 24), (92, 24), (102, 4)], paint)]
    return Picture(124, 68, shadowed(outlined(*sight, *streak, width=1.6)))


def assets():
    yield frame("fight", "fight_ruins_down", wreck(HEADINGS["left"]))
    yield frame("fight", "fight_ruins_top", wreck(HEADINGS["right"]))
    yield frame("fight", "fight_bg2", count_badge())
    yield frame("fight", "fight_bg4", band(260, 44, NAVY, EDGE_LIT))
    yield frame("fight", "fight_star1", Picture(96, 96, halo(48, 50, 48, AMBER, 0.9), outlined(faceted_star(48, 51,
                                                                                                            42))))
    yield frame(
        "fight", "fight_star2",
        Picture(
            96, 96,
            polygon(star_points(48, 51, 41, 18.5), linear(INK, NAVY_DEEP, NAVY), stroke=darken(STEEL, 0.3),
                    stroke_width=2.5, stroke_linejoin="round")))
    yield frame("fight", "fight_fontmiss", miss_sign())
    for edition, won, lost in zip(EDITIONS, VICTORY, DEFEAT):
        yield image(f"language/{edition}/font_fightVictory", victory(won))
        yield image(f"language/{edition}/font_fightDefeated", defeat(lost))
