"""Attack types, attributes, skills and fight buffs."""

from families.icons.tiles import (LAGOON, MOSS, OCHRE, RUST, SEA, SERIES_STEMS, SERIES_TILES, SLATE, VIOLET, WINE, bare,
                                  corner, icon_files, inlay, stars, tile)
from families.parts import machines, subjects, treasures
from families.parts.subjects import shrunk
from kit.glyphs import emblem
from kit.goods import RESOURCES, modelled
from kit.model import Model, fit
from kit.palette import AMBER, BLUE, COBALT, CYAN, GOLD, GREEN, HULL, INK, IRON, LIME, ORANGE, RED, SILVER, WHITE
from kit.svg import (arc, circle, flatten, glowing, group, line, linear, outline, path, place, polar, polygon, radial,
                     rect, regular, sparkle, star_points)


def bullseye(colour=RED):
    return flatten(
        [[circle(50, 50, radius, fill) for radius, fill in ((40, WHITE), (32, colour), (22, WHITE), (12, colour))],
         path("M50 10A40 40 0 0 1 50 90A52 52 0 0 0 50 10Z", INK, opacity=0.15),
         line("M50 2V30M50 70V98M2 50H30M70 50H98", INK, 7),
         line("M50 2V30M50 70V98M2 50H30M70 50H98", CYAN, 3.5)])


def jamming():
    """A dish whose beam breaks up in a cloud of foil strips: the enemy's aim is spoilt, so ours dodge."""
    dish = fit(machines.radar_dish(HULL).turn(-90), -12, 40, 68, 66)
    x, y = 33, 44
    # Each wave out from the dish is cut into more pieces, thrown further off its arc.
    waves = [
        [(13, 0, 90)],
        [(24, -6, 26), (26.5, 34, 60), (23, 68, 96)],
        [(36, -8, 8), (32, 18, 34), (37.5, 44, 58), (33, 68, 82), (36, 92, 104)],
    ]
    beam = [
        line(arc(x, y, reach, start, end), CYAN, 5 - 0.6 * index, opacity=1 - 0.15 * index)
        for index, wave in enumerate(waves) for reach, start, end in wave
    ]
    strips = [(44, 22, 30), (52, 46, -35), (44, 66, 65), (56, 88, -20), (46, 108, 30), (60, 66, 10), (40, -4, -40),
              (58, 118, -60)]
    foil = flatten([
        place(
            flatten([
                rect(-7.5, -2.3, 15, 4.6, linear(WHITE, SILVER, "#7d8ea3"), stroke=INK, stroke_width=0.9),
                rect(-7.5, -2.3, 15, 1.5, WHITE, opacity=0.85)
            ]), *polar(x, y, reach, bearing), 1, tilt) for reach, bearing, tilt in strips
    ])
    glints = [
        sparkle(*polar(x, y, reach, bearing), size) for reach, bearing, size in ((44, 66, 8), (52, 46, 5), (56, 88, 5))
    ]
    return flatten([dish, glowing(CYAN, 2.5, beam), foil, glints])


def blast(x=50, y=50, radius=50):
    return flatten(
        polygon(star_points(x, y, radius * share, radius * share * 0.55, 9, turn), colour)
        for share, turn, colour in ((1, 5, RED), (0.78, 22, ORANGE), (0.55, 8, "#ffe36a"), (0.3, 25, WHITE)))


def force_field(colour, inside):
    cells = "".join(
        outline(regular(50 + 19 * (column + row % 2 / 2), 50 + 16.5 * row, 10, 6)) for row in range(-2, 3)
        for column in range(-2, 3) if (column + row % 2 / 2)**2 + 0.75 * row**2 < 3.3)
    return flatten([
        circle(50, 50, 47, "#0c2c4c"), inside,
        path(cells, "none", stroke=colour, opacity=0.5),
        circle(50, 50, 47, radial((0.55, colour, 0.05), (0.9, colour, 0.5), (1, WHITE, 0.95))),
        line("M18 36A36 36 0 0 1 38 16", WHITE, 4, opacity=0.8)
    ])


def peace(colour):
    return force_field(colour, shrunk(modelled(subjects.plot() + subjects.headquarters()), 50, 52, 76))


def heart():
    return emblem("heart", 50, 52, 96, RED) + line("M16 48H34L42 32L54 66L62 48H84", WHITE, 5)


def jets():
    return modelled(machines.aimed(machines.thruster()))


