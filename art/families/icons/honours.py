"""Military ranks, achievements and the arena's crown."""

from families.icons.combat import blast
from families.icons.items import leader_medal
from families.icons.tiles import LAGOON, MOSS, OCHRE, RUST, SEA, VIOLET, WINE, bare, icon_files, tile
from families.parts import subjects, treasures
from families.parts.subjects import shrunk
from kit.assets import frame
from kit.glyphs import emblem
from kit.goods import RESOURCES, faceted_star, metal_paint, modelled, on_square
from kit.palette import AMBER, BRONZE, COBALT, GOLD, INK, OLIVE, ORANGE, PURPLE, RED, SILVER, darken, lighten
from kit.svg import Picture, circle, flatten, outlined, path, place, radial, rect

RANKS = ("liebing xiashi zhongshi shangshi junshizhang shaowei zhongwei shangwei shaoxiao zhongxiao shangxiao "
         "shaojiang zhongjiang shangjiang dajiang yuanshuai").split()
#: Where one to four stars stand on a shield, and their radius.
STAR_PATTERNS = {
    1: ([(0, 0)], 22), 2: ([(0, -14), (0, 14)], 15), 3: ([(-13, -12), (13, -12), (0, 13)], 14),
    4: ([(0, -20), (-16, -2), (16, -2), (0, 17)], 12.5)
}


def chevrons(count):
    return [
        place(path("M-22 8L0 -6L22 8V17L0 3L-22 17Z", metal_paint(GOLD), stroke=INK), 0, 12 * (index - count / 2))
        for index in range(count)
    ]


def bars(count):
    return [
        rect(15 * (index - count / 2) + 2, -22, 11, 42, metal_paint(SILVER), 2, stroke=INK) for index in range(count)
    ]


def star_group(count, colour):
    spots, radius = STAR_PATTERNS[count]
    return [faceted_star(x, y, radius, colour) for x, y in spots]


def insignia():
    """From private to marshal: chevrons, bars, winged stars, laurelled stars, and the crown."""
    shield = treasures.heater_shield
    yield shield(OLIVE, BRONZE, rect(-20, -6, 40, 10, metal_paint(GOLD), 2, stroke=INK))
    for count in range(1, 5):
        yield shield(OLIVE, BRONZE, chevrons(count))
    for count in range(1, 4):
        yield shield(COBALT, SILVER, bars(count))
    for count in range(1, 4):
        yield treasures.wings(50, 40, 106, SILVER) + shrunk(
            shield(darken(PURPLE, 0.2), SILVER, star_group(count, SILVER)), 50, 52, 84)
    for count in range(1, 5):
        yield treasures.laurel(50, 52, 51) + shrunk(shield(darken(RED, 0.15), GOLD, star_group(count, GOLD)), 50, 48,
                                                    80)
    yield flatten([
        subjects.crossed_swords(),
        treasures.wings(50, 52, 106),
        shrunk(shield(darken(RED, 0.15), GOLD, star_group(1, GOLD)), 50, 64, 68),
        shrunk(treasures.crown(), 50, 20, 44)
    ])


def award(colour, drawing):
    """An achievement: its subject on a round plaque within a laurel."""
    plaque = circle(50, 46, 39, radial(lighten(colour, 0.2), darken(colour, 0.6)), stroke=metal_paint(GOLD),
                    stroke_width=5)
    return tile(darken(colour, 0.3), plaque + treasures.laurel(50, 52, 51) + outlined(shrunk(drawing, 50, 45, 64)))


def achievements():
    """By the number in the icon's file name."""
    island = modelled(subjects.plot("#b7a04e") + subjects.oil_field())
    base = modelled(subjects.headquarters())
    return {
        1: award(RUST, subjects.crossed_swords()),
        2: award(WINE, treasures.cup()),
        3: award(SEA,
                 subjects.mecha_face() + emblem("wrench", 78, 76, 46, AMBER)),
        4: award(VIOLET,
                 blast() + shrunk(subjects.mecha_face(RED, RED), 50, 52, 72)),
        5: award(WINE, base + emblem("flame", 72, 66, 56, ORANGE)),
        6: award(LAGOON, island + emblem("flag", 76, 28, 48, RED)),
        7: award(MOSS, subjects.alliance_arms()),
        8: award(LAGOON, emblem("donate", 50, 50, 88, AMBER)),
        9: award(SEA, subjects.war_map()),
        10: award(MOSS, emblem("people", 50, 50, 90)),
        11: award(VIOLET, subjects.vip_crown()),
        12: award(VIOLET, RESOURCES["titanium"]()),
        13: award(SEA, subjects.commander()),
        14: award(MOSS, base),
        15: award(OCHRE, RESOURCES["oil"]()),
        16: award(SEA, RESOURCES["metal"]()),
        18: award(WINE, leader_medal()),
    }


def assets():
    yield from icon_files({f"achieve_{number}": picture for number, picture in achievements().items()})
    yield from icon_files({f"junxian_{name}": bare(drawing)
                           for name, drawing in zip(RANKS, insignia(), strict=True)}, "militaryrank")
    yield frame("widgets", "pvp_first_icon", Picture(36, 36, on_square(treasures.crown(), 18, 18, 33)))
