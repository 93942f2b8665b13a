"""Brings the resource folder up to date, touching only the files that an art build put there."""

import json
import shutil

RECORD = ".art-installed.json"


def install(files, store, folder):
    """Copies the blobs that changed, removes the files no longer made, and returns how many it wrote."""
    record = folder / RECORD
    before = json.loads(record.read_text()) if record.exists() else {}
    for path in before.keys() - files.keys():
        (folder / path).unlink(missing_ok=True)
    changed = [path for path, blob in files.items() if before.get(path) != blob or not (folder / path).exists()]
    record.unlink(missing_ok=True)  # An interrupted copy must not pass for a finished one.
    for path in changed:
        (folder / path).parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(store.path(files[path]), folder / path)
    record.write_text(json.dumps(files))
    return len(changed)
