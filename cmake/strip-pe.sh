#!/bin/sh
# Strips a mingw-built Windows program or library for the release: no symbols, no
# debug sections. strip marks the result "debugging information removed"
# (IMAGE_FILE_DEBUG_STRIPPED), which tools read as "its debug information lies in
# a separate PDB file"; there is none (the unstripped file is kept instead), so the
# mark is cleared again.
#   usage: strip-pe.sh STRIP INPUT OUTPUT
set -eu
strip=$1 input=$2 output=$3
"$strip" --strip-all -o "$output" "$input"
# The file header's Characteristics: 2 bytes, 18 bytes into the COFF header, which
# follows the 4-byte signature at the offset stored at 0x3c. 0x0200 is bit 1 of
# the high byte.
pe=$(od -An -tu4 -j60 -N4 "$output" | tr -d ' ')
at=$((pe + 4 + 18 + 1))
high=$(od -An -tu1 -j"$at" -N1 "$output" | tr -d ' ')
if [ $((high & 2)) -ne 0 ]; then
  printf "\\$(printf '%03o' $((high & ~2 & 255)))" | dd of="$output" bs=1 seek="$at" conv=notrunc status=none
fi
