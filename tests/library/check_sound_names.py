#!/usr/bin/env python3
"""Every sound name the game's code can play is a sound of the stand-in library.

The names are collected from the code: the string literals in the arguments of every call of the
sound manager's playSound, playMusic and playRadio, and, where a call passes a name it did not
write out, from the table or function that gives it (RESOLVED below: a new way of naming a sound
fails this check until it is listed there). A library sound is a symbol of kind "sound" named after
the sound with "MC" appended. Usage: check_sound_names.py SOURCE_ROOT LIBRARY_DIR
"""
import glob
import json
import os
import re
import sys

CALL = re.compile(r"\bplay(Sound|Music|Radio)\s*\(")
LITERAL = re.compile(r'"((?:[^"\\]|\\.)*)"')

# Names built at run time: the prefix and the numbers appended to it.
BUILT = {"woosh": range(1, 5)}

# Arguments that name a sound without writing it out, by file and argument: how to find the names
# in that file (a regular expression whose group 1 is a name), or None where no name can be played
# in this episode.
RESOLVED = {
    ("src/worlds/wereld6_2Wall4.cpp", "kVoice"): r'"(phone\w+)"',
    ("src/worlds/wereld6_2Wall4.cpp", "sound"): r'step\(\s*\d+\s*,\s*"\w+"\s*,\s*"(\w+)"\s*\)',
    ("src/shell/brokSelect.cpp", "musicFor"): r'return "(\w+)";',
    # The room screen's level music belongs to other game numbers; this episode (game 6) has none.
    ("src/shell/MainScreens.cpp", "music"): None,
}

# The sound manager itself passes on the names it is given.
SKIP = {"src/shell/Sounds.cpp", "src/shell/Sounds.h"}

# Helpers that only pass on the name of their own callers' calls (which are collected themselves).
PASSING_ON = {("src/worlds/LevelWorld.cpp", "name"), ("src/worlds/ObjectsClassContainers.cpp", "name")}


def arguments(text, start):
    """The text between the parenthesis at start - 1 and its partner."""
    depth, i = 1, start
    while depth and i < len(text):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
        elif text[i] == '"':
            i = text.index('"', i + 1)
            while text[i - 1] == "\\":
                i = text.index('"', i + 1)
        i += 1
    return text[start:i - 1]


def first_argument(args):
    depth = 0
    for i, c in enumerate(args):
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            return args[:i].strip()
    return args.strip()


def played_names(root):
    names, problems = {}, []
    files = sorted(glob.glob(os.path.join(root, "src", "**", "*.cpp"), recursive=True)
                   + glob.glob(os.path.join(root, "src", "**", "*.h"), recursive=True)
                   + glob.glob(os.path.join(root, "app", "**", "*.cpp"), recursive=True))
    for path in files:
        rel = os.path.relpath(path, root).replace(os.sep, "/")
        if rel in SKIP:
            continue
        text = open(path, encoding="utf-8").read()
        for call in CALL.finditer(text):
            line = text.count("\n", 0, call.start()) + 1
            args = arguments(text, call.end())
            first = first_argument(args)
            if not first or re.fullmatch(r"(const\s+)?(std::string|char\s*\*|const\s+char\s*\*)?\s*&?\s*\w+$", first) \
                    and re.match(r"(const\s|std::string|char)", first):
                continue  # a declaration, not a call
            literals = LITERAL.findall(first)
            where = "%s:%d" % (rel, line)
            built = re.fullmatch(r'"(\w+)"\s*\+.*', first)
            if built:
                prefix = built.group(1)
                if prefix not in BUILT:
                    problems.append("%s: a sound name built from \"%s\": list its names in BUILT" % (where, prefix))
                for n in BUILT.get(prefix, []):
                    names.setdefault(prefix + str(n), where)
                continue
            if literals:
                for name in literals:
                    names.setdefault(name, where)
                continue
            ident = re.match(r"[A-Za-z_]\w*", first)
            key = (rel, ident.group(0) if ident else first)
            if key in PASSING_ON:
                continue
            if key not in RESOLVED:
                problems.append("%s: the sound name %s is not written out: list where its names come from in RESOLVED"
                                % (where, first))
                continue
            if RESOLVED[key] is None:
                continue
            found = re.findall(RESOLVED[key], text)
            if not found:
                problems.append("%s: no names found for %s" % (where, first))
            for name in found:
                names.setdefault(name, where)
    return names, problems


def library_sounds(library):
    sounds = set()
    for path in sorted(glob.glob(os.path.join(library, "*.json"))):
        for name, symbol in json.load(open(path, encoding="utf-8"))["symbols"].items():
            if symbol.get("kind") == "sound" and name.endswith("MC"):
                sounds.add(name[:-2])
    return sounds


def main():
    root, library = sys.argv[1], sys.argv[2]
    names, problems = played_names(root)
    sounds = library_sounds(library)
    missing = sorted(n for n in names if n not in sounds)
    for n in missing:
        problems.append("%s: the sound \"%s\" is played but the library has no %sMC" % (names[n], n, n))
    for p in problems:
        print(p)
    print("%d sound names played, %d library sounds, %d faults" % (len(names), len(sounds), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
