"""The game's colours, as "#rrggbb", and ways to mix them."""

import functools

WHITE, BLACK, INK = "#ffffff", "#000000", "#050d17"

# Interface.
NAVY, NAVY_DEEP, NIGHT = "#173550", "#0b1c2e", "#06111d"
EDGE, EDGE_LIT, ICE = "#2f6a92", "#7fd4ff", "#e4f5ff"
BLUE, GOLD, GREEN, RED = "#2b8fd6", "#f2b632", "#55c436", "#e0443a"
PURPLE, ORANGE, TEAL, PINK, GREY = "#a05ae8", "#f5862a", "#22bfae", "#f0609a", "#7c8996"
QUALITIES = {"white": "#b4c2ce", "green": GREEN, "blue": "#35a0f0", "purple": PURPLE, "orange": ORANGE}

# Materials.
HULL, STEEL, IRON, GUNMETAL = "#e6edf4", "#9dadc0", "#5f6e85", "#323c50"
COBALT, BRONZE, SILVER, WOOD, PAPER, OLIVE = "#2f72d2", "#c47a3e", "#cdd8e4", "#a06a3a", "#f1e4c3", "#6b8240"

# Energy: the only things that glow.
CYAN, AMBER, LIME = "#62e8ff", "#ffc84a", "#9dff4f"


@functools.cache
def channels(colour):
    return tuple(int(colour[index:index + 2], 16) for index in (1, 3, 5))


def from_channels(values):
    return "#" + "".join(f"{max(0, min(255, round(value))):02x}" for value in values)


def mix(first, second, share):
    """`first` with a share of `second`."""
    return from_channels(a + (b - a) * share for a, b in zip(channels(first), channels(second)))


def lighten(colour, share):
    return mix(colour, WHITE, share)


def darken(colour, share):
    """Darkens towards the night blue of every shadow in the game; warm colours keep their warmth."""
    red, _, blue = channels(colour)
    return mix(colour, "#240804" if red > blue + 60 else "#050e22", share)
