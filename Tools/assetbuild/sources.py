"""Finds the sources and says what each one becomes."""

from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

from . import sounds
from .errors import BuildError, for_each
from .markup import read_xml
from .recipes import read_recipe
from .sprites import read_palette, read_sprites

ASSETS_ROOT = Path(__file__).resolve().parents[2] / "Assets"
ROOTS = ["Framework", "Game/GameAssets"]
XML_KINDS = {"Rigs": "rig", "Clips": "clip", "Layouts": "template", "Materials": "material"}
TABLE_FOLDERS = {"Tables", "Words"}
NAMING_ATTRIBUTES = {"sprite", "texture", "rig", "base", "clip", "material", "shader"}


@dataclass
class Asset:
    path: Path  # Below the output folder.
    kind: str
    where: str
    content: Callable[[], bytes]
    label: str = ""
    metrics: tuple = ()
    references: list = field(default_factory=list)  # (where, name) of each asset that this one needs.

    @property
    def name(self):
        return self.path.stem

    @property
    def address(self):
        return f"Assets/{self.path.as_posix()}"


def find_assets(assets_root):
    """Every asset but the tables. Nothing is drawn or synthesised until its content is asked for."""
    palette = read_palette(assets_root)
    sources = [
        (file.relative_to(assets_root / root).parts[0], file)
        for root in ROOTS
        for file in sorted((assets_root / root).rglob("*"))
        if file.is_file() and not file.name.startswith(".")
    ]
    found = for_each(lambda source: _read(*source, source[1].relative_to(assets_root), palette), sources)
    return [asset for assets in found for asset in assets]


def _read(folder, file, path, palette):
    where = f"{file}:1"
    if folder in TABLE_FOLDERS:
        return []
    if folder == "Sprites" and file.suffix == ".svg":
        return [
            Asset(path.parent / f"{s.name}.png", "sprite", s.where, s.render, metrics=(s.width, s.height, *s.borders))
            for s in read_sprites(file, palette)
        ]
    if folder == "Audio" and file.suffix == ".sox":
        recipe = read_recipe(file)
        return [Asset(path.with_suffix(sounds.extension(recipe)), "sound", where, lambda: sounds.render(recipe, file))]
    if folder in XML_KINDS and file.suffix == ".xml":
        return [Asset(path, XML_KINDS[folder], where, file.read_bytes, references=_references(read_xml(file)))]
    if folder == "Shaders":
        return [Asset(path, "shader", where, file.read_bytes)]
    raise BuildError(f"{where}: no kind of asset has this folder and extension; see docs/assets.md")


def _references(root):
    # A value with "{" is a parameter of a kit, filled in where the kit is used.
    return [
        (element.where, value)
        for element in root.iter()
        for key, value in element.items()
        if (key in NAMING_ATTRIBUTES or key.endswith("Sprite")) and value and "{" not in value
    ]
