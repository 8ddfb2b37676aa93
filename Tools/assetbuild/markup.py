"""Reads XML into elements that know where they stand."""

from xml.etree import ElementTree
from xml.parsers import expat

from .errors import BuildError


class Element(ElementTree.Element):
    where = ""  # "file:line"


def read_xml(path):
    """The root element. Names stay as written, prefixes included."""
    builder = ElementTree.TreeBuilder(element_factory=Element)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        builder.start(tag, attributes).where = f"{path}:{parser.CurrentLineNumber}"

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise BuildError(f"{path}:{error.lineno}: {expat.ErrorString(error.code)}") from None
    return builder.close()
