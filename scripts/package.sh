#!/usr/bin/env bash
# Makes the two releases, one for each build of the simulator: the plug-in with
# Microsoft's C++ interface (win32-msvc, win64-msvc), each with the engine, the
# control panel and the tools of the mingw build of its architecture (win32,
# win64, built as far as needed), assembled in build/<preset>/dist and packed as
#   build/win32-msvc/quarvel-x86-32bit.zip   for the simulator's x86 (32-bit) build
#   build/win64-msvc/quarvel-x64-64bit.zip   for the simulator's x64 (64-bit) build
# each laid out like the simulator's main folder. Prints what each zip holds (with
# Windows' separator), stops when the two do not hold the same files, and ends
# with each zip's SHA-256 sum: the same sources give the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
. scripts/stages.sh
build_preset win32-msvc
build_preset win64-msvc
zips=(build/win32-msvc/quarvel-x86-32bit.zip build/win64-msvc/quarvel-x64-64bit.zip)
for zip in "${zips[@]}"; do
  echo "$zip (unpack over the simulator's main folder):"
  cmake -E tar tf "$zip" | sort | sed 's/^/  /; s|/|\\|g'
done
if [ "$(cmake -E tar tf "${zips[0]}" | sort)" != "$(cmake -E tar tf "${zips[1]}" | sort)" ]; then
  echo "package: the two releases do not hold the same files" >&2
  exit 1
fi
echo "both releases hold the same $(cmake -E tar tf "${zips[0]}" | wc -l) files"
# The same sources give the same bytes (release/make_zip.cmake), so these sums
# tell two builds apart.
sha256sum "${zips[@]}"
