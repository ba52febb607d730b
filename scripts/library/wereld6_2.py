#!/usr/bin/env python3
"""Writes assets/library/wereld6_2.json, the stand-in symbols of the second world.

The world clip `wereld6_2` has one frame per view of level 2 (frame n = view n); its children
"d" + number are the items of a view, each a clip whose frames are the item's states, with the
named parts the rules touch, inside the front wall (x -250..250, y -150..150 around the room's
centre). Parts whose timelines must rest until code moves them stop on their first frame (`stops`);
those that also go back to their start after playing once are scripted symbols
(src/worlds/WorldPartScripts.cpp). Edit this file, run it (python3 scripts/library/wereld6_2.py)
and commit what it writes.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from standin_items import *  # noqa: E402,F401,F403

L = Lib("wereld6_2", 73, "Frame n shows view n of level 2; children d + number are the view's items.")
W = "wereld6_2::"

def texts(frames, lines, x=-40, y=-8, width=120, **look):
    return [dict({"text": t, "frames": [f, f], "x": x, "y": y, "width": fit_width(t, TEXT_SIZE, width), "height": 22,
                  "size": TEXT_SIZE}, **look) for f, t in lines.items()]

L.part(W + "phoneLines", 9, [rect(-50, -12, 100, 24, "#f4f0d8")],
       texts(9, {2: "Hello?", 3: "Jorv here", 4: "Yes", 5: "Tolv?", 6: "One word", 7: "Fate", 8: "Sorry", 9: "Taken"}, -48, -8, 96),
       "The lines of the call: frame 1 silent, 2 to 9 one line each.", stops=[1])
L.part(W + "parrotBody", 12, [ell(-25, -30, 50, 60, "#3fa34d")], texts(12, {f: "squawk" for f in range(2, 12)}, -22, -6, 50),
       "The parrot's body; plays once when it squawks.")
L.part(W + "head", 12, [ell(-18, -14, 36, 28, "#c9b18a")], texts(12, {f: "nod" for f in range(2, 12)}, -14, -6, 40),
       "A head that nods once when it plays.")
L.part(W + "jet", 2, [], [sub("melkstraal", rect(-3, 0, 6, 60, "#ffffff"), frames=[2, 2])],
       "A teat's jet of milk: frame 2 squirts.", stops=[1])
L.part(W + "teat", 12, [rect(-12, -22, 24, 44, "#e8a0a0")], [subsym("straal", W + "jet", 0, 22)],
       "A teat: plays once when pulled; its jet below it.")
# The demon speaks in the dark ending, under its shade and the red bursts of its roars: light letters
# on a strip nearly black, so they still read there.
L.part(W + "demonLines", 10, [rect(-110, -14, 220, 28, "#120404")],
       texts(10, {1: "...", 2: "Leave.", 3: "(roar)", 4: "Blood.", 5: "(squawk)", 6: "Memories.", 7: "(roar)",
                  8: "Behind you.", 9: "(roar)", 10: "Touch me."}, -80, -10, 180, color="#fff4e0", plate=False),
       "The demon's lines, one a frame; the last frame is the last line.", stops=[1])
L.part(W + "ringing", 40, [rect(-20, -20, 40, 40, "#ffd84a")], texts(40, {f: "RING" for f in range(1, 40)}, -16, -6, 36),
       "The receiver shaking while the phone rings; stops on its last frame.", stops=[40])

# --- wall 1 ---
L.item(1, 1, "hatch", -200, 80, (90, 60), "#7a5a3a", frames=5, states={1: "shut", 2: "loose", 4: "half open", 5: "open"})
L.item(1, 2, "cow", -20, 10, (200, 120), "#d9d2c5", frames=10,
       states={1: "hungry", 2: "grass", 3: "chewed", 4: "fed", 10: "dark"},
       children=[sub("vlak", rect(-100, -24, 130, 74, "#cfc6b6")), subsym("hoofd", W + "head", 80, -40),
                 sub("uier", rect(-20, -11, 40, 22, "#f0b0b0"), 0, 44)])
L.item(1, 3, "pan place", 100, 110, (70, 34), "#8d8d8d", frames=5,
       states={1: "empty", 2: "pan", 3: "milk", 4: "water", 5: "water+milk"})
L.item(1, 5, "to level 1", 220, -100, (60, 80), "#4a4a7a")
L.item(1, 6, "corner", 200, 40, (60, 60), "#6a7a5a")
L.item(1, 7, "paper", -200, -80, (60, 70), "#f5f5e6", frames=5)

# --- close-ups of wall 1 ---
teats = [subsym(f"tepel{i}", W + "teat", x, 40) for i, x in zip(range(1, 5), (-90, -30, 30, 90))]
L.item(11, 1, "udder", 0, -50, (240, 90), "#f0c0c0", frames=2, states={1: "empty", 2: "full"}, children=teats)
L.item(11, 2, "pan place big", 0, 110, (120, 50), "#8d8d8d", frames=5,
       states={1: "empty", 2: "pan", 3: "milk", 4: "water", 5: "water+milk"},
       children=[sub("melk", rect(-40, -12, 80, 14, "#ffffff"), 0, -5)])
L.item(21, 7, "paper big", 0, 0, (220, 160), "#f5f5e6", frames=5,
       states={1: "whole", 5: "torn"}, children=[sub("vlak", rect(-40, -30, 80, 60, "#e4e0c8"), 40, 20)])

# --- wall 2 ---
L.item(2, 1, "spinning wheel", -150, 20, (100, 100), "#a0784c", ellipse=True)
pot_children = [sub("mest", rect(-20, -8, 40, 12, "#5a3a1a"), 0, -20), sub("water", rect(-30, -6, 60, 10, "#4a7ad0"), 0, -45)]
L.item(2, 3, "flower pot", 40, 60, (70, 80), "#b0603a", frames=10,
       states={1: "bare", 2: "grass", 3: "cut", 10: "to the demon"}, children=pot_children,
       symbol=W + "flower_pot")
L.item(2, 5, "window 2", 180, -40, (80, 100), "#9ab0c8", frames=10)

# --- close-ups of wall 2 ---
L.item(12, 1, "spinning wheel big", 0, 0, (300, 240), "#c49a6c", frames=4,
       states={1: "empty", 2: "hair", 3: "spinning", 4: "wool"},
       children=[sub("wiel", ell(-70, -70, 140, 140, "#8a5a2a"), -60, 0), sub("klos", rect(-15, -15, 30, 30, "#6a4a2a"), 90, -70),
                 sub("plank", rect(-80, -6, 160, 12, "#5a3a1a"), 0, 90), sub("wol", rect(-20, -15, 40, 30, "#f0f0f0"), 90, -20),
                 sub("bol", ell(-15, -15, 30, 30, "#fafafa"), 90, 25), sub("vlak", rect(-40, -25, 80, 50, "#d8b890"), 60, 60)])
L.item(22, 51, "scissors", 0, 20, (70, 40), "#c0c0d0")
L.item(32, 3, "flower pot", 0, 40, (70, 80), "#b0603a", frames=10, symbol=W + "flower_pot")
demon_parts = [subsym("txt", W + "demonLines", 0, -120, frames=[1, 2]),
               subsym("binnen", L.part(W + "demonBody", 1, [ell(-40, -50, 80, 100, "#5a0a0a")], [subsym("hoofd", W + "head", 0, -50)]), -80, 10, frames=[1, 2]),
               subsym("orrick", L.part(W + "orrick", 1, [ell(-25, -30, 50, 60, "#3fa34d")], [subsym("hoofd", W + "head", 0, -35)]), 90, 20, frames=[1, 2])]
# The game fades the demon's background in to 0.3 of its opacity: it carries no title.
L.item(42, 2, "demon background", 0, 0, (500, 290), "#1a0505", titled=False)
L.item(42, 1, "demon", 0, 20, (260, 180), "#3a0a0a", frames=2, children=demon_parts)

# --- wall 3 ---
teeth = [sub(f"tand{i}", rect(-8, -10, 16, 20, "#888888"), 25 * i, 0) for i in range(1, 9)]
L.item(3, 2, "top wheel", -230, -110, (230, 40), "#6a6a6a", frames=10, shape_at=(110, 0),
       children=teeth + [sub("rand", rect(0, -22, 230, 6, "#333333"), 0, 0)])
L.item(3, 3, "parrot", -170, 60, (60, 80), "#3fa34d", frames=10, states={1: "rest", 3: "dropped", 4: "clean"})
# The window `buiten` stands low, and the sails `wieken` turn between it and the item's label.
mill_parts = [sub("buiten", rect(-30, -20, 60, 40, "#b8d0e8"), 0, 30), sub("wieken", rect(-25, -4, 50, 8, "#7a5a3a"), 0, -15)]
L.item(3, 4, "mill", -10, 40, (80, 120), "#a09080", frames=10, children=mill_parts)
L.item(3, 5, "tower", 160, 20, (90, 140), "#9098a8", frames=10,
       children=mill_parts + [sub("beam", rect(-6, -140, 12, 120, "#fff4a0"), 0, -60, visible=False)])
L.item(3, 8, "wheel", 70, -100, (60, 60), "#705040", frames=10, ellipse=True, turns=True)

# --- close-ups of wall 3 ---
L.item(13, 3, "parrot big", 0, 10, (160, 200), "#3fa34d", frames=10, states={1: "rest", 3: "dropped", 4: "clean"},
       children=[subsym("binnen", W + "parrotBody", 0, -30), sub("vlak", rect(-40, -15, 80, 30, "#806040"), 0, 70)])
L.item(13, 4, "mill far", 190, -60, (60, 90), "#a09080", frames=10, children=mill_parts, symbol=W + "mill")
L.item(23, 5, "tower big", 0, 0, (160, 260), "#9098a8", frames=10,
       children=mill_parts + [sub("beam", rect(-6, -140, 12, 120, "#fff4a0"), 0, -60, visible=False)], symbol=W + "tower")
L.item(43, 1, "window", 0, 0, (400, 250), "#b8c8d8", frames=3, states={1: "dark", 2: "light", 3: "seen"},
       children=[sub("vlak", rect(-50, -40, 100, 80, "#fff4a0"), -100, 0, frames=[2, 2]),
                 sub("kerk", rect(-40, -60, 80, 120, "#707080"), 110, 0)])
L.item(43, 2, "sky", 170, -110, (50, 30), "#8080a0", frames=10)
L.item(53, 1, "detective", 0, 0, (360, 240), "#304050", frames=2, states={1: "watching", 2: "taken"},
       children=[sub("rain", rect(-170, -100, 340, 200, "#6080a0", ), 0, 15, alpha=0.3),
                 subsym("demon", L.part(W + "shadowDemon", 1, [ell(-40, -60, 80, 120, "#400000")],
                        [sub("armL", rect(-50, -5, 50, 10, "#400000"), -35, -20), sub("armR", rect(0, -5, 50, 10, "#400000"), 35, -20)]), 80, -10),
                 sub("jorv", rect(-20, -50, 40, 100, "#c0a080"), -60, 40)])
L.item(53, 2, "clouds", 60, -100, (200, 30), "#a0a0b0")
L.item(63, 1, "church", -60, 0, (120, 180), "#707080")
L.item(63, 2, "back", 200, 110, (60, 40), "#505050")
L.item(63, 3, "graves", 100, 60, (100, 60), "#606060")
L.item(73, 1, "inside", 0, 0, (300, 200), "#403838")

# --- wall 4 ---
L.item(4, 1, "chest", 60, 110, (120, 40), "#6a4a3a", frames=3, states={1: "shut", 2: "body", 3: "empty"},
       children=[sub("lijk", rect(-25, -10, 50, 20, "#d0d0b0"), 0, 0, frames=[2, 3])])
L.item(4, 2, "wire", 180, -75, (30, 40), "#404040")
L.item(4, 3, "clock face", -20, -125, (50, 40), "#e0d0a0", ellipse=True)
L.item(4, 4, "cabinet", 205, 70, (70, 90), "#7a6a5a", frames=3, states={1: "shut", 2: "unlocked", 3: "open"},
       children=[sub("ding60", rect(-20, -10, 40, 20, "#303030"), 0, 0, frames=[3, 3])])
# The case carries the clock's face too: its hands show the time set in view 14.
L.item(4, 5, "clock case", -20, 10, (70, 140), "#8a6a4a", frames=5,
       states={1: "shut", 2: "trembles", 3: "unlocked", 4: "open", 5: "empty"},
       children=[sub("wijzer1", rect(-2, -16, 4, 16, "#202020"), 0, -40),
                 sub("wijzer2", rect(-1, -22, 2, 22, "#600000"), 0, -40)])
# The television: the code shows the woman at y -265 and raises her to -430, so its sets are drawn
# above their origins, the woman inside the screen: wall 4's small set 300 above its origin (she
# shows there as the view is built), the close-up's large set 345 above (she rises across it).
tv_small = [sub("knop", ell(-12, -12, 24, 24, "#202020"), 40, -270),
            sub("vrouw", rect(-10, -20, 20, 40, "#e0e0f0"), 0, -265, frames=[11, 31])]
tv_big = [sub("knop", ell(-22, -22, 44, 44, "#202020"), 110, -250),
          sub("vrouw", rect(-15, -30, 30, 60, "#e0e0f0"), 0, -265, frames=[11, 31])]
L.item(4, 7, "phone", 120, -20, (60, 50), "#303030", frames=2, states={1: "rest", 2: "ringing"},
       children=[subsym("binnen", "DolmTheBrok_clips::telefoon_403", 0, -10, frames=[1, 1]),
                 subsym("binnen", W + "ringing", 0, -10, frames=[2, 2]),
                 subsym("txt", W + "phoneLines", 0, 40)], symbol=W + "phone")
L.item(4, 8, "cupboard", -170, 80, (80, 70), "#7a6a5a", frames=3, states={1: "shut", 2: "unlocked", 3: "open"},
       children=[sub("ding52", rect(-30, -10, 25, 20, "#c0c0c0"), -10, 0, frames=[3, 3]),
                 sub("ding56", rect(5, -10, 25, 20, "#9a9a9a"), 15, 0, frames=[3, 3])])
L.item(4, 11, "television", -170, 240, (110, 90), "#404850", frames=31, children=tv_small, shape_at=(0, -300))

# --- close-ups of wall 4 ---
L.item(14, 5, "clock", 0, 0, (240, 240), "#e8dcb0", ellipse=True,
       children=[sub("wijzer1", rect(-3, -80, 6, 80, "#202020"), 0, 0), sub("wijzer2", rect(-2, -100, 4, 100, "#600000"), 0, 0),
                 sub("knop1", ell(-15, -15, 30, 30, "#a05030"), -90, 100), sub("knop2", ell(-15, -15, 30, 30, "#3050a0"), 90, 100)])
L.item(24, 7, "phone", 0, 0, (200, 160), "#303030", frames=2, symbol=W + "phone")
L.item(34, 11, "television", 0, 345, (300, 260), "#404850", frames=31, children=tv_big, shape_at=(0, -345),
       symbol=W + "television_big")

# --- sounds ---
# The second world's sounds, and "bubble", which the third world plays too (a name is defined once
# in the whole library). Lengths in ms.
for name, ms in (("bubble", 500), ("cow1", 900), ("cow2", 900), ("gulp", 400), ("milking", 1200),
                 ("parrot", 700), ("plof", 400), ("rip", 500), ("reel", 1000), ("radioNoise", 2000),
                 ("phoneRing", 1500), ("phoneHello", 1000), ("phoneJorv", 1200), ("phoneYes", 800),
                 ("phoneTolv", 1000), ("phoneWord", 1400), ("phoneFate", 1400), ("phoneSorry", 1200),
                 ("phoneTaken", 1400), ("scary1", 1500), ("scary2", 1500), ("scary3", 1500), ("scary4", 1500),
                 ("thunder", 2000), ("demon1", 1500), ("demon2", 1500), ("talkLeave", 1200),
                 ("talkBlood", 1200), ("talkMemories", 1500), ("talkBehind", 1400), ("talkTouch", 1200)):
    L.sound(name, ms)

L.dump("wereld6_2.json",
       "Stand-in symbols of the second world: the world clip wereld6_2 (frame n shows view n of level 2, children d + number its items), its items and their parts.")
