#!/usr/bin/env bash
# The main job: builds every deliverable for Linux and 32-bit Windows, shows the
# simulator folders they make up, then runs the stand-in simulator qvsim over the
# sample simulator folder (examples/) so that vessels can be seen coming to rest
# on the pad, the block, the raised deck and the sphere.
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

# The sample folder is dist/ with examples/ over it (made by the build).
cd build/native/sample
echo
echo "== Landing on the Moon's sample surfaces (build/native/sample, scenarios/landing.scn)"
echo "   Lander drops onto the 3 m pad and rests at 3 + 2 (its COG elevation) = 5 m;"
echo "   Rover beside the pad rests on the sphere at 1.5 m; Deckhand lands on the 30 m"
echo "   deck at 32 m; Undercroft, below the deck's altitude window, rests under it at 2 m."
./qvsim scenarios/landing.scn
echo
echo "== Rolling onto a block (scenarios/block.scn)"
echo "   Crawler rolls onto the 2 m block and is lifted by at most ugvspd = 0.5 m per"
echo "   step until it stands on it at 2 + 1 = 3 m."
./qvsim scenarios/block.scn
