#!/usr/bin/env python3
"""The headless sound output (--audio-out) stays byte for byte what it was: a run of the start
screen (its music, a button's click) is written to a WAV file whose SHA-256 must match the one
recorded in the golden file. After a deliberate change of the sound, record the new digest with
--update.

usage: check_sound_golden.py GAME INPUT_SCRIPT FRAMES GOLDEN_FILE [--update]
"""
import hashlib
import os
import subprocess
import sys
import tempfile


def main():
    game, script, frames, golden = sys.argv[1:5]
    update = sys.argv[5:] == ["--update"]
    with tempfile.TemporaryDirectory(prefix="sound-golden-") as work:
        wav = os.path.join(work, "sound.wav")
        run = subprocess.run([game, "--headless", "--seed", "1", "--frames", frames, "--fake-tracker",
                              "--data-dir", os.path.join(work, "data"), "--input", script, "--audio-out", wav],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0 or not os.path.exists(wav):
            print("FAIL: the run failed (exit %d):\n%s" % (run.returncode, run.stdout[-3000:]))
            return 1
        with open(wav, "rb") as f:
            data = f.read()
    digest = hashlib.sha256(data).hexdigest()
    if update:
        with open(golden, "w") as f:
            f.write(digest + "\n")
        print("recorded %s (%d bytes)" % (digest, len(data)))
        return 0
    with open(golden) as f:
        expected = f.read().split()[0]
    print("%d bytes, sha256 %s" % (len(data), digest))
    if digest != expected:
        print("FAIL: the sound differs from the golden %s" % expected)
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
