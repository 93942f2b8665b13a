"""Packs frames into sprite sheets. A sheet that overflows goes on in `<sheet>_2`, `<sheet>_3` and so on."""

import json
import os
from concurrent.futures import ThreadPoolExecutor

from pipeline.store import BuildError

MAX_SIDE = 2048
GAP = 4


def pixels(entry):
    return entry.width * entry.density, entry.height * entry.density


def stride(length):
    """The room that a frame takes: even, so that the engine can halve the sheet."""
    return length + length % 2 + GAP


def pack(frames, side):
    """Fills shelves, tallest frames first. Returns the (frame, x, y) that fit and the frames left over."""
    shelves, placed, left_over, bottom = [], [], [], 0
    for frame in sorted(frames, key=lambda frame: (-frame.height, -frame.width, frame.name)):
        width, height = pixels(frame)
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= side), None)
        if shelf is None and width <= side and bottom + height <= side:
            shelf = {"x": 0, "y": bottom}
            shelves.append(shelf)
            bottom += stride(height)
        if shelf is None:
            left_over.append(frame)
        else:
            placed.append((frame, shelf["x"], shelf["y"]))
            shelf["x"] += stride(width)
    return placed, left_over


def paginate(sheet, frames):
    if len({frame.density for frame in frames}) > 1:
        raise BuildError(f"the frames of sheet {sheet} differ in density")
    number = 1
    while frames:
        for side in (MAX_SIDE // 4, MAX_SIDE // 2, MAX_SIDE):
            placed, left_over = pack(frames, side)
            if not left_over:
                break
        if not placed:
            raise BuildError(f"{frames[0].name} is too large for a sheet")
        yield (sheet if number == 1 else f"{sheet}_{number}"), placed
        frames, number = left_over, number + 1


def description(name, placed):
    lines = []
    for frame, x, y in sorted(placed, key=lambda place: place[0].name):
        fields = {"rect": [x, y, *pixels(frame)], **({"caps": list(frame.caps)} if frame.caps else {})}
        lines.append(f"  {json.dumps(frame.name)}: {json.dumps(fields)}")
    return f'{{"image": "{name}.png", "frames": {{\n' + ",\n".join(lines) + "\n}}\n"


def build_page(name, placed, store):
    width = max(x + stride(pixels(frame)[0]) - GAP for frame, x, _ in placed)
    height = max(y + stride(pixels(frame)[1]) - GAP for frame, _, y in placed)
    images = "".join('<image href="{}" x="{}" y="{}" width="{}" height="{}"/>'.format(frame.blob, x, y, *pixels(frame))
                     for frame, x, y in placed)
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{images}</svg>'
    return {
        f"sheets/{name}.png": store.render(svg, placed[0][0].density, name),
        f"sheets/{name}.sheet": store.keep(description(name, placed).encode(), ".sheet")
    }


def build_all(frames, store):
    """Returns the blob of each sheet's image and description, by path below the resource folder."""
    by_sheet = {}
    for frame in frames:
        by_sheet.setdefault(frame.sheet, []).append(frame)
    pages = [page for sheet, members in by_sheet.items() for page in paginate(sheet, members)]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        built = pool.map(lambda page: build_page(*page, store), pages)
        return {path: blob for files in built for path, blob in files.items()}
