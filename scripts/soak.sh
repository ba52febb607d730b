#!/usr/bin/env bash
# The random-input soak, longer than the one among the tests: random taps, drags and document
# calls across every screen for a number of frames, with the memory traced as it goes.
#   scripts/soak.sh [FRAMES] [PRESET] [SEED]
# FRAMES defaults to 1000000; PRESET is "debug" (sanitizers, the default) or "play" (release).
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-1000000}
preset=${2:-debug}
seed=${3:-1}
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target quorvtolv
[ "$preset" = debug ] && export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
exec python3 tests/app/run_soak.py "build/$preset/app/quorvtolv" --frames "$frames" --seed "$seed" \
  --memory-every 50000
