#!/usr/bin/env python3
"""Writes assets/library/wereld6.json, the stand-in symbols of the first world.

The world clip `wereld6` has one frame per view of level 1 (frame n = view n). Its children named
"d" + number are the items of a view, placed only on that view's frame; each item is a clip of
its own whose frames are the item's states, with the named parts the rules touch. Every item is
drawn as a coloured placeholder with a short label per frame, inside the front wall of the room
(x -250..250, y -150..150 around the room's centre), so a person can see and touch it.

It also writes assets/library/clips.json: placeholders for the scripted clips (src/worlds/
SymbolScripts.cpp) that this world does not draw. Edit this file, run it
(python3 scripts/library/wereld6.py) and commit what it writes.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from legible import add_plates, text_width  # noqa: E402

SYMBOLS = {}

# Parts drawn here that are the game's own scripted clips: their classes (registered by the worlds)
# stop them on their first frame, so they rest until code moves them.
CLIPS = "DolmTheBrok_clips::"
SCRIPTED = {
    "w6Lamp": CLIPS + "lampjeMachine_190", "w6Button": CLIPS + "Symbool13_187", "w6Belt": CLIPS + "bandje_186",
    "w6Dolm": CLIPS + "dingMC_58", "w6MachineInside": CLIPS + "hersens_194", "w6Brain": CLIPS + "hersenen_196",
    "w6Tooth": CLIPS + "tand1_300", "w6Handle": CLIPS + "kluisklink_238", "w6Web": CLIPS + "spinneweb_263",
    "w6Bubble": CLIPS + "praatWOlkje_256", "w6Mouth": CLIPS + "geizcht_244", "w6Face": CLIPS + "gezicht_245",
    "w6Hand": CLIPS + "arm1_251", "w6Hand2": CLIPS + "arm2_252", "w6Knitting": CLIPS + "breien_254",
    "w6Woman": CLIPS + "vrouwBed_243", "w6Drawer": CLIPS + "ladefront1_270", "w6Food": CLIPS + "biefje_331",
    "w6Glow": CLIPS + "Symbool1_271", "w6Picture": CLIPS + "object_283", "w6Background": CLIPS + "achtergrondje_282",
    "w6Card": CLIPS + "memorycard_281",
}


def rect(x, y, w, h, fill, alpha=1):
    return {"rect": [x, y, w, h], "fill": fill, "alpha": alpha}


def ellipse(x, y, w, h, fill, alpha=1):
    return {"ellipse": [x, y, w, h], "fill": fill, "alpha": alpha}


def box(w, h, fill, alpha=1):
    """A rectangle centred on the clip's origin."""
    return rect(-w / 2, -h / 2, w, h, fill, alpha)


# Texts a player reads are at least 12 tall on the stage; an item's titles start below the label
# the renderer draws in the top left corner of every placeholder (its instance name).
TEXT_SIZE = 12
TITLE_DROP = 17


def text(t, x=0, y=0, size=TEXT_SIZE, width=100, frames=None, color="#000000", name=None, height=None,
         plate=True):
    """A text; it gets a plate of its own (legible.py) unless `plate` is False."""
    width = max(width, text_width(t, size))
    p = {"text": t, "x": x, "y": y, "size": size, "width": width, "height": height or int(size * 1.8),
         "color": color}
    if not plate:
        p["plate"] = False
    if frames is not None:
        p["frames"] = frames
    if name:
        p["name"] = name
    return p


def place(symbol, name=None, x=0, y=0, frames=None, **extra):
    p = {"symbol": SCRIPTED.get(symbol, symbol), "x": x, "y": y}
    if name:
        p["name"] = name
    if frames is not None:
        p["frames"] = frames
    p.update(extra)
    return p


def clip(name, frames=1, shapes=None, children=None, comment=None):
    s = {"kind": "clip", "frames": frames}
    if comment:
        s["comment"] = comment
    if shapes:
        s["shapes"] = shapes
    if children:
        s["children"] = children
    SYMBOLS[SCRIPTED.get(name, name)] = s
    return name


