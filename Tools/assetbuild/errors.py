"""How the build reports mistakes: all of them at once, each as "file:line: what is wrong"."""

import os
from concurrent.futures import ThreadPoolExecutor


class BuildError(Exception):
    """A mistake in the sources. Its text is all that the author needs to see."""


def refuse(messages):
    """Raises one error that lists the messages, if there are any."""
    if messages:
        raise BuildError("\n".join(dict.fromkeys(messages)))


def for_each(work, items):
    """The results of work(item), in order. Runs in parallel, and one item's mistake does not hide another's."""

    def attempt(item):
        try:
            return work(item)
        except BuildError as error:
            return error

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(attempt, items))
    refuse([str(result) for result in results if isinstance(result, BuildError)])
    return results
