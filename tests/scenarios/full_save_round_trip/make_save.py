#!/usr/bin/env python3
"""Writes a save with every list the game grows at the largest length the save may hold: each
level's inventory has 1024 slots, all taken (slot 0 too), each view's world values 1024 entries,
and one world value holds lists as deep and as long as stored. Levels 1 to 3 keep fresh values
where their worlds read, so they play as on a first visit."""
import json
import sys

BOUND = 1024
levels, extra, invent = [], [], []
for level in range(10):
    playable = level in (1, 2, 3)
    levels.append([[0 if playable else -(1 + (view + item) % 99) for item in range(106)] for view in range(140)])
    extra.append([[0] * BOUND for view in range(140)])
    invent.append([44] + [1 + slot % 100 for slot in range(1, BOUND)])
extra[5][7][0] = [[["x"] * BOUND]]
progress = [0, 0, 0, 0, 0, 0, 0, 1, 0, 0]
with open(sys.argv[1], "w") as out:
    json.dump({"levelsArray": levels, "extraArray": extra, "inventArray": invent, "progressArray": progress}, out,
              separators=(",", ":"))
