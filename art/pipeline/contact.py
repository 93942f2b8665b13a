"""Labelled contact sheets, for looking at many images at once."""

import shutil
from fnmatch import fnmatch
from pathlib import PurePosixPath

from pipeline.store import BuildError

PAGE_WIDTH, PAGE_HEIGHT = 1560, 1500
MARGIN, LABEL_HEIGHT, LABEL_SIZE, LETTER_WIDTH, NARROWEST_CELL = 8, 13, 10, 5.2, 80


def matches(entry, patterns):
    names = (entry.name, PurePosixPath(entry.name).name, entry.family, entry.sheet)
    return entry.density and any(fnmatch(name, pattern) for name in names for pattern in patterns.split(","))


def lay_out(entries, zoom):
    """Yields (SVG body, height) for each page."""
    cells, x, y, row_height = [], MARGIN, MARGIN, 0
    for entry in entries:
        scale = min(zoom, (PAGE_WIDTH - 2 * MARGIN) / entry.width, PAGE_HEIGHT / entry.height)
        width, height = entry.width * scale, entry.height * scale
        cell_width = max(width, NARROWEST_CELL)
        if x + cell_width > PAGE_WIDTH:
            x, y, row_height = MARGIN, y + row_height + MARGIN, 0
        if cells and x == MARGIN and y + height > PAGE_HEIGHT:
            yield "".join(cells), y
            cells, y = [], MARGIN
        label = PurePosixPath(entry.name).stem.removesuffix("_icon")[-int(cell_width / LETTER_WIDTH):]
        cells.append(f'<text x="{x}" y="{y + LABEL_SIZE}">{label}</text><image href="{entry.blob}" x="{round(x)}" '
                     f'y="{round(y + LABEL_HEIGHT)}" width="{width}" height="{height}"/>')
        x, row_height = x + cell_width + MARGIN, max(row_height, height + LABEL_HEIGHT)
    yield "".join(cells), y + row_height + MARGIN


def draw(entries, patterns, zoom, store, folder):
    """Writes the pages and yields their paths."""
    chosen = [entry for entry in entries if matches(entry, patterns)]
    if not chosen:
        raise BuildError(f"no image matches {patterns}")
    folder.mkdir(parents=True, exist_ok=True)
    for number, (body, height) in enumerate(lay_out(chosen, zoom), 1):
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{PAGE_WIDTH}" height="{round(height)}" '
               f'font-family="Play" font-size="{LABEL_SIZE}" fill="#b9c6d2">'
               f'<rect width="100%" height="100%" fill="#27313d"/>{body}</svg>')
        yield shutil.copyfile(store.path(store.render(svg, 1, "contact sheet")), folder / f"{number}.png")
