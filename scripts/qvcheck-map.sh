#!/usr/bin/env bash
# Regenerates docs/qvcheck-moon.png: qvcheck's elevation map of the sample folder's
# Moon (the pad, the block and the deck), docs/qvcheck-qvcargo.png: the sample cargo
# ship's carried surfaces seen from above in its own frame, and docs/qvbase-earth.png:
# its map of the sample base of Earth once qvbase has made it solid, drawn from
# build/native/sample.
# Installs what is missing (scripts/setup.sh) and builds the native sample folder first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native --target sample >/dev/null
(cd build/native/sample && ./qvcheck/qvcheck --map ../../../docs/qvcheck-moon.png Moon)
echo "wrote docs/qvcheck-moon.png"
(cd build/native/sample && ./qvcheck/qvcheck --map ../../../docs/qvcheck-qvcargo.png --size 560x1300 --class QVCargo Vessels)
echo "wrote docs/qvcheck-qvcargo.png"
# Earth's radius as the simulator's planet file gives it (Size), as qvbase uses it.
(cd build/native/sample && ./qvbase/qvbase Earth >/dev/null &&
  ./qvcheck/qvcheck --radius 6371010 --map ../../../docs/qvbase-earth.png Earth)
echo "wrote docs/qvbase-earth.png"
