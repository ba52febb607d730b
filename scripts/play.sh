#!/usr/bin/env bash
# Plays the game: installs what is missing, builds the "play" preset (release, no tests or
# benchmarks), then opens the window when a display is available. Without a display it runs a
# short headless tour and writes its screenshots and its sound (tour.wav) into a folder it names
# at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play
game=build/play/app/quorvtolv

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" "$@"
fi

out="build/tour/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"
echo "play: no display; running a short headless tour"
"$game" --headless --seed 1 --frames 2860 --input scripts/tour.txt --screenshot-every 60 "$out" \
  --screenshot "$out/last.png" --data-dir "$out/data" --audio-out "$out/tour.wav" >"$out/trace.txt"
echo "play: screenshots written to $out ($(ls "$out"/*.png | wc -l) images; sound in $out/tour.wav; trace in $out/trace.txt)"
