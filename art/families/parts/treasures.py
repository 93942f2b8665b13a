"""Containers and valuables: models, and drawings on a 100 by 100 square."""

from kit.glyphs import emblem
from kit.goods import barrel, coin_stack, crystals, faceted_star, fuel_rod, gem, ingots, metal_paint
from kit.model import Model, box, lit, polished, sphere
from kit.palette import AMBER, BRONZE, CYAN, GOLD, GUNMETAL, INK, IRON, PAPER, RED, SILVER, STEEL, WHITE, WOOD, darken, lighten
from kit.svg import circle, flatten, line, linear, outlined, path, place, polygon, rect, regular, sparkle, text


def chest(colour, trim=GOLD, light=CYAN, opened=False):
    """An armoured supply chest whose lock faces +y."""
    trim = polished(trim)
    lid = Model(box(36, 24, 9, colour, 2, top=(34, 17)),
                box(4.5, 25, 9.8, trim, 1.6, top=(4.5, 18)).at(-11).row(2, x=22), box(37, 25, 1.6, trim))
    lid = lid.at(y=12).roll(72).at(y=-12) if opened else lid
    return Model(box(35, 23, 15, colour, 1.5), box(37, 25, 2.5, GUNMETAL, 0.8), lid.at(z=15.4),
                 box(4.5, 24.6, 15, trim, 0.8).at(-11).row(2, x=22),
                 box(8, 2.4, 8, trim, 0.8).at(0, 12, 8),
                 box(3.6, 1, 3.6, lit(light, 1.5)).at(0, 13, 10),
                 box(1.6, 9, 2, GUNMETAL).at(18, 0, 9), opened and box(31, 19, 0.6, lit(AMBER, 5)).at(z=15))


def gift(colour, ribbon=GOLD):
    ribbon = polished(ribbon)
    bow = sphere(5, ribbon, 12).scaled(1.4, 0.8, 0.7).at(6).pitch(25).turn(-45).ring(2).at(z=26)
    return Model(box(25, 25, 19, colour),
                 box(28, 28, 6, lighten(colour, 0.1), 0.8).at(z=18),
                 (box(25.6, 6, 18, ribbon) + box(28.6, 6, 6.4, ribbon).at(z=17.9)).ring(4), bow,
                 sphere(3, ribbon, 10).at(1, 1, 26))


def crate(colour=WOOD, trim=IRON):
    return Model(box(26, 26, 22, colour),
                 box(4, 4, 23, trim, 0.6).at(12, 12).ring(4),
                 box(2, 24, 3, trim).at(12.6).row(2, z=19.6).ring(4),
                 box(22, 0.6, 0.3, darken(colour, 0.4)).at(0, -5, 22).row(3, y=5))


def heap(name, size):
    """A model of one to three helpings of a resource."""
    if name == "metal":
        return ingots(size)
    unit = {"oil": barrel, "titanium": crystals, "uranium": fuel_rod, "coin": lambda: coin_stack(5)}[name]()
    spots = {1: [(0, 0)], 2: [(-10, 1), (10, 1)], 3: [(-11, -11), (14, -6), (-6, 14)]}[size]
    return Model([unit.at(x * 1.15, y * 1.15) for x, y in spots])


def gem_pile(count, colour="#4fd2ff"):
    spots = {
        1: [(50, 52, 0.9, 0)], 2: [(34, 42, 0.58, -18), (60, 60, 0.72, 10)],
        3: [(27, 44, 0.48, -22), (74, 42, 0.48, 20), (50, 62, 0.68, 0)], 5: [(35, 30, 0.4, -12), (66, 28, 0.42, 14),
                                                                             (21, 58, 0.42, -25), (80, 58, 0.42, 25),
                                                                             (50, 64, 0.62, 0)]
    }[count]
    return flatten([[
        outlined(place(place(gem(colour), -50, -50), x, y, scale, turn), colour=darken(colour, 0.7))
        for x, y, scale, turn in spots
    ],
                    sparkle(36, 44 if count > 1 else 26, 13)])


def salvage_token():
    return flatten([
        polygon(regular(50, 50, 48, 8, 22.5), metal_paint(BRONZE)),
        circle(50, 50, 35, darken(BRONZE, 0.45)),
        emblem("gear", 50, 50, 56, SILVER)
    ])


def card(colour, *face):
    """A tilted plastic card; the face is drawn about its centre."""
    return place([
        rect(-43, -26, 88, 60, darken(colour, 0.6), 7),
        rect(-44, -29, 88, 60, metal_paint(colour), 7),
        rect(-40, -25, 80, 52, "none", 4, stroke=lighten(colour, 0.7), stroke_width=1.2), face
    ], 50, 50, turn=-12)


def calendar(colour, *face):
    """A calendar leaf; the face is drawn about the middle of its white."""
    return flatten([
        rect(14, 16, 76, 78, "#8b9bb0", 7),
        rect(12, 13, 76, 77, linear(WHITE, "#cfdbe8"), 7),
        path("M12 36V20Q12 13 19 13H81Q88 13 88 20V36Z", linear(lighten(colour, 0.2), darken(colour, 0.2))),
        [rect(x, 5, 7, 18, metal_paint(STEEL), 3.5, stroke=INK) for x in (27, 66)],
        place(face, 50, 63)
    ])


def scroll(colour=PAPER, *face):
    """An unrolled order; the face is drawn about its centre."""
    roller = linear(lighten(colour, 0.5), colour, darken(colour, 0.45))
    return flatten([
        rect(19, 14, 62, 72, linear(darken(colour, 0.2), colour, lighten(colour, 0.2), darken(colour, 0.15))),
        [[rect(7, y + 3, 86, 7, metal_paint(GOLD), 3),
          rect(14, y, 72, 13, roller, 3)] for y in (6, 81)],
        place(face, 50, 50)
    ])


