"""The splash screen and the window's icon."""

from kit.assets import SCREEN_FOLDERS, image
from kit.logo import crest, wordmark
from kit.palette import BLUE
from kit.panels import backdrop
from kit.svg import Picture, halo


def assets():
    yield image("app_icon", Picture(64, 64, crest(32, 32, 60)))
    for height in SCREEN_FOLDERS:
        middle = height / 2
        yield image(
            f"logo{height}x640",
            backdrop(640, height).over(halo(320, middle - 70, 330, BLUE, 0.6), crest(320, middle - 100, 260),
                                       wordmark(320, middle + 100, 480)))