def labels(states, x, y, width=110, size=TEXT_SIZE, color="#000000"):
    """One label per frame: states is a list of (frame or [first, last], text)."""
    out = []
    for span, t in states:
        out.append(text(t, x, y, size, width, span if isinstance(span, list) else [span, span], color))
    return out


def two_state(name, w, h, off, on, comment=None):
    """A part with frame 1 (off) and frame 2 (on), e.g. a lamp or a button."""
    return clip(name, 2, None, [
        {"shapes": [box(w, h, off)], "frames": [1, 1]},
        {"shapes": [box(w, h, on)], "frames": [2, 2]},
    ], comment)


# --- parts ------------------------------------------------------------------------------------

two_state("w6Lamp", 14, 14, "#404040", "#ffe040", "A lamp: frame 1 dark, frame 2 lit.")
two_state("w6Button", 24, 14, "#b0b0b0", "#606060", "A button: frame 1 up, frame 2 pressed.")
clip("w6Dolm", 2, None, [
    {"shapes": [ellipse(-9, -9, 18, 18, "#ffffff")], "frames": [1, 1]},
    {"shapes": [ellipse(-9, -9, 18, 18, "#101010")], "frames": [2, 2]},
], "The dolm on the belt: frame 1 white, frame 2 black.")
clip("w6Belt", 89, [rect(-50, -8, 100, 16, "#6a5a4a")], [
    place("w6Dolm", "binnen", -40, 0),
], "The machine's belt: an animation that carries its dolm `binnen` to the end.")
clip("w6MachineInside", 2, None, [
    {"shapes": [box(40, 22, "#5a8a5a")], "frames": [1, 1]},
    {"shapes": [box(40, 22, "#202020")], "frames": [2, 2]},
], "The machine's inside: frame 2 in the black-dolm run.")
clip("w6Spoked", 1, [ellipse(-16, -16, 32, 32, "#8a8a8a"), rect(-2, -16, 4, 32, "#303030")],
     None, "A turning wheel with a spoke, so its turn shows.")
clip("w6Brain", 20, [ellipse(-16, -11, 32, 22, "#e0a0b0")], [
    {"shapes": [ellipse(-10, -7, 20, 14, "#f0c0d0")], "frames": [11, 20]},
], "The machine's brain: it pulses, each copy from a random frame.")
clip("w6Sails", 1, [rect(-45, -4, 90, 8, "#f0f0e0"), rect(-4, -45, 8, 90, "#f0f0e0")], None,
     "The mill's sails.")
clip("w6Outside", 1, [box(90, 70, "#a0c8f0", 0.6)], None, "A view outside that follows the room's tilt.")
clip("w6Tooth", 3, None, [
    {"shapes": [box(18, 24, "#fffff0")], "frames": [1, 1]},
    {"shapes": [box(18, 18, "#d0d0b0")], "frames": [2, 2]},
    {"shapes": [box(18, 18, "#c0a000")], "frames": [3, 3]},
], "A tooth of the dentures: frame 1 up, 2 pressed, 3 locked.")
clip("w6WheelTooth", 1, [box(10, 14, "#707070")], None, "A tooth of a turning wheel.")
# A digit is 12 points tall; its cell is as tall as the digit's text box, so the column's height is
# 11 cells and a step of the strip moves it by one cell. Nothing hides the cells outside the window,
# so every cell is a light card of its own that its digit reads on.
DIGIT_CELL = 19
clip("w6Digit", 1, None, [{"shapes": [rect(-9, -9.5 + DIGIT_CELL * d, 18, DIGIT_CELL, "#f8f0d0")
                                      for d in range(11)]}]
     + [text(str(d % 10), -8, -9.5 + DIGIT_CELL * d, TEXT_SIZE, 18, None, "#000000", height=DIGIT_CELL, plate=False)
        for d in range(11)],
     "A chest strip's column `reeks`: 11 cells, digits 0 to 9 and 0 again.")
