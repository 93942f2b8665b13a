"""Panels, buttons and bars: plates with two cut corners and a thin lit edge."""

from kit.palette import BLACK, BLUE, EDGE, EDGE_LIT, ICE, INK, NAVY, NAVY_DEEP, NIGHT, WHITE, darken, lighten, mix
from kit.svg import Picture, across, circle, clipped, halo, line, linear, outline, path, polygon, radial, rect, tiled


def cut_box(x, y, width, height, cut, inset=0):
    """Path data of a rectangle without its top left and bottom right corners."""
    left, top, right, bottom = x + inset, y + inset, x + width - inset, y + height - inset
    cut = max(0, cut - inset * 0.586)
    return outline([(left + cut, top), (right, top), (right, bottom - cut), (right - cut, bottom), (left, bottom),
                    (left, top + cut)])


def centre_caps(width, height, side, end=None):
    """Caps that keep `side` units at the left and right, and `end` at the top and bottom."""
    end = side if end is None else end
    return side, end, width - 2 * side, height - 2 * end


def corner_lights(width, height, cut, colour, reach=7):
    """Bright strokes on the two cut corners."""
    return line(
        f"M1.2 {cut + reach}V{cut + 0.5}L{cut + 0.5} 1.2H{cut + reach}"
        f"M{width - 1.2} {height - cut - reach}V{height - cut - 0.5}L{width - cut - 0.5} {height - 1.2}"
        f"H{width - cut - reach}", colour, 2, stroke_linecap="butt")


