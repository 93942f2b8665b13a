"""Turns a series of mechas into its frames, tap outlines, animations and table of art points.

Camp 1 is seen from behind, facing up and right, in frames 1 to 4; camp 2 faces down and left in frames 9 to 12.
Frame 9 is also the mecha's picture everywhere outside a fight.
"""

import json
import math
from dataclasses import dataclass, field

from families.mechas import points
from kit.assets import data, frame
from kit.model import draw, ground_shadow, project
from kit.svg import Picture, outlined, place

SIZE = 160
ORIGIN = (80, 36)
FRAMES = 4
HEADINGS = {"left": -90, "right": 90}
FIRST_FRAMES = {"left": 1, "right": 9}
OUTLINE_POINTS = 16
#: A shadow of full length would leave the frame.
SHADOW = (0.88, 0.88, 0.1)


@dataclass(frozen=True)
class Series:
    letter: str
    first_sid: int
    mechas: tuple
    #: The body's (forward, upward) shift in each frame.
    motion: tuple
    delay: float
    #: Whether the frames are a loop, and not the recoil of a shot.
    loops: bool
    #: By (level, camp): where a mecha stands in its frame when fixed art points want it elsewhere than at ORIGIN.
    origins: dict = field(default_factory=dict)

    def stem(self, level):
        return f"action_fighter_{'Move' if self.loops else 'Att'}_{self.letter}{level:02}_"

    def frame_count(self, level):
        return FRAMES if self.loops or level < len(self.mechas) else 1

    def origin(self, level, camp):
        return self.origins.get((min(level, points.LAST_OWN_LEVEL), camp), ORIGIN)


def grounded(model, x, y, scale=1):
    return ground_shadow(model.scaled(*SHADOW), x, y, scale, opacity=0.42, softness=2.5)


def poses(series, level, camp):
    mecha, heading = series.mechas[level - 1], HEADINGS[camp]
    x, y = series.origin(level, camp)
    y = SIZE - y
    body, standing = mecha.body.turn(heading), mecha.carriage(0).turn(heading)
    shadow, upper, lower = grounded(body + standing, x, y), draw(body, x, y, shadow=False), None
    for index, (forward, upward) in enumerate(series.motion[:series.frame_count(level)]):
        if series.loops or not lower:
            lower = draw(mecha.carriage(index / FRAMES).turn(heading), x, y, shadow=False)
        shift = project((0, forward * math.sin(math.radians(heading)), upward))
        yield Picture(SIZE, SIZE, shadow, outlined(lower, place(upper, *shift), width=0.8, opacity=0.85))


def sheet(series, camp, index):
    if camp == "right" and index == 0:
        return "mechas"
    return "mechas_moving" if camp == "right" and series.loops else "fighters"


def tap_outline(series, level):
    """The farthest that the picture reaches in each of some directions from its chest."""
    mecha, (x, y) = series.mechas[level - 1], series.origin(level, "right")
    solids = (mecha.body + mecha.carriage(0)).turn(HEADINGS["right"]).solids
    centre = project((0, 0, mecha.chest))[1]
    sectors = {}
    for across, down in (project(point) for solid in solids for point in solid.points):
        sector = math.floor(math.atan2(centre - down, across) / math.tau * OUTLINE_POINTS) % OUTLINE_POINTS
        sectors.setdefault(sector, []).append((math.hypot(across, down - centre), x + across, y - down))
    return [max(sectors[sector])[1:] for sector in sorted(sectors)]


def outline_file(series, level):
    sid = series.first_sid + level - 1
    corners = points.FIXED_OUTLINES.get(sid) or tap_outline(series, min(level, points.LAST_OWN_LEVEL))
    return data(f"outlines/{sid}.txt", (" ".join(str(round(axis)) for xy in corners for axis in xy) + "\n").encode())


def animations(series):
    """Yields (registry list, entry). The loops of camp 2 also play on a mecha's card."""
    for level in range(1, len(series.mechas) + 1):
        for camp, first in FIRST_FRAMES.items():
            frames = {
                "photoname": series.stem(level), "begnum": first, "endnum": first + FRAMES - 1, "delay": series.delay
            }
            names = points.animation_names(series, level, camp)
            if names.get("attick"):
                yield "fightAnimations", {"name": names["attick"], **frames}
            if "run" in names:
                yield "Animations" if camp == "right" else "fightAnimations", {"name": names["run"], **frames}


def series_assets(series, name):
    table, registry = {camp: {} for camp in HEADINGS}, {}
    for level in range(1, len(series.mechas) + 1):
        yield outline_file(series, level)
        for camp, first in FIRST_FRAMES.items():
            photo = f"{series.stem(level)}{first:02}.png"
            table[camp][series.first_sid + level - 1] = {
                "photo": photo, **points.animation_names(series, level, camp), **points.row(series, level, camp)
            }
            for index, picture in enumerate(poses(series, level, camp)):
                yield frame(sheet(series, camp, index), f"{series.stem(level)}{first + index:02}", picture)
    for key, entry in animations(series):
        registry.setdefault(key, []).append(entry)
    yield data(f"fighters/{name}.json", json.dumps(table).encode())
    yield data(f"registry/mechas_{name}.json", json.dumps(registry).encode())
