"""SVG as plain strings, in design units with y down.

Shapes take SVG attributes as keywords (`stroke_width=2`). Gradients, filters and clips are named after their
content, and a picture carries just those that it uses, so fragments combine freely.
"""

import hashlib
import math
import re
from html import escape

from kit.palette import BLACK, INK

FONTS = "Play, WenQuanYi Micro Hei"
REFERENCE = re.compile(r"url\(#(\w+)\)")
_definitions = {}


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def flatten(parts):
    """Joins fragments, which may come in nested lists; None and False stand for nothing."""
    return parts if isinstance(parts, str) else "".join(flatten(part) for part in parts if part)


def element(tag, *children, **attributes):
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{number(value)}"' for key, value in attributes.items()
                      if value is not None)
    return f"<{tag}{written}>{flatten(children)}</{tag}>" if children else f"<{tag}{written}/>"


def define(tag, *children, **attributes):
    """Defines a gradient, filter, clip, mask or pattern and returns the `url(...)` that refers to it."""
    name = "d" + hashlib.sha256(element(tag, *children, **attributes).encode()).hexdigest()[:10]
    _definitions[name] = element(tag, *children, id=name, **attributes)
    return f"url(#{name})"


class Picture:
    """A drawing with a size. `caps` is its stretchable centre: (x, y, width, height) from the top left."""

    def __init__(self, width, height, *parts, caps=()):
        self.width, self.height, self.body, self.caps = width, height, flatten(parts), caps

    def over(self, *parts):
        """This picture with more drawn on top."""
        return Picture(self.width, self.height, self.body, parts, caps=self.caps)

    def at(self, x, y, scale=1):
        """This picture as a fragment of another, with its top left corner at (x, y)."""
        return place(self.body, x, y, scale)

    def resized(self, width, height):
        return Picture(width, height, group(self.body, transform=f"scale({width / self.width} {height / self.height})"))

    def document(self, density):
        used, waiting = set(), set(REFERENCE.findall(self.body))
        while waiting:
            used |= waiting
            waiting = {inner for name in waiting for inner in REFERENCE.findall(_definitions[name])} - used
        return element("svg", element("defs", [_definitions[name] for name in sorted(used)]), self.body,
                       xmlns="http://www.w3.org/2000/svg", width=self.width * density, height=self.height * density,
                       viewBox=f"0 0 {self.width} {self.height}", color_interpolation_filters="sRGB")


# Shapes.


def rect(x, y, width, height, fill, radius=None, **style):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def circle(x, y, radius, fill, **style):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, fill=fill, **style)


def outline(points):
    """Path data of a closed polygon."""
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def path(data, fill, **style):
    return element("path", d=data, fill=fill, **style)


def polygon(points, fill, **style):
    return path(outline(points), fill, **style)


def line(data, colour, width=1, **style):
    """Strokes path data, with round ends."""
    return path(
        data, "none",
        **{"stroke": colour, "stroke_width": width, "stroke_linecap": "round", "stroke_linejoin": "round", **style})


def text(words, x, y, size, fill, edge=INK, edge_width=None, anchor="middle", **style):
    """Bold, outlined lettering whose baseline passes through (x, y)."""
    style = {
        "x": x, "y": y, "font_family": FONTS, "font_size": size, "font_weight": "bold", "text_anchor": anchor, **style
    }
    rim = edge and element("text", escape(words), fill=edge, stroke=edge, stroke_width=edge_width or size / 5,
                           stroke_linejoin="round", **style)
    return flatten([rim, element("text", escape(words), fill=fill, **style)])


