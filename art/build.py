#!/usr/bin/env python3
"""Builds the game's images, sprite sheets and sounds from the modules in art/families."""

import argparse
import os
import sys
import time
from pathlib import Path

sys.dont_write_bytecode = True

from pipeline import contact, families, output, sheets
from pipeline.store import BuildError, Store


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=Path("build/res"), help="the resource folder to fill")
    parser.add_argument(
        "--contact", metavar="PATTERN",
        help="instead, draw contact sheets of the images whose name, sheet or family matches "
        "one of these comma-separated shell patterns, into contact/ beside the resource folder")
    parser.add_argument("--zoom", type=float, default=1, help="pixels per design unit on a contact sheet")
    parser.add_argument("--list", action="store_true", help="instead, print every image with its size and family")
    return parser.parse_args()


def main():
    options = parse_options()
    started = time.monotonic()
    store = Store(Path(os.environ.get("IRONSHOAL_ART_CACHE") or options.out.parent / "art-cache"))
    entries = families.build_all(store)
    if options.list:
        for entry in entries:
            print(entry.describe())
    elif options.contact:
        for page in contact.draw(entries, options.contact, options.zoom, store, options.out.parent / "contact"):
            print(page)
    else:
        files = {entry.name: entry.blob for entry in entries if not entry.sheet}
        files.update(sheets.build_all([entry for entry in entries if entry.sheet], store))
        written = output.install(files, store, options.out)
        print(f"art: {len(entries)} assets, {written} files written in {time.monotonic() - started:.1f} s")


if __name__ == "__main__":
    try:
        main()
    except BuildError as error:
        sys.exit(f"art: {error}")
