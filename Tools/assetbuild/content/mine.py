"""The pieces of the mine, which are drawn as seven lines of six characters."""

from .formulas import numbered

_WIDTH, _HEIGHT = 6, 7
_EMPTY = 3
_CELL_TYPES = {"#": 1, ".": 2, "_": _EMPTY, "b": 4, "c": 5, "d": 7, "e": 8, "g": 9, "p": 11}
_CUBE_TYPES = dict(zip("1234567", (6, 10, 12, 13, 14, 15, 16)))
_PALACE_TILES = "ABCDEFGH"

_CELLS = {
    **{mark: {"type": kind, "brick": 0} for mark, kind in (_CELL_TYPES | _CUBE_TYPES).items()},
    **{mark: {"type": _EMPTY, "brick": tile} for tile, mark in enumerate(_PALACE_TILES, 1)},
}


def piece(lines):
    if [len(line) for line in lines] != [_WIDTH] * _HEIGHT:
        raise ValueError(f"a piece is {_HEIGHT} lines of {_WIDTH} cells")
    cells = [_CELLS[mark] for mark in "".join(lines)]
    # Any piece can come first, and a bomb or a drill needs an empty cell to start from.
    if all(cell["type"] != _EMPTY for cell in cells[:_WIDTH]):
        raise ValueError("the top line needs an empty cell")
    # One dig scrolls the shaft by one piece at most, so no hollow may lead on into the next piece.
    if any(cell["type"] == _EMPTY for cell in cells[-_WIDTH:]):
        raise ValueError("the bottom line must be solid")
    return numbered(cells)
