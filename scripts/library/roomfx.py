#!/usr/bin/env python3
"""Writes assets/library/roomfx.json, the stand-in symbols of the room's layers, strip clips,
speech cloud, intro and particles. Edit this file, run it (python3 scripts/library/roomfx.py) and
commit what it writes.

The strip's item `inventItem` is made from the worlds' one item table (src/worlds/Items.h): frame n
shows item n by the name the table gives it, on a plate that fills the slot.
"""
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))

# The overlays of the dark ending and of the bursts are made at (600, 600) of the world with their
# bottom-right corner there and doubled ("shade", "fadeOut"): at 600 by 500 they cover the stage
# (the world's origin lies near the stage's centre) in every view.
STAGE_OVERLAY = (600, 500)
# The dark ending's shade swings between 0.3 and 0.7 of its image's opacity, and the demon's roars
# add red glows over it: with these images every text stays readable under them (at least 4.5:1
# at the shade's darkest, tests/worlds/LibraryCheckTest.cpp).
SHADE_OPACITY = 0.6
GLOW_OPACITY = 0.3

# The slot frame, in its own units (the engine places it at 1.1 by 1.3: 72.6 by 62.4 on the stage,
# its middle 47 from the stage's right edge).
SLOT = [-33, -24, 66, 48]
# An item of the strip: a plate as wide as a name of the table needs and within the slot, the name
# in letters as tall as every text a player reads, broken into lines that fit the plate.
ITEM_PLATE = [-34, -29, 68, 58]
ITEM_FILL = "#e6c27a"
ITEM_TEXT_SIZE = 12
ITEM_LINE_HEIGHT = 15


def item_names():
    """The item-name table as the worlds make it from Items.h: index = item number, "???" where
    the table names no item (the first world's names, which name every item)."""
    count = int(re.search(r"kItemNameCount = (\d+);", open(os.path.join(HERE, "..", "..", "src", "worlds",
                                                                        "ItemNames.h")).read()).group(1))
    names = ["???"] * count
    table = open(os.path.join(HERE, "..", "..", "src", "worlds", "Items.h")).read()
    for number, name in re.findall(r'inline constexpr Item k\w+\{(\d+), "([^"]*)"(?:, true)?\};', table):
        names[int(number)] = name
    return names


def lines_of(name, width):
    """The name broken at spaces into lines that fit `width` (a word longer than that keeps a line
    of its own). A letter is taken as 0.62 of the text size wide, as the other scripts take it."""
    fits = lambda text: len(text) * ITEM_TEXT_SIZE * 0.62 <= width
    lines = []
    for word in name.split(" "):
        if lines and fits(lines[-1] + " " + word):
            lines[-1] += " " + word
        else:
            lines.append(word)
    return lines


def strip_item():
    x, y, w, h = ITEM_PLATE
    names = item_names()
    children = []
    for n in range(1, len(names)):
        lines = lines_of(names[n], w - 4)
        height = len(lines) * ITEM_LINE_HEIGHT + 4
        children.append({"frames": [n, n], "shape": {"rect": ITEM_PLATE, "fill": ITEM_FILL}})
        children.append({"frames": [n, n], "text": "\n".join(lines), "x": x, "y": -height / 2, "size": ITEM_TEXT_SIZE,
                         "width": w, "height": height, "color": "#000000"})
    return {"kind": "clip", "frames": len(names) - 1,
            "comment": "An item in the strip: frame n shows item n, named as the item table names it "
                       "(written from src/worlds/Items.h).",
            "children": children}


