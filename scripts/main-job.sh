#!/usr/bin/env bash
# The main job: builds every deliverable for Linux and 32-bit Windows and shows
# the simulator folders they make up.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for preset in native win32; do
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" >/dev/null
done
for preset in native win32; do
  echo "build/$preset/dist (copy over a simulator main folder):"
  (cd "build/$preset/dist" && find . -type f | sort | sed 's|^\./|  |')
done
