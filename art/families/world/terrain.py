"""Sea, coasts, rock and woods, seen as the modeller sees things. Points are the picture's, with y down."""

import functools
import math
import random
from dataclasses import dataclass

from kit.model import Model, cone, cylinder, draw, matte, sphere
from kit.palette import WHITE, darken, lighten, mix
from kit.svg import (across, blurred, clipped, effect, element, flatten, group, halo, line, linear, masked, outline,
                     path, place, polygon, radial, rect, tiled)

DEEP, SHALLOW, LAGOON, SHADE = "#125a9e", "#1b9cc4", "#62dcd8", "#06182a"
#: Across, towards the viewer, and up.
_SUN = (-0.62, 0.22, 0.75)


@dataclass(frozen=True)
class Soil:
    top: str
    rock: str
    beach: str


MEADOW = Soil("#62ac48", "#a08a70", "#ecd9a2")
HEATH = Soil("#86ac4c", "#b08458", "#ecd9a2")
DESERT = Soil("#dcb46c", "#bc7444", "#f3e2ae")
SLATE = Soil("#8b95a3", "#6e788c", "#c9c6b8")
BASALT = Soil("#55535f", "#4d4a5c", "#7d7780")
SNOW = Soil("#e9f3fb", "#7fa6cc", "#cfe9f5")
MARSH = Soil("#4f8a56", "#6c7060", "#a9b084")


def _noise(width, height, frequency, colour, gain, bias, seed, octaves=3):
    """A rectangle of a colour whose opacity is gain * noise + bias."""
    turbulence = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=octaves, seed=seed)
    opacity = element("feColorMatrix", values=f"{'0 ' * 15}{gain} 0 0 0 {bias}", result="noise")
    tint = [element("feFlood", flood_color=colour), element("feComposite", in2="noise", operator="in")]
    return rect(0, 0, width, height, WHITE, filter=effect(turbulence, opacity, tint, margin=0))


