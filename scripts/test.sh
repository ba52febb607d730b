#!/usr/bin/env bash
# Sets up a fresh machine, builds the sanitizer test build and runs every test,
# then the fuzz targets for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset debug >/dev/null
cmake --build --preset debug
ctest --preset debug
scripts/fuzz.sh 20
