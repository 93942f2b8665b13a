"""The alliances' emblems: shields that differ in field, charge and ornament, so that neighbours in a list differ."""

from families.icons.tiles import LAGOON, MOSS, OCHRE, RUST, SEA, SLATE, VIOLET, WINE, icon_files, tile
from families.parts import treasures
from families.parts.subjects import shrunk
from kit.glyphs import emblem
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SILVER, TEAL, WHITE

#: By emblem: the tile, the shield's field and rim, the charge on it, and what stands behind it.
EMBLEMS = (
    (SEA, BLUE, GOLD, "star", "wings"),
    (WINE, RED, SILVER, "swords", "laurel"),
    (MOSS, GREEN, GOLD, "bolt", "crown"),
    (VIOLET, PURPLE, SILVER, "crown", "wings"),
    (LAGOON, TEAL, GOLD, "globe", "laurel"),
    (RUST, ORANGE, SILVER, "flame", "crown"),
    (SLATE, "#3a4a6a", GOLD, "target", "wings"),
    (OCHRE, "#b07a18", SILVER, "shield", "laurel"),
    ("#b0306a", PINK, GOLD, "burst", "crown"),
    ("#2f5f9a", "#1c3c78", SILVER, "atom", "wings"),
)


def ornament(kind, metal):
    if kind == "wings":
        return treasures.wings(50, 42, 102, metal)
    if kind == "laurel":
        return treasures.laurel(50, 56, 46, metal)
    return shrunk(treasures.crown(metal), 50, 16, 40)


def arms(field, rim, charge, behind):
    shield = treasures.heater_shield(field, rim, emblem(charge, 0, 2, 44, WHITE))
    return ornament(behind, SILVER if rim == GOLD else GOLD) + shrunk(shield, 50, 56, 74)


def assets():
    yield from icon_files({
        f"alliance_emblem_{number}": tile(colour, arms(*shape))
        for number, (colour, *shape) in enumerate(EMBLEMS, 1)
    })
