"""Small still lifes on the 100 by 100 square, which stand for the game's screens on buttons and icons."""

from families.parts import faces, treasures
from kit.glyphs import emblem
from kit.goods import faceted_star, medallion, metal_paint
from kit.logo import mask
from kit.model import Model, box, cone, cylinder, dome, lit, matte, polished, wedge
from kit.palette import (AMBER, BLUE, COBALT, CYAN, GOLD, GREEN, GUNMETAL, HULL, INK, IRON, LIME, OLIVE, ORANGE, PAPER,
                         RED, SILVER, STEEL, WHITE, WOOD, darken, lighten)
from kit.svg import (circle, clipped, flatten, halo, line, linear, path, place, radial, rect, text)


def shrunk(drawing, x, y, size, turn=0):
    """A drawing of the square, smaller, centred on (x, y)."""
    return place(place(drawing, -50, -50), x, y, size / 100, turn)


def sword(hilt=GOLD):
    """Upright, about its middle."""
    return flatten([
        path("M0 -62L8 -50V24H-8V-50Z", "#f2f7fc", stroke=INK, stroke_width=1.2),
        path("M0 -62L8 -50V24H0Z", "#93a7bf"),
        rect(-4, 28, 8, 22, WOOD, stroke=INK),
        path("M-19 20L-14 30H14L19 20L0 23Z", metal_paint(hilt), stroke=INK),
        circle(0, 53, 6, metal_paint(hilt), stroke=INK)
    ])


def crossed_swords(hilt=GOLD):
    return flatten([place(sword(hilt), 50, 50, 0.98, turn) for turn in (-43, 43)])


def mecha_face(trim=GOLD, eyes=CYAN):
    return place(mask(trim, eyes), 50, 54, 0.8)


def plot(colour="#58a84a", radius=34):
    return cylinder(radius, 5, matte("#b89868"), top=radius - 1, sides=12).at(z=-6) + \
        cylinder(radius - 2, 1.5, matte(colour), sides=12).at(z=-1.5)


def headquarters():
    tower = cylinder(4.5, 20, COBALT, top=3.5, sides=8) + cylinder(5, 4, HULL, bevel=1, sides=8).at(z=20)
    return Model(cylinder(20, 10, STEEL, top=18, sides=8),
                 cylinder(17, 2, lit(CYAN, 1.5), sides=8).at(z=10),
                 cylinder(18, 5, HULL, top=15, sides=8).at(z=12),
                 dome(12, polished(COBALT), 12, 16).at(z=17),
                 cone(1.8, 16, ORANGE, 6).at(z=28),
                 tower.at(22).ring(4))


def oil_field():
    tank = cylinder(9, 16, polished(HULL)) + cylinder(9.2, 4, RED).at(z=8) + dome(9, HULL, 4).at(z=16)
    derrick = Model(box(14, 14, 38, ORANGE, top=(4, 4)),
                    box(13, 13, 2, GUNMETAL).at(z=10),
                    box(10, 10, 2, GUNMETAL).at(z=22),
                    box(7, 7, 3, GUNMETAL).at(z=37))
    return Model(derrick.at(-12, 6), tank.at(8, -14), wedge(14, 14, 9, IRON, 5).at(12, 14))


def workshop():
    return Model(box(36, 28, 14, HULL, 1),
                 wedge(12, 29, 8, ORANGE).row(3, x=12).at(-12, 0, 14),
                 box(1, 14, 9, lit(CYAN)).at(18),
                 cylinder(3.5, 32, STEEL, top=3, sides=12).at(-12, -9),
                 box(6, 1, 4, COBALT).row(3, x=10).at(-10, 14, 6))


def globe():
    land = ("M22 22Q34 12 48 16L44 28L52 36L42 46L46 58L36 56L28 42L14 42ZM58 50L74 46L84 58L72 78L62 84L62 66Z"
            "M62 18L80 24L90 40L72 38L64 30ZM26 66L40 70L38 84L26 80Z")
    sea = circle(50, 50, 44, radial("#6fd0ff", "#1f74c8", "#0d356e", centre=(0.35, 0.3), radius=0.8))
    return flatten([
        sea,
        clipped(sea, path(land, "#67c74e", stroke="#e6d8a0", stroke_width=2, stroke_linejoin="round"),
                halo(92, 92, 62, INK, 0.8), halo(32, 26, 24, WHITE, 0.5))
    ])


def envelope(opened=False):
    body = rect(7, 28, 86, 58, linear("#fff6dc", "#d9c493"), 4)
    folds = line("M8 84L40 56M92 84L60 56", "#b39a62", 1.6)
    if opened:
        return flatten([
            path("M7 34L50 6L93 34V80H7Z", "#8e9bad"),
            rect(19, 14, 62, 56, "#f4f8fc", 2),
            line("M28 26H72M28 35H72M28 44H56", STEEL, 3),
            path("M7 34L50 62L93 34V88H7Z", linear("#c9d3df", "#9aa8ba"))
        ])
    return place([
        body, folds,
        path("M8 29H92L50 64Z", "#fffaf0", stroke="#b39a62", stroke_width=1.6, stroke_linejoin="round"),
        circle(50, 61, 10, metal_paint(RED)),
        faceted_star(50, 61.5, 6)
    ], 0, -6)


