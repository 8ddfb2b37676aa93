"""The translation table. A text's key is its English wording, so rows keep their texts as written."""

from .content.formulas import numbered

# The members that the game translates, by table.
_TEXTS = {
    "assets": ("name", "desc"),
    "blessType": ("name", "desc"),
    "BulletinBoard": ("displayContent",),
    "collection": ("name",),
    "CustomWords": ("str",),
    "flybox": ("Des",),
    "gear": ("name",),
    "Guide": ("charText",),
    "hero": ("name",),
    "mailbox": ("title",),
    "mineResearch": ("name",),
    "partner": ("name",),
    "partnerTag": ("name",),
    "pass": ("name",),
    "prop": ("name", "desc"),
    "quest": ("title",),
    "relic": ("name", "desc"),
    "shop": ("name", "desp"),
    "skill": ("name", "desc"),
}


def translation_table(tables, translated):
    """A row for each distinct text. One that `translated` lacks stays English."""
    texts = dict.fromkeys(
        row.get(member, "") for name, members in _TEXTS.items() for row in tables[name].values() for member in members
    )
    return numbered({"name": text, "language": translated.get(text, text)} for text in texts if text not in ("", " "))
