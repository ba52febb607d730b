#!/usr/bin/env python3
"""Saves asked for during the preloader, before the record is read, change nothing: the same play
from one save, with a save asked for every frame from frame 1, every 37 frames, and never, ends in
one file, byte for byte, that still holds what the save held.

The save is made by a first run (level 1 entered, the scissors taken, the pause screen saves); each
of the three runs starts from a copy of it, enters level 1 again, takes the next item and saves on
the pause screen.

usage: check_preloader_saves.py GAME
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile

SAVE_NAME = "QuorvTolvSave4.json"

# Continue on the preloader and the start screen, level 1 from the world select, the item on wall
# 4, the room's menu button: the pause screen saves a second later.
MAKE_SAVE = ["5 tap 400 400", "110 tap 400 300", "190 tap 200 240", "361 tap 680 240", "451 tap 335 365",
             "480 tap 25 30"]
MAKE_SAVE_FRAMES = 620
# From the save: level 1 opens on the wall it was left on; the next wall's item, then the pause
# screen.
PLAY = ["5 tap 400 400", "110 tap 400 300", "190 tap 200 240", "361 tap 680 240", "451 tap 315 360",
        "490 tap 25 30"]
PLAY_FRAMES = 640


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(game, work, lines, frames):
    work.mkdir(parents=True, exist_ok=True)
    script = work / "input.txt"
    script.write_text("\n".join(lines) + "\n")
    result = subprocess.run([game, "--headless", "--frames", str(frames), "--seed", "1", "--input", str(script),
                             "--data-dir", str(work / "data"), "--fake-tracker"],
                            capture_output=True, text=True, timeout=1200)
    if result.returncode != 0:
        fail("the run exited with %d: %s" % (result.returncode, result.stderr[-2000:]))
    save = work / "data" / SAVE_NAME
    if not save.exists():
        fail("the run left no save:\n" + result.stdout[-2000:])
    return save.read_bytes()


def held_items(save):
    return [item for item in json.loads(save)["inventArray"][1] if item]


def main():
    game = str(pathlib.Path(sys.argv[1]).resolve())
    with tempfile.TemporaryDirectory(prefix="preloader-saves-") as temp:
        temp = pathlib.Path(temp)
        start = run(game, temp / "start", MAKE_SAVE, MAKE_SAVE_FRAMES)
        if not held_items(start):
            fail("the first run's save holds no item")
        ends = {}
        for name, every in (("never", None), ("every 37 frames", 37), ("every frame", 1)):
            work = temp / name.replace(" ", "_")
            (work / "data").mkdir(parents=True)
            (work / "data" / SAVE_NAME).write_bytes(start)
            saves = [] if every is None else ["%d call saveToDisk" % frame for frame in range(1, PLAY_FRAMES + 1, every)]
            ends[name] = run(game, work, PLAY + saves, PLAY_FRAMES)
    never = ends["never"]
    before, after = held_items(start), held_items(never)
    if after[:len(before)] != before or len(after) <= len(before):
        fail("the play without saves did not keep the save's items and take one more: %s, then %s" % (before, after))
    for name, end in ends.items():
        if end != never:
            fail("saving %s ends in another file than never saving: items %s, story step %s (never: %s, %s)" % (
                name, held_items(end), json.loads(end)["progressArray"][7], after,
                json.loads(never)["progressArray"][7]))
    print("ok: one file of %d bytes; items %s" % (len(never), after))


if __name__ == "__main__":
    main()
