"""Small controls that several families make under names of their own."""

from kit.assets import frame
from kit.glyphs import emblem
from kit.palette import BLUE, EDGE, EDGE_LIT, GREEN, GREY, ICE, INK, LIME, NIGHT, RED, WHITE, darken, lighten
from kit.panels import button, inset, round_button
from kit.svg import Picture, circle, halo, line, linear, radial, rect


def with_pressed(sheet, name, draw, suffix="_actived"):
    """A button's two frames, from a function of `pressed`."""
    return [frame(sheet, name, draw(False)), frame(sheet, name + suffix, draw(True))]


def glyph_button(symbol, colour=BLUE, width=60, height=60):
    """Returns a function of `pressed` that draws a button with a symbol on it."""

    def draw(pressed):
        plate = button(width, height, colour, pressed, cut=min(10, height // 6))
        return Picture(width, height, plate.body,
                       emblem(symbol, width / 2, height / 2 + pressed,
                              min(width, height) * 0.56, ICE))

    return draw


def check_box(size, ticked):
    return Picture(size, size,
                   inset(size - 6, size - 6, 7, lighten(EDGE_LIT, 0.2), 1).at(3, 3), ticked
                   and emblem("tick", size * 0.53, size * 0.47, size * 0.76, LIME))


def radio(size, chosen):
    middle = size / 2
    return Picture(
        size, size, circle(middle, middle, middle - 4, "#05101b", stroke=darken(EDGE_LIT, 0.25), stroke_width=2), chosen
        and [
            halo(middle, middle, middle, LIME, 0.6),
            circle(middle, middle, size * 0.22, radial(WHITE, LIME, darken(LIME, 0.3), centre=(0.4, 0.3), radius=0.7))
        ])


def switch(on):
    groove = rect(2, 6, 84, 32,
                  linear(darken(GREEN, 0.45), GREEN) if on else NIGHT, 16, stroke=LIME if on else EDGE,
                  stroke_width=1.5)
    # A check box draws "on" over "off", so the knob of "off" must stay within the groove.
    return Picture(88, 44, groove, round_button(42, ICE).at(45, 1) if on else round_button(34, GREY).at(2, 5))


def knob(size):
    middle, reach = size / 2, size / 6
    grip = "".join(f"M{middle + step * reach * 0.8} {middle - reach}v{2 * reach}" for step in (-1, 0, 1))
    return round_button(size, lighten(BLUE, 0.25)).over(line(grip, ICE, 2))


def badge(width, height, colour=RED):
    """The pill behind a count."""
    half = height // 2
    return Picture(
        width, height, rect(0.5, 0.5, width - 1, height - 1, INK, half, opacity=0.7),
        rect(2, 2, width - 4, height - 4, linear(lighten(colour, 0.15), darken(colour, 0.3)), half - 2,
             stroke=lighten(colour, 0.75), stroke_width=1.5), caps=(half - 1, half - 1, width - 2 * half + 2, 2))


def symbol(name, size, colour=ICE):
    return Picture(size, size, emblem(name, size / 2, size / 2, size * 0.86, colour))
