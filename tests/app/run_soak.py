#!/usr/bin/env python3
"""Random-input soak of the headless game: random taps, drags, focus changes and document calls
across every screen, for a time limit or a number of frames, in a data folder that holds a save
with progress. Fails when the game exits non-zero (a crash, or a sanitizer's report in a sanitizer
build), traces a line of the kind no input may cause, or replaces the save it started from with a
fresh record although no reset was asked for. Prints the frames run and the memory at the start
and the end.

The save is watched through a mark no play writes: its progress entry 9, read back now and then
(`call savedView 9`). Until the first reset among the random calls (the runner traces each call it
makes), every read and, when no reset came at all, the save file at the end must still hold it. A
save asked for during the preloader, before the record is read, is what replaced it once: the
soak's own script asks for one there (a reset at frame 1, a save at a frame chosen by the seed).

usage: run_soak.py GAME [--seconds S] [--frames N] [--seed N] [--memory-every N] [--keep-trace FILE]
       run_soak.py --self-test
"""
import argparse
import json
import pathlib
import random
import re
import subprocess
import sys
import tempfile

# Lines no input may cause, each with what it means. The first is the runtime's own line for an
# error caught at a call into game code: "error in <what was running>: <message>".
FAILURES = [
    (re.compile(r"^error in .+?: "), "an error raised in game code"),
    (re.compile(r"stopped after"), "a frame script chain cut off"),
    (re.compile(r"contains itself"), "a cycle in the save"),
    (re.compile(r"failed|exception|error", re.IGNORECASE), "a failure of another kind"),
]

# Lines the patterns must take as failures, as the runtime writes them, and lines they must not.
SELF_TEST_FAILURES = [
    'error in mouseUp listener of MovieClip "continueBut": no such child',
    "error in frame 17 script of ruisLayerMC: bad frame",
    'error in onComplete callback of a tween of MovieClip "achter1": no screen',
    "error in frame step onTimers hook: stopped",
    "error in timer listener of Timer: timer broke",
    "error in enterFrame listener of Shape: update failed",
]
SELF_TEST_PASSES = [
    "memory after frame 5000: resident 81234 KiB, peak 90210 KiB",
    'tracker pageview "Start Screen"',
    "headless: time limit of 20 s reached after frame 4000",
]


def failure_of(line):
    """What a trace line means when no input may cause it, else None."""
    for pattern, meaning in FAILURES:
        if pattern.search(line):
            return meaning
    return None


# Traces of the save's mark, each with whether the watch must find the save replaced.
SELF_TEST_WATCH = [
    (["document: level 9 saved view 77", "document: level 9 saved view 77"], False),
    (["document: level 9 saved view 77", "document: level 9 saved view 0"], True),
    (["random input: frame 300: call resetGame 1", "document: level 9 saved view 0"], False),
    (["random input: frame 300: call saveToDisk", "document: level 9 saved view 0"], True),
]


def self_test():
    wrong = [line for line in SELF_TEST_FAILURES if failure_of(line) != FAILURES[0][1]]
    wrong += [line for line in SELF_TEST_PASSES if failure_of(line)]
    for lines, replaced in SELF_TEST_WATCH:
        watch = SaveWatch()
        for line in lines:
            watch.line(line)
        if (watch.problem is not None) != replaced:
            wrong.append(" / ".join(lines))
    if wrong:
        print("FAIL: the failure patterns misread:\n  " + "\n  ".join(wrong))
        return 1
    print("ok")
    return 0
MEMORY = re.compile(r"^memory after frame (\d+): resident (\d+) KiB, peak (\d+) KiB$")
TIME_LIMIT = re.compile(r"^headless: time limit of .* reached after frame (\d+)$")

SAVE_NAME = "QuorvTolvSave4.json"
# The mark: progress entry 9, which no play of this episode writes (a level's last view is a view
# number, at most 139).
MARK_ENTRY, MARK = 9, 77
MARK_READ = re.compile(r"^document: level %d saved view (.*)$" % MARK_ENTRY)
RESET_CALL = re.compile(r"^random input: frame (\d+): call resetGame\b")


def starting_save():
    """A save with progress: story step 3, items held, item states set, the mark."""
    levels = [[[0] * 106 for view in range(140)] for level in range(10)]
    extra = [[[0] * 106 for view in range(140)] for level in range(10)]
    invent = [[0] * 103 for level in range(10)]
    for level in (1, 2, 3):
        levels[level][5][12] = -1
        levels[level][34][3] = 2
        invent[level][1:4] = [44, 45, 46]
    progress = [0, 14, 0, 0, 0, 0, 0, 3, 0, 0]
    progress[MARK_ENTRY] = MARK
    return {"levelsArray": levels, "extraArray": extra, "inventArray": invent, "progressArray": progress}


