#!/bin/sh
# Builds the engine and the control panel in the win32 (mingw) build tree,
# configuring that tree first when it is new. The build for the simulator
# (win32-msvc) takes them from there: they are plain C at their boundaries and
# need no Microsoft ABI.
#   usage: build-mingw-deliverables.sh SOURCE_DIR
set -eu
cd "$1"
[ -f build/win32/CMakeCache.txt ] || cmake --preset win32 >/dev/null
# A build of its own, not a part of the calling make's (which could not lend it
# its job slots): two jobs.
env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL cmake --build build/win32 --parallel 2 --target dravost qvcontrol
