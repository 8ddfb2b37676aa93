"""The output folder, and the record by which a build knows that it has nothing to do."""

import hashlib
import json
import os

RECORD = ".build.json"


def fingerprint(paths):
    """Changes when any of the files is written, added or removed."""
    digest = hashlib.sha256()
    for path in paths:
        try:
            status = os.stat(path)
            digest.update(f"{path} {status.st_mtime_ns} {status.st_size}\n".encode())
        except OSError:
            digest.update(f"{path} missing\n".encode())
    return digest.hexdigest()


class Output:
    def __init__(self, folder):
        self.folder = folder
        try:
            self.record = json.loads((folder / RECORD).read_text())
        except (OSError, ValueError):
            self.record = {"files": []}

    def is_built_from(self, inputs):
        return self.record == self._describe(inputs, self.record["files"])

    def update(self, inputs, files):
        """Makes the folder hold `files` (path to bytes) and answers how many changed.

        Only what an earlier build wrote is ever removed.
        """
        names = sorted(map(str, files))
        stale = set(self.record["files"]) - set(names)
        for name in stale:
            (self.folder / name).unlink(missing_ok=True)
        written = sum(self._write(name, content) for name, content in files.items())
        self.record = self._describe(inputs, names)
        self._write(RECORD, json.dumps(self.record).encode())
        return written + len(stale)

    def _describe(self, inputs, names):
        return {"inputs": inputs, "outputs": fingerprint(f"{self.folder}/{name}" for name in names), "files": names}

    def _write(self, name, content):
        path = self.folder / name
        if path.exists() and path.read_bytes() == content:
            return False
        path.parent.mkdir(parents=True, exist_ok=True)
        draft = path.with_name(f".{os.getpid()}.draft")
        draft.write_bytes(content)
        draft.replace(path)
        return True
