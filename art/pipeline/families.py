"""Finds the family modules, and runs those whose source, or any source they import, has changed."""

import ast
import functools
import importlib
import json
import multiprocessing
import os
import re
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor, as_completed
from dataclasses import asdict, dataclass
from pathlib import Path

from pipeline.store import BuildError, digest

ROOT = Path(__file__).resolve().parent.parent
IMPORT_LINE = re.compile(r"^(?:from [\w.]+ import (?:\([^)]*\)|.*)|import .*)", re.MULTILINE)


@dataclass
class Entry:
    """One built asset. `name` is a frame's name, or a file's path below the resource folder."""
    family: str
    name: str
    blob: str = ""
    sheet: str = ""
    width: int = 0
    height: int = 0
    density: int = 0
    caps: tuple = ()

    def describe(self):
        size = f" {self.width}x{self.height}" if self.density else ""
        caps = " caps " + ",".join(map(str, self.caps)) if self.caps else ""
        return f"{self.name}{size}{caps} ({self.family})"


@functools.cache
def imported_files(source):
    """The files of ours that a source imports at its top level."""
    modules = []
    for statement in ast.parse("\n".join(IMPORT_LINE.findall(source.read_text(encoding="utf-8")))).body:
        if isinstance(statement, ast.Import):
            modules += [ROOT / alias.name.replace(".", "/") for alias in statement.names]
        else:
            base = source.parents[statement.level - 1] if statement.level else ROOT
            base /= (statement.module or "").replace(".", "/")
            modules += [base] + [base / alias.name for alias in statement.names]
    candidates = [file for module in modules for file in (module.with_suffix(".py"), module / "__init__.py")]
    return [file for file in candidates if file.is_file()]


def manifest_name(source):
    """Names a family's list of entries after everything that can change it."""
    seen, waiting = set(), [source, Path(__file__).resolve()]
    while waiting:
        file = waiting.pop()
        if file not in seen:
            seen.add(file)
            waiting += imported_files(file)
    contents = (f"{file.relative_to(ROOT)} {digest(file.read_bytes())}" for file in sorted(seen))
    return digest(f"{source.relative_to(ROOT)} {' '.join(contents)}") + ".json"


def run_family(family, store):
    """Returns (entry, SVG still to render or None) for each asset of a family."""
    results = []
    for asset in importlib.import_module(f"families.{family}").assets():
        if asset.picture is None:
            results.append((Entry(family, asset.name, store.keep(asset.data, Path(asset.name).suffix)), None))
        else:
            picture = asset.picture
            entry = Entry(family, asset.name, "", asset.sheet, picture.width, picture.height, asset.density,
                          picture.caps)
            results.append((entry, picture.document(asset.density)))
    return results


def rebuild(manifests, store):
    """Runs the given families, rendering each one's pictures while the others still run."""

    def finish(entry, svg):
        entry.blob = entry.blob or store.render(svg, entry.density, entry.name)
        return asdict(entry)

    with ProcessPoolExecutor(mp_context=multiprocessing.get_context("fork")) as runners, \
            ThreadPoolExecutor(os.cpu_count()) as renderers:
        runs = {runners.submit(run_family, family, store): family for family in manifests}
        renders = {
            runs[run]: [renderers.submit(finish, *result) for result in run.result()]
            for run in as_completed(runs)
        }
        for family, pending in renders.items():
            store.write(manifests[family], json.dumps([render.result() for render in pending]).encode())


def load(manifest, store):
    """A family's entries, or None unless the cache holds all of them."""
    if not store.has(manifest):
        return None
    entries = [Entry(**fields) for fields in json.loads(store.path(manifest).read_bytes())]
    return entries if all(store.has(entry.blob) for entry in entries) else None


def check_unique(entries):
    owners = {}
    for entry in entries:
        owner = owners.setdefault(entry.name.lower(), entry)
        if owner is not entry:
            raise BuildError(f"{entry.name} is made twice, by {owner.family} and by {entry.family}")


def build_all(store):
    folder = ROOT / "families"
    manifests = {
        ".".join(source.relative_to(folder).with_suffix("").parts): manifest_name(source)
        for source in sorted(folder.rglob("*.py")) if b"\ndef assets(" in source.read_bytes()
    }
    stale = {family: manifest for family, manifest in manifests.items() if load(manifest, store) is None}
    if stale:
        rebuild(stale, store)
    entries = [entry for manifest in manifests.values() for entry in load(manifest, store)]
    check_unique(entries)
    return entries
