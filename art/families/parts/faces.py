"""Cel-shaded people, drawn about the point between the eyes; a head is about 120 high."""

from dataclasses import dataclass, replace

from kit.goods import faceted_star, metal_paint
from kit.palette import CYAN, GOLD, GUNMETAL, INK, ORANGE, STEEL, WHITE, darken, lighten, mix
from kit.svg import circle, clipped, ellipse, flatten, glowing, group, halo, line, linear, path, place, rect

LINE = "#2a1620"
SOFT_JAW = "M-39 -22C-39 -64 39 -64 39 -22C40 2 37 20 29 33C21 45 9 55 0 55S-21 45 -29 33C-37 20 -40 2 -39 -22Z"
SQUARE_JAW = "M-40 -22C-40 -64 40 -64 40 -22L40 8C39 22 37 32 33 39L15 57Q0 61 -15 57L-33 39C-37 32 -39 22 -40 8Z"


@dataclass(frozen=True)
class Person:
    skin: str
    hair: str
    eyes: str
    coat: str
    soft: bool = False
    lips: str = "#c9566a"

    @property
    def shade(self):
        return mix(self.skin, "#7a2f3c", 0.3)


def both(*parts):
    return flatten([parts, place(parts, flip=True)])


def inked(data, fill, width=1.4):
    return path(data, fill, stroke=LINE, stroke_width=width, stroke_linejoin="round")


def hair(person, data, strands="", gleam=""):
    paint = linear(lighten(person.hair, 0.14), person.hair, darken(person.hair, 0.35), to=(0.5, 1))
    return flatten([
        inked(data, paint), strands and line(strands, darken(person.hair, 0.45), 1.1, opacity=0.8), gleam
        and line(gleam, lighten(person.hair, 0.5), 2.6, opacity=0.7)
    ])


def _eye(person, side):
    lid = "M8 4C11 -7 25 -9 31 -1C28 8 15 10 8 4Z" if person.soft else "M8 3C12 -4 23 -6 30 -1C26 5 15 7 8 3Z"
    lash = ("M7 4C10 -9 25 -11 31 -4L36 -6L32 1C25 -7 13 -6 7 4Z"
            if person.soft else "M7 3C11 -6 23 -8 32 -1L30 0C23 -4.5 13 -3 7 3Z")
    radius = 6.6 if person.soft else 5.2
    eyeball = clipped(
        path(lid, WHITE), rect(0, -12, 40, 24, "#fbf6f4"),
        circle(18.5, 0.5, radius, linear(darken(person.eyes, 0.6), person.eyes, lighten(person.eyes, 0.45)),
               stroke=darken(person.eyes, 0.7), stroke_width=0.8), circle(18.5, 0.3, radius * 0.44, INK),
        line(lash, LINE, 3, opacity=0.2), circle(18.5 - 2.3 * side, -1.6, radius * 0.27, WHITE))
    brow = (path("M8 -13Q21 -21 33 -14Q21 -18 8 -10.5Z", darken(person.hair, 0.4)) if person.soft else path(
        "M5 -7L6 -12L25 -16L35 -10L25 -11.5Z", darken(person.hair, 0.4)))
    return place([
        eyeball,
        path(lash, LINE),
        line("M13 8.5Q22 10 28 5" if person.soft else "M12 7Q21 9 28 4.5", person.shade, 1), brow
    ], flip=side < 0)


def _mouth(person):
    if person.soft:
        return [
            path("M-11 33Q-5 30.5 0 32Q5 30.5 11 33Q6 41 0 41T-11 33Z", person.lips),
            path("M-9 33.6Q0 36 9 33.6Q0 39 -9 33.6Z", WHITE),
            line("M-12 32.5Q0 37 12 32.5", darken(person.lips, 0.55), 1.1),
            ellipse(-2, 39, 3, 0.8, WHITE, opacity=0.45)
        ]
    return [line("M-13 37Q0 40.5 14 35", LINE, 1.6), path("M-7 43Q0 44.5 8 42Q1 48 -7 43Z", person.shade)]


def head(person, fringe_shadow=""):
    jaw = SOFT_JAW if person.soft else SQUARE_JAW
    nose = ([
        path("M2 6L6 20L0 23Z", person.shade, opacity=0.75),
        line("M-3.5 22Q0 24.5 4 22", darken(person.shade, 0.3), 1.1)
    ] if person.soft else [
        path("M3 -4L9 22L1 27L3 20Z", person.shade),
        line("M-7 23Q-5 26 -3 25Q0 28 3 25Q6 26 8 23", darken(person.shade, 0.4), 1.3)
    ])
    return flatten([
        both(inked("M37 -4C47 -10 48 10 37 20Z", person.skin, 1.2), line("M41 1Q44 5 40 12", person.shade, 1.5)),
        path(jaw, linear(lighten(person.skin, 0.12), person.skin, to=(1, 0.4))),
        clipped(path(jaw, WHITE), path("M30 -60C36 -20 36 4 28 20C24 34 16 48 2 60H60V-60Z", person.shade, opacity=0.6),
                fringe_shadow and place(path(fringe_shadow, person.shade, opacity=0.75), 1.5, 5),
                both(halo(24, 19, 14, "#f0566a", 0.42 if person.soft else 0.15, 9))),
        inked(jaw, "none"),
        _eye(person, 1),
        _eye(person, -1), nose,
        _mouth(person)
    ])