def _seamless(width, height, *parts):
    """Four copies, half a tile apart, each fading out towards its edges where the others take over."""
    tent = (WHITE, 0), (WHITE, 1), (WHITE, 0)
    faded = tiled(
        width, height,
        masked(rect(0, 0, width, height, across(*tent)), masked(rect(0, 0, width, height, linear(*tent)), parts)))
    return [place(rect(0, 0, 2 * width, 2 * height, faded), x, y) for x in (0, -width // 2) for y in (0, -height // 2)]


def crests(width, height):
    """Small wave tops, none of which crosses the rectangle's edge."""
    chance, marks = random.Random(3), []
    for _ in range(width * height // 3600):
        x, y, length = chance.uniform(0, width - 36), chance.uniform(6, height - 6), chance.uniform(5, 15)
        marks.append(
            path(f"M{x:.0f} {y:.0f}q{length:.0f} -5 {2 * length:.0f} 0q{-length:.0f} -2 {-2 * length:.0f} 0", "#d5f4ff",
                 fill_opacity=chance.uniform(0.12, 0.42)))
    return flatten(marks)


def ripples(width=384, height=384):
    """A seamless paint of waves, to lay over water of any colour. Each use renders its noise anew, and
    the tile must be no larger than the picture."""
    swell = _noise(width, height, "0.012 0.04", "#062c66", 1.7, -0.72, 5)
    gleams = _noise(width, height, "0.03 0.13", "#6fd0f2", 2.0, -1.12, 8, 2)
    return tiled(width, height, _seamless(width, height, swell, gleams), crests(width, height))


def sea(width, height, *beneath, paint=None):
    """Open water; `beneath` is what colours it under the waves."""
    return flatten([rect(0, 0, width, height, DEEP), beneath, rect(0, 0, width, height, paint or ripples())])


def grain():
    """A seamless paint that roughens any soil."""
    mottle = [
        _noise(384, 384, "0.013 0.026", "#12401c", 1.2, -0.54, 2, 4),
        _noise(384, 384, "0.02 0.04", "#f4f7a0", 0.9, -0.41, 9)
    ]
    return tiled(384, 384, _seamless(384, 384, mottle), _noise(384, 384, "0.3 0.45", "#0c2a18", 0.4, -0.18, 4, 1))


def wobbled(corners, step, jitter, chance):
    """A smooth closed curve through the corners, as points about `step` apart, each a little astray."""
    points = []
    for index in range(len(corners)):
        a, b, c, d = (corners[(index + offset) % len(corners)] for offset in (-1, 0, 1, 2))
        count = max(1, round(math.dist(b, c) / step))
        for t in (part / count for part in range(count)):
            x, y = (q + t * (r - p + t * (2 * p - 5 * q + 4 * r - s + t * (3 * (q - r) + s - p))) / 2
                    for p, q, r, s in zip(a, b, c, d))
            points.append((x + chance.uniform(-jitter, jitter), y + chance.uniform(-jitter, jitter) / 2))
    return points


def blob(x, y, radius, seed, corners=9, variety=0.16):
    """The corners of something roundish that lies on the ground, clockwise."""
    chance = random.Random(seed)
    reaches = [(math.tau * index / corners, radius * chance.uniform(1 - variety, 1 + variety))
               for index in range(corners)]
    return [(x + reach * math.cos(angle), y + reach * math.sin(angle) * 0.55) for angle, reach in reaches]


def patch(x, y, radius, paint, seed, **style):
    return polygon(wobbled(blob(x, y, radius, seed), 9, 1.5, random.Random(seed)), paint, **style)


def _facet(corners, colour, chance):
    """A triangle of (x, y, height) points, shaded by the way it faces; with how near it is."""
    a, b = ([(point[axis] - corners[0][axis]) * stretch for axis, stretch in enumerate((1, 2, 1))]
            for point in corners[1:])
    normal = a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]
    sun = sum(n * s for n, s in zip(normal, _SUN)) / (math.hypot(*normal) or 1) + chance.uniform(-0.07, 0.07)
    shade = lighten(colour, (sun - 0.55) * 0.6) if sun > 0.55 else darken(colour, min(0.62, (0.55 - sun) * 0.52))
    shape = polygon([(x, y - z) for x, y, z in corners], shade, stroke=shade, stroke_width=0.6, stroke_linejoin="round")
    return sum(point[1] for point in corners), shape


def rock_face(rings, colours, chance):
    """The facets between clockwise rings of (x, y, height), from the top down, a colour to each course."""
    facets = []
    for upper, lower, colour in zip(rings, rings[1:], colours):
        for index in range(len(upper)):
            facets.append(_facet((upper[index - 1], lower[index - 1], lower[index]), colour, chance))
            facets.append(_facet((upper[index - 1], lower[index], upper[index]), colour, chance))
    return flatten(shape for _, shape in sorted(facets))


def peak(x, y, radius, height, seed, rock=MEADOW.rock, cap=None, foot=None, summit=0.04):
    """A mountain or a boulder; a wide `summit` leaves its top open, for a crater."""
    chance = random.Random(seed)
    sides, courses = (6, 2) if radius < 30 else (14, 5)
    ridges = [
        chance.uniform(0.92, 1.15) if side % 2 or courses == 2 else chance.uniform(0.62, 0.85) for side in range(sides)
    ]
    lean = chance.uniform(-0.2, 0.2) * radius * (summit < 0.2)

    def point(side, depth):
        inner = 0 < depth < 1
        reach = radius * (summit + (1 - summit) * depth * ridges[side] * chance.uniform(0.88, 1.12))
        angle = math.tau * (side + chance.uniform(-0.3, 0.3)) / sides
        rise = (1 - depth)**(1.1 if courses > 2 else 0.6) + inner * chance.uniform(-0.07, 0.09)
        return x + lean * (1 - depth) + reach * math.cos(angle), y + reach * math.sin(angle) * 0.55, height * rise

    rings = [[point(side, course / courses) for side in range(sides)] for course in range(courses + 1)]
    colours = [cap or lighten(rock, 0.12)] * (courses // 2) + [rock, mix(rock, foot or rock, 0.4), foot or rock]
    return flatten([
        halo(x + radius * 0.55, y + radius * 0.08, radius * 1.35, SHADE, 0.6, radius * 0.62),
        rock_face(rings, colours, chance),
        polygon([(a, b - z) for a, b, z in rings[0]], lighten(cap or rock, 0.15))
    ])


def boulder(x, y, radius, seed, rock="#98999f"):
    return peak(x, y, radius, radius * 0.8, seed, rock, summit=0.45)


def reef(x, y, radius, seed, rock=SLATE.rock):
    return flatten([
        halo(x, y, radius * 3, LAGOON, 0.55, radius * 1.7),
        patch(x, y + 1, radius * 1.3, WHITE, seed, opacity=0.6),
        peak(x, y, radius, radius * 1.2, seed, rock, summit=0.25)
    ])


def pond(x, y, radius, seed, bank=MEADOW.beach, water=LAGOON, depths="#1583b8"):
    return flatten([
        patch(x, y, radius * 1.14, bank, seed),
        patch(x, y, radius, darken(bank, 0.4), seed),
        patch(x, y + 2, radius * 0.97, radial(depths, mix(depths, water, 0.3), water), seed),
        line(f"M{x - radius * 0.4} {y - radius * 0.1}h14m20 14h20m-44 6h9", WHITE, 1.4, opacity=0.5),
        [
            boulder(x + radius * dx, y + radius * dy, radius * size, seed + index)
            for index, (dx, dy, size) in enumerate(((-0.9, -0.3, 0.14), (-1.02, -0.16, 0.09), (0.7, 0.46, 0.1)))
        ]
    ])


class Land:
    """A plateau above cliffs and a beach. The corners run clockwise round its top; `size` scales its details."""

    def __init__(self, corners, height, soil=MEADOW, seed=1, size=1):
        self.height, self.soil, self.seed, self.size = height, soil, seed, size
        self.edge = wobbled(corners, 20 * size, 5 * size, random.Random(seed))

    def _outward(self, reach):
        """The edge at sea level, each point moved out by `reach(index)`."""
        moved = []
        for index, (x, y) in enumerate(self.edge):
            before, after = self.edge[index - 2], self.edge[(index + 2) % len(self.edge)]
            scale = reach(index) * self.size / math.dist(before, after)
            moved.append((x + (after[1] - before[1]) * scale, y + self.height - (after[0] - before[0]) * scale * 0.62))
        return moved

    def _waterline(self, beyond=0):
        turns = math.tau * max(2, len(self.edge) // 30) / len(self.edge)

        def reach(index):
            # The far shore is widened, or the plateau would hide its surf.
            before, after = self.edge[index - 3], self.edge[(index + 3) % len(self.edge)]
            farness = max(0, (after[0] - before[0]) / math.dist(before, after))
            return 22 + 13 * math.sin(index * turns + self.seed) + beyond + farness**2 * self.height / self.size

        return outline(wobbled(self._outward(reach)[::2], 6, 0, random.Random(0)))

    def contains(self, x, y):
        crossings = (x < ax + (y - ay) * (bx - ax) / (by - ay)
                     for (ax, ay), (bx, by) in zip(self.edge, self.edge[1:] + self.edge[:1]) if (ay > y) != (by > y))
        return sum(crossings) % 2 == 1

    def shallows(self, outer=SHALLOW, inner=LAGOON):
        return blurred(15 * self.size, path(self._waterline(52), outer), path(self._waterline(20), inner), margin=0.25)

    def shore(self):
        size, beach = self.size, self.soil.beach
        dashes = [
            " ".join(f"{length * size:.0f}" for length in lengths) for lengths in ((70, 14, 28, 20), (34, 40, 60, 55))
        ]
        return flatten([
            line(self._waterline(15), WHITE, 2.4 * size**0.5, opacity=0.55, stroke_dasharray=dashes[0]),
            line(self._waterline(31), WHITE, 1.6 * size**0.5, opacity=0.3, stroke_dasharray=dashes[1]),
            line(self._waterline(), WHITE, 14 * size, opacity=0.3),
            line(self._waterline(), WHITE, 6 * size, opacity=0.9),
            path(self._waterline(), darken(beach, 0.14)),
            path(self._waterline(-6), beach),
            polygon([(x + 7 * size, y + 2 * size) for x, y in self._outward(lambda _: 8)], SHADE, opacity=0.22)
        ])

    def plateau(self, *on_top):
        """The cliffs and the ground; `on_top` is cut to the ground's edge."""
        chance, soil = random.Random(self.seed), self.soil
        rings = [[(x, y + self.height, self.height) for x, y in self.edge],
                 [(x, y, self.height * chance.uniform(0.35, 0.7))
                  for x, y in self._outward(lambda _: chance.uniform(-1, 8))],
                 [(x, y, 0) for x, y in self._outward(lambda _: chance.uniform(5, 15))]]
        top = polygon(self.edge, soil.top)
        return flatten([
            rock_face(rings, (lighten(soil.rock, 0.1), soil.rock), chance),
            place(polygon(self.edge, darken(soil.top, 0.38)), 0, 4 * self.size), top,
            clipped(top, line(outline(self.edge), lighten(soil.top, 0.3), 7 * self.size, opacity=0.6), on_top)
        ])

    def whole(self, *on_top):
        return self.shallows() + self.shore() + self.plateau(on_top)


PINES, LEAVES = ("#27794a", "#1f6a4a", "#368a48"), ("#4fa83e", "#74b83c", "#3c9848", "#d9a838")


@functools.cache
def _tree(colour, pointed):
    trunk = cylinder(1.6, 10, matte("#6b4a30"), sides=5)
    if pointed:
        crown = [
            cone(10 - 2.4 * tier, 15 - tier, matte(lighten(colour, 0.05 * tier)), 7).turn(20 * tier).at(z=5 + 8 * tier)
            for tier in range(3)
        ]
    else:
        crown = [
            sphere(radius, matte(colour), 7).turn(9 * radius).at(*centre)
            for radius, centre in ((9, (0, 0, 18)), (6, (-3, 6, 13)), (6.5, (6, -2, 13)))
        ]
    return draw(Model(trunk, crown), 0, 0, shadow=False, self_shadow=False)


def tree(x, y, scale, chance, pine_share=0.65, tint=None):
    pointed = chance.random() < pine_share
    colour = chance.choice(PINES) if pointed else chance.choices(LEAVES, (5, 4, 4, 1))[0]
    return place([halo(11, 1, 24, SHADE, 0.6, 10),
                  _tree(mix(colour, tint, 0.6) if tint else colour, pointed)], x, y, scale)


def woods(groves, is_free, seed, scale=1, **look):
    """(y, drawing) for the trees of each (x, y, radius) grove, wherever `is_free(x, y)`."""
    chance, spots, spacing = random.Random(seed), [], 17 * scale
    for x, y, radius in groves:
        for _ in range(round((radius / spacing)**2 * 2.2) + 1):
            angle, reach = chance.uniform(0, math.tau), radius * chance.random()**0.6
            spot = x + reach * math.cos(angle), y + reach * math.sin(angle) * 0.6
            if all(math.dist(spot, other) > spacing for other in spots) and is_free(*spot):
                spots.append(spot)
    return [(y, tree(x, y, scale * chance.uniform(0.85, 1.35), chance, **look)) for x, y in spots]


def litter(width, height, count, is_free, seed):
    """Tufts, flowers and stones over open ground."""
    chance, parts = random.Random(seed), []
    for index in range(count):
        x, y = chance.randrange(width), chance.randrange(height)
        if not is_free(x, y):
            continue
        if index % 14 == 0:
            parts.append(boulder(x, y, chance.uniform(5, 12), index))
        elif index % 5 == 0:
            petals = "".join(f"M{x + chance.randint(-14, 14)} {y + chance.randint(-6, 6)}h0.1" for _ in range(7))
            parts.append(line(petals, chance.choice((WHITE, "#ffe46a", "#ffb0cc")), 2.4))
        else:
            parts.append(line(f"M{x} {y}l-3 -5m5 5v-7m2 7l3 -5", "#2f7434", 1.2, stroke_opacity=0.55))
    return group(parts)


def by_depth(things):
    """(y, drawing) pairs, the farthest first."""
    return flatten(drawing for _, drawing in sorted(things, key=lambda thing: thing[0]))
