"""The build from end to end: find, check, make, write."""

import os
from pathlib import Path

from .errors import BuildError, for_each, refuse
from .output import Output, fingerprint
from .sources import Asset, find_assets

TOOLS = Path(__file__).resolve().parents[1]
ASSET_MAP = Path("Generated/GlobalConfigs/AssetMappings.txt")
TABLES = Path("Game/GameAssets/Tables")
CATALOG = Path("Generated/Catalog.txt")
FONTS = {
    Path("Fonts/Body"): Path("/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"),
    Path("Fonts/Title"): Path("/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf"),
}


def build(assets_root, out):
    """Brings `out` up to date and answers how many files changed. A build that fails changes nothing."""
    if out == assets_root or assets_root in out.parents:
        raise BuildError(f"{out}: the output cannot lie among the sources")
    output = Output(out)
    inputs = [fingerprint([*_files_under(assets_root), *_files_under(TOOLS), *FONTS.values()])]
    if output.is_built_from(inputs):
        return 0

    assets = find_assets(assets_root)
    table_assets, row_references = _tables(assets_root)
    assets += table_assets
    asset_map = "".join(f"{asset.name}|{asset.address}\n" for asset in assets)
    assets.append(Asset(ASSET_MAP, "text", "the asset map", asset_map.encode))
    _check_names(assets, [reference for asset in assets for reference in asset.references] + row_references)

    files = dict(for_each(lambda asset: (asset.path, asset.content()), assets))
    files[CATALOG] = "".join(map(_catalog_line, assets)).encode()
    refuse([f"{font} is not installed: run scripts/setup" for font in FONTS.values() if not font.exists()])
    files |= {path: font.read_bytes() for path, font in FONTS.items()}
    return output.update(inputs, files)


def _tables(assets_root):
    """The tables as assets, and (where, name) of each asset that their rows need."""
    if not (assets_root / TABLES).exists():
        return [], []
    # Imported late, so that a build with nothing to do does not load every formula.
    from .tables import asset_references, build_tables

    tables = build_tables(assets_root)
    assets = [
        Asset(TABLES / f"{name}.json", "text", f"table {name}", text.encode, label) for name, label, text in tables
    ]
    return assets, list(asset_references(tables))


def _files_under(root):
    walk = os.walk(root)
    return sorted(f"{folder}/{name}" for folder, _, names in walk if "__pycache__" not in folder for name in names)


def _check_names(assets, references):
    by_name, mistakes = {}, []
    for asset in assets:
        first = by_name.setdefault(asset.name, asset)
        if first is not asset:
            mistakes.append(f"{asset.where}: the name {asset.name} is taken by {first.where}")
        if set(asset.address) & set("|\t\n"):
            mistakes.append(f"{asset.where}: an address cannot hold a bar, a tab or a line break")
    mistakes += [f"{where}: no asset is named {name}" for where, name in references if name not in by_name]
    refuse(mistakes)


def _catalog_line(asset):
    fields = [asset.address, asset.kind, asset.label]
    if asset.metrics:
        fields.append(" ".join(f"{number:g}" for number in asset.metrics))
    return "\t".join(fields) + "\n"
