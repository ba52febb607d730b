#!/usr/bin/env python3
"""Runs the headless game twice without --seed, each on a fresh data folder, and checks that the
runs drew different seeds (traced as "random seed N") and so stored different analytics visitor
records (`utma`); then twice with one --seed, which must store the same visitor record.

usage: check_fresh_seeds.py GAME
"""
import json
import os
import pathlib
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(game, work, seed=None):
    work.mkdir(parents=True)
    command = [game, "--headless", "--frames", "60", "--data-dir", "data"]
    if seed is not None:
        command += ["--seed", seed]
    # No analytics address: hits are counted, not sent; the records are stored all the same.
    env = {k: v for k, v in os.environ.items() if k != "QUORVTOLV_ANALYTICS_URL"}
    result = subprocess.run(command, cwd=work, capture_output=True, text=True, timeout=300, env=env)
    if result.returncode != 0:
        fail("the run exited with %d: %s" % (result.returncode, result.stderr[-2000:]))
    seeds = [line for line in result.stdout.splitlines() if line.startswith("random seed ")]
    if len(seeds) != 1:
        fail("expected one 'random seed' line, found %s" % seeds)
    records = [p for p in (work / "data").rglob("*.json") if "utma" in json.loads(p.read_text())]
    if len(records) != 1:
        fail("expected one stored analytics record with utma, found %s" % records)
    return seeds[0], json.loads(records[0].read_text())["utma"]


def main():
    game = str(pathlib.Path(sys.argv[1]).resolve())
    with tempfile.TemporaryDirectory(prefix="fresh-seeds-") as temp:
        root = pathlib.Path(temp)
        first_seed, first_utma = run(game, root / "a")
        second_seed, second_utma = run(game, root / "b")
        if first_seed == second_seed:
            fail("two runs without --seed drew the same seed: %s" % first_seed)
        if first_utma == second_utma:
            fail("two fresh installs stored the same visitor record: %s" % first_utma)
        fixed = [run(game, root / name, "7") for name in ("c", "d")]
        if fixed[0] != fixed[1]:
            fail("two runs with --seed 7 differ: %s / %s" % (fixed[0], fixed[1]))
        if fixed[0][0] != "random seed 7":
            fail("the given seed was traced as %r" % fixed[0][0])
    print("ok: %s / %s" % (first_seed, second_seed))


if __name__ == "__main__":
    main()
