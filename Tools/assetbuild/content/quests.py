"""Quests. A hand-written row says what it "counts"; its title and kind follow from that, its family from its id."""

from . import balance, ids
from .formulas import numbered, tidy

DAILY, MAIN_LINE, PASS, SEVEN_DAY = 1, 2, 3, 4
_IDS_PER_FAMILY = 10000
_REAL_TIME, _ACCUMULATED = 1, 2
_DIFFICULTY_WORDS = ("Easy", "Normal", "Hrad", "Hell1", "Hell2", "Hell3")

# What a row can count: the game's number for it, and the title.
KINDS = {
    "kill": (1, "Defeat enemies"),
    "clear": (2, "Clear {level}"),
    "boss": (3, "Win the Boss Rush"),
    "gold": (4, "Win the Gold Rush"),
    "summon": (5, "Summon anything"),
    "gear": (6, "Summon gear"),
    "skill": (7, "Summon skills"),
    "partner": (8, "Summon partners"),
    "ads": (9, "Watch ads"),
    "daily": (10, "Finish daily tasks"),
    "atk": (11, "Train ATK"),
    "hp": (12, "Train HP"),
    "regen": (13, "Train HP Regen"),
    "aspd": (14, "Train ATK Speed"),
    "crit": (15, "Train Crit Chance"),
    "cdmg": (16, "Train Crit Damage"),
    "double": (17, "Train Double Shot"),
    "triple": (18, "Train Triple Shot"),
    "dig": (22, "Dig mine blocks"),
    "research": (23, "Finish research"),
    "week": (24, "Log in this week"),
    "idle": (25, "Claim idle rewards"),
    "snow": (27, "Fell the Snow Giant"),
    "drill": (28, "Use drills"),
    "bomb": (29, "Use bombs"),
    "pix": (30, "Use pickaxes"),
    "fly": (31, "Catch flying boxes"),
    "bless": (32, "Receive blessings"),
    "feed": (33, "Feed honey cakes"),
    "cave": (34, "Win the Mole Cave"),
}

def _round(number):
    """A round's goals in the order in which they come. The digs come one by one as the pickaxes grow back. The level
    to clear is the one at which the round two before it began, so that a player held at a wall still earns the gems
    by the hour: a level far ahead would stop them exactly while the player is weakest."""
    reached = balance.ROUND_LEVEL(number)
    stat_level = tidy(balance.QUEST_STAT_LEVEL(reached))
    return (
        ("atk", stat_level),
        ("kill", tidy(balance.QUEST_KILLS(reached))),
        ("summon", tidy(balance.QUEST_SUMMONS(reached))),
        ("hp", stat_level),
        ("dig", round(balance.ROUND_DIGS(number))),
        ("clear", round(balance.ROUND_LEVEL(max(number - 2, 0)))),
    )


def _later_main_line(written):
    """Continues the chain in rounds after the last hand-written quest."""
    chain = {key: row for key, row in written.items() if key // _IDS_PER_FAMILY == MAIN_LINE}
    last_clear = [row for row in chain.values() if row["counts"] == "clear"][-1]
    rows = []
    for number in range(balance.MAIN_ROUNDS):
        gems = tidy(balance.ROUND_GEMS(number))
        for counts, target in _round(number):
            rows.append({**last_clear, "counts": counts, "max": target, "asset": ids.GEM, "count": gems})
    return numbered(rows, max(chain) + 1)


def _complete(tables, key, row):
    family = key // _IDS_PER_FAMILY
    active_id, title = KINDS[row["counts"]]
    if row["counts"] == "clear":
        level = tables["level"][row["max"]]
        difficulty = tables["CustomWords"][_DIFFICULTY_WORDS[level["difficulty"] - 1]]["str"]
        title = title.format(level=f"{difficulty} {level['level']}")
    elif family in (DAILY, MAIN_LINE):
        title += " "  # these screens append the progress without a gap
    from_now = family == MAIN_LINE and row["counts"] == "kill"
    update_type = _REAL_TIME if from_now else _ACCUMULATED
    return {"type": family, "title": title, "activeId": active_id, "updateType": update_type, **row}


def quest(tables):
    rows = {**tables["quest"], **_later_main_line(tables["quest"])}
    return {key: _complete(tables, key, rows[key]) for key in sorted(rows)}


def seven_challenge(tables):
    return numbered(
        {"day": (key % _IDS_PER_FAMILY - 1) // 10 + 1, "quest": key}
        for key, row in tables["quest"].items()
        if row["type"] == SEVEN_DAY
    )
