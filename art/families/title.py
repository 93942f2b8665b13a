"""The picture behind starting, loading and logging in, the game's title, and the commanders' portraits."""

from families.parts import faces
from families.parts.scenery import DAWN, island, on_rocks, scrim, seascape
from kit.assets import SCREEN_FOLDERS, frame, image
from kit.logo import crest, iron_text, wordmark
from kit.palette import AMBER, BLUE, CYAN, INK, NAVY_DEEP, NIGHT, ORANGE, PURPLE, TEAL, WHITE, darken
from kit.panels import cut_box, panel
from kit.svg import Picture, clipped, halo, linear, path, place, rays, shadowed, text

SUBTITLES = {"sc": "铁滩群岛", "tc": "鐵灘群島", "en": "MECHA ISLAND WARS", "fr": "LA GUERRE DES ÎLES"}
HEADS = {
    "10001": (faces.captain, TEAL), "10002": (faces.admiral, BLUE), "20001": (faces.ace, PURPLE),
    "20002": (faces.strategist, ORANGE)
}
HEAD_SIZE = 94


def start_picture(height):
    horizon = height - 400 if height == 960 else height - 450
    return Picture(640, height, seascape(640, height, horizon, DAWN, 366), island(530, horizon + 10, 1, DAWN),
                   on_rocks(158, horizon + 150, 2.9, 18, DAWN), scrim(height - 330, 330, 0, 0.55, 0.85))


def title(edition):
    words = SUBTITLES[edition]
    subtitle = (iron_text(words, 287, 258, 38, letter_spacing=14) if edition in ("sc", "tc") else text(
        words, 282, 244, 22, AMBER, letter_spacing=4))
    # The lower part stays empty, so that the title, placed by its centre, clears the mecha of the start picture.
    return Picture(560, 440, halo(280, 70, 150, CYAN, 0.4, 70), shadowed(crest(280, 68, 124), radius=4),
                   halo(280, 238, 260, INK, 0.7, 34), wordmark(280, 168, 500), subtitle)


def portrait(person, colour):
    size = HEAD_SIZE
    shape = path(cut_box(0, 0, size, size, 10), linear(darken(colour, 0.15), darken(colour, 0.7)))
    return Picture(
        size, size, shape,
        clipped(shape, rays(size / 2, 40, 80, WHITE, opacity=0.3), shadowed(place(person(), size / 2, 46, 0.56))))


def assets():
    for height, folder in SCREEN_FOLDERS.items():
        yield image(f"{folder}startscene", start_picture(height))
    for edition in SUBTITLES:
        yield image(f"language/{edition}/login_title", title(edition))
    for name, (person, colour) in HEADS.items():
        yield image(f"icon/head/{name}", portrait(person, colour))
    yield frame("login", "login_panel", panel(200, 200, NAVY_DEEP, NIGHT, "#3c86b8", 20, opacity=0.86))
