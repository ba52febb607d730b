#!/usr/bin/env bash
# Sets up a fresh machine, runs the fuzz targets for a short fixed time, builds the optimised
# benchmarks, then builds the sanitizer test build and runs every test (CTest's summary is the
# last thing printed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/fuzz.sh 20
# The benchmarks are only built, so a change that breaks one shows here; they are run by hand
# (see the README).
cmake --preset release >/dev/null
cmake --build --preset release
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