def polar(x, y, radius, degrees):
    """The point at an angle, clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def regular(x, y, radius, sides, turn=0):
    return [polar(x, y, radius, turn + 360 * index / sides) for index in range(sides)]


def star_points(x, y, outer, inner, tips=5, turn=0):
    return [polar(x, y, inner if index % 2 else outer, turn + 180 * index / tips) for index in range(2 * tips)]


def arc(x, y, radius, start, end):
    """Path data of a clockwise arc between two `polar` angles."""
    (x1, y1), (x2, y2) = polar(x, y, radius, start), polar(x, y, radius, end)
    return f"M{x1:.2f} {y1:.2f}A{radius} {radius} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}"


# Paints. A stop is a colour, (colour, opacity) or (offset, colour, opacity).


def _stops(stops):
    for index, stop in enumerate(stops):
        stop = (stop, 1) if isinstance(stop, str) else stop
        offset, colour, opacity = stop if len(stop) == 3 else (index / (len(stops) - 1), *stop)
        yield element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def linear(*stops, to=(0, 1), span=None):
    """A gradient across the shape, downward unless `to` says otherwise; or along `span`, (x1, y1, x2, y2)."""
    x1, y1, x2, y2 = span or (0, 0, *to)
    return define("linearGradient", list(_stops(stops)), x1=x1, y1=y1, x2=x2, y2=y2,
                  gradientUnits="userSpaceOnUse" if span else None)


def across(*stops):
    return linear(*stops, to=(1, 0))


def radial(*stops, centre=(0.5, 0.5), radius=0.5):
    return define("radialGradient", list(_stops(stops)), cx=centre[0], cy=centre[1], r=radius)


def tiled(width, height, *parts):
    return define("pattern", parts, width=width, height=height, patternUnits="userSpaceOnUse")


# Groups and effects.


def group(*parts, **style):
    return element("g", parts, **style)


def place(parts, x=0, y=0, scale=1, turn=0, flip=False):
    """Moves a fragment's origin to (x, y), scaled, turned clockwise and perhaps mirrored about it."""
    return group(
        parts, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) "
        f"scale({number(-scale if flip else scale)} {number(scale)})")


def clipped(shape, *parts):
    return group(parts, clip_path=define("clipPath", shape))


def masked(mask, *parts):
    """Shows the parts where the mask is white."""
    return group(parts, mask=define("mask", mask, maskUnits="userSpaceOnUse", x=-4000, y=-4000, width=8000,
                                    height=8000))


def effect(*primitives, margin=0.5):
    """A filter whose region is the shape's box and this share of it on every side."""
    return define("filter", primitives, x=-margin, y=-margin, width=1 + 2 * margin, height=1 + 2 * margin)


def blurred(radius, *parts, margin=1.0, **style):
    return group(parts, filter=effect(element("feGaussianBlur", stdDeviation=radius), margin=margin), **style)


def _behind(colour, opacity, *shaping):
    """A filter that puts the reshaped silhouette, in one colour, behind the drawing."""
    return effect(shaping, element("feComposite", in_="SourceAlpha", operator="over", result="shape"),
                  element("feFlood", flood_color=colour, flood_opacity=opacity),
                  element("feComposite", in2="shape", operator="in"),
                  element("feComposite", in_="SourceGraphic", operator="over"))


def shadowed(*parts, radius=2, dx=1, dy=2, colour=BLACK, opacity=0.55):
    return group(
        parts, filter=_behind(colour, opacity, element("feGaussianBlur", in_="SourceAlpha", stdDeviation=radius),
                              element("feOffset", dx=dx, dy=dy)))


def glowing(colour, radius, *parts, opacity=0.9):
    return shadowed(parts, radius=radius, dx=0, dy=0, colour=colour, opacity=opacity)


def outlined(*parts, width=1.2, colour=INK, opacity=0.9):
    """Draws a rim round the whole silhouette, which lifts a small icon off any background."""
    harden = element("feComponentTransfer", element("feFuncA", type="linear", slope=7, intercept=-0.35))
    return group(
        parts, filter=_behind(colour, opacity, element("feGaussianBlur", in_="SourceAlpha", stdDeviation=width * 0.75),
                              harden))


def greyed(*parts, opacity=1):
    return group(parts, filter=effect(element("feColorMatrix", type="saturate", values=0)), opacity=opacity)


def halo(x, y, radius, colour, opacity=0.8, radius_y=None):
    """A soft round light; far cheaper than a blur."""
    paint = radial((0, colour, opacity), (0.3, colour, opacity * 0.55), (0.65, colour, opacity * 0.15), (1, colour, 0))
    return ellipse(x, y, radius, radius_y or radius, paint)


def sparkle(x, y, radius, colour="#ffffff"):
    return halo(x, y, radius, colour, 0.6) + polygon(star_points(x, y, radius, radius * 0.17, 4), "#ffffff")


def rays(x, y, radius, colour, count=12, opacity=0.4):
    """A sunburst that fades outward."""
    paint = define("radialGradient", list(_stops([(colour, opacity), (colour, 0)])), cx=x, cy=y, r=radius,
                   gradientUnits="userSpaceOnUse")
    step = 360 / count
    return path(
        "".join(
            outline([(
                x, y), polar(x, y, radius, step * (index - 0.22)),
                     polar(x, y, radius, step * (index + 0.22))]) for index in range(count)), paint)
