#!/usr/bin/env python3
"""The window's sound has no gaps of its own making. The game runs in its window on a virtual X
display (Xvfb) with SDL's disk audio driver, which writes what the device reads to a file, at a
pace set by SDL_DISKAUDIODELAY that does not match the frame clock. Clicks (xdotool) take it to
the start screen, or on into level 1; it stays there for the given wall-clock seconds and is then
closed (SIGTERM, which SDL turns into a quit).

Between the first and the last sound of the file, every silent stretch of 20 ms or more must be one
the game traced as the device running dry ("sound: ran dry at sample ..."): the frames stalled
longer than the queue lasts, which a loaded machine may cause and the feed cannot help. And no run
dry may start at the first read after a frame's sound was queued: the feed keeps more than a read
queued after every frame, so that would be the feed's fault (a queue dropped, too little queued).

usage: check_window_sound.py GAME --scene start|level --seconds S --delay MS [--keep DIR]
       check_window_sound.py --figures GAME ...   (only measure the silent stretches, for any build)
       check_window_sound.py --self-test
Exits 77 (skipped) when Xvfb or xdotool is missing.
"""
import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

RATE = 44100
FRAME_BYTES = 4  # 16-bit stereo, as the game opens the device
MIN_GAP_MS = 20
# Silent stretches are exact zeros: the mix of a playing music never holds this many in a row, and
# a dry run's own edges may run on into a few zero samples of the sound around it.
EDGE_SLACK = 32
# Generous: a loaded machine may take long to start the game or to answer a click.
STEP_TIMEOUT = 300


def silent_stretches(data, min_ms=MIN_GAP_MS):
    """(first sound, last sound, [(start, length)]) in sample frames; stretches of exact silence of
    at least min_ms strictly between the first and the last sound."""
    frames = len(data) // FRAME_BYTES
    data = data[:frames * FRAME_BYTES]
    loud = re.search(rb"[^\x00]", data)
    if not loud:
        return None, None, []
    first = loud.start() // FRAME_BYTES
    last = (len(data) - 1 - re.search(rb"[^\x00]", data[::-1]).start()) // FRAME_BYTES
    min_frames = int(min_ms * RATE / 1000)
    found = []
    for m in re.finditer(rb"\x00{%d,}" % (min_frames * FRAME_BYTES), data):
        start = (m.start() + FRAME_BYTES - 1) // FRAME_BYTES
        end = m.end() // FRAME_BYTES
        if start > first and end <= last and end - start >= min_frames:
            found.append((start, end - start))
    return first, last, found


DRY = re.compile(r"sound: ran dry at sample (\d+) for (\d+) samples, read (\d+) after the last frame's sound")
FIRST = re.compile(r"sound: the device's first sound at sample (\d+)")


def parse_trace(lines):
    """The device's first sound (in its own count) and the dry runs, contiguous ones merged:
    [(at, length, reads after queueing of the first)]."""
    first = None
    runs = []
    for line in lines:
        m = FIRST.search(line)
        if m:
            first = int(m.group(1))
        m = DRY.search(line)
        if m:
            at, length, reads = (int(g) for g in m.groups())
            if runs and runs[-1][0] + runs[-1][1] == at:
                runs[-1] = (runs[-1][0], runs[-1][1] + length, runs[-1][2])
            else:
                runs.append((at, length, reads))
    return first, runs


def judge(data, lines):
    """Failures (empty when the sound passes) and a summary line."""
    failures = []
    first, last, gaps = silent_stretches(data)
    if first is None:
        return ["the device's output holds no sound"], "no sound"
    traced_first, runs = parse_trace(lines)
    if traced_first is None:
        return ["the game did not trace its first sound"], "no trace"
    # The file may begin with silence the driver wrote before the game's first read.
    offset = first - traced_first
    runs = [(at + offset, length, reads) for at, length, reads in runs]
    for at, length, reads in runs:
        if reads <= 1 and first < at < last:
            failures.append("the device ran dry at %.3f s for %.1f ms at its first read after a frame's "
                            "sound was queued" % (at / RATE, length * 1000 / RATE))
    for start, length in gaps:
        covered = any(at <= start + EDGE_SLACK and start + length <= at + dry + EDGE_SLACK
                      for at, dry, _ in runs)
        if not covered:
            failures.append("%.1f ms of silence at %.3f s that the device did not run dry for"
                            % (length * 1000 / RATE, start / RATE))
    stalled = [r for r in runs if r[2] > 1 and first < r[0] < last]
    lengths = " (" + ", ".join("%.0f" % (g[1] * 1000 / RATE) for g in gaps) + " ms)" if gaps else ""
    summary = ("%.1f s of sound; %d silent stretches of %d ms or more%s; %d dry runs after stalled frames"
               % ((last - first) / RATE, len(gaps), MIN_GAP_MS, lengths, len(stalled)))
    return failures, summary


def self_test():
    """The judgement on made-up output: gaps the device ran dry for pass, others fail."""
    sound = b"\x01\x00\x01\x00" * RATE
    gap = b"\x00" * FRAME_BYTES * 2048
    data = b"\x00" * FRAME_BYTES * 100 + sound + gap + sound
    at = RATE  # the game counts from its first sound; the file has 100 silent frames before it
    cases = [
        ("a gap traced as a dry run after stalled frames",
         ["sound: the device's first sound at sample 0",
          "sound: ran dry at sample %d for 1024 samples, read 3 after the last frame's sound" % at,
          "sound: ran dry at sample %d for 1024 samples, read 4 after the last frame's sound" % (at + 1024)],
         True),
        ("a gap not traced", ["sound: the device's first sound at sample 0"], False),
        ("a gap traced only in part",
         ["sound: the device's first sound at sample 0",
          "sound: ran dry at sample %d for 1024 samples, read 3 after the last frame's sound" % at], False),
        ("a dry run at the first read after a frame",
         ["sound: the device's first sound at sample 0",
          "sound: ran dry at sample %d for 2048 samples, read 1 after the last frame's sound" % at], False),
    ]
    ok = True
    for name, lines, passes in cases:
        failures, _ = judge(data, lines)
        if (not failures) != passes:
            print("self-test FAIL: %s: %s" % (name, failures or "passed"))
            ok = False
    _, _, gaps = silent_stretches(data)
    if [(g[0], g[1]) for g in gaps] != [(100 + RATE, 2048)]:
        print("self-test FAIL: stretches %s" % gaps)
        ok = False
    print("ok" if ok else "self-test failed")
    return 0 if ok else 1