# The window is too low to carry the renderer's label, which would cover the digit.
clip("w6Strip", 1, [rect(-12, -7.5, 24, 15, "#f8f0d0")], [
    place("w6Digit", "reeks", 0, 0),
], "A digit strip of a chest: its window and the column `reeks` that slides up one cell per step.")
clip("w6Handle", 10, [box(16, 30, "#606060")], None, "A handle that rattles (plays) when tried.")
clip("w6Web", 45, None, [
    {"shapes": [ellipse(-40, -30, 80, 60, "#e8e8e8", 0.7)], "frames": [1, 30]},
    {"shapes": [ellipse(-20, -15, 40, 30, "#202020", 0.5)], "frames": [31, 45]},
], "The spider web: frame 1 hanging, plays its burning to frame 45.")
clip("w6Key", 1, [rect(-14, -4, 28, 8, "#d4af37"), ellipse(-20, -7, 14, 14, "#d4af37")], None, "A key.")
clip("w6Hatch", 1, [box(70, 50, "#6a4a2a", 0.5)], None, "The hatch `luik` in the ceiling, where the key turns.")
clip("w6Bubble", 5, None, [
    {"shapes": [ellipse(-40, -25, 80, 50, "#ffffff", 0.9)], "frames": [2, 5]},
    place("w6Flat", "vlak", -30, 20, [2, 5]),
    *labels([(2, "fish?"), (3, "hot milk?"), (4, "duck?")], -30, -10, 70),
], "The speech bubble `praatWolk`: frame 1 nothing, 2 to 4 the dish she wants.")
clip("w6Flat", 1, [rect(0, 0, 20, 8, "#ffffff")], None, "The bubble's tail `vlak`.")
clip("w6Mouth", 120, [box(24, 10, "#a03030")], None, "The mouth `binnen`: chews when played.")
clip("w6Face", 92, None, [
    {"shapes": [ellipse(-22, -22, 44, 44, "#f0d0b0")]},
    place("w6Mouth", "binnen", 0, 10),
    text("open", -14, -6, TEXT_SIZE, 40, [2, 2]),
], "The woman's face `gezicht`: frame 2 the mouth open.")
clip("w6Hand", 9, [box(16, 16, "#f0d0b0")], labels(
    [(2, "needle"), (3, "wool"), (4, "spoon"), (5, "glove"), (6, "spoon"), (7, "net"), (8, "spoon"), (9, "rope")],
    -20, 8, 50), "A hand of the woman: its frame is what it holds.")
clip("w6Hand2", 9, [box(16, 16, "#f0d0b0")], labels(
    [(2, "needle"), (3, "wool"), (4, "spoon"), (5, "glove"), (6, "spoon"), (7, "net"), (8, "spoon"), (9, "rope")],
    -20, 8, 50), "The woman's other hand: its frame is what it holds.")
clip("w6Knitting", 30, [box(30, 10, "#d04080")], None, "The knitting `breien`: plays while she knits.")
clip("w6Woman", 20, [rect(-50, -45, 100, 95, "#c8b0e0", 0.8)], [
    place("w6Face", "gezicht", 0, -20),
    place("w6Hand", "hand1", -38, 20),
    place("w6Hand2", "hand2", 38, 20),
    place("w6Knitting", "breien", 0, 38),
    text("hair cut", -48, 44, TEXT_SIZE, 60, [2, 2]),
    text("dark", -48, 44, TEXT_SIZE, 60, [20, 20]),
], "The old woman `vrouw`: frame 2 with her hair cut, 20 in the dark ending (written at her feet).")
# The box bed's doors meet in the middle and cover the woman whole; they stand below the bed's title.
clip("w6Door", 1, [box(56, 110, "#8a6a4a")], None, "A door of the box bed.")
clip("w6Drawer", 6, [box(70, 24, "#9a7a5a")], labels(
    [(2, "wood"), (3, "fire"), (4, "tooth"), (5, "wood+tooth"), (6, "melting")], -30, -8, 70),
    "A fire box's drawer `bovenLa`: it shows the box's frame.")