def book(colour, symbol, trim=GOLD):
    return place([
        rect(-30, -36, 66, 80, darken(colour, 0.5), 5),
        rect(-28, -33, 61, 73, PAPER, 3),
        rect(-35, -43, 66, 78, linear(lighten(colour, 0.15), darken(colour, 0.35), to=(1, 1)), 5),
        rect(-35, -43, 11, 78, darken(colour, 0.4), 4),
        rect(-19, -37, 44, 66, "none", 2, stroke=trim, stroke_width=1.6),
        path("M8 35V49L14 44L20 49V35Z", RED),
        emblem(symbol, 3, -4, 38, trim)
    ], 50, 49, turn=-8)


def blueprint(*face, colour="#2d76cf"):
    lines = "".join(f"M{step} -34V34" for step in range(-30, 40, 12)) + "".join(f"M-42 {step}H42"
                                                                                for step in range(-24, 34, 12))
    return place([
        path("M-42 -34H42V22L30 34H-42Z", linear(lighten(colour, 0.1), darken(colour, 0.3)), stroke=WHITE,
             stroke_width=2),
        line(lines, WHITE, 0.6, opacity=0.3),
        path("M42 22H30V34Z", lighten(colour, 0.7)), face
    ], 50, 50, turn=-8)


def price_tag(colour, words):
    return place([
        path("M-46 0L-24 -27H44V27H-24Z", metal_paint(colour), stroke=lighten(colour, 0.7), stroke_width=2,
             stroke_linejoin="round"),
        circle(-29, 0, 5, INK, stroke=WHITE, stroke_width=1.5),
        text(words, 11, 16, 46, WHITE, darken(colour, 0.7), 6)
    ], 50, 52, turn=-28)


def wheel(*colours):
    """A wheel of fortune."""
    return flatten([
        circle(50, 53, 44, metal_paint(GOLD)),
        [
            place(path("M0 0V-36A36 36 0 0 1 25.5 -25.5Z", colours[index % len(colours)], stroke=WHITE), 50, 53,
                  turn=45 * index + 20) for index in range(8)
        ], [place(circle(0, -40, 1.8, WHITE), 50, 53, turn=30 * index) for index in range(12)],
        circle(50, 53, 10, metal_paint(GOLD), stroke=INK),
        polygon([(41, 3), (59, 3), (50, 26)], RED, stroke=WHITE, stroke_width=2, stroke_linejoin="round")
    ])


def heater_shield(colour, rim=STEEL, *face):
    """A knight's shield with a metal rim; the face is drawn about its centre."""
    shape = "M0 -45C12 -37 25 -33 39 -33V-3C39 22 21 38 0 47C-21 38 -39 22 -39 -3V-33C-25 -33 -12 -37 0 -45Z"
    field = [
        path(shape, linear(lighten(colour, 0.2), darken(colour, 0.4)), stroke=darken(rim, 0.6), stroke_width=2),
        path("M0 -45C12 -37 25 -33 39 -33V-3C39 22 21 38 0 47Z", INK, opacity=0.18)
    ]
    return place([path(shape, metal_paint(rim)), place(field, scale=0.82), face], 50, 50)


def wings(x, y, span, colour=GOLD):
    """A pair of metal wings, spreading from (x, y)."""
    feathers = [
        path(
            f"M8 {4 + 9 * row}L{50 - 7 * row} {-22 + 14 * row}Q{50 - 6 * row} {-6 + 12 * row} {34 - 5 * row} {1 + 10 * row}"
            f"L8 {15 + 7 * row}Z", metal_paint(colour), stroke=darken(colour, 0.6), stroke_width=0.8)
        for row in (2, 1, 0)
    ]
    return place([feathers, place(feathers, flip=True)], x, y, span / 100)


def laurel(x, y, radius, colour=GOLD):
    leaves = [
        place(
            place([
                path("M0 0Q-11 -5 -10 -16Q0 -11 0 0Z", lighten(colour, 0.25)),
                path("M0 0Q8 -7 5 -17Q-2 -10 0 0Z", darken(colour, 0.15))
            ], -40, 0), turn=angle) for angle in range(-78, 40, 17)
    ]
    return place([leaves, place(leaves, flip=True)], x, y, radius / 46)


def cup(colour=GOLD):
    shine = linear(darken(colour, 0.15), lighten(colour, 0.7), colour, darken(colour, 0.45), to=(1, 0))
    return flatten([
        line("M27 19H11C11 40 20 47 33 49M73 19H89C89 40 80 47 67 49", darken(colour, 0.15), 6),
        path("M25 11H75V34C75 52 64 60 55 63V72L66 78H34L45 72V63C36 60 25 52 25 34Z", shine),
        rect(22, 6, 56, 7, shine, 3),
        rect(27, 78, 46, 16, linear(IRON, GUNMETAL), 2),
        rect(38, 83, 24, 6, colour),
        faceted_star(50, 35, 14, lighten(colour, 0.4))
    ])


def crown(colour=GOLD, jewel=RED):
    return flatten([
        path("M8 28L30 52L50 16L70 52L92 28L82 76H18Z", metal_paint(colour)),
        path("M50 16L70 52L92 28L82 76H50Z", INK, opacity=0.12),
        rect(15, 72, 70, 14, metal_paint(colour), 4, stroke=darken(colour, 0.5)),
        [circle(x, y, 6, metal_paint(colour)) for x, y in ((8, 26), (50, 14), (92, 26))],
        polygon([(50, 44), (59, 56), (50, 68), (41, 56)], metal_paint(jewel), stroke=darken(jewel, 0.5)),
        [circle(x, 79, 3, CYAN) for x in (30, 50, 70)]
    ])
