#!/usr/bin/env python3
"""A run whose document class cannot be made must not pass for a good one: the headless runner
exits non-zero and traces why. Cases: the library file that holds the document's symbol refused
as malformed, and a document class name that nothing registers.

usage: check_refused_start.py GAME LIBRARY_DIR
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expect_refused(game, args, reason, data):
    command = [game, "--headless", "--frames", "30", "--fake-tracker", "--data-dir", data] + args
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    lines = result.stdout.splitlines()
    if result.returncode == 0:
        fail("%s: exit code 0; trace:\n%s" % (args, result.stdout[-2000:]))
    wanted = "headless: %s; nothing to run" % reason
    if wanted not in lines:
        fail("%s: no line %r; trace:\n%s" % (args, wanted, result.stdout[-2000:]))
    print("ok: %s exits with %d: %s" % (" ".join(args), result.returncode, wanted))


def main():
    game, library = sys.argv[1], pathlib.Path(sys.argv[2])
    with tempfile.TemporaryDirectory(prefix="refused-start-") as temp:
        refused = pathlib.Path(temp) / "library"
        shutil.copytree(library, refused)
        (refused / "shell.json").write_text('{"symbols": {"Main": ')
        data = str(pathlib.Path(temp) / "data")
        expect_refused(game, ["--library", str(refused)], "the document class Main has no symbol in the library", data)
        expect_refused(game, ["--document", "NoSuchDocument"], "no document class NoSuchDocument", data)


if __name__ == "__main__":
    main()