clip("w6Shadow", 1, [box(70, 10, "#202020", 0.6)], None, "The shadow `schaduw` in a fire box's opening.")
clip("w6Food", 5, None, labels([(2, "raw duck"), (3, "grilled duck"), (4, "raw fish"), (5, "grilled fish")],
                               -30, -6, 70), "What lies in the oven `food`: its frame is the content.")
clip("w6Glow", 1, [box(60, 8, "#ff6000", 0.8)], None,
     "The oven's glow `light`: shown while the fire burns.")
# Dealt cards are shown at half size: their numbers are drawn 24 points tall (12 on the stage),
# centred on a background wide enough for two digits, which they read on.
CARD_NUMBER = 24
clip("w6Picture", 16, None, [text(str(n), -text_width(str(n), CARD_NUMBER) / 2, -17, CARD_NUMBER, 0, [n, n],
                                  height=34, plate=False) for n in range(1, 17)],
     "The picture `object` of a memory card: its frame is the picture number.")
clip("w6Background", 16, [box(72, 76, "#f0e0a0")], None, "The background `achtergrond` of a card's picture.")
clip("w6Card", 2, None, [
    place("w6Background", "achtergrond", 0, 0),
    place("w6Picture", "object", 0, 0),
    {"shapes": [box(76, 80, "#3050a0")], "frames": [1, 1]},
], "A memory card: frame 1 face down (its back covers the picture, which the card keeps while it "
   "turns), frame 2 face up.")
clip("w6Picture2", 1, [box(150, 110, "#ffffff", 0.9)], [text("the dolm", -30, -8, 12, 80)],
     "The finished picture `overDolm` of the solved memory game.")
clip("w6Glow2", 1, [ellipse(-20, -14, 40, 28, "#ffff80", 0.8)], None, "The brain's glow `binnen`.")
clip("w6Slide", 1, [box(60, 60, "#707070")], None, "The panel's sliding part `schuif`.")
clip("w6Flap", 1, [box(50, 16, "#505050")], None, "The mould's flap `klep`.")

# --- items ----------------------------------------------------------------------------------------

# The renderer writes a placeholder's label inside its first shape (an ellipse: inside the
# rectangle it holds, 0.71 of its size); an item's titles start below that label.
INSIDE_ELLIPSE = 0.5 ** 0.5


def item(name, frames, w, h, fill, states, children=(), comment=None, shape="rect", title_at=None, turns=False):
    """An item: its shape, its parts and a title per state. `title_at` puts the titles elsewhere
    than below the label. A turning wheel (`turns`) carries no label: its first shape is its hub,
    too small for one (a label, kept upright, would jump from corner to corner under the turning
    titles)."""
    shapes = [box(w, h, fill)] if shape == "rect" else [ellipse(-w / 2, -h / 2, w, h, fill)]
    if turns:
        shapes.insert(0, ellipse(-4, -4, 8, 8, fill))
    inner = 1 if shape == "rect" else INSIDE_ELLIPSE
    x, y = title_at or (-inner * w / 2 + 4, -inner * h / 2 + TITLE_DROP)
    return clip(name, frames, shapes, list(children) + labels(states, x, y, w - 8), comment)


story = [(1, "")] + [(n, "step %d" % n) for n in range(2, 11)]

item("w6HatchWall", 3, 120, 40, "#6a4a2a", [(1, "hatch: shut"), (2, "hatch: unlocked"), (3, "hatch: open")],
     comment="Wall 1's view of the ceiling hatch; open (frame 3 or more) it leads to level 2.")
