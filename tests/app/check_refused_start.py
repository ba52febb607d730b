#!/usr/bin/env python3
"""A run whose document cannot be made, or that lacks what the game cannot run without, must not
pass for a good one: the headless runner exits non-zero and traces why. Cases: the library file
that holds the shell's symbols refused as malformed, refused for a clip that places itself twice,
or refused because another file defined its `Main` first; a library without a screen or without
the preloader's button; and a document class name that nothing registers. With --window the same
refusal in the window (SDL's offscreen driver): a non-zero exit and the reason on standard error.

usage: check_refused_start.py GAME LIBRARY_DIR [--window]
"""
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

SHELL_SYMBOLS = "Main, BlackScreen, startMenu, brokSelect, pauseMenu, endMenu, resetMenu, infoMenu, menuKnopMC"


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def expect_refused(game, args, reason, data, traced=()):
    command = [game, "--headless", "--frames", "30", "--fake-tracker", "--data-dir", data] + args
    result = subprocess.run(command, capture_output=True, text=True, timeout=120)
    lines = result.stdout.splitlines()
    if result.returncode == 0:
        fail("%s: exit code 0; trace:\n%s" % (args, result.stdout[-2000:]))
    for wanted in ["headless: %s; nothing to run" % reason] + list(traced):
        if wanted not in lines:
            fail("%s: no line %r; trace:\n%s" % (args, wanted, result.stdout[-2000:]))
    if any(line.startswith("tracker ") for line in lines):
        fail("%s: the document started before the refusal:\n%s" % (args, result.stdout[-2000:]))
    print("ok: %s exits with %d: %s" % (" ".join(args), result.returncode, reason))


def expect_refused_window(game, library, reason, data):
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_VIDEO_EGL_DRIVER="/nonexistent/libEGL.so")
    command = [game, "--frames", "30", "--fake-tracker", "--data-dir", data, "--library", library]
    result = subprocess.run(command, capture_output=True, text=True, timeout=120, env=env)
    wanted = "quorvtolv: The game cannot start: %s." % reason
    if result.returncode == 0 or wanted not in result.stderr.splitlines():
        fail("window: exit %d, no line %r on standard error:\n%s" % (result.returncode, wanted, result.stderr[-2000:]))
    print("ok: the window exits with %d: %s" % (result.returncode, wanted))


def library_copy(source, temp, name):
    copy = pathlib.Path(temp) / name
    shutil.copytree(source, copy)
    return copy


def edit_shell(library, change):
    path = library / "shell.json"
    data = json.loads(path.read_text())
    change(data["symbols"])
    path.write_text(json.dumps(data))


def main():
    game, library = sys.argv[1], pathlib.Path(sys.argv[2])
    window = "--window" in sys.argv[3:]
    with tempfile.TemporaryDirectory(prefix="refused-start-") as temp:
        data = str(pathlib.Path(temp) / "data")
        lacking = "the library lacks symbols the game needs: "

        malformed = library_copy(library, temp, "malformed")
        (malformed / "shell.json").write_text('{"symbols": {"Main": ')

        cycle = library_copy(library, temp, "cycle")
        edit_shell(cycle, lambda symbols: symbols["buttonMC"].update(
            {"children": [{"symbol": "buttonMC"}, {"symbol": "buttonMC"}]}))

        main_twice = library_copy(library, temp, "main_twice")
        (main_twice / "a_main.json").write_text('{"symbols": {"Main": {"kind": "clip"}}}')

        no_screen = library_copy(library, temp, "no_screen")
        edit_shell(no_screen, lambda symbols: symbols.pop("brokSelect"))

        no_button = library_copy(library, temp, "no_button")
        edit_shell(no_button, lambda symbols: symbols.pop("buttonMC"))

        if window:
            expect_refused_window(game, str(no_screen), lacking + "brokSelect", data)
            return
        expect_refused(game, ["--library", str(malformed)], lacking + SHELL_SYMBOLS, data)
        expect_refused(game, ["--library", str(cycle)], lacking + SHELL_SYMBOLS, data, [
            "library: refused %s: /symbols/buttonMC/children/0: a cycle of placements (a clip would contain "
            "itself): buttonMC -> buttonMC" % (cycle / "shell.json")])
        expect_refused(game, ["--library", str(main_twice)], lacking + SHELL_SYMBOLS.replace("Main, ", ""), data, [
            "library: refused %s: /symbols/Main: already defined in %s" % (main_twice / "shell.json",
                                                                          main_twice / "a_main.json")])
        expect_refused(game, ["--library", str(no_screen)], lacking + "brokSelect", data)
        expect_refused(game, ["--library", str(no_button)], lacking + "buttonMC (placed by preloaderMC)", data)
        expect_refused(game, ["--document", "NoSuchDocument"], "no document class NoSuchDocument", data)


if __name__ == "__main__":
    main()
