"""A cache of built files, named by a digest of what made them. Many builds may share one at once."""

import hashlib
import os
import struct
import subprocess
import uuid
import zlib

PIXELS_PER_METRE = 2835
PNG_HEADER_END = 33


class BuildError(Exception):
    """Something that the artist must mend; shown as one line."""


def digest(data):
    return hashlib.sha256(data if isinstance(data, bytes) else data.encode()).hexdigest()[:32]


def with_density(png, density):
    """The same PNG with a pHYs chunk that states its pixels per design unit."""
    per_metre = PIXELS_PER_METRE * density
    chunk = b"pHYs" + struct.pack(">IIB", per_metre, per_metre, 1)
    framed = struct.pack(">I", len(chunk) - 4) + chunk + struct.pack(">I", zlib.crc32(chunk))
    return png[:PNG_HEADER_END] + framed + png[PNG_HEADER_END:]


class Store:

    def __init__(self, folder):
        self.folder = folder.resolve()
        self.folder.mkdir(parents=True, exist_ok=True)

    def path(self, blob):
        return self.folder / blob

    def has(self, blob):
        return self.path(blob).exists()

    def write(self, blob, data):
        scratch = self.path(f"{uuid.uuid4().hex}.tmp")
        scratch.write_bytes(data)
        os.replace(scratch, self.path(blob))

    def keep(self, data, extension):
        """Stores finished bytes and returns their blob name."""
        blob = digest(data) + extension
        if not self.has(blob):
            self.write(blob, data)
        return blob

    def render(self, svg, density, label):
        """Renders an SVG document, which may refer to other blobs by name, and returns its blob name."""
        blob = digest(f"{density} {svg}") + ".png"
        if self.has(blob):
            return blob
        source = self.path(f"{uuid.uuid4().hex}.svg")
        source.write_text(svg, encoding="utf-8")
        try:
            result = subprocess.run(["rsvg-convert", "--unlimited", source], capture_output=True, check=False,
                                    env={**os.environ, "RAYON_NUM_THREADS": "2"})
        except FileNotFoundError:
            raise BuildError("rsvg-convert is not installed") from None
        finally:
            source.unlink()
        if result.returncode != 0:
            raise BuildError(f"{label}: {result.stderr.decode().strip()}")
        self.write(blob, with_density(result.stdout, density))
        return blob
