"""The three pictures of the opening story: the quiet night, the raid, and the answer at dawn."""

from families.parts import faces
from families.parts.raiders import raider
from families.parts.scenery import BLAZE, DAWN, NIGHT, fire, island, meteor, scrim, seascape, wading
from kit.assets import SCREEN_FOLDERS, image
from kit.palette import AMBER, INK, WHITE
from kit.svg import Picture, clipped, line, place, polygon, shadowed

#: The two panels meet along a line that falls this much from right to left.
SLANT = 60


def night(height):
    horizon = height * 0.7
    return Picture(640, height, seascape(640, height, horizon, NIGHT, 150), island(400, horizon + 30, 1.25, NIGHT,
                                                                                   0.55),
                   [meteor(x, y, length) for x, y, length in ((470, 190, 130), (540, 250, 90), (360, 130, 80))],
                   scrim(height / 2 - 150, 280, 0, 0.45, 0.45, 0))


def raid(height):
    horizon = height * 0.56
    scene = [
        seascape(640, height, horizon, BLAZE, 250),
        island(170, horizon + 12, 0.85, BLAZE, 0.5),
        fire(130, horizon - 20, 26),
        fire(235, horizon - 8, 18),
        meteor(90, 170, 110),
        meteor(300, 150, 90),
        wading(370, horizon + 46, 1.05, 85, BLAZE, raider(), 0.35),
        wading(520, horizon + 150, 2.5, 80, BLAZE, raider(), 0.08),
        scrim(0, 190, 0.8, 0.5, 0),
        scrim(height - 260, 260, 0, 0.6, 0.8)
    ]
    return Picture(640, height, clipped(polygon([(0, 0), (640, 0), (640, height - SLANT), (0, height)], WHITE), scene),
                   line(f"M-5 {height - 4}L645 {height - SLANT - 4}", AMBER, 3))


def answer(height):
    horizon = height * 0.5
    scene = [
        seascape(640, height, horizon, DAWN, 330),
        wading(580, horizon + 40, 1, 40, DAWN, haze=0.3),
        wading(440, horizon + 130, 2.4, 60, DAWN),
        shadowed(place(faces.adjutant(), 130, height - 290, 1.45), radius=6),
        scrim(height - 230, 230, 0, 0.8, 0.92)
    ]
    return Picture(640, height, clipped(polygon([(0, SLANT), (640, 0), (640, height), (0, height)], WHITE), scene),
                   line(f"M-5 {SLANT + 2}L645 2", INK, 6))


def assets():
    for height, folder in SCREEN_FOLDERS.items():
        panel_height = (height + SLANT) // 2
        yield image(f"{folder}juqing/juqing_1", night(height), density=1)
        yield image(f"{folder}juqing/juqing_up", raid(panel_height))
        yield image(f"{folder}juqing/juqing_down", answer(panel_height))
