"""The game's crest and its name in iron letters."""

from kit.palette import AMBER, BLUE, CYAN, GOLD, INK, NAVY_DEEP, WHITE, darken, lighten
from kit.svg import clipped, flatten, glowing, halo, line, linear, path, place, polygon, regular, shadowed, text

#: Each letter is strokes with cut corners on a box 80 high: (width, path data).
LETTERS = {
    "I": (0, "M0 -9V89"),
    "R": (42, "M0 89V0H31L42 11V33L31 44H0M23 44L42 70V89"),
    "O": (44, "M11 0H33L44 11V69L33 80H11L0 69V11Z"),
    "N": (44, "M0 89V-9M44 89V-9M1 0L43 80"),
    "S": (42, "M49 0H11L0 11V29L11 40H31L42 51V69L31 80H-7"),
    "H": (42, "M0 89V-9M42 89V-9M0 40H42"),
    "A": (44, "M0 89V16L16 0H28L44 16V89M0 50H44"),
    "L": (36, "M0 -9V80H43"),
}
LETTER_WEIGHT, LETTER_GAP = 18, 26
IRON_PAINT = linear((0, WHITE, 1), (0.46, "#b9d3e8", 1), (0.5, "#56799c", 1), (0.8, "#9fc3df", 1), (1, "#e8f6ff", 1),
                    span=(0, -9, 0, 89))


def wordmark(x, y, width):
    """IRONSHOAL, centred on (x, y)."""
    strokes, pen = [], 0
    for letter in "IRONSHOAL":
        strokes.append((pen, LETTERS[letter][1]))
        pen += LETTERS[letter][0] + LETTER_GAP

    def layer(paint, swell, drop=0):
        square = {"stroke_linecap": "square" if swell > 5 else "butt", "stroke_linejoin": "miter"}
        return [place(line(data, paint, LETTER_WEIGHT + swell, **square), left, drop) for left, data in strokes]

    span = pen - LETTER_GAP
    rim = clipped(path(f"M-30 -15H{span + 13}V102H-30Z", WHITE), layer(INK, 12, 7), layer(INK, 12))
    letters = [rim, layer("#1d4a78", 0, 7), layer("#1d4a78", 0, 4), layer(WHITE, 1.5, -0.8), layer(IRON_PAINT, 0)]
    return shadowed(place(place(letters, -span / 2, -42), x, y, width / (span + 30)), radius=6, dy=4)


def _mask_half(light, trim):

    def tone(colour):
        return lighten(colour, light) if light > 0 else darken(colour, -light)

    return [
        path("M30 -12L52 -66L50 4L36 22Z", tone(trim)),
        path("M0 -44H20L38 -22V18L20 46L0 54Z", tone("#c9d8e6")),
        path("M0 -44H20L38 -22V-12L0 0Z", tone("#e9f2fa")),
        path("M0 -52H7L9 -22L0 -8Z", tone(trim)),
        path("M0 2L34 -9V6L12 17H0Z", INK),
        path("M38 10V18L20 46L15 24Z", tone("#6f87a3")),
        path("M3 25H7V44L3 46Z", INK, opacity=0.8)
    ]


def mask(trim=GOLD, eyes=CYAN):
    """A mecha's face, 120 high, about the point between its eyes."""
    eye = path("M6 5L29 -2V3L11 11H6Z", lighten(eyes, 0.6))
    return flatten([
        _mask_half(-0.22, trim),
        place(_mask_half(0.1, trim), flip=True),
        glowing(eyes, 4, eye, place(eye, flip=True))
    ])


def crest(x, y, size):
    """A mecha's mask rising from the sea, in a hexagon `size` high."""
    inner = polygon(regular(0, 0, 86, 6), linear(darken(BLUE, 0.15), NAVY_DEEP))
    waves = [
        path(f"M-90 {top}q15 -12 30 0t30 0t30 0t30 0t30 0t30 0V90H-90Z", colour, stroke=lighten(colour, 0.6),
             stroke_width=2, transform=f"translate({shift} 0)")
        for top, shift, colour in ((50, 0, "#1f7fc4"), (64, 15, "#12558f"))
    ]
    return place([
        polygon(regular(0, 0, 100, 6), INK),
        polygon(regular(0, 0, 96, 6), linear(lighten(AMBER, 0.6), GOLD, darken(GOLD, 0.5), to=(0.4, 1))), inner,
        clipped(inner, halo(0, 0, 90, CYAN, 0.7), shadowed(mask(), radius=3), waves)
    ], x, y, size / 200)


def iron_text(words, x, y, size, **style):
    """Any words, finished like the wordmark."""
    paint = linear(WHITE, "#b9d3e8", "#6d93b8", "#e8f6ff", span=(0, y - size * 0.8, 0, y + size * 0.1))
    return text(words, x, y + size * 0.05, size, "#1d4a78", **style) + text(words, x, y, size, paint, None, **style)
