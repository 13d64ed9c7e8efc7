#!/bin/sh
# Strips a mingw-built Windows program or library for the release: no symbols, no
# debug sections. strip marks the result "debugging information removed"
# (IMAGE_FILE_DEBUG_STRIPPED), which tools read as "its debug information lies in
# a separate PDB file"; there is none (the unstripped file is kept instead), so the
# mark is cleared again and the header's checksum made anew. strip would stamp the
# result with the time of the run: it keeps the input's time stamp instead (0, as
# the build links), so the same input strips to the same bytes.
#   usage: strip-pe.sh STRIP INPUT OUTPUT
set -eu
strip=$1 input=$2 output=$3

# u32 FILE OFFSET, u8 FILE OFFSET: little-endian numbers read from FILE.
u32() { od -An -tu4 -j"$2" -N4 "$1" | tr -d ' '; }
u8() { od -An -tu1 -j"$2" -N1 "$1" | tr -d ' '; }
# put_u8 FILE OFFSET VALUE: writes one byte in place.
put_u8() { printf "\\$(printf '%03o' "$3")" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# The COFF file header follows the 4-byte signature at the offset stored at 0x3c:
# its time stamp 4 bytes in, its Characteristics 18 bytes in; the optional
# header's CheckSum is 64 bytes into the optional header, which follows the
# 20-byte file header.
pe=$(u32 "$input" 60)
SOURCE_DATE_EPOCH=$(u32 "$input" $((pe + 8))) "$strip" --strip-all -o "$output" "$input"

pe=$(u32 "$output" 60)
at=$((pe + 4 + 18 + 1))  # 0x0200 is bit 1 of the high byte
high=$(u8 "$output" "$at")
[ $((high & 2)) -eq 0 ] && exit 0
put_u8 "$output" "$at" $((high & ~2 & 255))

# The checksum: the file's 16-bit words summed with end-around carry, its own
# field counted as 0, plus the file's length.
field=$((pe + 4 + 20 + 64))
size=$(wc -c <"$output")
sum=$(od -An -v -tu2 -w2 "$output" | awk -v skip=$((field / 2)) '
  { if (NR - 1 != skip && NR - 1 != skip + 1) { s += $1; s = (s % 65536) + int(s / 65536) } }
  END { s = (s % 65536) + int(s / 65536); print s }')
sum=$((sum + size))
for i in 0 1 2 3; do
  put_u8 "$output" $((field + i)) $(((sum >> (8 * i)) & 255))
done
