"""The shop, the seasons of the pass, and the funds."""

from itertools import cycle, islice

from . import balance, ids
from .formulas import numbered, tidy

# The free and the paid reward of the pass levels, over and over, as (asset, count).
_PASS_TRACK = (
    ((ids.GEM, 100), (ids.GEM, 600)),
    ((ids.CAKE, 5), (ids.CAKE, 30)),
    ((ids.BOSS_KEY, 1), (ids.ANCIENT_COIN, 100)),
    ((ids.PICKAXE, 10), (ids.TRAIT_COIN, 60)),
    ((ids.SMALL_CHEST, 1), (ids.MEDIUM_CHEST, 2)),
    ((ids.GEM, 150), (ids.GEM, 900)),
    ((ids.GOLD_KEY, 1), (ids.MINE_CUBE, 300)),
    ((ids.TRAIT_COIN, 15), (ids.CAKE, 40)),
    ((ids.ANCIENT_COIN, 25), (ids.GEM, 1200)),
    ((ids.MEDIUM_CHEST, 1), (ids.MEDIUM_CHEST, 3)),
)

# By fund kind: what every second step adds to the paid track.
_FUND_EXTRAS = {1: (ids.CAKE, 30), 2: (ids.MEDIUM_CHEST, 1), 3: (ids.PICKAXE, 30)}


def shop(tables):
    """A paid row's purchase item has the row's own id, and rows are listed in the order of their ids."""
    rows = tables["shop"].items()
    return {key: {"pid": str(key) if row["price"] else "", "priority": key, **row} for key, row in rows}


def seasons(tables):
    """The hand-written seasons take turns."""
    return numbered(islice(cycle(tables["pass"].values()), balance.PASS_SEASONS))


def pass_rewards(tables):
    """The paid track of a season ends with the hero that it presents."""
    top = int(tables["const"]["PASS_MAX_Level"]["strVal"])
    rows = []
    for season, season_row in tables["pass"].items():
        for level, (free, paid) in zip(range(1, top + 1), cycle(_PASS_TRACK)):
            row = {"type": season, "level": level}
            for track, (item, count) in enumerate((free, (season_row["dorvo"], 1) if level == top else paid), 1):
                row |= {f"icon{track}": tables["assets"][item]["icon"], f"itemId{track}": item, f"count{track}": count}
            rows.append(row)
    return numbered(rows)


def funds_rewards(tables):
    def reward(item, count):
        return f"{tables['assets'][item]['type']},{item},{count}"

    def row(kind, step):
        gems = tidy(balance.FUND_GEMS(step))
        return {
            "type": kind,
            "level": tidy(balance.FUND_GOALS[kind](step)),
            "reward1": reward(ids.GEM, gems),
            "reward2": reward(ids.GEM, gems * balance.PAID_TRACK_FACTOR),
            "reward3": "" if step % 2 else reward(*_FUND_EXTRAS[kind]),
        }

    steps = range(1, balance.FUND_STEPS + 1)
    return {kind * 100 + step: row(kind, step) for kind in balance.FUND_GOALS for step in steps}
