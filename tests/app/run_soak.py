#!/usr/bin/env python3
"""Random-input soak of the headless game: random taps, drags, focus changes and document calls
across every screen, for a time limit or a number of frames, in a fresh data folder. Fails when
the game exits non-zero (a crash, or a sanitizer's report in a sanitizer build) or traces a line
of the kind no input may cause. Prints the frames run and the memory at the start and the end.

usage: run_soak.py GAME [--seconds S] [--frames N] [--seed N] [--memory-every N] [--keep-trace FILE]
       run_soak.py --self-test
"""
import argparse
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


def self_test():
    wrong = [line for line in SELF_TEST_FAILURES if failure_of(line) != FAILURES[0][1]]
    wrong += [line for line in SELF_TEST_PASSES if failure_of(line)]
    if wrong:
        print("FAIL: the failure patterns misread:\n  " + "\n  ".join(wrong))
        return 1
    print("ok")
    return 0
MEMORY = re.compile(r"^memory after frame (\d+): resident (\d+) KiB, peak (\d+) KiB$")
TIME_LIMIT = re.compile(r"^headless: time limit of .* reached after frame (\d+)$")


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
        command = [args.game, "--headless", "--frames", str(frames), "--seed", str(args.seed),
                   "--random-input", str(args.seed), "--data-dir", data, "--fake-tracker",
                   "--memory-every", str(args.memory_every)]
        if args.seconds:
            command += ["--max-seconds", str(args.seconds)]
        print("soak: " + " ".join(command), flush=True)
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        kept = open(args.keep_trace, "w") if args.keep_trace else None
        failures, memory, lines = [], [], 0
        last_frame = frames
        for line in process.stdout:
            line = line.rstrip("\n")
            lines += 1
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
    print("soak: %d frames, %d trace lines, exit code %d" % (last_frame, lines, code))
    if memory:
        first, last = memory[0], memory[-1]
        print("soak: memory after frame %d: resident %d KiB, peak %d KiB; after frame %d: resident %d KiB, "
              "peak %d KiB" % (first[0], first[1], first[2], last[0], last[1], last[2]))
    if failures:
        print("FAIL: lines no input may cause:\n  " + "\n  ".join(failures))
        return 1
    if code != 0:
        print("FAIL: the game exited with %d:\n%s" % (code, errors[-4000:]))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
