"""The asset build, run on small trees of sources."""

import os
import struct
import sys
import tempfile
import unittest
import wave
from array import array
from pathlib import Path
from unittest import mock

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "Tools"))

from assetbuild.errors import BuildError
from assetbuild.pipeline import build

SQUARE = '<svg width="8" height="8"><rect width="8" height="8" fill="url(#skin)"/></svg>'
PALETTE = '<svg><defs><linearGradient id="skin"><stop stop-color="{}"/></linearGradient></defs></svg>'


class AssetBuildTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.root / "cache")))
        self.out = self.root / "out"
        self.write("../palette.svg", PALETTE.format("red"))

    def write(self, name, text):
        path = Path(os.path.normpath(self.root / "Assets/Framework" / name))
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def build(self):
        return build(self.root / "Assets", self.out)

    def built(self, name):
        return (self.out / name).read_bytes()

    def test_a_sheet_becomes_sprites_in_the_catalog_and_the_map(self):
        self.write(
            "Sprites/kit.sheet.svg",
            '<svg><defs><circle id="dot" r="4" fill="url(#skin)"/></defs>'
            '<svg id="frame" x="90" width="30" height="20" data-slice="1 2 3 4"><use href="#dot"/></svg>'
            '<svg id="sky" width="10" height="20" data-scale="1.5"/></svg>',
        )
        self.build()
        for name, size in [("frame", (60, 40)), ("sky", (15, 30))]:
            self.assertEqual(struct.unpack(">II", self.built(f"Framework/Sprites/{name}.png")[16:24]), size)
        catalog = self.built("Generated/Catalog.txt")
        self.assertIn(b"Assets/Framework/Sprites/frame.png\tsprite\t\t30 20 1 2 3 4\n", catalog)
        self.assertIn(b"Assets/Generated/GlobalConfigs/AssetMappings.txt\ttext\t\n", catalog)
        self.assertIn(b"sky|Assets/Framework/Sprites/sky.png\n", self.built("Generated/GlobalConfigs/AssetMappings.txt"))

    def test_the_output_follows_the_sources(self):
        source, png = self.write("Sprites/a.svg", SQUARE), self.out / "Framework/Sprites/a.png"
        self.build()
        red = png.read_bytes()
        self.assertEqual(self.build(), 0)

        self.write("../palette.svg", PALETTE.format("blue"))
        self.assertEqual(self.build(), 1)
        self.assertNotEqual(png.read_bytes(), red)

        png.unlink()
        self.assertEqual(self.build(), 1)

        source.unlink()
        (self.out / "notes.txt").write_text("not the build's")
        self.build()
        self.assertFalse(png.exists())
        self.assertTrue((self.out / "notes.txt").exists())

    def test_mistakes_name_their_file_and_line(self):
        self.write("Sprites/a.svg", SQUARE)
        self.write("Layouts/Kit.xml", '<Kit sprite="a" onSprite="{icon}"/>')
        self.build()
        for name, text, message in [
            ("Sprites/b.svg", "<svg>\n<g></svg>", "b.svg:2: mismatched tag"),
            ("Sprites/b.svg", '<svg width="50%" height="8"/>', "b.svg:1: width of b"),
            ("Sprites/b.svg", '<svg width="8" height="8">\n<use href="#gone"/></svg>', "b.svg:2: .* gone"),
            ("Rigs/a.xml", "<Rig/>", "the name a is taken"),
            ("Rigs/r.xml", '<Rig>\n<Slot sprite="gone"/></Rig>', "r.xml:2: no asset is named gone"),
            ("Layouts/v.xml", '<View offSprite="gone"/>', "v.xml:1: no asset is named gone"),
            ("Pictures/b.svg", SQUARE, "b.svg:1: no kind of asset"),
            ("Audio/s.sox", "voice v: synth 1 sine 9\nplay v: H4", "s.sox:2: H4 is neither"),
            ("Audio/s.sox", "\nlayer: synth sine 440", "s.sox:2: a sound starts with"),
            ("Audio/s.sox", "\nlayer: synth 1 sine 440 fade", "s.sox:2: sox"),
        ]:
            with self.subTest(message):
                path = self.write(name, text)
                self.assertRaisesRegex(BuildError, message, self.build)
                path.unlink()

    def test_notes_sound_at_their_time_and_pitch_and_a_tail_wraps_round_the_loop(self):
        self.write("Audio/s.sox", "tempo 120\nloop 4\nvoice v: synth {length} sine {pitch}\nplay v up 12: -:2 A3 A4:2")
        self.build()
        with wave.open(str(self.out / "Framework/Audio/s.wav")) as sound:
            samples, beat = array("h", sound.readframes(sound.getnframes())), sound.getframerate() // 2
        beats = [samples[start : start + beat] for start in range(0, len(samples), beat)]
        hertz = [round(2 * sum(a <= 0 < b for a, b in zip(part, part[1:])), -1) for part in beats]
        self.assertEqual(hertz, [880, 0, 440, 880])

    def test_noise_and_compression_are_repeatable(self):
        self.write("Audio/s.sox", "loop 5\nlayer: synth 0.2 whitenoise\nmaster: pad 0 1 reverb")
        self.build()
        first = self.built("Framework/Audio/s.ogg")
        os.environ["XDG_CACHE_HOME"] = str(self.root / "another cache")
        self.out = self.root / "another out"
        self.build()
        self.assertEqual(self.built("Framework/Audio/s.ogg"), first)