class Game:
    """The game in its window, its trace read line by line."""

    def __init__(self, command, env):
        self.lines = []
        self.lock = threading.Lock()
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        env=env)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append(line.rstrip("\n"))

    def traced(self, text):
        with self.lock:
            return any(text in line for line in self.lines)

    def running(self):
        return self.process.poll() is None


def start_xvfb():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "800x480x24", "-nolisten",
                               "tcp"], pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            break
        number += chunk
    os.close(read_end)
    if not number.strip():
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + number.decode().strip()


def click_until(game, display, clicks, text, timeout=STEP_TIMEOUT):
    """Clicks the points in turn, a second apart, until the game traces `text`."""
    env = dict(os.environ, DISPLAY=display)
    end = time.monotonic() + timeout
    while time.monotonic() < end and game.running():
        for x, y in clicks:
            if game.traced(text):
                return True
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=False)
            time.sleep(1)
    return game.traced(text)


def play_scene(args, work, raw):
    """Runs the game on a new X server to the scene, then for the seconds; (game, reached, exit code)."""
    server, display = start_xvfb()
    try:
        env = dict(os.environ, DISPLAY=display, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="disk",
                   SDL_DISKAUDIOFILE=raw, SDL_DISKAUDIODELAY=str(args.delay))
        # SDL's X11 driver loads the session bus library and unloads it at the end, leaving
        # allocations the leak checker cannot trace back; leaks are the offscreen tests' job.
        env["ASAN_OPTIONS"] = ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"), "detect_leaks=0"]))
        game = Game([args.game, "--seed", "1", "--fake-tracker", "--data-dir", os.path.join(work, "data")], env)
        # The preloader's play button; the start screen's continue button, then world 1 in the
        # world select (each click lands on nothing on the other screens).
        reached = click_until(game, display, [(400, 400)], 'pageview "Start Screen"')
        if reached and args.scene == "level":
            reached = click_until(game, display, [(400, 300), (200, 240)], 'pageview "Level 1"')
        if reached:
            time.sleep(args.seconds)
        if game.running():
            game.process.send_signal(signal.SIGTERM)
        try:
            code = game.process.wait(timeout=STEP_TIMEOUT)
        except subprocess.TimeoutExpired:
            game.process.kill()
            code = game.process.wait()
        game.reader.join(timeout=10)
    finally:
        server.terminate()
        server.wait()
    return game, reached, code


def run(args):
    work = args.keep or tempfile.mkdtemp(prefix="window-sound-")
    try:
        return judge_scene(args, work)
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


def judge_scene(args, work):
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print("skipped: %s is not installed (scripts/setup.sh installs it)" % tool)
            return 77
    os.makedirs(work, exist_ok=True)
    raw = os.path.join(work, "sound.raw")
    # Should the game find no display (once seen on a loaded machine, not reproduced), the
    # server is started again: the window's sound is under test here, not the X server.
    for attempt in range(3):
        game, reached, code = play_scene(args, work, raw)
        if reached or not any(line.startswith("no window: ") for line in game.lines):
            break
        print("no display on attempt %d: %s" % (attempt + 1, "; ".join(game.lines[-3:])))
    lines = game.lines
    if args.keep:
        with open(os.path.join(work, "trace.txt"), "w") as f:
            f.write("\n".join(lines) + "\n")
    if not reached:
        print("FAIL: the game did not reach the %s screen; trace:\n%s" % (args.scene, "\n".join(lines[-30:])))
        return 1
    if code != 0:
        print("FAIL: exit code %d; trace:\n%s" % (code, "\n".join(lines[-40:])))
        return 1
    with open(raw, "rb") as f:
        data = f.read()
    if args.figures:
        # Any build: the silent stretches, and what the game traced of them when it does.
        first, last, gaps = silent_stretches(data)
        if first is None:
            print("no sound")
            return 1
        print("%.1f s of sound; %d silent stretches of %d ms or more: %s"
              % ((last - first) / RATE, len(gaps), MIN_GAP_MS,
                 ", ".join("%.0f ms at %.2f s" % (g[1] * 1000 / RATE, g[0] / RATE) for g in gaps) or "none"))
        if parse_trace(lines)[0] is None:
            return 0
    failures, summary = judge(data, lines)
    print(summary)
    for line in lines:
        if line.startswith("sound: ") and "ran dry" not in line:
            print(line)
    if failures:
        print("FAIL:\n  " + "\n  ".join(failures))
        return 1
    print("ok")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    parser = argparse.ArgumentParser()
    parser.add_argument("game")
    parser.add_argument("--scene", choices=["start", "level"], default="start")
    parser.add_argument("--seconds", type=float, default=30)
    parser.add_argument("--delay", type=int, default=20, help="SDL_DISKAUDIODELAY, ms between device reads")
    parser.add_argument("--keep", help="folder for the sound file and the data (kept)")
    parser.add_argument("--figures", action="store_true", help="only measure the silent stretches")
    return run(parser.parse_args())


if __name__ == "__main__":
    sys.exit(main())
