#!/usr/bin/env python3
"""Draws sprites side by side, at the size they have in the game, into one PNG."""

import argparse
import base64
import fnmatch
import sys
from pathlib import Path

from assetbuild.errors import BuildError, for_each
from assetbuild.sources import ASSETS_ROOT
from assetbuild.sprites import rasterise, read_palette, read_sprites

MARGIN = 10
CAPTION_HEIGHT = 16
CAPTION_LETTER_WIDTH = 6


def select(wanted):
    """The sprites of the given files and folders, and those whose names match the given patterns."""
    palette = read_palette(ASSETS_ROOT)

    def under(path):
        files = sorted(path.rglob("*.svg")) if path.is_dir() else [path]
        # The files at the top of Assets/ hold shared definitions, not sprites.
        files = [file for file in files if file.resolve().parent != ASSETS_ROOT]
        return [sprite for file in files for sprite in read_sprites(file, palette)]

    everything = [] if all(Path(item).exists() for item in wanted) else under(ASSETS_ROOT)
    sprites = []
    for item in wanted:
        found = under(Path(item)) if Path(item).exists() else [s for s in everything if fnmatch.fnmatch(s.name, item)]
        if not found:
            raise BuildError(f"{item}: no such sprite")
        sprites += found
    return sprites


def compose(sprites, width, background):
    """An SVG document with the sprites in rows, and its size."""
    width = max(width, max(sprite.width for sprite in sprites) + 2 * MARGIN)
    x, y, bottom, body = MARGIN, MARGIN, 0, []
    for sprite, png in zip(sprites, for_each(lambda sprite: sprite.render(), sprites)):
        cell = max(sprite.width, len(sprite.name) * CAPTION_LETTER_WIDTH)
        if x > MARGIN and x + cell + MARGIN > width:
            x, y = MARGIN, bottom
        body.append(
            f'<image x="{x + (cell - sprite.width) // 2}" y="{y}" width="{sprite.width}" height="{sprite.height}" '
            f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{x + cell / 2}" y="{y + sprite.height + CAPTION_HEIGHT - 3}">{sprite.name}</text>'
        )
        x += cell + MARGIN
        bottom = max(bottom, y + sprite.height + CAPTION_HEIGHT + MARGIN)
    document = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{bottom}" font-family="sans-serif" '
        'font-size="10" text-anchor="middle" fill="#fff" stroke="#000" stroke-width="2" paint-order="stroke">'
        f'<rect width="100%" height="100%" fill="{background}" stroke="none"/>{"".join(body)}</svg>'
    )
    return document.encode(), width, bottom


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sprites", nargs="+", help="source files, source folders, or names such as 'icon_skill_*'")
    parser.add_argument("-o", "--out", type=Path, required=True)
    parser.add_argument("--width", type=int, default=1440)
    parser.add_argument("--background", default="#6f7f9a")
    parser.add_argument("--zoom", type=float, default=1)
    options = parser.parse_args()
    try:
        document, width, height = compose(select(options.sprites), options.width / options.zoom, options.background)
        options.out.write_bytes(rasterise(document, width * options.zoom, height * options.zoom, options.out))
    except BuildError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
