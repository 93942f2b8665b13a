"""What the bag holds: medals, tokens, chests, bundles and gifts."""

from families.icons.tiles import LAGOON, MOSS, OCHRE, RUST, SEA, SLATE, VIOLET, WINE, bare, icon_files, inlay, tile
from families.parts import machines, subjects, treasures
from families.parts.subjects import shrunk
from kit.assets import frame
from kit.glyphs import emblem, glyph
from kit.goods import faceted_star, medal, medallion, metal_paint, modelled
from kit.model import Model, box, cylinder, hoop, lit, polished, rod, sphere
from kit.palette import (AMBER, BRONZE, COBALT, CYAN, GOLD, GREEN, GUNMETAL, HULL, INK, IRON, LIME, OLIVE, ORANGE, PINK,
                         PURPLE, RED, SILVER, STEEL, TEAL, WHITE, WOOD, darken, lighten)
from kit.svg import Picture, circle, flatten, halo, linear, path, place, polygon, radial, rect, regular, sparkle, text


def star_crystal():
    return faceted_star(50, 50, 49, "#c77dff", 4, 0.42) + place(faceted_star(0, 0, 27, "#8fe8ff", 4, 0.45), 50, 50, turn=45) + \
        sparkle(50, 50, 14)


def lucky_coin():
    leaves = [place(glyph("heart", 0, -12, 27, "#2fa83c"), 50, 50, turn=45 + 90 * index) for index in range(4)]
    return flatten([medallion(50, 50, 46), circle(50, 50, 33, "#ffe9a0"), leaves, sparkle(24, 22, 12)])


def leader_medal():
    return flatten([
        path("M28 4H72V26L50 38L28 26Z", metal_paint(COBALT)),
        path("M44 4H56V35L50 38L44 35Z", AMBER),
        treasures.wings(50, 58, 98),
        medallion(50, 68, 26),
        emblem("flag", 51, 68, 28, RED)
    ])


def skill_medal():
    return flatten([
        path("M30 56L18 96L34 88L42 98L52 62ZM70 56L82 96L66 88L58 98L48 62Z", metal_paint(GREEN)),
        polygon(regular(50, 40, 39, 6), metal_paint(SILVER)),
        polygon(regular(50, 40, 30, 6), linear("#14406e", "#2a7fd0")),
        emblem("bolt", 50, 40, 42, AMBER)
    ])


def equipment_core():
    cage = hoop(13, 1.8, polished(STEEL), 16)
    return modelled(
        Model(sphere(10.5, lit(ORANGE, 3), 16), cage, cage.roll(90), cage.pitch(90),
              cylinder(4, 3, GUNMETAL, bevel=1, sides=8).at(z=13)))


def pouch(colour, token):
    cloth = radial(lighten(colour, 0.3), colour, darken(colour, 0.5), centre=(0.35, 0.4), radius=0.75)
    return flatten([
        path("M38 30L26 8Q38 14 44 7Q52 14 60 6Q64 13 76 9L63 30Z", darken(colour, 0.1)),
        path("M38 28C16 42 6 62 10 78Q14 95 50 95T90 78C94 62 84 42 63 28Z", cloth),
        rect(34, 25, 33, 7, metal_paint(GOLD), 3.5, stroke=INK),
        shrunk(token, 50, 64, 50)
    ])


def briefcase(colour, token):
    case = Model(box(40, 11, 28, colour, 2), box(41, 2, 28.6, polished(STEEL), 0.8),
                 box(4.5, 12, 4.5, polished(GOLD), 1).at(-18.3).row(2, x=36.6).row(2, z=24),
                 box(2.5, 3, 5, GUNMETAL).at(-7, 0, 28).row(2, x=14),
                 box(17, 3.4, 2.6, GUNMETAL, 1).at(z=32))
    return modelled(machines.seen_from(case.turn(-28), 16)) + shrunk(token, 47, 58, 52)


def small_box(colour, token):
    """An open box with its contents rising from it."""
    tray = Model(box(30, 30, 12, colour, 1),
                 box(32, 32, 2.5, polished(SILVER), 0.6).at(z=11),
                 box(27, 27, 0.4, darken(colour, 0.7)).at(z=13.5))
    return shrunk(modelled(tray), 50, 66, 86) + halo(50, 44, 34, WHITE, 0.5) + shrunk(token, 50, 32, 62)


def container(colour):
    ribs = box(2, 21.6, 17, colour).row(7, x=5).at(-15, 0, 2)
    return modelled(
        Model(box(40, 20, 21, darken(colour, 0.12)), ribs,
              box(42, 22, 2, polished(colour), 0.5).row(2, z=19.4),
              box(2.5, 22, 21, polished(colour)).at(-20).row(2, x=40),
              box(1, 1, 17, GUNMETAL).at(21.5, -3, 2).row(2, y=6)))


def supplies(count):
    spots = {1: [(0, 0, 0)], 2: [(-15, 4, 0), (15, 4, 0)], 3: [(-14, 14, 0), (14, -14, 0), (0, 0, 23)]}[count]
    crate = treasures.crate("#8fb04e", STEEL) + (box(12, 0.6, 3.6, HULL).at(z=4.2) + box(3.6, 0.6, 12, HULL)).at(
        0, 13, 5)
    return modelled(Model([crate.at(*spot) for spot in spots]))


