"""How a table's icon is put together: a thing on a coloured tile, with at most a corner mark and a caption."""

from families.parts.subjects import shrunk
from kit.assets import image
from kit.glyphs import emblem
from kit.goods import faceted_star, on_square
from kit.palette import INK, LIME, WHITE, darken, lighten
from kit.panels import cut_box
from kit.svg import Picture, clipped, flatten, halo, linear, outlined, path, rays, rect, shadowed, text

SIZE = 94
SEA, SLATE, MOSS, RUST, WINE, VIOLET, LAGOON, OCHRE = ("#2a7fd0", "#4f6f96", "#3f9a44", "#d2691e", "#c03038", "#8444d0",
                                                       "#169c9c", "#c8921e")
#: The tile of each resource is chosen to set its own colour off.
RESOURCE_TILES = {"metal": SEA, "oil": OCHRE, "titanium": VIOLET, "uranium": LAGOON, "coin": WINE}
#: The stems by which the tables name the resources and the four mecha series.
RESOURCE_STEMS = {"metal": "tie", "oil": "oil", "titanium": "gui", "uranium": "you", "coin": "gold"}
SERIES_STEMS = {"gun": "jiqiang", "cannon": "huopao", "laser": "jiguang", "missile": "daodan"}
SERIES_TILES = {"gun": SEA, "cannon": RUST, "laser": VIOLET, "missile": LAGOON}


def tile(colour, drawing, *marks, burst=False):
    shape = path(cut_box(0, 0, SIZE, SIZE, 10), linear(darken(colour, 0.4), darken(colour, 0.78)))
    middle = SIZE / 2
    return Picture(
        SIZE, SIZE, shape,
        clipped(shape, halo(middle, middle - 3, 66, lighten(colour, 0.25), 0.9), burst
                and rays(middle, middle, 70, WHITE, opacity=0.4),
                shadowed(on_square(drawing, middle, middle, 80), dx=2, dy=3), marks),
        path(cut_box(0, 0, SIZE, SIZE, 10, 0.5), "none", stroke=lighten(colour, 0.4), opacity=0.45))


def bare(drawing, *marks):
    """Without a tile, for what stands on a frame or on the map."""
    return Picture(SIZE, SIZE, shadowed(on_square(drawing, SIZE / 2, SIZE / 2, 84), radius=1.5), marks)


def corner(symbol, colour=LIME):
    """At the top right, since counts and levels are written at the bottom."""
    return emblem(symbol, 75, 20, 33, colour)


def inlay(drawing, size=42):
    return shadowed(outlined(shrunk(drawing, SIZE - size / 2 - 3, size / 2 + 3, size)))


def caption(words, colour=WHITE):
    return text(words, 6, 25, 23, colour, anchor="start", edge_width=5)


def stars(count):
    """A row along the top."""
    return flatten([
        rect(0, 0, SIZE, 22, linear((INK, 0.6), (INK, 0))),
        [outlined(faceted_star(SIZE / 2 + 16 * (index - (count - 1) / 2), 12, 8.5)) for index in range(count)]
    ])


def icon_files(pictures, folder="icon"):
    return [image(f"icon/{folder}/{name}_icon", picture) for name, picture in pictures.items()]
