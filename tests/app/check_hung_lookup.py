#!/usr/bin/env python3
"""A run whose analytics host never resolves ends without waiting for its lookups: the headless
runner, sending its hits to a name whose lookup hangs, exits before the first of its lookups could
end (the resolver gives up on a lookup only after SILENT_RESOLVER_LOOKUP_SECONDS, 150 s). That
moment is the event a waiting exit would wait for, not a guess at the machine's speed: the run
itself takes seconds. Meant to run under tests/platform/silent_resolver.py, which sets
SILENT_RESOLVER_HOST; skipped (77) elsewhere.

usage: check_hung_lookup.py GAME INPUT_SCRIPT
"""
import os
import subprocess
import sys
import tempfile
import time


def main():
    game, script = sys.argv[1], sys.argv[2]
    host = os.environ.get("SILENT_RESOLVER_HOST")
    if not host:
        print("skipped: needs a name server that never answers (tests/platform/silent_resolver.py)")
        return 77
    env = dict(os.environ, QUORVTOLV_ANALYTICS_URL="http://%s/" % host)
    with tempfile.TemporaryDirectory(prefix="hung-lookup-") as data:
        start = time.monotonic()
        run = subprocess.Popen([game, "--headless", "--frames", "200", "--seed", "1", "--data-dir", data,
                                "--sound-report", "--input", script], stdout=subprocess.PIPE, text=True, env=env)
        last_line = start
        lines = []
        for line in run.stdout:
            last_line = time.monotonic()
            lines.append(line.rstrip("\n"))
        run.wait()
        end = time.monotonic()
    if run.returncode != 0:
        print("FAIL: exit code %d; trace:\n%s" % (run.returncode, "\n".join(lines[-30:])))
        return 1
    if not any(line.startswith("tracker ") or "pageview" in line or line.startswith("sound ") for line in lines):
        print("FAIL: the run traced nothing after its frames")
        return 1
    after = end - last_line
    print("run %.2f s, exit %.2f s after the last trace line" % (end - start, after))
    lookup_seconds = float(os.environ["SILENT_RESOLVER_LOOKUP_SECONDS"])
    if end - start >= lookup_seconds:
        print("FAIL: the run lasted %.2f s, as long as a lookup (%.0f s): its end waited for one"
              % (end - start, lookup_seconds))
        return 1
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
