"""Reads rig sources and poses them as the engine does, so that they can be looked at without running the game."""

import math
import xml.etree.ElementTree as ElementTree


def out_bounce(t):
    for end, middle, top in ((1, 0, 0), (2, 1.5, 0.75), (2.5, 2.25, 0.9375), (math.inf, 2.625, 0.984375)):
        if t * 2.75 < end:
            return (t * 2.75 - middle) ** 2 + top


EASE_IN = {
    "Sine": lambda t: 1 - math.cos(t * math.pi / 2),
    "Quad": lambda t: t**2,
    "Cubic": lambda t: t**3,
    "Quart": lambda t: t**4,
    "Quint": lambda t: t**5,
    "Expo": lambda t: 2 ** (10 * t - 10),
    "Circ": lambda t: 1 - math.sqrt(1 - t * t),
    "Elastic": lambda t: -(2 ** (10 * t - 10)) * math.sin((10 * t - 10.75) * math.tau / 3),
    "Back": lambda t: 2.70158 * t**3 - 1.70158 * t**2,
    "Bounce": lambda t: 1 - out_bounce(1 - t),
}


def ease(name, t):
    if name == "Linear":
        return t
    if name == "Step":
        return 0
    if name.startswith("InOut"):
        curve = EASE_IN[name[5:]]
        return curve(2 * t) / 2 if t < 0.5 else 1 - curve(2 - 2 * t) / 2
    return 1 - EASE_IN[name[3:]](1 - t) if name.startswith("Out") else EASE_IN[name[2:]](t)


def numbers(text):
    """A value as a list: a colour gives its three channels, and a lone number stands for both axes."""
    text = text.strip()
    if text.startswith("#"):
        return [channel / 255 for channel in bytes.fromhex(text[1:7])]
    values = [float(word) for word in text.split()]
    return values * 2 if len(values) == 1 else values


def sample(track, time):
    pairs = (key.split(":") for key in track.text.split(";") if key.strip())
    keys = [(float(at), numbers(value)) for at, value in pairs]
    for (start, first), (end, last) in zip(keys, keys[1:]):
        if start <= time < end:
            share = ease(track.get("ease", "Linear"), (time - start) / (end - start))
            return [a + (b - a) * share for a, b in zip(first, last)]
    return keys[0 if time < keys[0][0] else -1][1]


def transform(part, moves):
    """The SVG transform (y down) of a bone or a slot, with an animation's values on top of its set-up pose."""
    x, y = (a + b for a, b in zip(numbers(part.get("pos", "0")), moves.get("pos", (0, 0))))
    wide, tall = (a * b for a, b in zip(numbers(part.get("scale", "1")), moves.get("scale", (1, 1))))
    angle = float(part.get("rot", "0")) + moves.get("rot", (0,))[0]
    return f"translate({x:.3f} {-y:.3f}) rotate({-angle:.3f}) scale({wide:.4f} {tall:.4f}) "


class Rig:
    """A rig merged with its bases. `files` maps every rig's name to its source."""

    def __init__(self, name, files):
        self.bones, self.slots, self.animations = {}, [], {}
        self._merge(name, files)

    def _merge(self, name, files):
        root = ElementTree.parse(files[name]).getroot()
        if root.get("base"):
            self._merge(root.get("base"), files)
        for bone in root.findall("Bone"):
            self.bones.setdefault(bone.get("name"), {}).update(bone.attrib)
        for slot in root.findall("Slot"):
            names = [known["name"] for known in self.slots]
            if slot.get("name") in names:
                self.slots[names.index(slot.get("name"))].update(slot.attrib)
            else:
                self.slots.insert(names.index(slot.get("before")) if slot.get("before") else len(names), slot.attrib)
        self.animations.update((animation.get("name"), animation) for animation in root.findall("Animation"))

    def pose(self, animation, time):
        """Yields (slot, transform, colour, alpha) in drawing order; without an animation, the set-up pose."""
        moves = {}
        for track in [] if animation is None else animation.findall("Track"):
            moves.setdefault((track.get("bone"), track.get("slot")), {})[track.get("key")] = sample(track, time)
        world = {None: ""}
        for name, bone in self.bones.items():
            world[name] = world[bone.get("parent")] + transform(bone, moves.get((name, None), {}))
        for slot in self.slots:
            if slot.get("sprite"):
                looks = moves.get((None, slot["name"]), {})
                colour = looks.get("color", numbers(slot.get("color", "#ffffff")))
                alpha = looks.get("alpha", numbers(slot.get("alpha", "1")))[0]
                yield slot, world[slot.get("bone")] + transform(slot, {}), colour, alpha
