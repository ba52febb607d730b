"""How the stand-in library keeps its texts readable (tests/worlds/LibraryCheckTest.cpp measures
them as drawn): a text is a caption, black letters on a light plate of its own, so it reads on any
fill, over any part and under the dark ending's shade. A text that brings its own background (a
card's number, a digit strip, the demon's lines on their dark strip) says so with "plate": False.
"""

PLATE_FILL = "#fffcf2"
PLATE_ALPHA = 1


def text_width(text, size):
    """A width that holds the text: a letter is taken as 0.62 of the size, plus the gutters."""
    return int(len(text) * size * 0.62) + 8


def add_plates(symbols):
    """Puts a plate under every text of every clip, as wide as its text needs within its box and
    on the same frames; takes the "plate" marks off."""
    for symbol in symbols.values():
        children = symbol.get("children")
        if not children:
            continue
        out = []
        for child in children:
            if "text" in child and child.pop("plate", True):
                width = min(child.get("width", 100), text_width(child["text"], child.get("size", 12)))
                plate = {"shape": {"rect": [0, 0, width, child.get("height", 20)], "fill": PLATE_FILL,
                                   "alpha": PLATE_ALPHA},
                         "x": child.get("x", 0), "y": child.get("y", 0)}
                if "frames" in child:
                    plate["frames"] = child["frames"]
                out.append(plate)
            child.pop("plate", None)
            out.append(child)
        symbol["children"] = out