def series_icons():
    weapons = {name: modelled(weapon()) for name, weapon in machines.WEAPONS.items()}
    attack_types = {
        "gun": "Atype_jiqiang", "cannon": "Atype_huopao", "laser": "attacktype_jiguang", "missile": "attacktype_daodan"
    }
    pictures = {}
    for name, weapon in weapons.items():
        pictures[attack_types[name]] = tile(SERIES_TILES[name], weapon)
        pictures[f"skill_{SERIES_STEMS[name]}2"] = tile(WINE, shrunk(weapon, 50, 58, 96),
                                                        emblem("sword", 21, 20, 34, AMBER), burst=True)
        pictures[f"skill_{SERIES_STEMS[name]}1"] = tile(MOSS, shrunk(weapon, 50, 58, 96),
                                                        emblem("heart", 21, 20, 32, RED))
        pictures[f"task_{name}"] = tile(SERIES_TILES[name], shrunk(weapon, 50, 58, 96),
                                        emblem("gear", 21, 20, 32, SILVER))
    return pictures


def enhancement_icons():
    """The star lab's lines: a ringed core for attack or life, with a star for each mecha level."""
    pictures = {}
    for level, colour in enumerate((SLATE, MOSS, SEA, VIOLET, RUST), 1):
        orbit = group(circle(0, 0, 48, "none", stroke=CYAN, stroke_width=4),
                      transform="translate(50 62) rotate(-18) scale(1 .4)")
        pictures[f"item_xingshigongji{level}"] = tile(colour, orbit + place(subjects.sword(), 50, 60, 0.78, 35),
                                                      stars(level), burst=True)
        pictures[f"item_xingshixueliang{level}"] = tile(colour, orbit + shrunk(heart(), 50, 60, 72), stars(level))
    return pictures


def assets():
    sword = place(subjects.sword(), 50, 50, 1, 43)
    shells = modelled(
        Model(machines.shell().at(-7, 7),
              machines.shell().at(7, -7),
              machines.shell().at(9, 9)).pitch(-8))
    yield from icon_files(
        series_icons() | {
            "techno_jingzhun": tile(SEA, bullseye()),
            "technio_jingzhun": tile(LAGOON, bullseye(BLUE)),
            "skill_ganrao": tile(LAGOON, jamming()),
            "skill_baoji": tile(VIOLET, blast(), burst=True),
            "skill_jianren": tile(OCHRE, treasures.heater_shield(IRON, SILVER, emblem("upgrade", 0, -2, 44, AMBER))),
            "jijia_life": tile(MOSS, heart()),
            "buff_attack": tile(WINE, sword, burst=True),
            "attacktype_baoshang": tile(WINE,
                                        blast(56, 44, 44) + sword),
            "attacktype_kangbao": tile(SEA,
                                       blast(66, 36, 34) + shrunk(treasures.heater_shield(COBALT, SILVER), 42, 58, 80)),
            "item_lizidun": tile(SEA, force_field(CYAN, shrunk(subjects.mecha_face(), 50, 50, 66))),
            "item_gaobao": tile(WINE,
                                blast(50, 42, 48) + shrunk(shells, 50, 54, 88)),
            "item_peace": tile(MOSS, peace(LIME)),
            "item_peace_long": tile(OCHRE, peace(AMBER), corner("hourglass", AMBER), burst=True),
            "item_xingjun": tile(RUST, jets()),
            "buff_xingjun": tile(SEA, shrunk(subjects.war_map(), 46, 56, 90), emblem("speed", 66, 68, 44, AMBER)),
            "buff_guankajiacheng": tile(MOSS, subjects.war_map(), inlay(RESOURCES["experience"]())),
            "buff_lianmenggongji": tile(WINE,
                                        subjects.crossed_swords() + shrunk(subjects.alliance_arms(), 50, 52, 74)),
            **{
                f"buff_gongji{rank}": tile(colour, shrunk(subjects.crossed_swords(), 50, 58, 84), stars(rank), burst=rank == 3)
                for rank, colour in ((1, SEA), (2, VIOLET), (3, RUST))
            },
            "gongji": tile(WINE, subjects.crossed_swords()),
            "zhushou": tile(MOSS, modelled(subjects.plot() + subjects.oil_field()), corner("flag", AMBER)),
            "fanhui": tile(SEA, modelled(subjects.plot() + subjects.headquarters()), corner("back")),
            "buff_show": bare(treasures.heater_shield(GREEN, GOLD, emblem("upgrade", 0, -2, 48, WHITE))),
        })
    yield from icon_files(enhancement_icons(), "universelab")
