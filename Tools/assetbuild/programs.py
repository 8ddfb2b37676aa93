"""Runs the programs that draw and synthesise, and remembers their results across presets and checkouts."""

import hashlib
import os
import subprocess
import tempfile
from pathlib import Path

from .errors import BuildError


def run(command, where, data=b""):
    """The standard output of a command that is given `data` as its input."""
    try:
        result = subprocess.run(command, input=data, capture_output=True)
    except FileNotFoundError:
        raise BuildError(f"{command[0]} is not installed: run scripts/setup") from None
    if result.returncode != 0:
        raise BuildError(f"{where}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def cached(inputs, make):
    """What make() answers, computed once for these inputs (byte strings that decide the result)."""
    folder = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "dorvo"
    entry = folder / hashlib.sha256(b"\0".join(inputs)).hexdigest()
    try:
        return entry.read_bytes()
    except OSError:
        data = make()
    try:
        folder.mkdir(parents=True, exist_ok=True)
        # Another build may be reading, so an entry appears whole or not at all.
        with tempfile.NamedTemporaryFile(dir=folder, delete=False) as draft:
            draft.write(data)
        os.replace(draft.name, entry)
    except OSError:
        pass  # A cache that cannot be written only costs time.
    return data
