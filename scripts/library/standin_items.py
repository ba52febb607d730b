"""Helpers of the stand-in library scripts of the second and third worlds (wereld6_2.py,
wereld6_3.py): an item is a clip of its own whose frames are the item's states, drawn as a
coloured placeholder (its hit shape) with a label per state and the named parts the rules touch,
and placed on the world clip's frame of its view as the child "d" + number."""
import json
import os

from legible import add_plates

# Texts a player reads are at least this tall on the stage; an item's title starts below the
# label the renderer draws in the top left corner inside a placeholder's first shape (its instance
# name; an ellipse's label lies inside the rectangle the ellipse holds, INSIDE_ELLIPSE of its size).
TEXT_SIZE = 12
TITLE_DROP = 17
INSIDE_ELLIPSE = 0.5 ** 0.5


def fit_width(text, size=TEXT_SIZE, minimum=40):
    """A text box wide enough to show the whole text."""
    return max(minimum, int(len(text) * size * 0.62) + 8)


def rect(x, y, w, h, fill):
    return {"rect": [x, y, w, h], "fill": fill}

def ell(x, y, w, h, fill):
    return {"ellipse": [x, y, w, h], "fill": fill}

class Lib:
    def __init__(self, world, frames, comment):
        self.world = world
        self.symbols = {}
        self.placements = []
        self.symbols[world] = {"kind": "clip", "frames": frames, "comment": comment, "children": self.placements}

    def part(self, name, frames, shapes=None, children=None, comment=None, stops=None):
        """A clip symbol; `stops` are the frames whose entry stops its timeline (a part that rests
        until code moves it stops on frame 1)."""
        sym = {"kind": "clip"}
        if comment: sym["comment"] = comment
        if frames > 1: sym["frames"] = frames
        if stops: sym["stops"] = stops
        if shapes: sym["shapes"] = shapes
        if children: sym["children"] = children
        self.symbols[name] = sym
        return name

    def item(self, view, num, label, x, y, size, fill, frames=1, children=(), shape_at=(0, 0), states=None,
             symbol=None, ellipse=False, comment=None, scale=None, gone=None, turns=False, titled=True):
        """An item: a clip with its own hit shape, a label per frame and the named parts. From frame
        `gone` on the item is no longer there: it draws nothing, and its named parts stay, hidden,
        for the rules that move them. A turning wheel (`turns`) carries no label: its first shape
        is its hub, too small for one (a label, kept upright, would jump from corner to corner
        under the turning titles). An item the game shows faint goes `titled=False`: its title
        would be as faint."""
        w, h = size
        ox, oy = shape_at
        symname = symbol or f"{self.world}::{label.replace(' ', '_')}"
        if symname not in self.symbols:
            own = (ell if ellipse else rect)(ox - w / 2, oy - h / 2, w, h, fill)
            kids = list(children)
            shapes = [own]
            if turns:
                shapes.insert(0, (ell if ellipse else rect)(ox - 4, oy - 4, 8, 8, fill))
            if gone:
                there = [1, gone - 1]
                kids = [{"shape": own, "frames": there}] + [dict(k, frames=k.get("frames") or there) for k in kids]
                kids += [dict(k, frames=[gone, frames], visible=False) for k in children if k.get("name")]
                shapes = None
            # The renderer writes the label inside the first shape (an ellipse: inside the rectangle
            # it holds); the titles start below it.
            inner = INSIDE_ELLIPSE if ellipse else 1
            for f in range(1, (gone or frames + 1)) if titled else ():
                text = label if frames == 1 else f"{label} {f}"
                if states and f in states: text = f"{label}: {states[f]}"
                kids.append({"text": text, "frames": [f, f] if frames > 1 else None, "x": ox - inner * w / 2 + 3,
                             "y": oy - inner * h / 2 + TITLE_DROP, "width": fit_width(text, TEXT_SIZE, w - 6),
                             "height": 22, "size": TEXT_SIZE})
            for k in kids:
                if k.get("frames") is None: k.pop("frames", None)
            self.part(symname, frames, shapes, kids, comment)
        placement = {"name": f"d{num}", "symbol": symname, "frames": [view, view], "x": x, "y": y}
        if scale is not None: placement["scale"] = scale
        self.placements.append(placement)

    def sound(self, name, ms):
        """A sound the world plays by name: the library symbol is the name followed by "MC"."""
        self.symbols[name + "MC"] = {"kind": "sound", "ms": ms}

    def dump(self, name, comment):
        add_plates(self.symbols)
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "library", name)
        with open(path, "w") as out:
            json.dump({"comment": comment, "symbols": self.symbols}, out, indent=1)
            out.write("\n")

def sub(name, shape, x=0, y=0, frames=None, **extra):
    d = {"name": name, "shape": shape, "x": x, "y": y}
    if frames: d["frames"] = frames
    d.update(extra)
    return d

def subsym(name, symbol, x=0, y=0, frames=None, **extra):
    d = {"name": name, "symbol": symbol, "x": x, "y": y}
    if frames: d["frames"] = frames
    d.update(extra)
    return d