SYMBOLS = {'lightOverMC': {'kind': 'clip',
                 'frames': 10,
                 'comment': 'Level-wide light; the frame is the light value (frame 1 full light, later '
                            'frames darker). Placed at y 280.',
                 'children': [{'name': 'shade',
                               'frames': [f, f],
                               'shape': {'rect': [0, -280, 800, 480], 'fill': '#000010', 'alpha': round(0.06 * (f - 1), 2)}}
                              for f in range(2, 11)]},
 'overLayerMC': {'kind': 'clip',
                 'comment': 'Effect overlay: four full-screen pictures, a scan line and three strokes, '
                            'animated by the engine.',
                 'children': [{'name': 'forest', 'shape': {'rect': [0, 0, 800, 480], 'fill': '#1f4a22'}},
                              {'name': 'beach', 'shape': {'rect': [0, 0, 800, 480], 'fill': '#e0c890'}},
                              {'name': 'white', 'shape': {'rect': [0, 0, 800, 480], 'fill': '#ffffff'}},
                              {'name': 'black', 'shape': {'rect': [0, 0, 800, 480], 'fill': '#000000'}},
                              {'name': 'line', 'shape': {'rect': [0, 0, 2, 480], 'fill': '#dddddd'}},
                              {'name': 'stroke1', 'shape': {'rect': [-30, -1, 60, 2], 'fill': '#cccccc'}},
                              {'name': 'stroke2', 'shape': {'rect': [-20, -1, 40, 2], 'fill': '#bbbbbb'}},
                              {'name': 'stroke3', 'shape': {'rect': [-40, -1, 80, 2], 'fill': '#aaaaaa'}}]},
 'inventVakje': {'kind': 'clip',
                 'frames': 8,
                 'comment': 'Slot frame of the inventory strip: 1 plain, 2 selected, 3 to 8 the emptying '
                            'animation. Placed at 1.1 by 1.3, it is as wide as the strip allows, so an '
                            "item's name fits on it; its parts carry no names, so no label peeks out from "
                            'under the item.',
                 'children': [{'frames': [1, 1],
                               'shape': {'rect': SLOT, 'fill': '#3a3024', 'alpha': 0.6}},
                              {'frames': [2, 2],
                               'shape': {'rect': SLOT, 'fill': '#c8a040', 'alpha': 0.8}},
                              *({'frames': [f, f],
                                 'shape': {'rect': SLOT, 'fill': '#ffffff', 'alpha': round(0.5 - 0.08 * (f - 3), 2)}}
                                for f in range(3, 9))]},
 'inventPijl': {'kind': 'clip',
                'comment': 'Scroll arrow of the inventory strip (the upper one is flipped).',
                'shapes': [{'rect': [-22, -16, 44, 8], 'fill': '#c8b890'},
                           {'rect': [-12, -8, 24, 8], 'fill': '#c8b890'}]},
 'txtWolkMC': {'kind': 'clip',
               'frames': 3,
               'comment': 'Speech cloud: the back is sized to the text; frame 3 is the cloud that stays '
                          'longer.',
               'children': [{'name': 'txtBack',
                             'shape': {'rect': [0, 0, 100, 40], 'fill': '#f4f0e4', 'alpha': 0.9},
                             'x': -6,
                             'y': -4},
                            {'name': 'longMark',
                             'frames': [3, 3],
                             'shape': {'rect': [0, 36, 100, 4], 'fill': '#a08860'},
                             'x': -6,
                             'y': -4},
                            {'name': '_txt',
                             'text': '???',
                             'size': 10,
                             'width': 400,
                             'height': 16,
                             'color': '#202020',
                             'scale': 2}]},
 'introMC': {'kind': 'clip',
             'frames': 4,
             'comment': 'Level intro: frame n shows the title of level n.',
             'children': [{'name': 'back', 'shape': {'rect': [0, 0, 800, 480], 'fill': '#000000'}},
                          *({'name': 'title',
                             'frames': [n, n],
                             'text': f'Level {n}',
                             'size': 32,
                             'width': 300,
                             'height': 44,
                             'color': '#e0d0b0',
                             'x': 300,
                             'y': 210} for n in range(1, 5))]},
 'particlePluisje': {'kind': 'bitmap', 'width': 10, 'height': 10, 'fill': '#e8e4dc', 'comment': 'Fluff'},
 'particleZwartPluisje': {'kind': 'bitmap',
                          'width': 10,
                          'height': 10,
                          'fill': '#202020',
                          'comment': 'Black fluff'},
 'particleWhiteCircle': {'kind': 'bitmap',
                         'width': 60,
                         'height': 60,
                         'fill': '#ffffff',
                         'comment': 'Touch ring'},
 'particleFire': {'kind': 'bitmap', 'width': 8, 'height': 12, 'fill': '#ff8020', 'comment': 'Fire spark'},
 'particleBlackSmoke': {'kind': 'bitmap',
                        'width': 60,
                        'height': 60,
                        'fill': '#303030',
                        'comment': 'Black smoke'},
 'particleWhiteSmoke': {'kind': 'bitmap',
                        'width': 60,
                        'height': 60,
                        'fill': '#d8d8d8',
                        'comment': 'White smoke'},
 'particleVeertje': {'kind': 'bitmap', 'width': 14, 'height': 24, 'fill': '#f0ece0', 'comment': 'Feather'},
 'particleBlood': {'kind': 'bitmap', 'width': 4, 'height': 10, 'fill': '#8a0000', 'comment': 'Blood drop'},
 'particleWijn': {'kind': 'bitmap', 'width': 6, 'height': 10, 'fill': '#5a0a28', 'comment': 'Wine drop'},
 'particleAbsint': {'kind': 'bitmap',
                    'width': 6,
                    'height': 10,
                    'fill': '#80c040',
                    'comment': 'Absinthe drop'},
 'particleBlack': {'kind': 'bitmap', 'width': STAGE_OVERLAY[0], 'height': STAGE_OVERLAY[1], 'fill': '#000000',
                   'alpha': SHADE_OPACITY, 'comment': 'Dark shade'},
 'particleEyes': {'kind': 'bitmap',
                  'width': 24,
                  'height': 8,
                  'fill': '#f0f080',
                  'comment': 'Eyes in the dark'},
 'particleFlash': {'kind': 'bitmap',
                   'width': STAGE_OVERLAY[0],
                   'height': STAGE_OVERLAY[1],
                   'fill': '#fffff0',
                   'comment': 'A bright burst of light'},
 'particleNiets': {'kind': 'bitmap',
                   'width': 1,
                   'height': 1,
                   'fill': '#000000',
                   'comment': 'An empty particle'},
 'particlePaint1MC': {'kind': 'bitmap',
                      'width': 12,
                      'height': 12,
                      'fill': '#4060c0',
                      'comment': 'Paint drop'},
 'particleRed': {'kind': 'bitmap', 'width': STAGE_OVERLAY[0], 'height': STAGE_OVERLAY[1], 'fill': '#c01010',
                 'alpha': GLOW_OPACITY, 'comment': 'Red glow'},
 'particleStone1': {'kind': 'bitmap', 'width': 10, 'height': 8, 'fill': '#707070', 'comment': 'Pebble'},
 'particleStone2': {'kind': 'bitmap', 'width': 14, 'height': 10, 'fill': '#606060', 'comment': 'Stone'},
 'motMC': {'kind': 'clip',
           'frames': 2,
           'comment': 'Moth: two wing beats.',
           'children': [{'name': 'wings',
                         'frames': [1, 1],
                         'shape': {'ellipse': [-9, -5, 18, 10], 'fill': '#8a7a60'}},
                        {'name': 'wings',
                         'frames': [2, 2],
                         'shape': {'ellipse': [-5, -7, 10, 14], 'fill': '#8a7a60'}}]},
 'particleMusic': {'kind': 'clip',
                   'comment': 'Music note.',
                   'shapes': [{'ellipse': [-6, -4, 10, 8], 'fill': '#202020'},
                              {'rect': [3, -22, 2, 20], 'fill': '#202020'}]},
 'beachShortMC': {'kind': 'sound', 'ms': 3000, 'comment': 'Waves, with the beach overlay.'},
 'operaBackMC': {'kind': 'sound', 'ms': 5000, 'comment': 'Distant singing, with the forest overlay.'}}

SYMBOLS["inventItem"] = strip_item()

path = os.path.join(HERE, "..", "..", "assets", "library", "roomfx.json")
with open(path, "w") as out:
    json.dump({"comment": "Stand-in symbols of the room's layers, strip clips, speech cloud, intro and particles.", "symbols": SYMBOLS}, out, indent=1)
    out.write("\n")
