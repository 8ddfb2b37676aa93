"""Makes the game's tables from hand-written rows, words and formulas. See docs/content.md."""

import json

from .content import dungeons, growth, items, levels, mine, offers, quests
from .errors import BuildError
from .table_sources import read_json, read_table, read_words
from .translation import translation_table

_SETTINGS = "otherconfig"
_SOURCE_LANGUAGE = "english"
_SCENE_LAYERS = 3

# Hand-written tables that get members or rows added. Each step sees the results of those before it.
_COMPLETED = {
    "skill": items.skill,
    "assets": items.assets,
    "shop": offers.shop,
    "pass": offers.seasons,
}

# Tables that a formula makes, unless a file of that name exists.
_COMPUTED = {
    "level": levels.level,
    "bossRushReward": dungeons.boss_rush_reward,
    "goldRush": dungeons.gold_rush,
    "caveRush": dungeons.cave_rush,
    "dwarvenKing": dungeons.snow_rush,
    "propLevel": growth.prop_level,
    "heroLevelExp": growth.hero_level_exp,
    "gearLevel": growth.item_level,
    "skillLevel": growth.item_level,
    "partnerLevel": growth.item_level,
    "relicCost": growth.relic_cost,
    "relicLevel": growth.relic_level,
    "trait": growth.trait,
    "blessLevel": growth.bless_level,
    "passRewards": offers.pass_rewards,
    "fundsRewards": offers.funds_rewards,
}

# The members that name a sprite, a rig, a template or a sound, in whichever table they stand.
_ASSET_MEMBERS = (
    *("icon", "icon1", "icon2", "viewUrl", "titleUrl", "uiAnim", "skilPrefab"),
    *("bomb", "hurtEffect", "HurtEffect", "expEffect", "fireSound", "hurtSound", "bombSound"),
)


def build_tables(assets_root):
    """Every table, as (name, label, JSON text). Raises BuildError for a mistake in the sources."""
    game = assets_root / "Game/GameAssets"
    folder = game / "Tables"
    settings = read_json(folder / f"{_SETTINGS}.json")
    language = settings.get("defaultLanguage")
    tables = {path.stem: read_table(path) for path in sorted(folder.glob("*.json")) if path.stem != _SETTINGS}
    # A set that brings its own translation table is finished, and goes into the game as it is.
    if language not in tables:
        tables["CustomWords"] = read_words(game / "Words")
        _derive(tables, folder)
        translated = {} if language == _SOURCE_LANGUAGE else read_json(folder / f"Languages/{language}.json")
        tables[language] = translation_table(tables, translated)
    texts = [(name, "GameConfigs", _text(table)) for name, table in tables.items()]
    return [(_SETTINGS, "OtherConfigs", _text(settings)), *texts]


def asset_references(tables):
    """Every asset that a row of build_tables' result names, as (where, asset name)."""
    references = []
    for name, _, text in tables:
        if name == _SETTINGS:
            continue
        for key, row in json.loads(text).items():
            assets = [row[member] for member in _ASSET_MEMBERS if row.get(member)]
            if "scene" in row:
                assets += [f"{row['scene']}_{layer}" for layer in range(_SCENE_LAYERS)]
            references += [(f"table {name}, row {key}", asset) for asset in assets]
    return references


def _derive(tables, folder):
    def make(name, formula, source):
        try:
            tables[name] = formula(source)
        except KeyError as error:
            raise BuildError(f"table {name}: {error} is missing or unknown") from error
        except (TypeError, ValueError) as error:
            raise BuildError(f"table {name}: {error}") from error

    missing = {name: formula for name, formula in _COMPUTED.items() if name not in tables}
    # Quest titles name levels, so the quests come last.
    last = {"quest": quests.quest, "sevenChallenge": quests.seven_challenge}
    for name, formula in (_COMPLETED | missing | last).items():
        make(name, formula, tables)
    for name, lines in read_json(folder / "Plans/mineMaps.json").items():
        make(name, mine.piece, lines)


def _text(table):
    return json.dumps(table, ensure_ascii=False, separators=(",", ":"))
