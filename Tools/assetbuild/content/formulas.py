"""The shapes that the curves take, and the ways in which rows write numbers."""

from dataclasses import dataclass


class Curve:
    """Passes through its points and grows by a constant factor between two of them, and beyond the last."""

    def __init__(self, points):
        self._points = sorted(points.items())

    def __call__(self, x):
        spans = list(zip(self._points, self._points[1:]))
        (x0, y0), (x1, y1) = next((span for span in spans if x <= span[1][0]), spans[-1])
        return y0 * (y1 / y0) ** ((x - x0) / (x1 - x0))


@dataclass(frozen=True)
class Price:
    """`first` at level 1. `power` makes it rise ever more gently; `rate` compounds, and so acts as a soft cap."""

    first: float
    power: float = 0
    rate: float = 1

    def __call__(self, level):
        return self.first * (1 + (level - 1) / 10) ** self.power * self.rate ** (level - 1)


def big(value):
    """A big-number text of four significant digits."""
    return f"{value:.4g}"


def tidy(value):
    """A whole number of two significant digits, as a player expects of a price or a goal."""
    return round(float(f"{value:.2g}"))


def numbered(rows, first=1):
    """A table of the rows under consecutive ids."""
    return dict(enumerate(rows, first))


def pairs(items):
    """The text of a wave or of a list of drops: "a,b;a,b"."""
    return ";".join(f"{a},{b}" for a, b in items)
