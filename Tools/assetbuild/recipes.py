"""Reads a sound recipe into a list of timed sox effect chains; docs/assets.md describes the format."""

import re
from dataclasses import dataclass, field

from .errors import BuildError

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
PITCH = re.compile(r"([A-G])([#b]?)(\d)")
STEP = re.compile(r"([^:*]+)(?::([\d./]+))?(?:\*(\d+))?")
PLACEHOLDER = re.compile(r"\{(pitch|length)(?:([*+])([\d.]+))?\}")


@dataclass(frozen=True)
class Layer:
    start: float
    effects: str
    where: str


@dataclass
class Recipe:
    layers: list = field(default_factory=list)
    master: Layer | None = None
    loop_seconds: float = 0
    peak_decibels: float = -3


def read_recipe(path):
    reader = _Reader()
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        # A "#" inside a word is a sharp.
        line = re.sub(r"(^|\s)#.*", "", line).strip()
        try:
            if line:
                reader.read(line, f"{path}:{number}")
        except (ValueError, ZeroDivisionError) as error:
            raise BuildError(f"{path}:{number}: {error}") from None
    if not reader.recipe.layers:
        raise BuildError(f"{path}:1: the recipe makes no sound")
    return reader.recipe


class _Reader:
    def __init__(self):
        self.recipe = Recipe()
        self.beat_seconds = 1
        self.voices = {}
        self.phrases = {}

    def read(self, line, where):
        head, _, body = line.partition(":")
        match head.split():
            case ["tempo", beats]:
                self.beat_seconds = 60 / _amount(beats)
            case ["loop", beats]:
                self.recipe.loop_seconds = _amount(beats) * self.beat_seconds
            case ["peak", decibels] if float(decibels) <= 0:
                self.recipe.peak_decibels = float(decibels)
            case ["master"]:
                self.recipe.master = Layer(0, body, where)
            case ["layer", *options]:
                self.recipe.layers.append(Layer(_options(options, at=0)["at"] * self.beat_seconds, body, where))
            case ["voice", name]:
                self.voices.setdefault(name, []).append((body, where))
            case ["phrase", name]:
                self.phrases.setdefault(name, []).extend(self._steps(body))
            case ["play", voice, *options]:
                self._play(voice, self._steps(body), **_options(options, at=0, step=1, up=0, gain=0))
            case _:
                raise ValueError(f'cannot read "{head}"')

    def _steps(self, text):
        """(semitones from A4 of each note sounding, length in steps) for each note, chord or rest."""
        steps = []
        for word in text.replace("|", " ").split():
            if not (match := STEP.fullmatch(word)):
                raise ValueError(f'cannot read "{word}"')
            name, length, times = match[1], _amount(match[2] or "1"), int(match[3] or 1)
            if name in self.phrases:
                steps += [(notes, own * length) for notes, own in self.phrases[name]] * times
            else:
                steps += [([] if name == "-" else [_semitones(note) for note in name.split("+")], length)] * times
        return steps

    def _play(self, voice, steps, at, step, up, gain):
        if voice not in self.voices:
            raise ValueError(f"no voice is named {voice}")
        time = at * self.beat_seconds
        for notes, length in steps:
            seconds = length * step * self.beat_seconds
            for note in notes:
                values = {"pitch": 440 * 2 ** ((note + up) / 12), "length": seconds}
                for effects, where in self.voices[voice]:
                    self.recipe.layers.append(Layer(time, f"{_fill(effects, values)} gain {gain}", where))
            time += seconds


def _fill(effects, values):
    def value(match):
        number, operand = values[match[1]], float(match[3] or 0)
        return f"{number * operand if match[2] == '*' else number + operand:.4f}"

    return PLACEHOLDER.sub(value, effects)


def _options(words, **defaults):
    if len(words) % 2 or not set(words[::2]) <= set(defaults):
        raise ValueError(f"expected {', '.join(defaults)}, each followed by a number")
    pairs = zip(words[::2], words[1::2])
    return defaults | {key: _amount(text) if key in ("at", "step") else float(text) for key, text in pairs}


def _amount(text):
    """A number or a fraction that is not negative."""
    above, _, below = text.partition("/")
    if (amount := float(above) / float(below or 1)) < 0:
        raise ValueError(f"{text} is negative")
    return amount


def _semitones(note):
    if note == "x":
        return 0
    if not (match := PITCH.fullmatch(note)):
        raise ValueError(f"{note} is neither a note nor a phrase")
    return SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * int(match[3]) - 57
