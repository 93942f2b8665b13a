"""Strips of digits, "0" first, for the numbers that float over the game."""

from families.parts.subjects import crossed_swords
from families.parts.treasures import wings
from kit.assets import image
from kit.controls import symbol
from kit.goods import on_square
from kit.palette import AMBER, GOLD, LIME, RED, darken, lighten
from kit.svg import Picture, linear, text

#: name: (width and height of a digit, colour)
STRIPS = {
    "Small": (36, 43, AMBER), "Action": (36, 43, GOLD), "Add": (20, 24, LIME), "Reduce": (20, 24, RED),
    "Green": (27, 31, LIME), "Yellow": (27, 31, AMBER)
}


def digit_strip(width, height, colour, characters="0123456789"):
    paint = linear(lighten(colour, 0.75), colour, darken(colour, 0.15), span=(0, height * 0.15, 0, height * 0.85))
    size = min(height * 1.12, width * 1.33)
    return Picture(width * len(characters), height, [
        text(character, width * (index + 0.5), height / 2 + size * 0.33, size, paint, darken(colour, 0.85), size / 7)
        for index, character in enumerate(characters)
    ])


def assets():
    for name, look in STRIPS.items():
        yield image(f"bmpfont/font_bmg{name}", digit_strip(*look))
    yield image("bmpfont/font_plus", symbol("plus", 26, LIME))
    yield image("bmpfont/font_minus", symbol("minus", 26, RED))
    yield image("bmpfont/font_fightValue", Picture(84, 52, wings(42, 24, 82), on_square(crossed_swords(), 42, 26, 46)))