def uniform(person, trim=GOLD):
    """Neck and shoulders, down to y = 200."""
    neck, reach = (15, 0.88) if person.soft else (22, 1.05)
    cloth = linear(lighten(person.coat, 0.12), person.coat, darken(person.coat, 0.4), to=(1, 0.5))
    body = [
        inked("M-22 66L-72 86Q-90 94 -93 120L-100 200H100L93 120Q90 94 72 86L22 66Z", cloth),
        both(line("M68 128L64 200", darken(person.coat, 0.5), 1.6),
             inked("M40 72L80 86Q88 90 88 99L42 83Z", metal_paint(trim), 1.1)),
        inked("M-22 70L0 128L22 70Z", "#eef3f8", 1),
        inked("M-5 84H5L3 92L7 118L0 130L-7 118L-3 92Z", GUNMETAL, 1),
        both(inked("M22 66L42 84L32 96L38 104L0 146V128Z", darken(person.coat, 0.22), 1.2)),
        line("M0 146V200", darken(person.coat, 0.55), 1.4), [circle(7, y, 3, metal_paint(trim)) for y in (158, 180)],
        [rect(36 + 8 * index, 126, 8, 6, colour) for index, colour in enumerate((ORANGE, CYAN, GOLD))],
        faceted_star(-46, 130, 9, trim)
    ]
    return flatten([
        group(body, transform=f"scale({reach} 1)"),
        inked(f"M{-neck} 30V70L0 86L{neck} 70V30Z", person.skin, 1.2),
        path(f"M{-neck} 30V52Q0 70 {neck} 66V30Z", person.shade),
        both(inked(f"M{neck} 60L{neck + 8} 68L{neck + 1} 92L0 84Z", "#f6f9fc", 1.1))
    ])


def peaked_cap(colour):
    return flatten([
        inked("M-42 -36L-58 -62Q0 -98 58 -62L42 -36Z", linear(lighten(colour, 0.2), darken(colour, 0.25), to=(1, 1))),
        inked("M-43 -44Q0 -54 43 -44V-28Q0 -36 -43 -28Z", "#1b2233"),
        inked("M-44 -29Q0 -40 44 -29Q36 -14 0 -16T-44 -29Z", linear("#46526a", "#10141f")),
        line("M-41 -34Q0 -43 41 -34", GOLD, 2.6),
        line("M-30 -25Q-16 -29 -4 -28", WHITE, 1.6, opacity=0.4),
        both(path("M6 -60L26 -66Q22 -55 6 -53Z", metal_paint(GOLD))),
        faceted_star(0, -59, 11)
    ])


def headset(light=CYAN):
    return flatten([
        line("M-44 14Q-40 40 -19 41", GUNMETAL, 2.6),
        glowing(light, 1.5, rect(-22, 38, 8, 5.5, light, 2.5)),
        both(rect(38, -12, 13, 30, linear("#f2f6fa", STEEL), 6, stroke=LINE, stroke_width=1.3),
             rect(44, -5, 3, 16, light, 1.5))
    ])


def captain():
    """A young man with a shock of dark hair."""
    person = Person("#f2c29b", "#3a3148", "#3f8fe0", "#2a62b8")
    fringe = (
        "M-41 4L-48 -22L-56 -30L-47 -38L-53 -56L-37 -56L-34 -76L-18 -68L-4 -86L6 -72L28 -80L28 -66L50 -62L45 -48L55 -34"
        "L47 -26L41 4L36 -20L30 -34L24 -22L15 -37L3 -17L-2 -35L-16 -19L-18 -35L-31 -22L-35 -26Z")
    return flatten([
        uniform(person),
        head(person, fringe),
        hair(person, fringe, "M15 -37L14 -56M-2 -35L0 -58M-18 -35L-16 -54M30 -34L28 -50",
             "M-36 -46L-28 -54M-22 -56L-12 -63M-6 -62L-2 -70")
    ])


def admiral():
    """A bearded veteran in a peaked cap."""
    person = Person("#c98d62", "#c9ced6", "#6b9a5a", "#dfe6ee")
    beard = ("M-40 6L-34 10L-29 27L-17 30Q-8 24 0 29Q8 24 17 30L29 27L34 10L40 6L39 36Q30 62 0 71Q-30 62 -39 36Z")
    return flatten([
        uniform(person),
        head(person, "M-44 -60H44V-22Q0 -12 -44 -22Z"),
        both(hair(person, "M35 -30H44L42 8L36 10Z"), line("M31 3L35 5M30 7L33 10", person.shade, 1)),
        line("M24 -18L19 -8M17 9L15 17", "#8a4a40", 1.8),
        hair(person, beard, "M-26 42L-20 54M26 42L20 54M-8 54L-6 64M8 54L6 64"),
        inked("M-12 39Q0 36 12 39Q0 49 -12 39Z", "#a8604e", 1),
        both(hair(person, "M0 29Q12 24 23 41Q10 42 0 36Z")),
        peaked_cap("#eef2f7")
    ])


