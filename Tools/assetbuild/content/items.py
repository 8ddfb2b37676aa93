"""The "assets" catalogue, which repeats what the item tables say."""

from . import ids

_QUALITY_OF_GRADE_ZERO = 3
_RELIC_QUALITY = 5
_SUMMONED = (("gear", ids.GEAR, "icon"), ("skill", ids.SKILL, "icon1"), ("partner", ids.PARTNER, "icon"))


def skill(tables):
    """Both icons of a skill are the same picture unless its row says otherwise."""
    return {key: {"icon2": row["icon1"], **row} for key, row in tables["skill"].items()}


def assets(tables):
    rows = dict(tables["assets"])

    def add(key, kind, item, icon, quality):
        if key in rows:
            raise ValueError(f"the id {key} of {item['name']} is taken by {rows[key]['name']}")
        rows[key] = {
            "type": kind,
            "name": item["name"],
            "icon": icon,
            "quality": quality,
            "desc": item["desc"],
            "useMethod": "",
            "param": 0,
            "param2": "",
        }

    for key, row in tables["hero"].items():
        add(key, ids.HERO, row, row["icon"], _QUALITY_OF_GRADE_ZERO + row["grade"])
    for table, kind, icon in _SUMMONED:
        for key, row in tables[table].items():
            add(key, kind, row, row[icon], row["quality"])
    for key, row in tables["relic"].items():
        add(key * 1000, ids.RELIC, row, row["icon"], _RELIC_QUALITY)
    return rows