def soak_script(seed, frames):
    """The soak's own input: a reset asked for at frame 1 and a save at a frame of the preloader
    (both before the record is read, whatever the random input does), the preloader's continue
    button, and reads of the mark: every 50 frames for the first 10,000, then every 1,000."""
    chooser = random.Random(seed)
    lines = ["1 call resetGame 1", "%d call saveToDisk" % chooser.randint(2, 50), "%d tap 400 400" % chooser.randint(2, 50)]
    last = min(frames, 3_000_000)
    lines += ["%d call savedView %d" % (frame, MARK_ENTRY) for frame in range(50, min(last, 10_000) + 1, 50)]
    lines += ["%d call savedView %d" % (frame, MARK_ENTRY) for frame in range(11_000, last + 1, 1_000)]
    return "\n".join(lines) + "\n"


class SaveWatch:
    """Follows the trace: the mark must be read back unchanged until the first reset asked for."""

    def __init__(self):
        self.reset_at = None
        self.reads = 0
        self.problem = None

    def line(self, line):
        if self.reset_at is None and (match := RESET_CALL.match(line)):
            self.reset_at = int(match.group(1))
        elif match := MARK_READ.match(line):
            self.reads += 1
            if self.reset_at is None and self.problem is None and match.group(1) != str(MARK):
                self.problem = ("the save was replaced by a fresh record with no reset asked for: its mark "
                                "reads %s, not %d (read %d)" % (match.group(1), MARK, self.reads))

    def check_file(self, save):
        if self.problem or self.reset_at is not None:
            return
        try:
            progress = json.loads(save.read_text())["progressArray"]
        except (OSError, ValueError, KeyError) as error:
            self.problem = "the save file cannot be read back (%s)" % error
            return
        if progress[MARK_ENTRY] != MARK:
            self.problem = "the save file was replaced by a fresh record with no reset asked for: %s" % progress


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("game", nargs="?")
    parser.add_argument("--seconds", type=float, default=0)
    parser.add_argument("--frames", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--memory-every", type=int, default=10000)
    parser.add_argument("--keep-trace")
    parser.add_argument("--self-test", action="store_true", help="check the failure patterns and stop")
    args = parser.parse_args()
    if args.self_test:
        return self_test()
    if not args.game:
        parser.error("give the game to run")
    if not args.seconds and not args.frames:
        parser.error("give --seconds or --frames")
    frames = args.frames or 2_000_000_000
    with tempfile.TemporaryDirectory(prefix="soak-") as data:
        save = pathlib.Path(data) / SAVE_NAME
        save.write_text(json.dumps(starting_save(), separators=(",", ":")))
        script = pathlib.Path(data) / "soak-input.txt"
        script.write_text(soak_script(args.seed, frames))
        command = [args.game, "--headless", "--frames", str(frames), "--seed", str(args.seed),
                   "--random-input", str(args.seed), "--data-dir", data, "--fake-tracker",
                   "--memory-every", str(args.memory_every), "--input", str(script)]
        if args.seconds:
            command += ["--max-seconds", str(args.seconds)]
        print("soak: " + " ".join(command), flush=True)
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        kept = open(args.keep_trace, "w") if args.keep_trace else None
        failures, memory, lines = [], [], 0
        watch = SaveWatch()
        last_frame = frames
        for line in process.stdout:
            line = line.rstrip("\n")
            lines += 1
            watch.line(line)
            if kept:
                kept.write(line + "\n")
            if match := MEMORY.match(line):
                memory.append(tuple(int(g) for g in match.groups()))
                print("soak: " + line, flush=True)
            elif match := TIME_LIMIT.match(line):
                last_frame = int(match.group(1))
            elif len(failures) < 20 and (meaning := failure_of(line)):
                failures.append("%s (%s)" % (line, meaning))
        errors = process.stderr.read()
        code = process.wait()
        if kept:
            kept.close()
        watch.check_file(save)
    print("soak: %d frames, %d trace lines, exit code %d" % (last_frame, lines, code))
    print("soak: the save's mark read %d times; %s" % (
        watch.reads, "the first reset asked for at frame %d" % watch.reset_at if watch.reset_at else "no reset asked for"))
    if memory:
        first, last = memory[0], memory[-1]
        print("soak: memory after frame %d: resident %d KiB, peak %d KiB; after frame %d: resident %d KiB, "
              "peak %d KiB" % (first[0], first[1], first[2], last[0], last[1], last[2]))
    if failures:
        print("FAIL: lines no input may cause:\n  " + "\n  ".join(failures))
        return 1
    if watch.problem:
        print("FAIL: " + watch.problem)
        return 1
    if not watch.reads:
        print("FAIL: the save's mark was never read back")
        return 1
    if code != 0:
        print("FAIL: the game exited with %d:\n%s" % (code, errors[-4000:]))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
