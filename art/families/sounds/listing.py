"""Sounds as the game finds them: files, and their entries in the registry."""

import json

from kit.assets import data, sound

MUSIC, EFFECT = 0, 1


def listed(name, kind, signals):
    """The files of {key: signal}, and one registry file that lists them."""
    files = {key: sound(key, signal) for key, signal in signals.items()}
    entries = {key: {"url": f"res/{file.name}", "loadtype": kind} for key, file in files.items()}
    return [*files.values(), data(f"registry/{name}.json", json.dumps({"sounds": entries}).encode())]
