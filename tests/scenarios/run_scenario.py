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
A run may also hold "save" (the same checks after that run) and "counts" ({"pattern": n}).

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


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def matches(pattern, line):
    return pattern[1:] in line if pattern.startswith("~") else pattern == line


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


def main():
    runner, case_dir = sys.argv[1], pathlib.Path(sys.argv[2])
    case = json.loads((case_dir / "case.json").read_text())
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
