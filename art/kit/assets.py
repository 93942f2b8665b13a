"""What a family's `assets` function yields."""

import io
import wave
from array import array
from dataclasses import dataclass

from kit.svg import Picture

EDITIONS = ("sc", "tc", "en", "fr")
SAMPLE_RATE = 22050
#: The folder below res/images of the screen-sized pictures, by design height.
SCREEN_FOLDERS = {960: "", 1136: "1136/"}


@dataclass(frozen=True)
class Asset:
    name: str
    picture: Picture | None = None
    density: int = 0
    sheet: str = ""
    data: bytes = b""


def frame(sheet, name, picture, density=2):
    """The frame `<name>.png` of a sprite sheet."""
    return Asset(f"{name}.png", picture, density, sheet)


def image(path, picture, density=2):
    """The file `res/images/<path>.png`."""
    return Asset(f"images/{path}.png", picture, density)


def data(path, content):
    """The file `res/<path>`, holding these bytes."""
    return Asset(path, data=content)


def sound(key, samples, rate=SAMPLE_RATE):
    """The file `res/sounds/<key>.wav`, from mono samples between -1 and 1."""
    pcm = array("h", (round(32767 * max(-1.0, min(1.0, sample))) for sample in samples))
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((1, pcm.itemsize, rate, len(pcm), "NONE", ""))
        file.writeframes(pcm.tobytes())
    return data(f"sounds/{key}.wav", buffer.getvalue())
