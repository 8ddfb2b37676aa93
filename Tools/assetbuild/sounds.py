"""Synthesises a recipe: sox makes each distinct layer once, and the layers are summed here."""

import operator
import tempfile
from array import array
from pathlib import Path

from .errors import BuildError
from .programs import cached, run

RATE = 44100
RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
# Seeded noise and no dither: the same recipe always gives the same bytes.
SOX = ["sox", "-R", "-D", "-V1"]
# sox clips at full scale, so the mix enters the master effects well below it.
MASTER_HEADROOM_DECIBELS = -12
LONG_SECONDS = 5


def extension(recipe):
    """Music is compressed; effects are not, so that they start at once."""
    seconds = recipe.loop_seconds or max(layer.start for layer in recipe.layers)
    return ".ogg" if seconds >= LONG_SECONDS else ".wav"


def render(recipe, path):
    code = [Path(__file__), Path(__file__).with_name("recipes.py")]
    return cached([file.read_bytes() for file in [path, *code]], lambda: _synthesise(recipe, path))


def _synthesise(recipe, path):
    mix, made = array("f"), {}
    for layer in recipe.layers:
        if layer.effects not in made:
            made[layer.effects] = _apply(layer, ["-r", str(RATE), "-c", "1", "-n"])
        _add(mix, made[layer.effects], round(layer.start * RATE))
    if recipe.master:
        mix = _apply(recipe.master, [*RAW, "-"], _normalised(mix, MASTER_HEADROOM_DECIBELS, path))
    if recipe.loop_seconds:
        mix = _folded(mix, round(recipe.loop_seconds * RATE))

    # A WAV header holds the length, which sox can only write to a file that it can seek in.
    with tempfile.TemporaryDirectory() as folder:
        file = Path(folder) / f"sound{extension(recipe)}"
        encoding = ["-C", "4"] if file.suffix == ".ogg" else ["-e", "signed", "-b", "16"]
        run([*SOX, *RAW, "-", *encoding, str(file)], path, _normalised(mix, recipe.peak_decibels, path))
        return file.read_bytes()


def _apply(layer, source, data=b""):
    effects = layer.effects.split()
    # Without a length sox would synthesise for ever.
    if not data and not (len(effects) > 1 and effects[0] == "synth" and _is_length(effects[1])):
        raise BuildError(f'{layer.where}: a sound starts with "synth SECONDS"')
    return array("f", run([*SOX, *source, *RAW, "-", *effects], layer.where, data))


def _is_length(word):
    return word.replace(".", "", 1).isdigit() and float(word) > 0


def _add(mix, samples, start):
    end = start + len(samples)
    mix.frombytes(bytes(mix.itemsize * max(0, end - len(mix))))
    mix[start:end] = array("f", map(operator.add, mix[start:end], samples))


def _folded(mix, length):
    """What rings on past the loop's end sounds over its start, so that the seam cannot be heard."""
    loop = array("f", [0]) * length
    for start in range(0, len(mix), length):
        _add(loop, mix[start : start + length], 0)
    return loop


def _normalised(samples, decibels, path):
    peak = max(map(abs, samples), default=0)
    if peak == 0:
        raise BuildError(f"{path}:1: the recipe makes only silence")
    factor = 10 ** (decibels / 20) / peak
    return array("f", map(factor.__mul__, samples)).tobytes()
