#!/usr/bin/env python3
"""The stand-in library gives every item the player collects only where the item-origin table
(scripts/library/item_origins.json) says, and gives it there.

A world clip gives an item where its child "d" + number on a view's frame is one the room collects
on that view (numbers above 50 on every view, above 20 on views 5 and up, for this game's number),
and where a cabinet item (an item of the views the cabinet rules name) holds a child "ding" +
number, which the open cabinet hands over. Usage: check_item_origins.py LIBRARY_DIR TABLE
"""
import json
import os
import re
import sys

WORLDS = {"wereld6": 1, "wereld6_2": 2, "wereld6_3": 3}
# Cabinets by level: (view, item) of the items the rules open as cabinets.
CABINETS = {2: {(4, 4), (4, 8)}}


def collectable(number, view):
    return number > 50 or (number > 20 and view > 4)


def span(placement, frames):
    f = placement.get("frames")
    if f is None:
        return range(1, frames + 1)
    if isinstance(f, int):
        return range(f, f + 1)
    return range(f[0], f[1] + 1)


def ding_numbers(symbols, name, seen=None):
    """Numbers of the ding children anywhere inside a symbol."""
    seen = seen or set()
    if name in seen or name not in symbols:
        return set()
    seen.add(name)
    found = set()
    for child in symbols[name].get("children", []):
        m = re.fullmatch(r"ding(\d+)", child.get("name", ""))
        if m:
            found.add(int(m.group(1)))
        if "symbol" in child:
            found |= ding_numbers(symbols, child["symbol"], seen)
    return found


def given_places(library):
    symbols = {}
    for path in sorted(os.listdir(library)):
        if path.endswith(".json"):
            symbols.update(json.load(open(os.path.join(library, path), encoding="utf-8"))["symbols"])
    places = {}
    for world, level in WORLDS.items():
        clip = symbols.get(world)
        if not clip:
            continue
        for child in clip.get("children", []):
            m = re.fullmatch(r"d(\d+)", child.get("name", ""))
            if not m:
                continue
            number = int(m.group(1))
            for view in span(child, clip.get("frames", 1)):
                if collectable(number, view):
                    places.setdefault(number, set()).add((level, view, None))
                if (view, number) in CABINETS.get(level, set()) and "symbol" in child:
                    for held in ding_numbers(symbols, child["symbol"]):
                        if held > 0:
                            places.setdefault(held, set()).add((level, view, number))
    return places


def table_places(table):
    places, names = {}, {}
    for entry in json.load(open(table, encoding="utf-8"))["items"]:
        names[entry["item"]] = entry["name"]
        for where in entry.get("library", []):
            places.setdefault(entry["item"], set()).add((where["level"], where["view"], where.get("cabinet")))
    return places, names


def describe(place):
    level, view, cabinet = place
    return "level %d view %d%s" % (level, view, "" if cabinet is None else " (cabinet item %d)" % cabinet)


def main():
    library, table = sys.argv[1], sys.argv[2]
    given = given_places(library)
    listed, names = table_places(table)
    problems = []
    for number in sorted(set(given) | set(listed)):
        name = names.get(number, "item %d" % number)
        for place in sorted(given.get(number, set()) - listed.get(number, set()), key=str):
            problems.append("the library gives %s (%d) in %s, which the origin table does not list"
                            % (name, number, describe(place)))
        for place in sorted(listed.get(number, set()) - given.get(number, set()), key=str):
            problems.append("the origin table gives %s (%d) in %s, where the library has none"
                            % (name, number, describe(place)))
    for p in problems:
        print(p)
    print("%d collectable items placed by the library, %d faults" % (len(given), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