def clipboard(colour=GREEN):
    rows = [[emblem("tick", 35, y, 17, colour), line(f"M48 {y}H71", STEEL, 4)] for y in (37, 55, 73)]
    return flatten([
        rect(14, 11, 72, 85, metal_paint(WOOD), 6),
        rect(21, 20, 58, 69, linear(WHITE, "#dbe4ee"), 2),
        rect(34, 5, 32, 17, metal_paint(STEEL), 4, stroke=INK), rows
    ])


def kit_bag():
    cloth = linear(lighten(OLIVE, 0.25), darken(OLIVE, 0.25), to=(1, 1))
    return flatten([
        line("M38 20Q38 7 50 7T62 20", darken(OLIVE, 0.4), 5),
        rect(7, 50, 86, 36, darken(OLIVE, 0.25), 8),
        rect(17, 18, 66, 76, cloth, 14),
        rect(28, 64, 44, 24, darken(OLIVE, 0.12), 5, stroke=darken(OLIVE, 0.5)),
        path("M17 32Q17 18 31 18H69Q83 18 83 32V44Q83 54 72 54H28Q17 54 17 44Z", lighten(OLIVE, 0.25),
             stroke=darken(OLIVE, 0.5)),
        [[rect(x, 18, 8, 46, WOOD, 2),
          rect(x - 2, 46, 12, 10, "none", 2, stroke=AMBER, stroke_width=2.5)] for x in (28, 64)]
    ])


def stall(colour=RED):
    awning = [
        path(f"M{14 + 12 * index} 12h12L{19.3 + 15.3 * index} 40a7.65 7.65 0 0 1 -15.3 0Z",
             WHITE if index % 2 else colour) for index in range(6)
    ]
    return flatten([
        rect(13, 36, 74, 54, "#27354d"),
        rect(13, 36, 6, 54, WOOD),
        rect(81, 36, 6, 54, WOOD), awning,
        shrunk(treasures.gem_pile(1), 37, 61, 30),
        medallion(64, 61, 12),
        rect(8, 72, 84, 20, metal_paint(WOOD), 2)
    ])


def flask(colour=LIME):
    glass = "M38 10H62V38L87 80Q92 93 78 93H22Q8 93 13 80L38 38Z"
    return flatten([
        path(glass, "#bfe4f7", opacity=0.75),
        clipped(path(glass, WHITE), rect(0, 54, 100, 42, linear(lighten(colour, 0.3), darken(colour, 0.35)))),
        [
            circle(x, y, radius, WHITE, opacity=0.7)
            for x, y, radius in ((44, 74, 4), (58, 66, 3), (52, 46, 3), (62, 82, 2))
        ],
        path(glass, "none", stroke=WHITE, stroke_width=2.5),
        rect(33, 5, 34, 9, metal_paint(STEEL), 3)
    ])


def stopwatch(colour=GOLD):
    return flatten([
        rect(42, 3, 16, 14, metal_paint(colour), 3),
        place(rect(-5, -46, 10, 12, metal_paint(colour), 2), 50, 56, turn=42),
        circle(50, 56, 40, metal_paint(colour)),
        circle(50, 56, 32, linear(WHITE, "#c9d6e4"), stroke=darken(colour, 0.5)),
        path("M50 56V26A30 30 0 0 1 78 66Z", CYAN, opacity=0.7),
        [place(rect(-1, -30, 2, 5, GUNMETAL), 50, 56, turn=30 * index) for index in range(12)],
        line("M50 56L73 64", RED, 3.5),
        line("M50 56V34", GUNMETAL, 3.5),
        circle(50, 56, 4, GUNMETAL)
    ])


def vip_crown():
    return shrunk(treasures.crown(), 50, 36, 72) + text("VIP", 50, 93, 40, metal_paint(AMBER), "#4a2404")


def alliance_arms(colour=BLUE):
    return treasures.wings(50, 42, 102, SILVER) + shrunk(treasures.heater_shield(colour, GOLD, faceted_star(0, 0, 23)),
                                                         50, 54, 78)


def war_map():
    sheet = "M5 26L34 16L66 26L95 16V80L66 90L34 80L5 90Z"
    return flatten([
        path(sheet, PAPER),
        path("M34 16L66 26V90L34 80Z", darken(PAPER, 0.18)),
        path("M12 40Q26 26 40 40T62 40T88 32V58Q72 50 60 66T30 64T12 72Z", "#7fbf62", opacity=0.8),
        line("M18 74Q34 52 46 68T66 62", RED, 3.5, stroke_dasharray="1 7"),
        line("M66 64V8", GUNMETAL, 4),
        path("M68 8L96 19L68 32Z", metal_paint(RED), stroke=INK)
    ])


def commander():
    return clipped(circle(50, 50, 46, WHITE), circle(50, 50, 46, linear("#49b7d8", "#12456f")), place(faces.captain(), 50, 50, 0.54)) + \
        circle(50, 50, 46, "none", stroke=metal_paint(GOLD), stroke_width=4)