def panel(width, height, top=NAVY, bottom=NAVY_DEEP, edge=EDGE, cut=12, accent=EDGE_LIT, opacity=0.97):
    keep = min(cut + 10, (min(width, height) - 2) // 2)
    return Picture(
        width, height,
        path(cut_box(0, 0, width, height, cut, 0.75), linear((top, opacity), (bottom, opacity)),
             stroke=linear(lighten(edge, 0.12), darken(edge, 0.25)), stroke_width=1.5),
        path(cut_box(0, 0, width, height, cut, 2.5), "none", stroke=linear((0, WHITE, 0.13), (0.3, WHITE, 0.03),
                                                                           (1, WHITE, 0))), accent
        and corner_lights(width, height, cut, accent, keep - cut - 3), caps=centre_caps(width, height, keep))


def tinted_panel(width, height, colour, cut=12):
    return panel(width, height, mix(darken(colour, 0.62), NAVY, 0.3), mix(NAVY_DEEP, colour, 0.08), colour, cut,
                 lighten(colour, 0.55))


def inset(width, height, cut=8, edge=EDGE, opacity=0.8):
    """A well, sunk into a panel."""
    keep = min(cut + 4, (min(width, height) - 2) // 2)
    return Picture(
        width, height,
        path(cut_box(0, 0, width, height, cut, 0.5), linear(("#030a12", opacity), ("#081827", opacity)),
             stroke=linear(darken(edge, 0.5), darken(edge, 0.15))), caps=centre_caps(width, height, keep))


def button(width, height, colour, pressed=False, cut=10, depth=0.0):
    """`depth` darkens the face, for a title of the button's own colour."""
    top, bottom = darken(colour, 0.02 + depth), darken(colour, 0.48 + depth * 0.55)
    face = linear(darken(top, 0.45), lighten(top, 0.04)) if pressed else linear(
        (0, lighten(top, 0.1), 1), (0.48, mix(top, bottom, 0.36), 1), (0.52, mix(top, bottom, 0.52), 1),
        (0.88, bottom, 1), (1, mix(bottom, colour, 0.35), 1))
    rim = lighten(colour, 0.75) if pressed else linear(lighten(colour, 0.62), lighten(colour, 0.12))
    return Picture(
        width, height, path(cut_box(0, 0, width, height, cut), INK, opacity=0.85),
        path(cut_box(0, 0, width, height, cut, 1.75), face, stroke=rim, stroke_width=1.5),
        path(cut_box(0, 0, width, height, cut, 3.25), "none", stroke=linear(
            (BLACK, 0.35), (BLACK, 0)) if pressed else linear((WHITE, 0.25), (WHITE, 0))),
        caps=centre_caps(width, height, cut + 2))


def round_button(size, colour, pressed=False):
    middle = size / 2
    face = radial(lighten(colour, 0.1 if pressed else 0), darken(colour, 0.35 if pressed else 0.68),
                  centre=(0.5, 0.8 if pressed else 0.25), radius=0.8)
    return Picture(
        size, size, circle(middle, middle, middle - 0.5, INK, opacity=0.85),
        circle(middle, middle, middle - 2.5, face, stroke_width=2, stroke=linear(lighten(colour, 0.7), colour)))


def bar(width, height, colour):
    radius = min(3, height / 2)
    return Picture(
        width, height,
        rect(
            0, 0, width, height,
            linear((0, lighten(colour, 0.6), 1), (0.4, lighten(colour, 0.1), 1), (0.55, colour, 1),
                   (1, darken(colour, 0.3), 1)), radius), caps=centre_caps(width, height, 3, min(3, (height - 2) // 2)))


def track(width, height):
    """The groove that a bar fills."""
    return Picture(
        width, height,
        rect(0.5, 0.5, width - 1, height - 1, linear("#02070d", "#0c1f31"), min(3, height / 2),
             stroke=darken(EDGE, 0.2)), caps=centre_caps(width, height, 3, min(3, (height - 2) // 2)))


def fading(colour, opacity=1.0):
    """A paint that fades out towards the left and the right."""
    return across((0, colour, 0), (0.25, colour, opacity * 0.8), (0.5, colour, opacity), (0.75, colour, opacity * 0.8),
                  (1, colour, 0))


def divider(width, height=2, colour=EDGE_LIT):
    return Picture(width, height, rect(0, height / 2 - 0.75, width, 1.5, fading(colour, 0.6)))


def band(width, height, colour, edge=None, opacity=0.9):
    """A strip that fades out at both ends, between two lit lines."""
    paint = fading(edge or lighten(colour, 0.5))
    return Picture(width, height, rect(0, 0, width, height, fading(colour, opacity)), rect(0, 0, width, 1.5, paint),
                   rect(0, height - 1.5, width, 1.5, paint))


def header(width, height, colour=EDGE_LIT):
    """A section's heading strip, marked at its left end."""
    deep = darken(BLUE if colour == EDGE_LIT else colour, 0.45)
    return Picture(width, height, path(cut_box(0, 0, width, height, 0), across((deep, 0.9), (deep, 0.4), (deep, 0.08))),
                   rect(0, 0, 4, height, colour), rect(0, height - 1, width, 1, across((colour, 0.7), (colour, 0.05))),
                   caps=(6, 2, width - 8, height - 4))


def footer():
    """The strip behind a window's bottom buttons."""
    return Picture(640, 100, rect(0, 0, 640, 100, linear("#14304a", NIGHT)), rect(0, 0, 640, 2, EDGE),
                   rect(0, 0, 640, 2, fading(EDGE_LIT)), caps=(2, 4, 636, 92))


def hatching(x, y, count, height, colour, step=9, **style):
    """A row of slanted ticks."""
    return path(
        "".join(
            outline([(x + step * index + height * 0.6, y), (x + step * (index + 0.5) + height * 0.6,
                                                            y), (x + step * (index + 0.5),
                                                                 y + height), (x + step * index, y + height)])
            for index in range(count)), colour, **style)


def grid(width, height, step=32, opacity=0.05):
    return rect(0, 0, width, height, tiled(step, step, path(f"M0 .5H{step}M.5 0V{step}", "none", stroke=EDGE_LIT)),
                opacity=opacity)


def backdrop(width, height, colour="#1b5484"):
    """What lies behind a window's panels."""
    return Picture(width, height, rect(0, 0, width, height, linear("#0a1b2d", NIGHT, "#040b14")),
                   halo(width / 2, 60, width * 0.9, colour, 0.4, 420),
                   halo(width / 2, height + 40, width * 0.8, colour, 0.35, 260), grid(width, height))


def slot(size, colour, cut=12, strength=0.75):
    """The frame behind an item, lit from within in its quality's colour."""
    shape = cut_box(0, 0, size, size, cut, 1)
    return Picture(
        size, size, path(shape, linear(darken(colour, 0.86), darken(colour, 0.66))),
        clipped(path(shape, WHITE), halo(size / 2, size * 0.62, size * 0.66, colour, strength),
                polygon([(0, 0), (size, 0), (0, size * 0.55)], WHITE, opacity=0.04)),
        path(shape, "none", stroke=linear(lighten(colour, 0.3), darken(colour, 0.2)), stroke_width=2),
        corner_lights(size, size, cut, mix(colour, ICE, 0.65), 6), caps=centre_caps(size, size, cut + 8))


def brackets(width, height, colour, reach=16, weight=3, margin=3):
    """Four corner marks: a selection."""
    left, top, right, bottom = margin, margin, width - margin, height - margin
    return line(
        f"M{left} {top + reach}V{top}h{reach}M{right - reach} {top}H{right}v{reach}"
        f"M{right} {bottom - reach}V{bottom}h{-reach}M{left + reach} {bottom}H{left}v{-reach}", colour, weight)
