#!/usr/bin/env bash
# Makes the release for the simulator: builds the engine and the control panel
# (win32) and the plug-in with Microsoft's C++ interface (win32-msvc), which
# assembles build/win32-msvc/dist and packs it as build/win32-msvc/quarvel.zip,
# laid out like the simulator's main folder. Prints what the zip holds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/stages.sh
build_preset win32
build_preset win32-msvc
echo "build/win32-msvc/quarvel.zip (unpack over the simulator's main folder):"
cmake -E tar tf build/win32-msvc/quarvel.zip | sed 's/^/  /'
