#!/usr/bin/env python3
"""Runs the headless game twice with one input script and seed and checks that the runs agree:
the same trace, line for line (hashes of the display list at every screenshot included), and the
same screenshots, byte for byte, and the same sound (the WAV of --audio-out), byte for byte. Also checks that the hashes follow what is shown (they are not
all the same), so a hash that ignored the display list could not pass.

usage: check_determinism.py GAME SCRIPT FRAMES SEED
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def run(game, script, frames, seed, work):
    # Both runs use the same folder (emptied in between), so paths in the trace agree too.
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    command = [game, "--headless", "--frames", frames, "--seed", seed, "--input", script, "--data-dir", "data",
               "--fake-tracker", "--sound-report", "--display-hash", "--audio-out", "sound.wav"]
    result = subprocess.run(command, cwd=work, capture_output=True, text=True, timeout=600)
    if result.returncode != 0:
        fail("the run exited with %d: %s" % (result.returncode, result.stderr[-2000:]))
    shots = {p.name: p.read_bytes() for p in sorted(work.glob("*.png"))}
    shots["sound.wav"] = (work / "sound.wav").read_bytes()
    return result.stdout.splitlines(), shots


def main():
    game, script, frames, seed = str(pathlib.Path(sys.argv[1]).resolve()), str(pathlib.Path(sys.argv[2]).resolve()), sys.argv[3], sys.argv[4]
    with tempfile.TemporaryDirectory(prefix="determinism-") as temp:
        work = pathlib.Path(temp) / "run"
        first_trace, first_shots = run(game, script, frames, seed, work)
        second_trace, second_shots = run(game, script, frames, seed, work)
    for number, (a, b) in enumerate(zip(first_trace, second_trace), 1):
        if a != b:
            fail("trace line %d differs:\n  first:  %s\n  second: %s" % (number, a, b))
    if len(first_trace) != len(second_trace):
        fail("the traces have %d and %d lines" % (len(first_trace), len(second_trace)))
    hashes = [line.split(": ", 1)[1].split(" ")[0] for line in first_trace if line.startswith("display list hash")]
    shots = [line for line in first_trace if line.startswith("screenshot not available")]
    if shots:
        fail("screenshots were not written: %s" % shots)
    sound = first_shots.pop("sound.wav")
    if sound != second_shots.pop("sound.wav"):
        fail("the sound differs between the runs")
    # One frame's 735 stereo samples per frame after the 44-byte header, and something heard.
    if len(sound) != 44 + int(frames) * 735 * 4:
        fail("the sound holds %d bytes for %s frames" % (len(sound), frames))
    if not any(sound[44:]):
        fail("the sound is silent")
    if len(hashes) != len(first_shots) or not hashes:
        fail("%d hashes for %d screenshots" % (len(hashes), len(first_shots)))
    if len(set(hashes)) < len(hashes) // 2:
        fail("the display list hashes hardly change between screens: %s" % hashes)
    if first_shots.keys() != second_shots.keys():
        fail("the runs wrote different screenshots: %s / %s" % (sorted(first_shots), sorted(second_shots)))
    for name in first_shots:
        if first_shots[name] != second_shots[name]:
            fail("screenshot %s differs between the runs" % name)
    print("ok: %d trace lines, %d screenshots with their hashes agree" % (len(first_trace), len(hashes)))


if __name__ == "__main__":
    main()
