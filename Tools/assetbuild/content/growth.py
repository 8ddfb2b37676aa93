"""What it costs to grow stronger, and what each step gives."""

from . import balance
from .formulas import big, numbered, tidy

_LEVELS_BELOW_TOP = range(1, balance.ITEM_LEVELS)


def prop_level(_tables):
    """The game compounds a price within a band, so each band takes the rate that leads to the next one's start."""
    rows = {}
    first = 1
    for last in balance.STAT_BAND_ENDS:
        row = rows[first] = {"levelmax": last}
        for (price_member, rate_member), price in balance.STAT_PRICES.items():
            row[price_member] = big(price(first))
            row[rate_member] = round((price(last + 1) / price(first)) ** (1 / (last + 1 - first)), 6)
        first = last + 1
    return rows


def hero_level_exp(_tables):
    return {level: {"exp": tidy(balance.HERO_EXP(level))} for level in range(1, balance.ITEM_LEVELS + 1)}


def item_level(tables):
    """The levels of gear, skills and partners alike. The top level's cost is the price of a fusion."""
    fusion = int(tables["const"]["COMBIN_NEED_COUNTS"]["strVal"])
    return numbered(
        {
            "quality": quality,
            "level": level,
            "owned": big(bonus * (1 + balance.OWNED_BONUS_PER_LEVEL * (level - 1))),
            "cost": round(balance.COPIES_PER_LEVEL(level)) if level in _LEVELS_BELOW_TOP else fusion,
        }
        for quality, bonus in enumerate(balance.OWNED_BONUS, 1)
        for level in range(1, balance.ITEM_LEVELS + 1)
    )


def relic_cost(tables):
    return {
        owned: {"cost": big(tidy(balance.RELIC_UNLOCK_PRICE(owned + 1))), "relicId": relic}
        for owned, relic in enumerate(tables["relic"])
    }


def relic_level(tables):
    return {
        kind * 10000 + level: {"type": kind, "level": level, "cost": big(tidy(balance.RELIC_LEVEL_PRICE(level)))}
        for kind in sorted({row["type"] for row in tables["relic"].values()})
        for level in _LEVELS_BELOW_TOP
    }


def trait(_tables):
    return {
        kind * 100 + quality: {"propType": prop, "quality": quality, "propAdd": amount * factor}
        for kind, (prop, amount) in enumerate(balance.TRAIT_AMOUNTS.items(), 1)
        for quality, factor in enumerate(balance.TRAIT_FACTORS, 1)
    }


def bless_level(_tables):
    def row(kind, level):
        first, second = balance.BLESSINGS[kind]
        factor = 1 + balance.BLESSING_PER_LEVEL[kind] * (level - 1)
        return {
            "type": kind,
            "level": level,
            "exp": 1 + 2 * level,
            "addition1": round(first * factor, 2),
            "addition2": round(second * factor),
        }

    levels = range(1, balance.BLESSING_LEVELS + 1)
    return {(kind - 1) * 30 + level: row(kind, level) for kind in balance.BLESSINGS for level in levels}
