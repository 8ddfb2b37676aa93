"""Reads the hand-written tables and words."""

import json

from .errors import BuildError


def read_json(path):
    """The file's object. A member written twice is a mistake, since one of the two would be lost."""

    def unique(members):
        result = {}
        for name, value in members:
            if name in result:
                raise BuildError(f'{path}: "{name}" is written twice')
            result[name] = value
        return result

    try:
        document = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=unique)
    except json.JSONDecodeError as error:
        raise BuildError(f"{path}:{error.lineno}: {error.msg}") from error
    except (OSError, UnicodeDecodeError) as error:
        raise BuildError(f"{path}: cannot be read: {error}") from error
    if not isinstance(document, dict):
        raise BuildError(f"{path}: must hold one object")
    return document


def read_table(path):
    """The rows, each completed from the member "defaults". Decimal ids become integers."""
    rows = read_json(path)
    defaults = rows.pop("defaults", {})
    table = {}
    for key, row in rows.items():
        if not isinstance(row, dict):
            raise BuildError(f"{path}: row {key} must be an object")
        table[int(key) if key.isdecimal() else key] = defaults | row
    return table


def read_words(folder):
    """The "CustomWords" table of all the files in the folder."""
    table, files = {}, {}
    for path in sorted(folder.rglob("*.json")):
        for key, text in read_json(path).items():
            if key in table:
                raise BuildError(f'{path}: the word "{key}" is already in {files[key].name}')
            if not isinstance(text, str):
                raise BuildError(f'{path}: the word "{key}" must be a text')
            table[key], files[key] = {"str": text}, path
    return table
