#!/bin/sh
# The release archive holds exactly the files a user copies over the simulator's
# main folder, at their places there; every program and library in it is built
# for the simulator build the archive is named for and ships stripped (no debug
# sections, no symbol table, and not marked as having its debug information in a
# PDB file unless that PDB is kept), with its unstripped copy in UNSTRIPPED at the
# same place.
#   usage: check_zip.sh ZIP pei-i386|pei-x86-64 OBJDUMP UNSTRIPPED MINGW_FILE...
set -eu
zip=$1 format=$2 objdump=$3 unstripped=$4
shift 4
expected=$(printf '%s\n' 'Modules/Plugin/Quarvel.dll' 'dravost/Moon/block.cfg' 'dravost/Moon/deck.cfg' \
  'dravost/Moon/manifest.qvres' 'dravost/Moon/pad.cfg' 'dravost/Vessels/manifest.qvres' \
  'dravost/Vessels/qvcargo.cfg' 'dravost/quarvel.cfg' 'meshes/qvcargo.msh' 'meshes/qvpad.msh' "$@" | sort)
actual=$(cmake -E tar tf "$zip" | sort)
if [ "$actual" != "$expected" ]; then
  echo "$zip holds:"; echo "$actual"
  echo "expected:"; echo "$expected"
  exit 1
fi
echo "$zip holds the $(echo "$actual" | wc -l) files of the release"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip")
status=0
for file in $(echo "$actual" | grep -Ei '\.(dll|exe)$'); do
  header=$("$objdump" -f "$work/$file")
  sections=$("$objdump" -h "$work/$file")
  symbols=$("$objdump" -t "$work/$file" | sed -n '/^SYMBOL TABLE:/,$p' | sed '1d; /^$/d; /^no symbols$/d')
  if ! echo "$header" | grep -q "file format $format\$"; then
    echo "$file is not $format: $(echo "$header" | grep 'file format')"; status=1
  elif echo "$sections" | grep -q ' \.debug'; then
    echo "$file has debug sections"; status=1
  elif [ -n "$symbols" ]; then
    echo "$file has a symbol table ($(echo "$symbols" | wc -l) entries)"; status=1
  elif [ ! -f "$unstripped/$file" ]; then
    echo "$file has no unstripped copy in $unstripped"; status=1
  elif "$objdump" -p "$work/$file" | grep -q 'debugging information removed' &&
       [ ! -f "$unstripped/${file%.*}.pdb" ]; then
    echo "$file is marked as having its debug information apart, but there is no PDB"; status=1
  else
    echo "$file: $format, stripped"
  fi
done
exit $status
