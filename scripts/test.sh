#!/usr/bin/env bash
# Sets up a fresh machine, runs the fuzz targets for a short fixed time, then builds the
# sanitizer test build and runs every test (CTest's summary is the last thing printed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/check-format.sh
scripts/fuzz.sh 20
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
