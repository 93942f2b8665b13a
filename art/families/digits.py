"""Strips of digits, "0" first, for the numbers that float over the game."""

from kit.assets import image
from kit.palette import RED, darken, lighten
from kit.svg import Picture, linear, text


def digit_strip(width, height, colour, characters="0123456789"):
    paint = linear(lighten(colour, 0.75), colour, darken(colour, 0.15), span=(0, height * 0.15, 0, height * 0.85))
    size = min(height, width * 1.4)
    return Picture(width * len(characters), height,
                   [text(character, width * (index + 0.5), height / 2 + size * 0.33, size, paint, darken(colour, 0.85),
                         size / 7) for index, character in enumerate(characters)])


def assets():
    yield image("bmpfont/font_bmgSmall", digit_strip(36, 43, RED))
