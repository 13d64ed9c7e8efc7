#!/bin/sh
# Builds the release's mingw deliverables (the engine, the control panel and the
# tools) in the mingw build tree of the release's architecture, configuring that
# tree first when it is new. The builds for the simulator (win32-msvc, win64-msvc)
# take them from there: they are plain C at their boundaries and need no
# Microsoft ABI.
#   usage: build-mingw-deliverables.sh SOURCE_DIR PRESET BUILD_DIR TARGET...
set -eu
cd "$1"
preset=$2 build=$3
shift 3
[ -f "$build/CMakeCache.txt" ] || cmake --preset "$preset" -B "$build" >/dev/null
# A build of its own, not a part of the calling make's (which could not lend it
# its job slots): two jobs.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build "$build" --parallel 2 --target "$@"