item("w6Map", 1, 70, 50, "#c0e0c0", [(1, "worlds")], comment="Opens the world select.")
item("w6Door2", 1, 70, 90, "#b08060", [(1, "to the range")], comment="Leads to the kitchen range (view 11).")
item("w6DoorMould", 1, 70, 90, "#b08060", [(1, "to the mould")], comment="Leads to the mould (view 31).")
item("w6Mill", 10, 110, 110, "#d0d0ff", [(1, "mill")] + story[1:], [
    place("w6Outside", "buiten", 0, 0),
    place("w6Sails", "wieken", 0, -10),
], "The mill: its frame is the story step; from step 4 its sails `wieken` turn.")
item("w6Wheel", 10, 90, 90, "#b0b0b0", [(1, "wheel")] + story[1:], [
    place("w6Spoked", None, 0, 0, scale=1.5),
], "A big wheel: its frame is the story step; from step 4 it turns.", shape="ellipse", turns=True)
item("w6TopWheel", 10, 220, 60, "#c0c0a0", [(1, "turning wheel")] + story[1:],
     [place("w6WheelTooth", "tand%d" % n, -100 + 25 * (n - 1), 14) for n in range(1, 9)],
     "A turning wheel with teeth tand1 to tand8 that circle from story step 4.")
item("w6Machine", 10, 150, 170, "#90a0b0", [(1, "machine: no rope"), (2, "machine: rope"), (3, "running"),
                                           (4, "lamps lit"), (10, "dark")], [
    place("w6Brain", "brain", -45, -30),
    place("w6Lamp", "lamp1", 45, -60),
    place("w6Lamp", "lamp2", 65, -60),
    place("w6Spoked", "wiel", 0, -30),
    place("w6MachineInside", "binnen", 0, 5),
    place("w6Belt", "band", 0, 30),
    place("w6Button", "knopUp", 0, 52),
    place("w6Button", "knopLeft", -30, 66),
    place("w6Button", "knopRight", 30, 66),
    place("w6Button", "knopDown", 0, 78),
], "The machine: buttons knopUp/Down/Left/Right steer the moving piece; lamps, brain, inside and the belt.")
clip("w6PieceInside", 1, [box(12, 12, "#806000")], None, "The moving piece's inside `binnen`, which tilts.")
item("w6Piece", 10, 40, 40, "#e0e060", [(1, "piece"), (2, "piece"), (3, "caught"), (5, "shakes"), (6, "still"),
                                        (10, "dark")], [
    place("w6PieceInside", "binnen", 0, 8),
], "The moving piece, steered by the machine's buttons.")
item("w6Bed", 20, 220, 150, "#7a5a3a", [(1, "box bed: closed"), (2, "open"), (4, "fed 1"), (5, "knitted 1"),
                                        (6, "fed 2"), (7, "knitted 2"), (8, "fed 3"), (9, "knitted 3")], [
    place("w6Outside", "buiten", 60, -30, alpha=0.3),
    place("w6Woman", "vrouw", 0, 10),
    place("w6Bubble", "praatWolk", 70, -55),
    place("w6Door", "vlak1", -27, 20, [1, 1]),
    place("w6Door", "vlak2", 27, 20, [1, 1]),
    place("w6Door", "vlak1", -95, 20, [2, 20], scaleX=0.4),
    place("w6Door", "vlak2", 95, 20, [2, 20], scaleX=0.4),
], "The box bed with the old woman: its frame is her story; the doors vlak1 and vlak2 cover her when closed.")
item("w6ToChest", 1, 60, 50, "#a08040", [(1, "to the chest")], comment="Leads to the chest (view 34).")
item("w6DoorLevel3", 3, 80, 140, "#5a3a2a", [(1, "door: locked"), (2, "unlocked"), (3, "open")], [
    place("w6Outside", "buiten", 0, 5, alpha=0.3),
    place("w6Handle", "klink", 28, 0),
], "The door to level 3: its handle `klink` rattles while it is locked.")
item("w6Ceiling", 3, 220, 160, "#d8d0c0", [(1, "ceiling"), (2, "hatch unlocked"), (3, "hatch open")], [
    place("w6Outside", "buiten", 0, 0, alpha=0.3),
    place("w6Hatch", "luik", 55, 20),
    place("w6Key", "sleutel", -60, -30),
    place("w6Web", "web", -60, -30),
], "The ceiling: the web `web` hides the key `sleutel`; the hatch `luik` leads to level 2. Its title "
   "stands low on the left, clear of the web's label and of the corners, which the ceiling's own label "
   "takes as the ceiling is turned.", title_at=(-106, 40))
