"""The banners of the nine universe copies. Their middles stay quiet, for the button that stands there."""

import random

from families.parts.scenery import noise, stars
from families.world.terrain import peak
from kit.assets import image
from kit.palette import AMBER, CYAN, INK, ORANGE, PINK, WHITE, darken, lighten, mix
from kit.panels import cut_box
from kit.svg import (Picture, across, blurred, circle, clipped, ellipse, group, halo, line, linear, masked, path, place,
                     polar, polygon, radial, rays, rect, regular, sparkle)

WIDTH, HEIGHT = 608, 148


def planet(x, y, radius, colour, *surface):
    """`surface` is drawn about the centre of a planet whose radius is 100."""
    disc = circle(0, 0, 100, colour)
    night = circle(0, 0, 100,
                   radial((0, WHITE, 0.3), (0.4, colour, 0), (0.9, INK, 0.88), centre=(0.28, 0.28), radius=0.85))
    return place([halo(-8, -8, 170, lighten(colour, 0.3), 0.8), disc,
                  clipped(disc, surface), night], x, y, radius / 100)


def craters(colour):
    chance = random.Random(4)
    return [
        circle(chance.uniform(-90, 90), chance.uniform(-90, 90), chance.uniform(4, 15), darken(colour, 0.2),
               stroke=lighten(colour, 0.25), stroke_width=1.5) for _ in range(20)
    ]


def belts(*colours):
    chance = random.Random(2)
    return place([
        line(f"M-120 {y}q120 26 240 0", chance.choice(colours), chance.uniform(4, 13), opacity=0.7)
        for y in range(-110, 100, 13)
    ], turn=-14)


def ringed(x, y, radius, colour, body):
    """The far halves of the rings pass behind the body."""

    def halves(sweep):
        arcs = [
            line(f"M{-radius * share} 0A{radius * share} {radius * share / 4.5} 0 0 {sweep} {radius * share} 0", colour,
                 width, opacity=opacity, stroke_linecap="butt")
            for share, width, opacity in ((1.45, 4, 0.6), (1.75, 7, 0.85), (2.05, 2.5, 0.5))
        ]
        return place(arcs, x, y, turn=-14)

    return [halves(1), body, halves(0)]


def asteroid(x, y, radius, chance):
    rim = [(a + chance.uniform(-0.2, 0.2) * radius, b + chance.uniform(-0.2, 0.2) * radius)
           for a, b in regular(x, y, radius, 7, -40)]
    return [
        polygon([(x - radius / 5, y - radius / 5), rim[index - 1], corner], mix("#c9b8a4", "#2a2636", shade))
        for index, (corner, shade) in enumerate(zip(rim, (0, 0.15, 0.5, 0.8, 0.95, 0.7, 0.3)))
    ]


def sun(x, y, radius, colour):
    return [
        halo(x, y, radius * 5, colour, 0.9),
        circle(x, y, radius, radial((0.6, WHITE, 1), (1, lighten(colour, 0.5), 1))),
        halo(x, y, radius * 6, WHITE, 0.6, 3)
    ]


def moonshade():
    return [
        planet(500, 112, 96, "#b4bfd0", craters("#b4bfd0")),
        planet(120, 104, 20, "#3f8fd8", belts(WHITE, "#4fb070"))
    ]


def red_dust():
    mesas = [
        peak(x, 152, radius, height, x, "#c8623a", summit=0.3)
        for x, radius, height in ((450, 70, 52), (545, 90, 84), (60, 80, 48), (160, 60, 28))
    ]
    return [
        rect(0, 40, WIDTH, 108, linear((ORANGE, 0), (ORANGE, 0.7))),
        planet(452, 42, 24, "#e8b08a", craters("#e8b08a")),
        rect(0, 132, WIDTH, 16, "#7c3620"), mesas
    ]


def shatter_belt():
    chance = random.Random(3)
    rubble = [asteroid(x, 140 - x / 6 + chance.gauss(0, 20), chance.uniform(2, 8), chance) for x in range(0, WIDTH, 11)]
    return [
        sun(440, 30, 8, CYAN), rubble,
        [asteroid(*rock, chance) for rock in ((520, 86, 44), (446, 116, 20), (584, 30, 17), (90, 112, 24))]
    ]


