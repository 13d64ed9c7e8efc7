#!/bin/sh
# The release archive holds exactly the files a user copies over the simulator's
# main folder, at their places there.
#   usage: check_zip.sh ZIP
set -eu
expected='Modules/Plugin/Quarvel.dll
dravost/Moon/block.cfg
dravost/Moon/deck.cfg
dravost/Moon/manifest.qvres
dravost/Moon/pad.cfg
dravost/dravost.dll
dravost/quarvel.cfg
meshes/qvpad.msh
qvcontrol/qvcontrol.exe'
actual=$(cmake -E tar tf "$1" | sort)
if [ "$actual" != "$expected" ]; then
  echo "$1 holds:"; echo "$actual"
  echo "expected:"; echo "$expected"
  exit 1
fi
echo "$1 holds the $(echo "$actual" | wc -l) files of the release"