# The lamp is small: its title stands beside it, clear of its label however the ceiling is turned.
item("w6Lamp2", 1, 40, 40, "#fff0a0", [(1, "lamp")], comment="The ceiling lamp.", shape="ellipse", title_at=(22, -9))
item("w6FireBox", 6, 90, 70, "#505050", [(1, "fire box")], [
    place("w6Shadow", "schaduw", 0, 22),
    place("w6Drawer", "bovenLa", 0, 22),
], "A fire box; its drawer `bovenLa` slides out below it and shows the box's frame.")
item("w6FireBox2", 6, 90, 70, "#505050", [(1, "fire box 2"), (3, "liquid gold")], [
    place("w6Shadow", "schaduw", 0, 22),
    place("w6Drawer", "bovenLa", 0, 22),
], "The second fire box, where the liquid gold ends up.")
item("w6Oven", 2, 110, 90, "#404040", [(1, "oven: shut"), (2, "oven: open")], [
    place("w6Food", "food", 0, 10),
    place("w6Glow", "light", 0, 38),
], "The oven: its content `food`, its glow `light`.")
item("w6Plate", 6, 110, 40, "#303030", [(1, "pan: water"), (2, "pan"), (3, "plate"), (4, "hot water"),
                                        (5, "pan: milk"), (6, "hot milk")],
     comment="The cooking plate: its frame is the pan on it.")
