"""How tables are made from their sources, tried on a copy of the game's own."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "Tools"))

from assetbuild.errors import BuildError
from assetbuild.tables import asset_references, build_tables


class TablesTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.game = self.root / "Game/GameAssets"
        for folder in ("Tables", "Words"):
            shutil.copytree(PROJECT / "Assets/Game/GameAssets" / folder, self.game / folder)

    def build(self):
        return {name: json.loads(text) for name, _, text in build_tables(self.root)}

    def write(self, name, document):
        path = self.game / name
        path.parent.mkdir(exist_ok=True)
        path.write_text(json.dumps(document))

    def test_another_language_falls_back_to_english(self):
        self.write("Tables/otherconfig.json", {"defaultLanguage": "french"})
        self.write("Tables/Languages/french.json", {"Gold": "Or"})
        texts = {row["name"]: row["language"] for row in self.build()["french"].values()}
        self.assertEqual((texts["Gold"], texts["Gems"]), ("Or", "Gems"))

    def test_a_file_replaces_a_formula(self):
        self.write("Tables/goldRush.json", {"defaults": {"enemy": 7, "name": "1"}, "1": {"name": "5"}})
        self.assertEqual(self.build()["goldRush"], {"1": {"enemy": 7, "name": "5"}})

    def test_a_finished_set_passes_unchanged(self):
        built = self.build()
        self.assertEqual(len(built), 75)
        built["level"]["1"]["scene"] = "moon"
        del built["quest"]["20150"]
        for name, table in built.items():
            self.write(f"Tables/{name}.json", table)
        self.assertEqual(self.build(), built)
        self.assertIn(("table level, row 1", "moon_2"), asset_references(build_tables(self.root)))

    def test_mistakes_say_where_they_are(self):
        cases = [
            ("Words/Unlocks.json", '"UnlockTest1"', '"NetError"', '"NetError" is already in Account.json'),
            ("Tables/gear.json", '"1102":', '"1101":', 'gear.json: "1101" is written twice'),
            ("Tables/gear.json", '"1101":', '"1101"', "gear.json:2: "),
            ("Tables/partner.json", '"3101":', '"1101":', "the id 1101 of Pip is taken"),
            ("Tables/quest.json", '"kill"', '"hug"', "table quest: 'hug' is missing or unknown"),
            ("Tables/Plans/mineMaps.json", '"#...d#"', '"#._.d#"', "table mine001: the bottom line must be solid"),
        ]
        for name, old, new, message in cases:
            with self.subTest(message):
                path = self.game / name
                good = path.read_text()
                path.write_text(good.replace(old, new, 1))
                with self.assertRaises(BuildError) as caught:
                    self.build()
                path.write_text(good)
                self.assertIn(message, str(caught.exception))
