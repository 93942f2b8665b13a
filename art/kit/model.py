"""The prism modeller: things are lists of convex solids, drawn 2:1 and lit from the upper left.

x runs to the lower right of the screen, y to the lower left and z up. One unit along x moves one design unit
right and half a unit down. Every primitive stands on z = 0, centred on the origin, and `at` moves it:

    hut = box(40, 30, 16, HULL, bevel=2) + dome(10, COBALT).at(z=16) + box(1, 12, 8, lit(CYAN)).at(20, 0, 2)
    Picture(120, 100, draw(hut.turn(90), 60, 66))

Solids may pass through each other: hidden parts are cut away exactly, so their order never matters, except that
of two surfaces in one plane the nearer solid's shows.
"""

import functools
import math
from dataclasses import dataclass

from kit import svg
from kit.palette import channels, from_channels, lighten

HEIGHT_SCALE = math.sqrt(1.5)
EPSILON = 1e-4


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _minus(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def _cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def _unit(a):
    length = math.sqrt(_dot(a, a))
    return (a[0] / length, a[1] / length, a[2] / length) if length > 1e-9 else None


TO_VIEWER = _unit((1, 1, 1 / HEIGHT_SCALE))
TO_LIGHT = _unit((-0.36, 0.5, 0.92))
_GLINT = _unit(tuple(a + b for a, b in zip(TO_VIEWER, TO_LIGHT)))
_SIDE_GLINT = _unit((0.32, 0.95, 0.05))  # Gives upright cylinders their streak of light.
_BOUNCE = _unit((0.8, -0.6, 0.1))


def project(point):
    """Where a point of the model lands on the screen, relative to the model's origin, at scale 1."""
    x, y, z = point
    return x - y, (x + y) / 2 - z * HEIGHT_SCALE


def _on_ground(point):
    """Where a point's shadow falls."""
    reach = point[2] / TO_LIGHT[2]
    return point[0] - TO_LIGHT[0] * reach, point[1] - TO_LIGHT[1] * reach


@dataclass(frozen=True)
class Material:
    """Wherever a material is asked for, a plain colour will do."""
    colour: str
    shine: float = 0.25
    glow: float = 0


def lit(colour, glow=3):
    """A surface that gives light, with a halo this many model units wide."""
    return Material(colour, 0, glow)


def polished(colour):
    return Material(colour, 0.75)


def matte(colour):
    return Material(colour, 0)


def _material(paint):
    return paint if isinstance(paint, Material) else Material(paint)


@dataclass(frozen=True)
class Solid:
    points: tuple
    faces: tuple
    material: Material


class Model:
    """Solids that move together. Every operation returns a new model; `+` joins two."""

    def __init__(self, *parts):
        """Takes solids, models, and lists of either; None and False stand for nothing."""
        self.solids = []
        for part in filter(None, parts):
            if isinstance(part, Solid):
                self.solids.append(part)
            else:
                self.solids += (part if isinstance(part, Model) else Model(*part)).solids

    def __add__(self, other):
        return Model(self, other)

    def mapped(self, move):
        """The model with every point sent through an affine function of (x, y, z)."""
        return Model([
            Solid(tuple(move(*point) for point in solid.points), solid.faces, solid.material) for solid in self.solids
        ])

    def at(self, x=0, y=0, z=0):
        return self.mapped(lambda a, b, c: (a + x, b + y, c + z))

    def scaled(self, x, y=None, z=None):
        y, z = x if y is None else y, x if z is None else z
        return self.mapped(lambda a, b, c: (a * x, b * y, c * z))

    def turn(self, degrees):
        """About the z axis, from x towards y: clockwise on the screen."""
        cos, sin = _cos_sin(degrees)
        return self.mapped(lambda x, y, z: (x * cos - y * sin, x * sin + y * cos, z))

    def pitch(self, degrees):
        """About the y axis, lifting +x."""
        cos, sin = _cos_sin(degrees)
        return self.mapped(lambda x, y, z: (x * cos - z * sin, y, x * sin + z * cos))

    def roll(self, degrees):
        """About the x axis, lifting +y."""
        cos, sin = _cos_sin(degrees)
        return self.mapped(lambda x, y, z: (x, y * cos - z * sin, y * sin + z * cos))

    def along_x(self):
        """Laid down so that what pointed up points along +x."""
        return self.pitch(-90)

    def along_y(self):
        return self.roll(-90)

    def paired(self):
        """The model and its mirror image across y = 0: left and right of something that faces +x."""
        return self + self.scaled(1, -1, 1)

    def ring(self, count):
        """Copies spread evenly round the z axis."""
        return Model([self.turn(360 * index / count) for index in range(count)])

    def row(self, count, x=0, y=0, z=0):
        """Copies, each one step on from the last."""
        return Model([self.at(x * index, y * index, z * index) for index in range(count)])

    def painted(self, paint):
        return Model([Solid(solid.points, solid.faces, _material(paint)) for solid in self.solids])

    def extent(self):
        """(left, top, right, bottom) on the screen at scale 1."""
        return _bounds([project(point) for solid in self.solids for point in solid.points])


def _cos_sin(degrees):
    return math.cos(math.radians(degrees)), math.sin(math.radians(degrees))


# Primitives.


def loft(rings, paint):
    """The convex solid through rings of (x, y, z) points; all rings have equally many, their edges parallel."""
    count, last = len(rings[0]), len(rings) - 1
    sides = [(level * count + index, level * count + (index + 1) % count, (level + 1) * count + (index + 1) % count,
              (level + 1) * count + index) for level in range(last) for index in range(count)]
    ends = [tuple(range(count)), tuple(range(last * count, (last + 1) * count))]
    return Model(Solid(tuple(point for ring in rings for point in ring), tuple(sides + ends), _material(paint)))


def prism(footprint, height, paint, taper=1, bevel=0):
    """A convex footprint of (x, y) raised to a height; `taper` scales its top about the origin."""
    shrunk = taper * (1 - bevel / max(math.hypot(*point) for point in footprint))
    levels = [(1, 0), (taper, height - bevel), (shrunk, height)] if bevel else [(1, 0), (taper, height)]
    return loft([[(x * scale, y * scale, z) for x, y in footprint] for scale, z in levels], paint)


def box(length, width, height, paint, bevel=0, top=None, lean=0):
    """`length` lies along x. `top` is the (length, width) of a smaller or larger top, and `lean` shifts it along x."""
    top_length, top_width = top or (length, width)

    def ring(z, inset):
        share = z / height
        x = max(0, (length + (top_length - length) * share) / 2 - inset)
        y = max(0, (width + (top_width - width) * share) / 2 - inset)
        cut = min(bevel - inset * 0.6, x, y)
        quarter = [(x, y - cut), (x - cut, y)] if bevel else [(x, y)]
        half = quarter + [(-a, b) for a, b in reversed(quarter)]
        return [(a + lean * share, b, z) for a, b in half + [(-a, -b) for a, b in half]]

    bevel = min(bevel, height / 2)
    return loft(
        [ring(0, 0), ring(height -
                          bevel, 0), ring(height, bevel)] if bevel else [ring(0, 0), ring(height, 0)], paint)


def slab(profile, width, paint):
    """A convex side view of (x, z) points, made `width` thick along y."""
    return loft([[(x, y, z) for x, z in profile] for y in (-width / 2, width / 2)], paint)


def wedge(length, width, height, paint, nose=0):
    """A ramp that falls from `height` at -x to `nose` at +x."""
    return slab([(-length / 2, 0), (length / 2, 0), (length / 2, nose), (-length / 2, height)], width, paint)


def lathe(profile, paint, sides=24):
    """A convex profile of (radius, z), from the bottom up, spun about the z axis."""
    directions = [_cos_sin(360 * (index + 0.5) / sides) for index in range(sides)]
    return loft([[(radius * cos, radius * sin, z) for cos, sin in directions] for radius, z in profile], paint)


def cylinder(radius, height, paint, top=None, bevel=0, sides=24):
    """`top` is the radius of the top; few `sides` give a hexagonal or octagonal prism."""
    top = radius if top is None else top
    upper = [(top, height - bevel), (top - bevel, height)] if bevel else [(top, height)]
    return lathe([(radius, 0)] + upper, paint, sides)


def cone(radius, height, paint, sides=24):
    return cylinder(radius, height, paint, top=0, sides=sides)


def dome(radius, paint, height=None, sides=24):
    steps = max(2, sides // 4)
    angles = (_cos_sin(90 * step / steps) for step in range(steps + 1))
    return lathe([(radius * cos, (height or radius) * sin) for cos, sin in angles], paint, sides)


def sphere(radius, paint, sides=24):
    """Unlike the others, centred on the origin."""
    steps = max(3, sides // 2)
    angles = (_cos_sin(180 * step / steps - 90) for step in range(steps + 1))
    return lathe([(radius * cos, radius * sin) for cos, sin in angles], paint, sides)


def between(start, end, upright):
    """Lays a model that stands on the origin from one point towards another."""
    x, y, z = _minus(end, start)
    return upright.pitch(math.degrees(math.atan2(z, math.hypot(x, y))) - 90).turn(math.degrees(math.atan2(y, x))) \
        .at(*start)


def rod(start, end, radius, paint, top=None, sides=10):
    """A pipe, barrel or strut from one point to another."""
    return between(start, end, cylinder(radius, math.dist(start, end), paint, top, sides=sides))


def beam(start, end, depth, width, paint, bevel=0):
    """A box from one point to another: a limb or a girder."""
    return between(start, end, box(depth, width, math.dist(start, end), paint, bevel))


def hoop(radius, thickness, paint, segments=20):
    """A ring lying round the z axis."""
    half = math.pi / segments
    section = [(radius + thickness * cos, thickness * sin) for cos, sin in map(_cos_sin, range(30, 390, 60))]
    ends = [[(r * math.cos(half), r * math.sin(side), z) for r, z in section] for side in (-half, half)]
    return loft(ends, paint).ring(segments)


# Hidden surfaces and shadows. What a convex solid hides from the eye or the light is itself a convex region, so
# both come down to cutting polygons with planes. A plane is (nx, ny, nz, d); its inside is n . p < d.


def _bounds(points):
    xs, ys = zip(*points)
    return min(xs), min(ys), max(xs), max(ys)


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _split(polygon, plane):
    """The (inside, outside) parts of a convex polygon; either may be None."""
    nx, ny, nz, offset = plane
    heights = [x * nx + y * ny + z * nz - offset for x, y, z in polygon]
    if min(heights) > -EPSILON:
        return None, polygon
    if max(heights) < EPSILON:
        return polygon, None
    inside, outside = [], []
    previous, previous_height = polygon[-1], heights[-1]
    for point, height in zip(polygon, heights):
        if (height < 0) != (previous_height < 0):
            share = previous_height / (previous_height - height)
            crossing = tuple(a + (b - a) * share for a, b in zip(previous, point))
            inside.append(crossing)
            outside.append(crossing)
        (inside if height < 0 else outside).append(point)
        previous, previous_height = point, height
    return inside, outside


def _divide(polygon, region):
    """The part of a polygon within a convex region (or None), and the pieces outside it."""
    rest, pieces = polygon, []
    for plane in region:
        rest, outside = _split(rest, plane)
        if rest is None:
            return None, [polygon]
        if outside:
            pieces.append(outside)
    return rest, pieces


def _normal(polygon):
    spokes = [_minus(point, polygon[0]) for point in polygon[1:]]
    return _unit(tuple(map(sum, zip(*map(_cross, spokes, spokes[1:])))))


class _Body:
    """A solid made ready for drawing."""

    def __init__(self, solid):
        self.material = solid.material
        self.points = solid.points
        self.centre = tuple(sum(axis) / len(solid.points) for axis in zip(*solid.points))
        self.on_screen = _bounds([project(point) for point in solid.points])
        self.on_ground = _bounds([_on_ground(point) for point in solid.points])
        self.faces = []
        for corners in solid.faces:
            polygon = [solid.points[corner] for corner in corners]
            normal = _normal(polygon)
            if normal and _dot(normal, _minus(polygon[0], self.centre)) < 0:
                normal, polygon = (-normal[0], -normal[1], -normal[2]), polygon[::-1]
            if normal:
                self.faces.append((normal, polygon))

    def _region_behind(self, direction):
        fronts = [face for face in self.faces if _dot(face[0], direction) > EPSILON]
        edges = dict.fromkeys(
            (polygon[index - 1], point) for _, polygon in fronts for index, point in enumerate(polygon))
        walls = [(_unit(_cross(_minus(end, start), direction)), start) for start, end in edges
                 if (end, start) not in edges]
        planes = [(normal, polygon[0]) for normal, polygon in fronts] + walls
        return [(*normal, _dot(normal, point)) for normal, point in planes if normal]

    @functools.cached_property
    def hidden_region(self):
        return self._region_behind(TO_VIEWER)

    @functools.cached_property
    def shadow_region(self):
        return self._region_behind(TO_LIGHT)


def _shade(material, normal, sunlit):
    if material.glow:
        return lighten(material.colour, 0.45 * max(0, _dot(normal, TO_VIEWER))**3)
    sun = max(0, _dot(normal, TO_LIGHT)) * (1 if sunlit else 0.3)
    sky = 0.58 + 0.03 * normal[2] + 0.16 * max(0, _dot(normal, _BOUNCE))**2
    glints = max(0, _dot(normal, _GLINT))**14 + 0.6 * max(0, _dot(normal, _SIDE_GLINT))**24
    glint = 200 * material.shine * glints if sunlit else 0
    colour = channels(material.colour)
    tints = (1.08, 0.92, 0.85) if colour[0] > colour[2] + 60 else (0.86, 0.95, 1.12)
    return from_channels(value * (sky * tint + sun * warmth) + glint
                         for value, tint, warmth in zip(colour, tints, (0.62, 0.58, 0.48)))


def _path(polygons):
    return "".join(svg.outline(map(project, polygon)) for polygon in polygons)


def _visible_pieces(polygon, occluders):
    on_screen, pieces = _bounds([project(point) for point in polygon]), [polygon]
    for body in occluders:
        if _overlap(on_screen, body.on_screen):
            pieces = [outside for piece in pieces for outside in _divide(piece, body.hidden_region)[1]]
    return pieces


def _shadow_pieces(pieces, casters):
    on_ground = _bounds([_on_ground(point) for piece in pieces for point in piece])
    within = (_divide(piece, body.shadow_region)[0] for body in casters if _overlap(on_ground, body.on_ground)
              for piece in pieces)
    return [piece for piece in within if piece]


def _draw_body(body, occluders, casters, seam):
    faces, shadows, shown = [], [], ""
    for normal, polygon in body.faces:
        pieces = _dot(normal, TO_VIEWER) > EPSILON and _visible_pieces(polygon, occluders)
        if not pieces:
            continue
        data, colour = _path(pieces), _shade(body.material, normal, True)
        shown += data
        faces.append(f'<path d="{data}" fill="{colour}" stroke="{colour}"/>')
        shaded = casters and _dot(normal, TO_LIGHT) > 0.05 and _shadow_pieces(pieces, casters)
        if shaded:
            colour = _shade(body.material, normal, False)
            shadows.append(f'<path d="{_path(shaded)}" fill="{colour}" stroke="{colour}"/>')
    if not shown:
        return ""
    # A faint fall of light from top to bottom keeps large faces from looking flat.
    sheen = not body.material.glow and svg.path(shown, _SHEEN)
    return svg.group(faces, shadows, stroke_width=seam, stroke_linejoin="round") + (sheen or "")


_SHEEN = svg.linear((0, "#ffffff", 0.1), (0.45, "#ffffff", 0), (0.5, "#0a1430", 0), (1, "#0a1430", 0.2), to=(0.35, 1))


def _hull(points):

    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1 and ((chain[-1][0] - chain[-2][0]) * (y - chain[-2][1]) <=
                                      (chain[-1][1] - chain[-2][1]) * (x - chain[-2][0])):
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(reversed(ordered))


def ground_shadow(model, x, y, scale=1, opacity=0.38, softness=2):
    """The shadow that a model throws on the plane z = 0."""
    hulls = (_hull([project((*_on_ground(point), 0)) for point in solid.points]) for solid in model.solids)
    shape = svg.path("".join(svg.outline(hull) for hull in hulls if hull), "#06101e")
    if not softness:
        return svg.group(svg.place(shape, x, y, scale), fill_opacity=opacity)
    return svg.blurred(softness, svg.place(shape, x, y, scale), opacity=opacity, margin=0.3)


def _in_depth(model):
    return sorted(map(_Body, model.solids), key=lambda body: _dot(body.centre, TO_VIEWER))


def _draw_bodies(bodies, scale, self_shadow):
    parts = []
    for index, body in enumerate(bodies):
        occluders = [other for other in bodies[:index] if _overlap(body.on_screen, other.on_screen)]
        casters = self_shadow and not body.material.glow and [
            other for other in bodies
            if other is not body and not other.material.glow and _overlap(body.on_ground, other.on_ground)
        ]
        parts.append(_draw_body(body, occluders, casters, 0.35 / scale))
    return parts


def draw(model, x, y, scale=1, shadow=True, self_shadow=True):
    """The model with its origin at (x, y). `shadow` is the one on the ground; `self_shadow` those on itself."""
    bodies = _in_depth(model)
    parts = _draw_bodies(bodies, scale, self_shadow)
    return svg.flatten([shadow and ground_shadow(model, x, y, scale), svg.place([parts, _glows(bodies)], x, y, scale)])


def draw_crisp(model, x, y, scale=1, shadow=True):
    """Like `draw`, with a hard shadow and no halos. For maps: every blur costs as much as the whole picture is large."""
    return svg.flatten([
        shadow and ground_shadow(model, x, y, scale, 0.28, softness=0),
        svg.place(_draw_bodies(_in_depth(model), scale, True), x, y, scale)
    ])


def _glows(bodies):
    """The halos of whatever shows of the surfaces that give light."""
    shown = {}
    for body in bodies:
        if body.material.glow:
            others = [
                other for other in bodies if not other.material.glow and _overlap(body.on_screen, other.on_screen)
            ]
            shown.setdefault(body.material, []).extend(piece for normal, polygon in body.faces
                                                       if _dot(normal, TO_VIEWER) > EPSILON
                                                       for piece in _visible_pieces(polygon, others))
    for material, pieces in shown.items():
        if pieces:
            left, top, right, bottom = _bounds([project(point) for piece in pieces for point in piece])
            margin = round(2.5 * material.glow / max(0.5, min(right - left, bottom - top)), 1) + 0.1
            yield svg.blurred(material.glow * 0.7, svg.path(_path(pieces), material.colour), margin=margin,
                              opacity=0.75)


def lights(model, x, y, scale=1):
    """Only the halos that `draw` would put round the surfaces that give light."""
    return svg.place(list(_glows([_Body(solid) for solid in model.solids])), x, y, scale)


def fit(model, x, y, width, height, shadow=False, self_shadow=True):
    """The model drawn as large as fits a rectangle, centred in it."""
    left, top, right, bottom = model.extent()
    scale = min(width / (right - left), height / (bottom - top))
    return draw(model, x + width / 2 - scale * (left + right) / 2, y + height / 2 - scale * (top + bottom) / 2, scale,
                shadow, self_shadow)
