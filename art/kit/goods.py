"""The resources, as models and as drawings on a 100 by 100 square."""

from kit.glyphs import emblem
from kit.model import Model, box, cylinder, fit, lathe, lit, polished
from kit.palette import AMBER, CYAN, GOLD, GUNMETAL, LIME, RED, STEEL, WHITE, darken, lighten
from kit.svg import circle, flatten, linear, outlined, path, place, polygon, regular, sparkle, star_points, text

OIL_RED, TITANIUM, URANIUM = "#d8402f", "#8fa8f5", "#62d62e"


def coin():
    return cylinder(10, 2.6, polished(GOLD), bevel=0.6) + cylinder(6.6, 2.9, polished("#ffd95e"), bevel=0.3)


def coin_stack(count):
    return Model([coin().at(0.7 * (index * 7 % 3 - 1), 0.6 * (index * 5 % 3 - 1), 3 * index) for index in range(count)])


def ingot(colour=STEEL):
    return box(26, 12, 7, polished(colour), bevel=0.8, top=(22, 8.5))


def ingots(rows=2):
    return Model([
        ingot("#aebccb").at(0, 12.6 * (index - (count - 1) / 2), 7 * (rows - count)) for count in range(1, rows + 1)
        for index in range(count)
    ])


def barrel(colour=OIL_RED):
    rib = cylinder(10.6, 1.2, darken(colour, 0.2))
    return Model(cylinder(10, 24, polished(colour)), rib.row(2, z=23.2),
                 cylinder(10.2, 7, AMBER).at(z=8.5),
                 rib.at(z=7.4).row(2, z=8),
                 cylinder(8.8, 0.2, darken(colour, 0.3)).at(z=24.4),
                 cylinder(2.2, 1.6, STEEL, sides=8).at(3, -3, 24.4))


def crystal(radius, height, colour):
    return lathe([(radius * 0.7, 0), (radius, height * 0.68), (0, height)], polished(colour), 6)


def crystals(colour=TITANIUM):
    return Model(
        crystal(7, 30, colour).turn(12),
        crystal(5, 21, lighten(colour, 0.2)).pitch(30).turn(-40).at(-2, 3),
        crystal(5, 19, colour).pitch(-34).turn(-35).at(3, -2),
        crystal(3.4, 12, colour).pitch(-40).turn(50).at(3, 4))


def fuel_rod():
    cap = cylinder(9, 4, GUNMETAL, bevel=1, sides=8)
    return Model(cap,
                 cylinder(6.6, 18, lit(URANIUM, 2), sides=8).at(z=4),
                 cap.painted(STEEL).at(z=21),
                 cylinder(4, 2, AMBER, sides=8).at(z=25),
                 box(1.8, 2, 18, GUNMETAL).at(7.6, 0, 4).ring(4))


def gem(colour=CYAN):
    """A cut stone, seen from the side."""
    facets = [("M27 16H42L30 39H5Z", 0.45), ("M42 16H58L70 39H30Z", 0.75), ("M58 16H73L95 39H70Z", 0.1),
              ("M5 39H30L50 91Z", -0.08), ("M30 39H70L50 91Z", 0.22), ("M70 39H95L50 91Z", -0.42),
              ("M42 16L50 39H30Z", 0.3), ("M58 16L70 39H50Z", 0.5)]
    return flatten([[
        path(data,
             lighten(colour, light) if light > 0 else darken(colour, -light), stroke_width=0.8,
             stroke=lighten(colour, 0.7), stroke_linejoin="round") for data, light in facets
    ],
                    path("M30 39H50V91Z", WHITE, opacity=0.18)])


def faceted_star(x, y, radius, colour=GOLD, tips=5, waist=0.45):
    points = star_points(x, y, radius, radius * waist, tips)
    return polygon(points, colour, stroke=darken(colour, 0.6), stroke_width=radius / 9, stroke_linejoin="round") + \
        flatten(polygon([(x, y), points[index - 1], point], darken(colour, 0.22) if index % 2 else lighten(colour, 0.4))
                for index, point in enumerate(points))


def metal_paint(colour):
    return linear((0, lighten(colour, 0.7), 1), (0.45, lighten(colour, 0.08), 1), (0.8, darken(colour, 0.26), 1),
                  (1, darken(colour, 0.05), 1), to=(0.5, 1))


def medallion(x, y, radius, colour=GOLD):
    """A struck disc with a raised rim."""
    return circle(x, y, radius, metal_paint(colour), stroke=darken(colour, 0.6), stroke_width=radius / 20) + \
        circle(x, y, radius * 0.78, linear(darken(colour, 0.4), lighten(colour, 0.05), to=(0.5, 1)))


def medal(ribbon=RED, metal=GOLD):
    return flatten([
        path("M16 4H40L60 42H38Z", darken(ribbon, 0.25)),
        path("M25 4H31L52 42H46Z", WHITE, opacity=0.7),
        path("M84 4H60L40 42H62Z", ribbon),
        path("M75 4H69L48 42H54Z", WHITE, opacity=0.9),
        medallion(50, 65, 31, metal),
        faceted_star(50, 66, 21, lighten(metal, 0.2))
    ])


def modelled(model):
    """A model as a drawing on the square."""
    return fit(model, 4, 4, 92, 92)


def coins():
    return flatten([fit(coin_stack(5), 30, 6, 66, 72), medallion(37, 63, 32), faceted_star(37, 64, 18, "#ffd95e")])


def experience():
    return flatten([
        polygon(regular(50, 50, 48, 6), metal_paint(LIME)),
        polygon(regular(50, 50, 39, 6), linear("#2f8f3a", "#12481f")),
        text("XP", 50, 64, 41, WHITE)
    ])


RESOURCES = {
    "coin": coins,
    "metal": lambda: modelled(ingots()),
    "oil": lambda: modelled(barrel()),
    "titanium": lambda: modelled(crystals()),
    "uranium": lambda: modelled(fuel_rod()),
    "diamond": lambda: gem("#4fd2ff") + sparkle(27, 22, 15),
    "energy": lambda: emblem("bolt", 50, 50, 92, AMBER),
    "honour": medal,
    "experience": experience,
}


def on_square(drawing, x, y, size):
    """A drawing of the 100 by 100 square, rimmed, centred on (x, y)."""
    return outlined(place(drawing, x - size / 2, y - size / 2, size / 100), width=min(1.4, 0.6 + size / 80))


def resource(name, x, y, size):
    return on_square(RESOURCES[name](), x, y, size)