def beacon():
    legs = rod((3, 0, 14), (15, 0, 0), 1.6, STEEL).ring(3).turn(20)
    return modelled(
        Model(hoop(19, 0.8, lit(CYAN, 2), 20), legs,
              cylinder(6, 12, HULL, bevel=1.5, sides=12).at(z=9),
              cylinder(6.3, 3, ORANGE, sides=12).at(z=13))) + emblem("pin", 50, 24, 48, RED)


def toolbox():
    case = Model(box(38, 18, 13, RED, 1),
                 box(39, 19, 6, RED, 2).at(z=13.5),
                 box(3, 1, 6, polished(SILVER)).at(-10, 9.6, 10).row(2, x=20))
    return emblem("wrench", 66, 28, 52, SILVER) + emblem("hammer", 32, 28, 50, AMBER, -70) + shrunk(
        modelled(case.turn(-15)), 50, 62, 92)


def parcel():
    return modelled(box(32, 24, 16, "#d2ae78", 1) + box(32.5, 4, 16.3, OLIVE) + box(4, 24.5, 16.3, OLIVE))


def assets():

    def chest(*look, **state):
        return modelled(treasures.chest(*look, **state))

    def gift(*look):
        return shrunk(modelled(treasures.gift(*look)), 46, 55, 92)

    honour = medal(RED)
    yield from icon_files({
        f"item_{name}": picture
        for name, picture in {
            "supply_small": tile(SLATE, shrunk(supplies(1), 50, 50, 84)),
            "supply_medium": tile(SEA, supplies(2)),
            "supply_large": tile(VIOLET, supplies(3), burst=True),
            "officer_kit": tile(OCHRE, subjects.kit_bag(), inlay(leader_medal())),
            "leader_medal": tile(WINE, leader_medal()),
            "skill_medal": tile(VIOLET, skill_medal()),
            "honour_medal": tile(SEA, honour),
            "relocation_beacon": tile(LAGOON, beacon()),
            "ration_parcel": tile(MOSS, parcel()),
            "lucky_coin": tile(MOSS, lucky_coin(), burst=True),
            "star_crystal": tile("#3c3ca8", star_crystal()),
            "equip_core": tile(SLATE, equipment_core()),
            "salvage_token": tile(LAGOON, treasures.salvage_token()),
            "champion_laurel": tile(WINE,
                                    treasures.laurel(50, 50, 48) + faceted_star(50, 46, 21), burst=True),
            "builder_chest": tile(SEA, chest(ORANGE, STEEL), emblem("hammer", 75, 20, 33, AMBER)),
            "veteran_chest": tile(OCHRE, chest(OLIVE, STEEL), inlay(subjects.crossed_swords(), 38)),
            "admiral_chest": tile(VIOLET, chest(HULL), inlay(treasures.crown(), 38), burst=True),
            "sunken_treasure": tile(
                LAGOON,
                chest(darken(TEAL, 0.35), opened=True) + shrunk(treasures.gem_pile(2, PINK), 46, 46, 36), [
                    circle(x, y, radius, "none", stroke=WHITE, opacity=0.7)
                    for x, y, radius in ((14, 30, 4), (21, 16, 3), (83, 66, 3))
                ], burst=True),
            "boost_bundle": tile(SEA, gift(GREEN), emblem("up", 75, 20, 33, LIME)),
            "assault_bundle": tile(OCHRE, gift(RED, SILVER), inlay(subjects.crossed_swords(), 40)),
            "tactics_bundle": tile(LAGOON, gift(COBALT, SILVER), emblem("target", 75, 20, 35, AMBER)),
            "skirmish_bundle": tile(SLATE, gift(ORANGE, HULL), emblem("shield", 75, 20, 33, SILVER)),
            "welcome_gift": tile(RUST, modelled(treasures.gift(PINK)), sparkle(16, 20, 11), sparkle(80, 24, 8),
                                 burst=True),
            "engineer_toolbox": tile(SLATE, toolbox()),
            "crystal_pouch": tile(SEA, pouch("#4a3a9a", star_crystal())),
            "medal_pouch": tile(MOSS, pouch(WOOD, skill_medal())),
            "lucky_purse": tile(OCHRE, pouch(RED, lucky_coin())),
            "crystal_box": tile(SEA, small_box(PURPLE, star_crystal())),
            "core_box": tile(LAGOON, small_box(IRON, equipment_core())),
            "honour_box": tile(OCHRE, small_box(COBALT, honour)),
            "crystal_case": tile(VIOLET, briefcase("#30307a", star_crystal()), burst=True),
            "core_case": tile(RUST, briefcase(GUNMETAL, equipment_core()), burst=True),
            "leader_case": tile(SEA, briefcase("#8a2430", leader_medal()), burst=True),
            "cargo_wooden": tile(SLATE, modelled(treasures.crate())),
            "cargo_bronze": tile(MOSS, container(BRONZE)),
            "cargo_silver": tile(SEA, container(SILVER)),
            "cargo_gold": tile(VIOLET, container(GOLD), burst=True),
            "yuekanew": tile(
                VIOLET,
                treasures.card(GOLD, shrunk(treasures.gem_pile(1), -19, 1, 42), text(
                    "30", 19, 12, 32, WHITE, "#6a3c06")), burst=True),
            "tongshuai": bare(leader_medal()),
        }.items()
    })
    yield frame("symbols", "resources_icon_equipcore", Picture(40, 40, place(equipment_core(), scale=0.4)))
    yield frame("symbols", "ui_inline_crystal", Picture(28, 28, place(star_crystal(), scale=0.28)))
