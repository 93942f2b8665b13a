"""Copies res/ into the build. A layout's one source goes out under the names of both design heights."""

import json
import sys
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent / "res"


def shipped_names(path):
    if path.parent == SOURCE / "layouts":
        return [path.name, f"{path.stem}_1136.json"]
    return [str(path.relative_to(SOURCE))]


def main(out):
    manifest = out / ".shipped"
    wanted = {name: path for path in SOURCE.rglob("*") if path.is_file() for name in shipped_names(path)}
    for name in json.loads(manifest.read_text()) if manifest.exists() else []:
        if name not in wanted:
            (out / name).unlink(missing_ok=True)
    out.mkdir(parents=True, exist_ok=True)
    for name, path in wanted.items():
        target, content = out / name, path.read_bytes()
        if not target.exists() or target.read_bytes() != content:
            target.parent.mkdir(parents=True, exist_ok=True)
            target.write_bytes(content)
    manifest.write_text(json.dumps(sorted(wanted)))


if __name__ == "__main__":
    main(Path(sys.argv[1]))
