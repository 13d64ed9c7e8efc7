#!/bin/sh
# Compares a library's exported names with the expected list, exactly.
#   usage: check_exports.sh windows|linux TOOL LIBRARY NAME...
set -eu
kind=$1 tool=$2 lib=$3
shift 3
expected=$(printf '%s\n' "$@" | sort)
if [ "$kind" = windows ]; then
  actual=$("$tool" -p "$lib" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
           sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*\([^[:space:]]*\).*/\1/p' | sort)
else
  actual=$("$tool" -D --defined-only "$lib" | awk '$2 == "T" { print $3 }' | sort)
fi
if [ "$actual" != "$expected" ]; then
  echo "exports of $lib differ"
  echo "expected:"; echo "$expected"
  echo "actual:"; echo "$actual"
  exit 1
fi
echo "exports of $lib: $(echo $actual)"