def amber_giant():
    return [
        planet(520, 84, 118, "#eaa23c", belts("#fbe0a0", "#b8601e", "#d88428"), ellipse(-34, 8, 20, 11, "#a8401c")),
        planet(130, 106, 14, "#d8c8b0")
    ]


def rings_of_ice():
    return ringed(490, 74, 52, "#dff4ff", planet(490, 74, 52, "#6cc4f0", belts(WHITE, "#3f8fd8")))


def comet():
    tail = [
        path(f"M0 -13Q-200 {-spread} -520 {-spread}V{spread}Q-200 {spread} 0 13Z", across((colour, 0), (colour, 0.55)))
        for spread, colour in ((56, "#3fd8b8"), (24, CYAN), (6, WHITE))
    ]
    return place([tail, halo(0, 0, 70, CYAN, 1), circle(0, 0, 15, WHITE), sparkle(0, 0, 40, CYAN)], 520, 98, turn=8)


def nebula():
    """Glowing gas lit from within by a knot of young stars, and crossed by lanes of dark dust."""
    glow = masked(
        rect(0, 0, WIDTH, HEIGHT,
             radial((0, WHITE, 1), (0.6, WHITE, 0.5), (1, WHITE, 0), centre=(0.76, 0.45), radius=0.55)),
        group(noise(WIDTH, HEIGHT, "0.008 0.02", PINK, 0.55, 11, octaves=4), opacity=0.8),
        group(noise(WIDTH, HEIGHT, "0.012 0.03", "#ffb0d8", 0.35, 12, octaves=4), opacity=0.6))
    chance = random.Random(7)
    cluster = [
        circle(chance.gauss(472, 16), chance.gauss(66, 9), chance.uniform(0.5, 1.2), chance.choice((WHITE, "#bcd4ff")),
               opacity=chance.uniform(0.5, 1)) for _ in range(30)
    ]
    return [
        halo(480, 70, 220, PINK, 0.7, 110),
        halo(130, 120, 180, "#4f6cf5", 0.7, 80), glow,
        halo(470, 66, 60, "#ffe0f0", 0.7),
        group(noise(WIDTH, HEIGHT, "0.01 0.035", "#12052a", 0.5, 7), opacity=0.7), cluster,
        [sparkle(*star) for star in ((474, 64, 26), (556, 108, 12), (430, 34, 9), (110, 108, 14))]
    ]


def star(x, y, radius, colour, seed):
    """A burning disc: white-hot at the heart, darker at the limb, mottled, with a crown of soft rays."""
    disc = circle(x, y, radius, WHITE)
    mottle = group(noise(2 * radius, 2 * radius, "0.16", lighten(colour, 0.6), 0.45, seed, octaves=2), opacity=0.3)
    return [
        halo(x, y, radius * 4.5, colour, 0.85),
        rays(x, y, radius * 2.6, lighten(colour, 0.4), 28, 0.16),
        circle(x, y, radius, radial((0, WHITE, 1), (0.55, lighten(colour, 0.55), 1), (1, colour, 1))),
        clipped(disc, place(mottle, x - radius, y - radius)),
        circle(x, y, radius, radial((0.7, colour, 0), (1, darken(colour, 0.25), 0.7))),
        halo(x - radius * 0.3, y - radius * 0.3, radius * 0.7, WHITE, 0.5)
    ]


def prominence(x, y, radius, start, end, height, width):
    """A rounded arch of burning gas that leaves the limb at one bearing and falls back at the other, `height` above
    it; `width` is how far its edges stand apart, in degrees at the feet and in units at the top."""
    middle, half = (start + end) / 2, (end - start) / 2

    def curve(spread, reach, sweep):
        feet = [polar(x, y, radius * 0.9, middle + side * spread) for side in (-1, 1)]
        # The handles lean outward a little, so that the arch swells above narrower feet.
        handles = [polar(x, y, radius + 4 / 3 * reach, middle + side * spread * 1.3) for side in (-1, 1)]
        (ax, ay), (cx, cy), (dx, dy), (bx, by) = [feet[0], handles[0], handles[1], feet[1]][::sweep]
        return f"{ax:.1f} {ay:.1f}C{cx:.1f} {cy:.1f} {dx:.1f} {dy:.1f} {bx:.1f} {by:.1f}"

    return f"M{curve(half + width, height + width, 1)}L{curve(half - width, height - width, -1)}Z"


