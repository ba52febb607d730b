#!/usr/bin/env python3
"""Runs one scenario case folder against the headless runner.

A case folder holds `case.json` and, per run, an input script and an expected trace:

  {"description": "...",
   "runs": [{"frames": 200, "input": "input.txt", "expect": "expected.txt",
             "absent": ["a line that must not appear"], "args": ["--flag"]}],
   "save_before": "stored.json",            # optional: save file present before the first run
   "save_before_made_by": "make_save.py",   # optional: a script that writes that file (its path given)
   "save_after": {"absent": true} | {"equals": {...}, "cells": {"levelsArray/1/3/9": 2}, "lengths": {...},
                                     "moved_aside": true, "moved_aside_equals": "stored.json",
                                     "unchanged": true}}
A run may also hold "save" (the same checks after that run), "counts" ({"pattern": n}) and "seed".
Any other key is refused before anything runs, naming the key and the case: a misspelt "absent"
or "expect" would otherwise switch its check off without a word.

`run_scenario.py --self-test CASES_DIR` checks every descriptor under CASES_DIR and that a misspelt
key fails a case.

Runs share one data folder, so a second run starts from what the first one saved. An expected trace
lists lines that must appear in this order (others may come between them); a line starting with
"~" only has to be contained in a trace line.
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SAVE_NAME = "QuorvTolvSave4.json"

# The keys a descriptor may hold, at each of its levels.
CASE_KEYS = {"description", "runs", "save_before", "save_before_made_by", "save_after"}
RUN_KEYS = {"frames", "seed", "input", "args", "expect", "absent", "counts", "save"}
SAVE_KEYS = {"absent", "equals", "cells", "lengths", "moved_aside", "moved_aside_equals", "unchanged"}


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def matches(pattern, line):
    return pattern[1:] in line if pattern.startswith("~") else pattern == line


def descriptor_problems(case):
    """One line for each key of a case descriptor that no check reads; empty when there is none."""
    problems = []

    def refuse_unknown(where, rule, known):
        if not isinstance(rule, dict):
            problems.append("%s is not an object" % where)
            return
        problems.extend('unknown key "%s" in %s (known: %s)' % (key, where, ", ".join(sorted(known)))
                        for key in rule if key not in known)

    refuse_unknown("the case", case, CASE_KEYS)
    if not isinstance(case, dict):
        return problems
    runs = case.get("runs")
    if not isinstance(runs, list) or not runs:
        problems.append('the case has no "runs" (a list of at least one run)')
        runs = []
    for index, run in enumerate(runs):
        refuse_unknown("run %d" % index, run, RUN_KEYS)
        if isinstance(run, dict) and "save" in run:
            refuse_unknown('the "save" of run %d' % index, run["save"], SAVE_KEYS)
    if "save_after" in case:
        refuse_unknown('"save_after"', case["save_after"], SAVE_KEYS)
    return problems


def check_trace(expected_file, lines):
    expected = [l.rstrip("\n") for l in expected_file.read_text().splitlines() if l.strip() and not l.startswith("#")]
    position = 0
    for pattern in expected:
        while position < len(lines) and not matches(pattern, lines[position]):
            position += 1
        if position == len(lines):
            fail("expected trace line not found in order: " + pattern)
        position += 1


def check_save(rule, data_dir, previous, case_dir):
    save = pathlib.Path(data_dir) / SAVE_NAME
    if "moved_aside" in rule:
        aside = [p for p in pathlib.Path(data_dir).iterdir() if p.name != SAVE_NAME and p.name.startswith("QuorvTolvSave4")]
        if bool(aside) != rule["moved_aside"]:
            fail("moved-aside files: %s" % [p.name for p in aside])
        if "moved_aside_equals" in rule:
            kept = (case_dir / rule["moved_aside_equals"]).read_bytes()
            if [p.read_bytes() for p in aside] != [kept]:
                fail("the moved-aside file is not the stored file unchanged")
    if rule.get("absent"):
        if save.exists():
            fail("a save file was written")
        return
    if not save.exists():
        fail("no save file")
    data = json.loads(save.read_text())
    for key, value in rule.get("equals", {}).items():
        if data.get(key) != value:
            fail("save key %s is %s, expected %s" % (key, json.dumps(data.get(key))[:200], json.dumps(value)))
    for path, value in rule.get("cells", {}).items():
        node = data
        for step in path.split("/"):
            node = node[int(step)] if isinstance(node, list) else node[step]
        if node != value:
            fail("save cell %s is %s, expected %s" % (path, node, value))
    for key, length in rule.get("lengths", {}).items():
        if len(data.get(key, [])) != length:
            fail("save key %s has %d entries, expected %d" % (key, len(data.get(key, [])), length))
    if rule.get("unchanged") and previous is not None and data != previous:
        fail("the save differs from the one the previous run wrote")
    return data


def self_test(cases_dir):
    """Every descriptor under cases_dir is accepted, and a misspelt key fails a case that would pass
    without it, naming the key and the case. Prints "ok" and returns 0, else the misreadings and 1."""
    wrong = ["%s: %s" % (descriptor.parent.name, problem)
             for descriptor in sorted(cases_dir.glob("*/case.json"))
             for problem in descriptor_problems(json.loads(descriptor.read_text()))]
    if not list(cases_dir.glob("*/case.json")):
        wrong.append("no case folders in %s" % cases_dir)
    # (folder name, descriptor, exit code, a part of the runner's last line)
    cases = [
        ("clean", {"runs": [{"frames": 1}]}, 0, "ok"),
        ("spelt", {"runs": [{"frames": 1, "absent": ["a forbidden line"]}]}, 1, "traced a forbidden line"),
        ("absnet", {"runs": [{"frames": 1, "absnet": ["a forbidden line"]}]}, 1,
         'case absnet: unknown key "absnet" in run 0'),
        ("expcet", {"runs": [{"frames": 1, "expcet": "expected.txt"}]}, 1,
         'case expcet: unknown key "expcet" in run 0'),
        ("run_save", {"runs": [{"frames": 1, "save": {"absnet": True}}]}, 1,
         'case run_save: unknown key "absnet" in the "save" of run 0'),
        ("save_after", {"runs": [{"frames": 1}], "save_after": {"equal": {}}}, 1,
         'case save_after: unknown key "equal" in "save_after"'),
        ("case_level", {"runs": [{"frames": 1}], "save_befor": "stored.json"}, 1,
         'case case_level: unknown key "save_befor" in the case'),
        ("no_runs", {"rusn": [{"frames": 1}]}, 1, 'case no_runs: unknown key "rusn" in the case'),
    ]
    with tempfile.TemporaryDirectory(prefix="scenario-self-test-") as folder:
        folder = pathlib.Path(folder)
        # A stand-in for the game: it traces one line and exits 0.
        game = folder / "game"
        game.write_text("#!/bin/sh\necho 'a forbidden line'\n")
        game.chmod(0o755)
        for name, case, code, message in cases:
            (folder / name).mkdir()
            (folder / name / "case.json").write_text(json.dumps(case))
            result = subprocess.run([sys.executable, __file__, str(game), str(folder / name)],
                                    capture_output=True, text=True)
            last = (result.stdout.strip().splitlines() or [""])[-1]
            if result.returncode != code or message not in last:
                wrong.append("%s: exit %d, %r (expected exit %d and %r)" % (name, result.returncode, last, code, message))
    if wrong:
        print("FAIL: descriptors misread:\n  " + "\n  ".join(wrong))
        return 1
    print("ok")
    return 0


def main():
    if sys.argv[1] == "--self-test":
        sys.exit(self_test(pathlib.Path(sys.argv[2])))
    runner, case_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    case = json.loads((case_dir / "case.json").read_text())
    problems = descriptor_problems(case)
    if problems:
        fail("case %s: %s" % (case_dir.name, "; ".join(problems)))
    data_dir = tempfile.mkdtemp(prefix="scenario-")
    try:
        if "save_before" in case:
            shutil.copy(case_dir / case["save_before"], pathlib.Path(data_dir) / SAVE_NAME)
        if "save_before_made_by" in case:
            subprocess.run([sys.executable, str(case_dir / case["save_before_made_by"]),
                            str(pathlib.Path(data_dir) / SAVE_NAME)], check=True)
        previous = None
        for index, run in enumerate(case["runs"]):
            command = [runner, "--headless", "--frames", str(run.get("frames", 120)), "--seed",
                       str(run.get("seed", 1)), "--data-dir", data_dir, "--fake-tracker", "--sound-report"]
            if "input" in run:
                command += ["--input", str(case_dir / run["input"])]
            command += run.get("args", [])
            result = subprocess.run(command, capture_output=True, text=True)
            if result.returncode != 0:
                fail("run %d exited with %d: %s" % (index, result.returncode, result.stderr[-2000:]))
            lines = result.stdout.splitlines()
            if os.environ.get("SCENARIO_PRINT"):
                print("\n".join(lines))
            if "expect" in run:
                check_trace(case_dir / run["expect"], lines)
            for forbidden in run.get("absent", []):
                if any(matches(forbidden, line) for line in lines):
                    fail("run %d traced a forbidden line: %s" % (index, forbidden))
            for pattern, expected in run.get("counts", {}).items():
                found = sum(1 for line in lines if matches(pattern, line))
                if found != expected:
                    fail("run %d traced %d lines like %s, expected %d" % (index, found, pattern, expected))
            if "save" in run:
                previous = check_save(run["save"], data_dir, previous, case_dir)
        if "save_after" in case:
            check_save(case["save_after"], data_dir, previous, case_dir)
    finally:
        shutil.rmtree(data_dir, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
