"""SVG files and sheets to PNG."""

import re
from dataclasses import dataclass
from xml.etree import ElementTree

from .errors import BuildError
from .markup import read_xml
from .programs import cached, run

DEFAULT_SCALE = "2"
LARGEST_TEXTURE = 4096
NAMESPACES = {"xmlns": "http://www.w3.org/2000/svg", "xmlns:xlink": "http://www.w3.org/1999/xlink"}
PLACEMENT = {"id", "x", "y", "width", "height", "viewBox"}
URL = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)""")


@dataclass
class Sprite:
    name: str
    where: str
    width: float
    height: float
    borders: list
    scale: float
    document: bytes

    def render(self):
        size = (self.width * self.scale, self.height * self.scale)
        return cached([self.document, repr(size).encode()], lambda: rasterise(self.document, *size, self.where))


@dataclass
class Library:
    """What a sprite may use without defining it."""

    styles: list
    elements: dict

    def extended_by(self, root):
        styles = root.findall("style") + root.findall("defs/style")
        return Library(self.styles + styles, self.elements | _elements_by_id(root))


def rasterise(document, width, height, where):
    return run(["rsvg-convert", "--unlimited", "-w", str(round(width)), "-h", str(round(height))], where, document)


def read_palette(assets_root):
    """The definitions of every SVG file at the top of the tree."""
    library = Library([], {})
    for path in sorted(assets_root.glob("*.svg")):
        library = library.extended_by(read_xml(path))
    return library


def read_sprites(path, palette):
    """The one sprite of an SVG file, or all those of a sheet."""
    root = read_xml(path)
    if not path.name.endswith(".sheet.svg"):
        return [_sprite(path.stem, root, {}, palette)]
    library = palette.extended_by(root)
    inherited = {key: value for key, value in root.items() if key not in PLACEMENT}
    return [_sprite(child.get("id"), child, inherited, library) for child in root.findall("svg")]


def _sprite(name, element, inherited, library):
    if not name:
        raise BuildError(f"{element.where}: a sprite of a sheet needs an id")
    attributes = {"data-scale": DEFAULT_SCALE, "data-slice": "0 0 0 0"} | inherited | element.attrib

    def numbers(key, count):
        words = attributes.get(key, "").removesuffix("px").split()
        if len(words) != count or not all(re.fullmatch(r"\d*\.?\d+", word) for word in words):
            raise BuildError(f"{element.where}: {key} of {name} must be {count} plain number(s)")
        return [float(word) for word in words]

    [width], [height], [scale] = (numbers(key, 1) for key in ("width", "height", "data-scale"))
    left, top, right, bottom = borders = numbers("data-slice", 4)
    if not all(1 <= side * scale <= LARGEST_TEXTURE for side in (width, height)):
        raise BuildError(f"{element.where}: {name} must come to between 1 and {LARGEST_TEXTURE} pixels a side")
    if left + right > width or top + bottom > height:
        raise BuildError(f"{element.where}: the slice borders of {name} overlap")

    kept = {key: value for key, value in attributes.items() if key not in ("id", "x", "y")}
    root = ElementTree.Element("svg", {"viewBox": f"0 0 {width:g} {height:g}"} | kept | NAMESPACES)
    root.extend(library.styles)
    root.extend(element)
    ElementTree.SubElement(root, "defs").extend(_borrowed(root, element, library))
    return Sprite(name, element.where, width, height, borders, scale, ElementTree.tostring(root))


def _borrowed(root, sprite, library):
    """Only the shared definitions that a sprite uses, so that editing another one does not redraw it."""
    known, borrowed, pending = set(_elements_by_id(root)), [], [root]
    while pending:
        for user in pending.pop().iter():
            for name in _links(user):
                if name in known:
                    continue
                if name not in library.elements:
                    raise BuildError(f"{getattr(user, 'where', sprite.where)}: nothing has the id {name}")
                found = library.elements[name]
                known.update(_elements_by_id(found))
                borrowed.append(found)
                pending.append(found)
    return borrowed


def _links(element):
    for key, value in element.items():
        if key in ("href", "xlink:href") and value.startswith("#"):
            yield value[1:]
        elif "url(" in value:
            yield from URL.findall(value)
    if element.tag == "style":
        yield from URL.findall(element.text or "")


def _elements_by_id(root):
    return {element.get("id"): element for element in root.iter() if element.get("id")}
