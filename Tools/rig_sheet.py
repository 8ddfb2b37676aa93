#!/usr/bin/env python3
"""Draws rigs at several moments of their animations into one PNG, for looking at a rig while making it.

    Tools/rig_sheet.py build/release/Assets poses.png 'rig_hero_*' --animation attack

Rigs are read from their sources and sprites from the built assets. The cross in each cell is the rig's origin.
"""

import argparse
import base64
import fnmatch
import subprocess
import sys
from pathlib import Path

from rig_pose import Rig

SOURCES = Path(__file__).resolve().parent.parent / "Assets"


def read_sprites(built):
    """Maps each sprite's name to (file, width, height)."""
    sprites = {}
    for line in (built / "Generated/Catalog.txt").read_text().splitlines():
        address, kind, *rest = line.split("\t")
        if kind == "sprite":
            width, height = map(float, " ".join(rest[1:]).split()[:2])
            sprites[Path(address).stem] = (built / Path(address).relative_to("Assets"), width, height)
    return sprites


def define_sprite(name, file, width, height):
    data = base64.b64encode(file.read_bytes()).decode()
    return (f'<image id="{name}" x="{-width / 2}" y="{-height / 2}" width="{width}" height="{height}" '
            f'preserveAspectRatio="none" href="data:image/png;base64,{data}"/>')


def draw_pose(rig, animation, time, defs, sprites):
    parts = ['<path d="M-12 0H12M0-12V12" stroke="#fff" opacity=".4"/>']
    for slot, transform, (red, green, blue), alpha in rig.pose(animation, time):
        sprite = slot["sprite"]
        if sprite not in sprites:
            sys.exit(f"no sprite named {sprite} in the built assets")
        if alpha <= 0:  # a hidden slot is often scaled to nothing, which the renderer refuses
            continue
        if sprite not in defs:
            defs[sprite] = define_sprite(sprite, *sprites[sprite])
        style = f"opacity:{alpha};" + ("mix-blend-mode:screen;" if slot.get("blend") == "add" else "")
        if (red, green, blue) != (1, 1, 1):
            tint = f"tint-{red:.2f}-{green:.2f}-{blue:.2f}"
            defs[tint] = (f'<filter id="{tint}" color-interpolation-filters="sRGB"><feColorMatrix '
                          f'values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>')
            style += f"filter:url(#{tint})"
        parts.append(f'<use href="#{sprite}" transform="{transform}" style="{style}"/>')
    return "".join(parts)


def moments(name, rig, options):
    """Yields (caption, animation, time) for each cell of one rig."""
    if options.frames == 0:
        yield name, None, 0
    for title, animation in rig.animations.items():
        if options.animation in (None, title):
            for frame in range(options.frames):
                time = float(animation.get("duration")) * frame / options.frames
                yield f"{name} {title}" if frame == 0 else f"{time:.2f}", animation, time


def parse_options():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("built", type=Path, help="the folder of built assets")
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("rigs", nargs="+", help="rig names; wildcards are allowed")
    parser.add_argument("--animation", help="draw only this animation")
    parser.add_argument("--frames", type=int, default=8, help="poses per animation; 0 draws the set-up pose")
    parser.add_argument("--columns", type=int, default=8)
    parser.add_argument("--cell", type=int, nargs=2, default=(180, 180), metavar=("WIDTH", "HEIGHT"))
    parser.add_argument("--origin", type=float, default=0.15, help="the origin's height in its cell, from 0 to 1")
    parser.add_argument("--zoom", type=float, default=1)
    parser.add_argument("--background", default="#6f9a7c")
    return parser.parse_args()


def main():
    options = parse_options()
    files = {file.stem: file for file in sorted(SOURCES.glob("**/Rigs/**/*.xml"))}
    sprites, defs, cells = read_sprites(options.built), {}, []
    width, height = options.cell
    for name in (name for pattern in options.rigs for name in fnmatch.filter(files, pattern)):
        rig = Rig(name, files)
        for caption, animation, time in moments(name, rig, options):
            row, column = divmod(len(cells), options.columns)
            cells.append(f'<g transform="translate({(column + 0.5) * width} {(row + 1) * height})">'
                         f'<g transform="translate(0 {-options.origin * height})">'
                         f"{draw_pose(rig, animation, time, defs, sprites)}</g>"
                         f'<text y="-5" text-anchor="middle" font-size="11" fill="#fff">{caption}</text></g>')
    if not cells:
        sys.exit("no rig or animation of that name")
    rows = -(-len(cells) // options.columns)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * options.columns}" height="{height * rows}">'
           f'<defs>{"".join(defs.values())}</defs><rect width="100%" height="100%" fill="{options.background}"/>'
           f'{"".join(cells)}</svg>')
    subprocess.run(["rsvg-convert", "--unlimited", "--zoom", str(options.zoom), "--output", options.output],
                   input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
