"""Fails when a file includes a header of a layer that it may not know."""

import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
CLIENT = ["base", "engine", "platform", "framework", "app", "command", "uiscript"]
TABLES = "app/config"

MAY_INCLUDE = {layer: set(CLIENT[: index + 1]) for index, layer in enumerate(CLIENT)}
for layer in CLIENT[CLIENT.index("app") :]:
    MAY_INCLUDE[layer].add(TABLES)
MAY_INCLUDE[TABLES] = {"base", TABLES}
MAY_INCLUDE["server"] = {"base", TABLES, "server"}
MAY_INCLUDE["application"] = MAY_INCLUDE["main.cpp"] = {*CLIENT, TABLES, "server", "application"}


def layer_of(path):
    return TABLES if path.startswith(TABLES + "/") else path.split("/")[0]


def offences():
    for path in [*ROOT.glob("src/**/*.*"), *ROOT.glob("server/**/*.*")]:
        name = path.relative_to(ROOT).as_posix()
        layer = layer_of(name.removeprefix("src/"))
        for header in re.findall(r'^#include "(.+)"', path.read_text(), re.MULTILINE):
            if layer_of(header) not in MAY_INCLUDE[layer]:
                yield f'{name}: error: {layer} may not include "{header}"'


if __name__ == "__main__":
    sys.exit("\n".join(offences()) or None)
