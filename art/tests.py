"""Checks what the engine relies on in the pipeline's output, and the modeller's hidden surfaces."""

import itertools
import json
import struct
import sys
import tempfile
import unittest
from pathlib import Path

sys.dont_write_bytecode = True

from families.mechas import cannons, frames, guns, lasers, missiles
from families.world import plans
from kit.model import box, draw, matte
from kit.svg import Picture, linear, rect
from pipeline import families, output, sheets
from pipeline.families import Entry
from pipeline.store import BuildError, Store


class PipelineTest(unittest.TestCase):

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.store = Store(self.folder / "cache")

    def test_frames_lie_apart_on_even_pixels_and_overflow_into_a_second_sheet(self):
        frames = [
            Entry("f", f"{n}.png", sheet="s", width=201 + 7 * n, height=455 - 5 * n, density=1) for n in range(40)
        ]
        pages = dict(sheets.paginate("s", frames))
        self.assertEqual(list(pages), ["s", "s_2"])
        self.assertEqual(sum(map(len, pages.values())), len(frames))
        for name, placed in pages.items():
            rects = [frame["rect"] for frame in json.loads(sheets.description(name, placed))["frames"].values()]
            for x, y, width, height in rects:
                self.assertTrue(x % 2 == 0 and y % 2 == 0 and max(x + width, y + height) <= 2048)
            for a, b in itertools.combinations(rects, 2):
                gaps = [
                    second[axis] - first[axis] - first[axis + 2] for first, second in ((a, b), (b, a))
                    for axis in (0, 1)
                ]
                self.assertGreaterEqual(max(gaps), 4)

    def test_an_image_states_its_density(self):
        svg = Picture(10, 6, rect(0, 0, 10, 6, linear("#000000", "#ffffff"))).document(2)
        png = self.store.path(self.store.render(svg, 2, "test")).read_bytes()
        self.assertEqual(struct.unpack_from(">II", png, 16), (20, 12))
        self.assertEqual(struct.unpack_from(">II", png, png.index(b"pHYs") + 4), (5670, 5670))

    def test_installing_writes_changes_only_and_removes_only_its_own_files(self):
        out, one, two = self.folder / "res", self.store.keep(b"1", ".wav"), self.store.keep(b"2", ".wav")
        output.install({"a": one, "b": one, "c": one}, self.store, out)
        (out / "foreign").write_text("")
        self.assertEqual(output.install({"a": one, "b": two}, self.store, out), 1)
        self.assertEqual(sorted(file.name for file in out.glob("[!.]*")), ["a", "b", "foreign"])

    def test_a_family_depends_on_the_modules_it_imports_from_a_package(self):
        imported = families.imported_files(families.ROOT / "families/hud.py")
        self.assertIn(families.ROOT / "families/parts/machines.py", imported)

    def test_names_that_differ_only_in_case_are_refused(self):
        with self.assertRaises(BuildError):
            families.check_unique([Entry("f", "Star.png"), Entry("g", "star.png")])

    def test_a_solid_inside_another_is_not_drawn_though_its_centre_is_nearer(self):
        outer = box(40, 40, 40, matte("#808080"))
        self.assertEqual(draw(outer + box(4, 4, 4, "#ff0000").at(10, 10, 30), 0, 0, shadow=False),
                         draw(outer, 0, 0, shadow=False))

    def test_every_mecha_fits_its_frame_in_both_facings(self):
        for series in (module.series() for module in (guns, cannons, lasers, missiles)):
            for (level, mecha), camp in itertools.product(enumerate(series.mechas, 1), frames.HEADINGS):
                with self.subTest(series=series.letter, level=level, camp=camp):
                    x, y = series.origin(level, camp)
                    whole = mecha.body + mecha.carriage(0) + mecha.carriage(0.5)
                    left, top, right, bottom = whole.turn(frames.HEADINGS[camp]).extent()
                    self.assertGreaterEqual(min(x + left, y - bottom), 0)
                    self.assertLessEqual(max(x + right, y - top), frames.SIZE)


class IslandTest(unittest.TestCase):

    def test_the_maps_are_painted_for_the_places_in_the_table(self):
        table = json.loads((families.ROOT.parent / "res/data/citybuild_config.json").read_text())
        lots = [tuple(map(int, triple.split(",")[1:])) for triple in table["indexposition"].split(";")]
        self.assertEqual([lot[1:] for lot in plans.LOTS], lots)
        self.assertEqual([*plans.SITES, plans.OFFSHORE_SITE, *plans.URANIUM_SITES],
                         list(map(tuple, table["product_index_position"].values())))


if __name__ == "__main__":
    unittest.main()
