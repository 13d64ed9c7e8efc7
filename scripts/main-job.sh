#!/usr/bin/env bash
# The main job: builds every deliverable for Linux and 32-bit Windows, and the
# release folders for both builds of the simulator (x86 and x64, with their zips),
# shows the folders they make up, then runs the stand-in simulator qvsim over the sample simulator folder
# (examples/) so that vessels can be seen coming to rest on the pad, the block, the
# raised deck, the sphere, the same surfaces on a hill of the Moon's ground, the
# deck of a cargo ship that turns under the vessels on it and,
# once qvbase has converted the sample's base, a roof and a pad of a base of the
# simulator. Each stage says when it starts and how long it took;
# build output goes to build/logs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/stages.sh
for preset in native win32 win32-msvc win64-msvc; do
  build_preset "$preset"
done
# Windows folders are listed with Windows' separator, as they will be named there.
for preset in native win32; do
  echo "build/$preset/dist (with the stand-in simulator qvsim and its layer qvhost):"
  separator=/
  [ "$preset" = native ] || separator='\\'
  (cd "build/$preset/dist" && find . -type f | sort | sed "s|^\./|  |; s|/|$separator|g")
done
for release in "win32-msvc quarvel-x86-32bit x86" "win64-msvc quarvel-x64-64bit x64"; do
  read -r preset zip build <<<"$release"
  echo "build/$preset/dist, the release for the simulator's $build build (copy over its main"
  echo "folder), packed as build/$preset/$zip.zip:"
  (cd "build/$preset/dist" && find . -type f | sort | sed 's|^\./|  |; s|/|\\|g')
done

# The sample folder is dist/ with examples/ over it (made by the build).
cd build/native/sample
run_scenario() {
  local start=$SECONDS
  echo
  echo "== running ${*: -1} (build/native/sample)"
  ./qvsim "$@"
  echo "== ${*: -1} done in $((SECONDS - start)) s"
}
echo
echo "Landing on the Moon's sample surfaces: Lander drops onto the 3 m pad and rests at"
echo "3 + 2 (its COG elevation) = 5 m; Rover beside the pad rests on the sphere at 1.5 m;"
echo "Deckhand lands on the 30 m deck at 32 m; Undercroft, below the deck's altitude"
echo "window, rests under it at 2 m."
run_scenario scenarios/landing.scn
echo
echo "Rolling onto a block: Crawler rolls onto the 2 m block and is lifted by at most"
echo "ugvspd = 0.5 m per step until it stands on it at 2 + 1 = 3 m."
run_scenario scenarios/block.scn
echo
echo "The same surfaces on a ground of the Moon's that is not its mean sphere, as today's"
echo "simulator has: a hill 450 m high, its top at the pad. The plug-in tells the engine"
echo "each vessel's altitude above the ground under it, so the pad stands 3 m above the"
echo "ground: Lander rests 3 + 2 = 5 m above it (455 m above the mean sphere), Rover beside"
echo "the pad 1.5 m above the ground, Deckhand on the deck down the hillside 32 m above it"
echo "(5 cm more: the stand-in keeps it level, so it stands on its uphill legs). The page"
echo "shown is the focus vessel's, Lander's."
run_scenario scenarios/hillside.scn
echo
echo "A landed cargo ship whose deck vessels stand on: its class QVCargo carries the"
echo "surfaces of dravost/Vessels/qvcargo.cfg (a main deck 10 m above the ground, a"
echo "foredeck 2 m higher, a ramp at the stern) in its own frame. Rover drives up the"
echo "ramp and stops on the main deck at 4 + 6 + 1.5 = 11.5 m; Lander sets down on the"
echo "foredeck at 4 + 8 + 2 = 14 m. Then the ship turns in place through east to the"
echo "south (state 'scripted', steps 130 to 230). The simulator does not carry a landed"
echo "vessel along with what it rests on, it holds it where it is: the deck turns under"
echo "them, so Lander comes down onto the main deck, at 12 m, and Rover, now over the"
echo "foredeck, is lifted by at most ugvspd = 0.5 m per step to 13.5 m. The ship's own"
echo "row shows its main deck over its origin (surface 10.00, above ground -6.00): a"
echo "query at a place answers every surface there, the ship's own included, but the"
echo "engine never rests a vessel on its own surfaces: the ship stays on its keel at 4 m."
run_scenario scenarios/cargo.scn
echo
echo "Rolling over a terrain of 100352 triangles on Mars (written by qvterrain, not kept in"
echo "the repository): 100 vessels roll at 1 to 3 m/s over the hills and stay on them. The"
echo "page shown is Rover00's, which stands level on a slope on its uphill wheels, so its"
echo "Altitude ground level reads 0.01, not 0. The run ends with the plug-in's work"
echo "per step; the first step includes loading the planet."
run_step() {
  local start=$SECONDS title=$1
  shift
  echo
  echo "== $title (build/native/sample)"
  "$@"
  echo "== $title done in $((SECONDS - start)) s"
}
run_step "writing the terrain with qvterrain" ../qvterrain .
run_scenario --summary scenarios/terrain.scn
echo
echo "Making a base of the simulator solid: qvbase reads the sample's base file"
echo "Config/Earth/Base/quarvelfield.cfg (the simulator's own format, written for this"
echo "sample) and writes the tops of its hangars, building, pads and tank as a surface of"
echo "the engine. Then Roofer lands on the hangar's roof, 15.6 m up, and rests at 17.6 m;"
echo "Padder on the helipad of the 12 m building, at 14 m; Walker beside them on the"
echo "sphere, at 2 m."
run_step "making the sample's base solid with qvbase" ./qvbase/qvbase
run_scenario scenarios/bases.scn