def twin_suns():
    """The small blue sun draws a stream of fire off the great orange one, which a planet is crossing."""
    x, y, radius = 470, 88, 36
    stream = path("M482 70Q520 34 546 42Q522 46 490 76Z", across(("#ffd27a", 0.9), ("#9fd0ff", 0.7)))
    # A tall arch of twisted strands on the upper left, and low tongues along the rest of the limb.
    chance = random.Random(8)
    loops = [(-74, -40, 40), (-116, -102, 9), (126, 140, 8)]
    strands = [(start + chance.uniform(-4, 4), end + chance.uniform(-4, 4), height * chance.uniform(0.8, 1.1))
               for start, end, height in loops for _ in range(5 if height > 20 else 2)]
    flare = [
        halo(*polar(x, y, radius + 18, -56), 44, "#ff5a22", 0.5),
        blurred(4, [path(prominence(x, y, radius, *loop, 9), "#ff3a1a") for loop in loops], opacity=0.8),
        [
            blurred(blur, [path(prominence(x, y, radius, *strand, width), paint)
                           for strand in strands], opacity=opacity)
            for width, paint, opacity, blur in ((2.6, "#ff7a3a", 0.9, 0.8), (1, "#fff2c8", 0.9, 0.3))
        ]
    ]
    world = [circle(450, 104, 9, INK), circle(450, 104, 9, "none", stroke="#ffc890", stroke_width=1, opacity=0.7)]
    burning = star(x, y, radius, ORANGE, 8)
    return [burning[:2], flare, burning[2:], stream, star(556, 42, 16, "#5fb4ff", 9), world]


def dark_heart():
    """Its disc glows hottest on the side that turns towards us, and the hole bends the far side over its top."""
    x, y, hole = 494, 74, 40
    lensed = [
        line(f"M{x - 54} {y + 6}C{x - 56} {y - 70} {x + 56} {y - 70} {x + 54} {y + 6}",
             across((AMBER, 0.1), ("#fff0c8", 1), (AMBER, 0.1)), width, opacity=opacity)
        for width, opacity in ((12, 0.3), (4, 0.9))
    ]
    disc = [
        place(ellipse(0, 0, radius, radius / 4.2, "none", stroke=paint, stroke_width=width), x, y, turn=-10)
        for radius, width, paint in ((112, 4, across(("#ff7a3c", 0.2), (AMBER, 0.6))),
                                     (92, 11, across(("#fff0c8", 1), (AMBER, 0.9), ("#e0304a", 0.5))),
                                     (70, 7, across((WHITE, 1), ("#ffd27a", 0.9), ("#ff7a3c", 0.6))))
    ]
    near = clipped(rect(x - 140, y, 280, 80, WHITE), disc)
    return [
        halo(x, y, 170, "#e0304a", 0.9),
        halo(x, y, 96, AMBER, 0.8), lensed, disc,
        circle(x, y, hole + 3, "none", stroke="#fff4d8", stroke_width=2.5),
        circle(x, y, hole + 6, "none", stroke=AMBER, stroke_width=4, opacity=0.35),
        circle(x, y, hole, radial((0.8, "#020208", 1), (1, "#1a0810", 1))), near
    ]


SKIES = [(moonshade, "#3a5a96"), (red_dust, "#a8442a"), (shatter_belt, "#4a6478"), (amber_giant, "#96601e"),
         (rings_of_ice, "#2278b8"), (comet, "#14786e"), (nebula, "#7a38c0"), (twin_suns, "#a8562a"),
         (dark_heart, "#701832")]


def banner(subject, colour, seed):
    shape = path(cut_box(0, 0, WIDTH, HEIGHT, 14, 1),
                 across(darken(colour, 0.8), darken(colour, 0.7), darken(colour, 0.45)))
    dust = group(noise(WIDTH, HEIGHT, "0.006 0.014", colour, 0.45, seed, octaves=3), opacity=0.45)
    return Picture(WIDTH, HEIGHT, shape, clipped(shape, dust, stars(WIDTH, HEIGHT, 90, seed), subject()),
                   path(cut_box(0, 0, WIDTH, HEIGHT, 14, 1), "none", stroke=lighten(colour, 0.3), stroke_width=1.5))


def assets():
    for number, (subject, colour) in enumerate(SKIES, 1):
        yield image(f"icon/universelab/beijing_xingshi{number}_icon", banner(subject, colour, number))