def ace():
    """A red-haired pilot with goggles pushed up."""
    person = Person("#f8d2b4", "#d8482c", "#35b07a", "#39465e", soft=True)
    back = "M-44 -40C-60 -10 -58 30 -50 52L-42 44L-36 60L-22 48H22L36 60L42 44L50 52C58 30 60 -10 44 -40Z"
    fringe = (
        "M-38 32C-56 4 -56 -72 0 -73S56 4 38 32C41 10 38 -10 31 -24L28 -14C20 -20 15 -28 13 -36C6 -24 -6 -16 -19 -14"
        "L-14 -24C-21 -17 -28 -13 -35 -11C-39 4 -39 18 -38 32Z")
    goggles = [
        line("M-48 -38Q0 -60 48 -38", GUNMETAL, 7),
        both(
            place([
                rect(-16, -10, 32, 20, metal_paint(STEEL), 8, stroke=LINE, stroke_width=1.3),
                rect(-12.5, -6.5, 25, 13, linear("#c8f6ff", "#2a8fd0"), 5.5),
                line("M-6 3L0 -4", WHITE, 2)
            ], 18, -52, turn=10))
    ]
    freckles = both([circle(x, y, 0.7, person.shade) for x, y in ((17, 16), (22, 18), (26, 15))])
    return flatten([
        hair(replace(person, hair=darken(person.hair, 0.3)), back),
        uniform(person, ORANGE),
        head(person, fringe), freckles,
        hair(person, fringe, "M-14 -24Q-4 -32 0 -44M31 -24Q30 -36 26 -44M-43 -10Q-42 -26 -36 -36",
             "M-44 -20Q-42 -30 -38 -36"), goggles
    ])


def strategist():
    """A dark-skinned woman with a long plait and a beret."""
    person = Person("#a86c48", "#2b2238", "#e0a030", "#6a3fb0", soft=True, lips="#93364a")
    fringe = "M-39 14C-56 -20 -46 -68 0 -68S56 -20 39 14C39 -10 24 -28 -8 -40C-26 -30 -38 -12 -39 14Z"
    plait = [
        hair(person, f"M{34 + step} {y}q12 -8 21 2q2 14 -11 20q-12 -6 -10 -22Z", gleam=f"M{40 + step} {y + 3}l4 7")
        for step, y in ((3, 100), (4, 84), (3, 68), (1, 52), (-2, 36), (-4, 20))
    ]
    beret = [
        inked("M-44 -38C-66 -56 -40 -84 4 -82C50 -82 74 -50 52 -30C30 -50 -14 -54 -44 -38Z",
              linear(lighten(person.coat, 0.2), darken(person.coat, 0.35), to=(1, 1))),
        line("M-43 -39C-14 -54 26 -50 47 -32", "#1b1630", 4),
        faceted_star(-22, -61, 10)
    ]
    return flatten([
        uniform(person), plait,
        head(person, fringe),
        hair(person, fringe, gleam="M-36 -18Q-30 -30 -20 -37M12 -36Q26 -28 34 -16"),
        both(circle(42, 24, 4.5, "none", stroke=GOLD, stroke_width=2)), beret
    ])


def adjutant(coat="#2f7fd0"):
    """The officer who guides a new commander."""
    person = Person("#f9d8bf", "#eebb5a", "#3a9be8", coat, soft=True)
    back = "M-44 -40C-64 0 -56 50 -68 92Q-56 112 -36 104H36Q56 112 68 92C56 50 64 0 44 -40Z"
    fringe = (
        "M-36 50C-60 10 -58 -72 0 -72S60 10 36 50C42 20 40 -4 33 -17C22 -20 14 -28 10 -40C4 -26 -4 -19 -14 -16L-12 -27"
        "C-19 -19 -27 -15 -34 -13C-40 4 -41 26 -36 50Z")
    cap = place([
        inked("M-38 4L-32 -20Q0 -34 34 -18L40 4Q0 -10 -38 4Z", linear(lighten(coat, 0.2), darken(coat, 0.3),
                                                                      to=(1, 1))),
        line("M-36 -2Q0 -16 38 -2", GOLD, 2),
        faceted_star(-14, -16, 7)
    ], 6, -58, turn=8)
    return flatten([
        hair(replace(person, hair=darken(person.hair, 0.22)), back, "M-50 30Q-50 70 -56 96M50 30Q50 70 56 96"),
        uniform(person),
        head(person, fringe),
        hair(person, fringe, "M-12 -27Q-4 -36 -2 -50M33 -17Q32 -34 22 -48M-34 -13Q-32 -32 -22 -46",
             "M-40 -32Q-34 -46 -24 -52M16 -50Q28 -46 36 -36"),
        headset(), cap
    ])
