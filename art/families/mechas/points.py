"""Where effects go on each fighter, in design units from its frame's bottom left.

An effect is centred on its point, so a muzzle's point lies ahead of the muzzle by the effect's own reach.
"""

import math

from kit.model import project

#: The fifth mecha of a series is a refit of the fourth, and shares its points and its outline.
LAST_OWN_LEVEL = 4
FIRST_TWIN_BEAM_LEVEL = 3

#: From an effect's centre back to the muzzle, and on to a beam's tip, as shown on the field.
GUN_REACH, CANNON_REACH, LAUNCH_REACH, BEAM_REACH, BEAM_TIP, SMOKE_REACH = 40, 15, 28, 405, 456, 26
#: Anticlockwise from the right: the way that each camp's shots leave, and the side that beams come from.
AIMS = {"left": {"A": 25, "B": 32, "C": 28}, "right": {"A": 205, "B": 202, "C": 206}}
REACHES = {"A": GUN_REACH, "B": CANNON_REACH, "C": BEAM_REACH}
INCOMING = {"left": 25, "right": 206}
TRAILS = {"left": 200, "right": 20}
#: From the chest: the hits of guns, cannons, lasers and missiles, and the count.
HITS = {"a": (-24, -6), "b": (0, 6), "c": (0, 0), "d": (6, 16)}
BADGES = {"left": (-48, -22), "right": (50, -28)}

FIXED_OUTLINES = {
    10031: ((35, 35), (53, 71), (29, 85), (42, 119), (61, 136), (79, 141), (110, 127), (113, 93), (102, 68), (100, 36),
            (65, 20))
}

#: Rows placed by hand; the models are built to suit them. The four hits, then these.
FIXED_FIELDS = ("firepoint", "firepointAgain", "countlabelPoint", "laserPoint", "smokePoint", "smokePointAgain")
# yapf: disable
FIXED_ROWS = {
    "left": {
        10001: ((39, 98, 73, 112, 73, 101, 82, 126), (109, 167), (171, 154), (34, 108), (509, 297), (17, 75), (103, 69)),
        10011: ((35, 61, 72, 83, 71, 68, 81, 106), (137, 109), None, (28, 72), (472, 259), (5, 32), (76, 24)),
        10021: ((47, 86, 79, 100, 81, 86, 83, 106), (467, 296), None, (45, 98), (504, 282)),
        10023: ((52, 71, 77, 87, 87, 78, 82, 88), (463, 290), (490, 277), (47, 90), (508, 270)),
        10031: ((51, 72, 77, 86, 73, 88, 81, 101), (84, 170), (98, 155), (26, 78), (489, 283)),
    },
    "right": {
        10001: ((45, 73, 75, 84, 76, 70, 87, 93), (-8, 68), (25, 52), (119, 96), (-331, -130), (128, 92), (120, 44)),
        10011: ((54, 56, 84, 72, 96, 60, 96, 93), (29, 62), None, (139, 78), (-316, -140), (132, 89), (139, 46)),
        10021: ((39, 57, 68, 74, 70, 58, 77, 85), (-316, -120), None, (99, 73), (-333, -142)),
        10023: ((52, 67, 91, 81, 92, 66, 101, 89), (-319, -103), (-297, -115), (127, 87), (-338, -140)),
        10031: ((25, 53, 64, 78, 61, 75, 62, 88), (12, 133), (29, 126), (97, 71), (-354, -128)),
    },
}

#: By level: the launch points, and the points (from 1) that fire at each step of a salvo.
SALVOS = {
    "left": (
        ([(90, 162), (108, 155)], [[1], [2], [1], [2], [1], [2]]),
        ([(89, 175), (89, 159), (116, 156), (121, 142)], [[1, 3], [2, 4], [1, 4], [2, 3]]),
        ([(99, 161), (121, 150), (161, 141), (168, 130), (167, 151)], [[1, 3], [2, 4], [1, 3], [2, 4], [5], [1, 3]]),
        ([(90, 165), (100, 153), (153, 153), (180, 140)], [[1, 3], [2, 4], [1, 2], [3, 4], [1, 4], [2, 3]]),
    ),
    "right": (
        ([(0, 127), (20, 120)], [[1], [2], [1], [2], [1], [2]]),
        ([(5, 135), (33, 144), (45, 114)], [[1, 2], [2, 3], [3, 1], [1, 2], [2, 3]]),
        ([(4, 153), (8, 143), (62, 133), (58, 121), (58, 112)], [[1, 3], [2, 4], [1, 3], [2, 4], [5], [1, 3]]),
        ([(20, 142), (-8, 104), (76, 116), (35, 86)], [[1, 3], [2, 4], [1, 4], [2, 3]]),
    ),
}
# yapf: enable


def animation_names(series, level, camp):
    suffix, names = f"{series.letter.lower()}{level:02}_{camp}", {}
    if series.letter != "D":
        names["attick"] = f"action_attick_{suffix}" if level <= LAST_OWN_LEVEL else ""
    if series.loops:
        names["run"] = f"action_move_{suffix}"
        names["fire"] = "fire_D" if series.letter == "D" else "fire_C1" if level < FIRST_TWIN_BEAM_LEVEL else "fire_C2"
    return names


def ahead(point, degrees, distance):
    angle = math.radians(degrees)
    return round(point[0] + distance * math.cos(angle)), round(point[1] + distance * math.sin(angle))


def hit_fields(values):
    return dict(zip((f"h{kind}{axis}" for kind in HITS for axis in "xy"), values))


def measured(series, level, camp):
    mecha, (x, y), sign = series.mechas[level - 1], series.origin(level, camp), 1 if camp == "right" else -1

    def shown(point):
        across, down = project((-sign * point[1], sign * point[0], point[2]))
        return round(x + across), round(y - down)

    chest = shown((0, 0, mecha.chest))
    fields = hit_fields(chest[axis] + offset[axis] for offset in HITS.values() for axis in (0, 1))
    fields["countlabelPoint"] = tuple(map(sum, zip(chest, BADGES[camp])))
    fields["laserPoint"] = ahead(chest, INCOMING[camp], BEAM_TIP)
    for name, muzzle in zip(("firepoint", "firepointAgain"), sorted(map(shown, mecha.muzzles))):
        fields[name] = ahead(muzzle, AIMS[camp][series.letter], REACHES[series.letter])
    for name, exhaust in zip(("smokePoint", "smokePointAgain"), sorted(map(shown, mecha.exhausts))):
        fields[name] = ahead(exhaust, TRAILS[camp], SMOKE_REACH)
    return fields


def row(series, level, camp):
    level = min(level, LAST_OWN_LEVEL)
    fields = measured(series, level, camp)
    if series.letter == "D":
        launchers, steps = SALVOS[camp][level - 1]
        fields.update(missilePoints=launchers, missileAction=steps, firepoint=launchers[0], firepointAgain=launchers[1])
    if fixed := FIXED_ROWS[camp].get(series.first_sid + level - 1):
        fields.update(hit_fields(fixed[0]), **{name: point for name, point in zip(FIXED_FIELDS, fixed[1:]) if point})
    return fields
