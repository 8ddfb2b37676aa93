"""The main line. Each chapter plays in one region, and the regions take turns."""

from typing import NamedTuple

from . import balance
from .formulas import big, numbered, pairs


class Region(NamedTuple):
    scene: str
    common: int
    rare: int
    boss: int


REGIONS = (
    Region("scene_meadow", 101, 102, 103),
    Region("scene_forest", 201, 202, 203),
    Region("scene_desert", 301, 302, 303),
    Region("scene_marsh", 401, 402, 403),
    Region("scene_peaks", 501, 502, 503),
    Region("scene_volcano", 601, 602, 603),
)


def idle_gold(level):
    """Gold a minute."""
    return balance.IDLE_GOLD_PER_MINUTE * balance.ENEMY_GOLD(level)


def _wave(region, level, number):
    size = round(balance.WAVE_SIZE(level)) + (number - 1) // 2
    rare = size * (number - 1) // 6
    return pairs((enemy, count) for enemy, count in ((region.common, size - rare), (region.rare, rare)) if count)


def _idle_gear(gear, level):
    """Three rolls in four give the quality that the level has reached, and the fourth the next one."""
    quality = 1 + (level - 1) // balance.LEVELS_PER_IDLE_GEAR_QUALITY
    weights = []
    for wanted, share in ((quality, 76), (quality + 1, 24)):
        items = [item for item, row in gear.items() if row["quality"] == wanted]
        weights += [(item, share // len(items)) for item in items]
    return pairs(weights)


def _level(gear, level):
    chapter, stage = divmod(level - 1, balance.STAGES)
    region = REGIONS[chapter % len(REGIONS)]
    escort = [(region.common, 2)] if stage == balance.STAGES - 1 else []
    hp, attack = big(balance.ENEMY_HP(level)), big(balance.ENEMY_ATTACK(level))
    return {
        "upload": 0,
        "difficulty": chapter // balance.CHAPTERS + 1,
        "level": f"{chapter % balance.CHAPTERS + 1}-{stage + 1}",
        "scene": region.scene,
        **{f"wave{number}": _wave(region, level, number) for number in range(1, 5)},
        "wave5": pairs([(region.boss, 1), *escort]),
        "obtain": big(round(idle_gold(level))),
        "obtainGearRate": balance.IDLE_GEAR_PERCENT,
        "obtainWidget": _idle_gear(gear, level),
        "multiHP": hp,
        "multiAttack": attack,
        "multiGold": big(balance.ENEMY_GOLD(level)),
        "multiBossHP": hp,
        "multiBossAttack": attack,
    }


def level(tables):
    return numbered(_level(tables["gear"], number) for number in range(1, balance.LEVELS + 1))
