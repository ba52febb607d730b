#!/usr/bin/env python3
"""Writes assets/library/wereld6_3.json, the stand-in symbols of the third world.

The world clip `wereld6_3` has one frame per view of level 3 (frame n = view n); its children
"d" + number are the items of a view, each a clip whose frames are the item's states, with the
named parts the rules touch, inside the front wall (x -250..250, y -150..150 around the room's
centre). Parts whose timelines must rest until code moves them stop on their first frame (`stops`);
the tank's water, which also goes back to its start after playing once, is a scripted symbol
(src/worlds/WorldPartScripts.cpp). Edit this file, run it (python3 scripts/library/wereld6_3.py)
and commit what it writes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_items import *  # noqa: E402,F401,F403

L = Lib("wereld6_3", 14, "Frame n shows view n of level 3; children d + number are the view's items.")
W = "wereld6_3::"

def texts(lines, x, y, width):
    return [{"text": t, "frames": [f, f], "x": x, "y": y, "width": fit_width(t, TEXT_SIZE, width), "height": 22,
             "size": TEXT_SIZE} for f, t in lines.items()]

# The water item's y is 120 - level; its band is drawn 120 above its origin, so the surface stands
# at world y -level. The duck floats 180 below the water's origin, so it draws its body that far
# above its own origin. The fish is put 200 below the water's origin as the view is built, before
# the frame step moves the water: at world y 320 whatever the level; it draws its body 360 above
# its origin, under the surface once the level passes 40 (it shows from 50).
L.part(W + "duckFeet", 2, [rect(-15, 0, 30, 8, "#e09030")], texts({2: "paddle"}, -14, 6, 40), "Feet: 1 still, 2 paddling.",
       stops=[1])
L.part(W + "duckHead", 2, [ell(-10, -10, 20, 20, "#2a7a2a")], texts({2: "food!"}, -10, -24, 40), "Head: 1 rest, 2 looking at food.",
       stops=[1])
L.part(W + "duckBody", 5, [ell(-30, -20, 60, 30, "#f0f0e0")],
       [subsym("pootjes", W + "duckFeet", 0, 8), subsym("hoofd", W + "duckHead", 25, -22)]
       + texts({1: "hungry", 2: "ate 1", 3: "ate 2", 4: "fat", 5: "gone"}, -28, 0, 56),
       "The duck's body: frames as the duck's own; scale x 1 faces right.", stops=[1])
L.part(W + "tankWater", 20, [rect(-50, -10, 100, 20, "#4a7ad0")], texts({f: "splash" for f in range(2, 20)}, -40, -8, 80),
       "The water in the tank: plays once when a dolm lands.")

water_band = [sub("binnen", rect(-260, -120, 520, 30, "#4a7ad0"), 0, 0, alpha=0.8)]

# --- wall 1: the pond ---
L.item(1, 6, "pond", 0, 120, (40, 16), "#4a7ad0", shape_at=(-240, -100), children=water_band, symbol=W + "water")
L.item(1, 2, "to level 1", 220, -122, (60, 70), "#4a4a7a", children=[sub("buiten", rect(-20, -20, 40, 30, "#b8d0e8"), 0, 24)])
for num, x, y in ((4, -150, 250), (5, 20, 220), (7, 160, 190)):
    L.item(1, num, f"food {num}", x, y, (24, 16), "#c8a040", frames=2, shape_at=(0, -300),
           states={1: "bread", 2: "eaten"}, symbol=W + "food")
# The duck's title stands above its body, whose label and state keep below it.
L.item(1, 1, "duck", 0, 300, (90, 70), "#f0f0e0", frames=5, shape_at=(0, -300),
       children=[subsym("binnen", W + "duckBody", 0, -280)])

# --- wall 2: hatch and fish ---
L.item(2, 6, "reservoir", 0, 120, (40, 16), "#4a7ad0", shape_at=(-240, -100), children=water_band, symbol=W + "water")
# The hatch stands low on the wall: the fish swims above it, from x -200 to 200 at world y -40.
L.item(2, 1, "hatch", -150, 85, (140, 140), "#6a6a6a", frames=2, states={1: "shut", 2: "open"},
       children=[sub("vlak", rect(-70, 0, 140, 8, "#4a7ad0"), 0, 0), sub("luik", rect(-30, -30, 60, 70, "#404040"), 25, 0),
                 sub("wiel", ell(-28, -28, 56, 56, "#a04020"), -40, 0)])
# Caught (frame 2), the fish is gone from the water.
L.item(2, 4, "fish", -200, 320, (60, 30), "#e08040", frames=2, shape_at=(0, -360), states={1: "swims"},
       children=[sub("binnen", ell(-25, -12, 50, 24, "#f0a060"), 0, -360)], gone=2)

# --- wall 3: wheel and outflow ---
L.item(3, 6, "water 3", 0, 120, (40, 16), "#4a7ad0", shape_at=(-240, -100), children=water_band, symbol=W + "water")
L.item(3, 1, "water wheel", -120, -30, (130, 130), "#7a5a3a", frames=10, ellipse=True, turns=True)
L.item(3, 8, "outflow", 120, -100, (80, 40), "#808080", frames=2, states={1: "dry", 2: "running"},
       children=[sub("schuim", rect(-30, -260, 60, 10, "#f0f0ff"), 0, 0)])

# --- wall 4: tank ---
L.item(4, 6, "water 4", 0, 120, (40, 16), "#4a7ad0", shape_at=(-240, -100), children=water_band, symbol=W + "water")
tank_parts = [subsym("water", L.part(W + "tankInside", 1, [], [subsym("binnen", W + "tankWater", 0, 0)]), 0, 20),
              sub("dolm", rect(-14, -20, 28, 40, "#e0e0e0"), 0, -10, alpha=0),
              sub("schakel", rect(-4, -40, 8, 40, "#a02020"), 80, 40)]
L.item(4, 1, "tank", -120, 30, (160, 150), "#5a6a7a", frames=14, children=tank_parts,
       states={1: "dry", 2: "water", 3: "white dolm", 4: "white dropped", 13: "black dolm", 14: "black dropped"})
L.item(4, 2, "gauge", 60, 60, (50, 60), "#707070", frames=2, states={1: "off", 2: "on"},
       children=[sub("vlak", rect(-20, 0, 40, 6, "#4a7ad0"), 0, 0)])
L.item(4, 3, "pipe", 60, -100, (60, 30), "#606060", frames=2, states={1: "dry", 2: "flowing"})
L.item(4, 5, "dial", 180, -30, (70, 90), "#c0b090", frames=10, children=[sub("buiten", rect(-20, -15, 40, 30, "#b8d0e8"), 0, 10)])

# --- close-up of wall 4 ---
L.item(14, 3, "pipe", 0, -100, (60, 30), "#606060", frames=2)
L.item(14, 5, "dial", 0, 20, (70, 90), "#c0b090", frames=10)

# --- sounds (the third world also plays the second world's "bubble") ---
L.sound("duck", 600)
L.sound("waterRun", 2000)

L.dump("wereld6_3.json",
       "Stand-in symbols of the third world: the world clip wereld6_3 (frame n shows view n of level 3, children d + number its items), its items and their parts.")
