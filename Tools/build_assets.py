#!/usr/bin/env python3
"""Turns the sources under Assets/ into the files that the game loads; see docs/assets.md."""

import argparse
import sys
from pathlib import Path

from assetbuild.errors import BuildError
from assetbuild.pipeline import build
from assetbuild.sources import ASSETS_ROOT


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="for example build/release/Assets")
    parser.add_argument("--assets", type=Path, default=ASSETS_ROOT, help="the sources; Assets/ by default")
    options = parser.parse_args()
    try:
        changed = build(options.assets.resolve(), options.out.resolve())
    except BuildError as error:
        sys.exit(str(error))
    if changed:
        print(f"Assets: {changed} files updated")


if __name__ == "__main__":
    main()