item("w6BrainItem", 7, 90, 70, "#e0a0b0", [(1, "brain"), (2, "woken"), (3, "touched"), (4, "solved"),
                                           (5, "shifted"), (6, "touched"), (7, "solved 2")], [
    place("w6Glow2", "binnen", 0, 0, alpha=0),
], "The brain: its glow `binnen` lights up.", shape="ellipse")
# The board's state is written above its three rows of cards (dealt at half size: 38 by 40).
item("w6Memory", 6, 200, 200, "#203040", [(1, "memory: touch"), (2, "look!"), (3, "play"), (5, "solved"),
                                          (6, "solved 2")],
     [place("w6Card", "c%d" % n, -69 + 46 * (n % 4), -46 + 46 * (n // 4)) for n in range(12)]
     + [place("w6Picture2", "overDolm", 0, 0, [5, 6])],
     "The memory board: cards c0 to c11; `overDolm` shows when it is solved.")
item("w6Chest", 4, 130, 90, "#a08040", [(1, "chest: locked"), (2, "unlocked"), (3, "open"), (4, "empty")], [
    place("w6Strip", "cijfer%d" % n, -40 + 40 * n, 10, [1, 1]) for n in range(3)
] + [place("w6Handle", "klink", 55, 10, [1, 1])],
     "A chest of three digit strips cijfer0 to cijfer2 and a handle `klink`.")
item("w6Chest4", 4, 200, 110, "#a08040", [(1, "chest: locked"), (2, "unlocked"), (3, "open"), (4, "empty")], [
    place("w6Strip", "cijfer%d" % n, -60 + 40 * n, -5, [1, 1]) for n in range(4)
] + [place("w6Handle", "klink", 85, 10, [1, 1])],
     "A chest of four digit strips cijfer0 to cijfer3 and a handle `klink`.")
item("w6Panel", 2, 90, 90, "#909090", [(1, "panel"), (2, "shifted")], [
    place("w6Slide", "schuif", 0, 8),
], "The shifting panel: its part `schuif` slides.")
# The value of each tooth, written under it (tooth 10 is the check button).
TOOTH_VALUES = [0, 2, 5, 3, 4, 3, 2, 1, 6, 2, 0, 4, 1, 2, 10, 1, 2, 1, 5, 1, 1]
item("w6Dentures", 3, 300, 160, "#e8a0a0", [(1, "dentures"), (3, "solved")],
     [place("w6Tooth", "t%d" % n, -125 + 25 * n, -40) for n in range(11)]
     + [place("w6Tooth", "t%d" % n, -125 + 25 * (n - 10), 40) for n in range(11, 21)]
     + [text("ok" if n == 10 else str(TOOTH_VALUES[n]), -131 + 25 * n, -26, 9, 20) for n in range(11)]
     + [text(str(TOOTH_VALUES[n]), -131 + 25 * (n - 10), 54, 9, 20) for n in range(11, 21)],
     "The dentures: teeth t0 to t10 above (t10 is the check button), t11 to t20 below.")
item("w6Mould", 5, 120, 110, "#807060", [(1, "mould"), (2, "ready"), (3, "gold in"), (4, "casting"),
                                         (5, "cast")], [
    place("w6Flap", "klep", 0, 40),
], "The mould with its flap `klep`.")


def pickup(name, fill, label):
    return item(name, 1, 50, 26, fill, [(1, label)], comment="An item to pick up: " + label + ".")


# The items to pick up that lie in this world (where each item comes from: item_origins.json).
pickups = {51: ("w6Scissors", "#c0c0c0", "scissors"), 54: ("w6Matches", "#e07040", "matches"),
           55: ("w6Wood", "#a07040", "wood")}
for number, (name, fill, label) in pickups.items():
    pickup(name, fill, label)

# --- the world ----------------------------------------------------------------------------------

VIEWS = {
    1: ("wall 1", [(1, "w6HatchWall", 0, -125), (2, "w6Map", -200, -60), (3, "w6Door2", -200, 60),
                   (4, "w6Mill", 40, -10), (5, "w6DoorMould", 200, 60), (55, "w6Wood", -60, 120)]),
    2: ("wall 2", [(1, "w6Wheel", -170, 0), (2, "w6TopWheel", 60, -80), (5, "w6TopWheel", 60, 60),
                   (54, "w6Matches", -40, 125)]),
    3: ("wall 3", [(2, "w6Wheel", 190, -90), (8, "w6Machine", -37, 0), (9, "w6Piece", 150, 100)]),
    4: ("wall 4", [(1, "w6Bed", -100, 0), (3, "w6ToChest", 200, 100), (5, "w6DoorLevel3", 150, -30),
                   (51, "w6Scissors", -40, 125)]),
    5: ("ceiling from wall 1", [(1, "w6Ceiling", 0, 0), (2, "w6Lamp2", 170, -100)]),
    6: ("ceiling from wall 2", [(1, "w6Ceiling", 0, 0), (2, "w6Lamp2", 170, -100)]),
    7: ("ceiling from wall 3", [(1, "w6Ceiling", 0, 0), (2, "w6Lamp2", 170, -100)]),
    8: ("ceiling from wall 4", [(1, "w6Ceiling", 0, 0), (2, "w6Lamp2", 170, -100)]),
    11: ("the kitchen range", [(1, "w6FireBox", -160, -60), (2, "w6FireBox2", -50, -60), (3, "w6Oven", 110, -40),
                               (4, "w6Plate", -105, 70)]),
    13: ("the puzzle wall", [(1, "w6BrainItem", -190, -90), (2, "w6Memory", 0, -10), (4, "w6Chest", 180, -60),
                             (5, "w6Panel", -190, 70)]),
    14: ("the box bed", [(1, "w6Bed", 0, 0)]),
    24: ("the teeth", [(1, "w6Dentures", 0, 0)]),
    31: ("the mould", [(1, "w6Mould", 0, 0)]),
    34: ("the chest", [(1, "w6Chest4", 0, -60)]),
}

CLOSE_UP_SCALE = {14: 1.5, 24: 1.4, 31: 1.6, 34: 1.5}

children = []
for view, (title, items) in sorted(VIEWS.items()):
    # The view's title, in the front wall's bottom left corner (the wall's own label and the items
    # near the top keep the top).
    children.append(text("view %d: %s" % (view, title), -250, 132, 12, 0, [view, view]))
    for number, symbol, x, y in items:
        # Close-ups lie in the zoomed room at the world's own size: their items are drawn larger.
        extra = {"scale": CLOSE_UP_SCALE[view]} if view in CLOSE_UP_SCALE else {}
        children.append(place(symbol, "d%d" % number, x, y, [view, view], **extra))

SYMBOLS["wereld6"] = {
    "kind": "clip",
    "frames": 40,
    "comment": "The first world: frame n is view n (1 to 4 the walls, 5 to 8 the ceiling, 11 to 34 the "
               "close-ups); children d + number are the items of a view.",
    "children": children,
}

SOUNDS = ["woosh1", "woosh2", "woosh3", "woosh4", "matches", "unlockDoor", "lockedDoor", "lockSound",
          "clickSound", "electro", "error", "scary5", "bing", "chewing", "breien", "old_woman", "old_woman2",
          "scissors", "tokWood1", "tokWood2", "tokWood3", "creak", "waterBubbles", "sizzle", "beam",
          "metalRattle", "slideSound"]
for sound in SOUNDS:
    SYMBOLS[sound + "MC"] = {"kind": "sound", "ms": 400}

def scripted_symbols():
    """The scripted symbols and the last frame their scripts reach, read from the worlds' table."""
    import re
    table = os.path.join(os.path.dirname(__file__), "..", "..", "src", "worlds", "SymbolScripts.cpp")
    found = {}
    for m in re.finditer(r'\{clip\("(\w+)"\), \{(.*?)\}\},\n', open(table).read()):
        frames = 1
        for s in re.finditer(r'\{(\d+), K::\w+(?:, (\d+))?\}', m.group(2)):
            frames = max(frames, int(s.group(1)), int(s.group(2) or 0))
        found[CLIPS + m.group(1)] = frames
    return found


library = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "library")
placeholders = {}
for name, frames in sorted(scripted_symbols().items()):
    if name in SYMBOLS:
        assert SYMBOLS[name]["frames"] >= frames, name
        continue
    placeholders[name] = {"kind": "clip", "frames": frames, "shape": rect(-10, -10, 20, 20, "#a0a0a0", 0.5)}
placeholders["inventVakje_kopie"] = {"kind": "clip", "frames": 1, "shape": rect(-30, -30, 60, 60, "#a0a0a0", 0.3)}
with open(os.path.join(library, "clips.json"), "w") as f:
    json.dump({"comment": "Stand-in symbols of the game's clips whose timelines carry frame scripts (their code "
               "classes are registered by the worlds), written by scripts/library/wereld6.py: a small "
               "placeholder square each, with as many frames as their scripts reach. The clips that the "
               "first world draws are in wereld6.json.", "symbols": placeholders}, f, indent=1)
    f.write("\n")

add_plates(SYMBOLS)
out = {
    "comment": "Stand-in symbols of the first world, written by scripts/library/wereld6.py: the world clip "
               "wereld6 (frame n = view n, items d + number), its items and their parts, and its sounds.",
    "symbols": SYMBOLS,
}
path = os.path.join(library, "wereld6.json")
with open(path, "w") as f:
    json.dump(out, f, indent=1)
    f.write("\n")
print("wrote", os.path.normpath(path), len(SYMBOLS), "symbols")
