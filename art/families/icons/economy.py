"""Resources, what raises their output, and the crates they come in."""

from families.icons.tiles import (MOSS, OCHRE, RESOURCE_STEMS, RESOURCE_TILES, SEA, SLATE, VIOLET, bare, caption,
                                  corner, icon_files, tile)
from families.parts import machines, treasures
from families.parts.subjects import shrunk
from kit.glyphs import emblem
from kit.goods import RESOURCES, modelled
from kit.model import Model, box
from kit.palette import AMBER, COBALT, CYAN, LIME, ORANGE, STEEL, WOOD, darken


def open_crate(name):
    wall = box(2.5, 36, 13, WOOD).at(17) + box(4, 4, 14, darken(STEEL, 0.3), 0.6).at(17, 17)
    load = treasures.heap(name, 2 if name == "metal" else 3).scaled(1.1 if name == "metal" else 0.72)
    return modelled(Model(wall.ring(4), box(33, 33, 9, darken(WOOD, 0.5)), load.at(z=9)))


def resource_icons(name):
    colour, stem, one = RESOURCE_TILES[name], RESOURCE_STEMS[name], RESOURCES[name]()
    lowered = shrunk(one, 46, 60, 80)
    return {
        f"techno_{stem}1": tile(colour, shrunk(one, 45, 54, 90), corner("up")),
        f"techno_{stem}2": tile(colour, shrunk(one, 45, 54, 90), corner("star", AMBER), burst=True),
        f"item_{stem}2": tile(colour, modelled(treasures.heap(name, 3))),
        f"item_{name}_boost_8h": tile(colour, lowered, corner("up"), caption("8h")),
        f"item_{name}_boost_24h": tile(colour, lowered, corner("upgrade", AMBER), caption("24h", AMBER), burst=True),
        f"item_{name}_crate": tile(colour, open_crate(name)),
    }


def all_resources():
    spots = {"titanium": (24, 34), "uranium": (52, 26), "oil": (78, 46), "metal": (28, 72), "coin": (66, 76)}
    return "".join(shrunk(RESOURCES[name](), x, y, 52) for name, (x, y) in spots.items())


def assets():
    for name in RESOURCE_STEMS:
        yield from icon_files(resource_icons(name))
    crane = modelled(machines.crane().turn(-25))
    stack = Model(treasures.crate().at(-14, 14), treasures.crate(COBALT).at(14, -14), treasures.crate(ORANGE).at(z=23))
    yield from icon_files({
        "item_metal_boost_trial": tile(SLATE, shrunk(RESOURCES["metal"](), 46, 58, 84), corner("hourglass", LIME)),
        "item_highpro": tile(MOSS, all_resources(), corner("up"), burst=True),
        "item_gold": tile(OCHRE, RESOURCES["coin"]()),
        "item_coin": tile(SEA, RESOURCES["coin"](), burst=True),
        "item_baoshi": tile(VIOLET, treasures.gem_pile(3), burst=True),
        "item_exp": tile(SEA, RESOURCES["experience"]()),
        "nengliang": tile(SEA, modelled(machines.battery()), corner("bolt", AMBER)),
        "techno_buliding": tile(SEA, crane, corner("speed")),
        "techno_cangku": tile(MOSS, modelled(stack), corner("up")),
        "item_zidongjianzao": tile(SLATE, modelled(machines.robot_arm().turn(-30)), emblem("refresh", 72, 70, 34,
                                                                                           CYAN)),
        "item_redstone": bare(treasures.salvage_token()),
    })
