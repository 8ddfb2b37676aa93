"""The levels of the four dungeons, each as hard as some level of the main line."""

from . import balance
from .formulas import big, pairs, tidy
from .levels import idle_gold

MIMIC, TOTEM, MOLE = 901, 902, 903
_LEVELS = range(1, balance.DUNGEON_LEVELS + 1)


def _strength(level):
    return {"multiHP": big(balance.ENEMY_HP(level)), "multiAttack": big(balance.ENEMY_ATTACK(level))}


def boss_rush_reward(_tables):
    return {n: {"reward": tidy(balance.BOSS_RUSH_GEMS(n)), **_strength(balance.BOSS_RUSH_LEVEL(n))} for n in _LEVELS}


def gold_rush(_tables):
    def row(level):
        gold = tidy(balance.GOLD_RUSH_IDLE_MINUTES * idle_gold(level))
        return {"name": big(gold), "enemy": MIMIC, **_strength(level)}

    return {n: row(balance.GOLD_RUSH_LEVEL(n)) for n in _LEVELS}


def cave_rush(_tables):
    def row(n):
        strength = _strength(balance.CAVE_RUSH_LEVEL(n))
        return {
            "reward": big(tidy(balance.CAVE_RUSH_COINS(n))),
            "caveId": TOTEM,
            "caveHP": strength["multiHP"],
            **{f"wave{wave}": pairs([(MOLE, 2 + wave // 2)]) for wave in range(1, 6)},
            **strength,
        }

    return {n: row(n) for n in _LEVELS}


def snow_rush(_tables):
    """Within each band of ten tiers, the drops shift from one quality to the next."""

    def row(n):
        band, step = divmod(n - 1, 10)
        level = balance.SNOW_RUSH_LEVEL(n)
        return {
            "hp": big(balance.ENEMY_HP(level)),
            "tailt": tidy(balance.SNOW_RUSH_COINS(n)),
            "reward": pairs([(band + 1, 6 - step // 3), (band + 2, 1 + step // 3)]),
            "atkMulit": big(balance.ENEMY_ATTACK(level)),
        }

    return {n: row(n) for n in _LEVELS}
