#!/bin/sh
# What the plug-in built for the simulator takes from outside: from the simulator's
# executable exactly the decorated names of the import list it was linked with,
# nothing from the stand-in's qvhost, and otherwise only Windows' own DLLs; and no
# dynamic initialiser in its objects, since no C runtime start-up would run one.
#   usage: check_imports.sh READOBJ OBJDUMP PLUGIN_DLL IMPORT_LIST OBJECT...
set -eu
readobj=$1 objdump=$2 dll=$3 list=$4
shift 4
status=0

imports=$("$readobj" --coff-imports "$dll" |
          awk '/^ *Name: / { lib = tolower($2) } /^ *Symbol: / { print lib " " $2 }')
expected=$(sed -n '/^EXPORTS/,$p' "$list" | sed '1d; /^;/d; /^$/d' | sort)
actual=$(echo "$imports" | awk '$1 == "orbiter.exe" { print $2 }' | sort)
if [ "$actual" != "$expected" ]; then
  echo "imports from orbiter.exe differ from $list:"
  echo "$expected" >/tmp/qv-expected.$$; echo "$actual" >/tmp/qv-actual.$$
  diff /tmp/qv-expected.$$ /tmp/qv-actual.$$ || true
  rm -f /tmp/qv-expected.$$ /tmp/qv-actual.$$
  status=1
else
  echo "imports from orbiter.exe: the $(echo "$actual" | wc -l) names of the list"
fi

others=$(echo "$imports" | awk '{ print $1 }' | sort -u | grep -vx 'orbiter.exe' | tr '\n' ' ')
for lib in $others; do
  case $lib in
    kernel32.dll|user32.dll|gdi32.dll|ucrtbase.dll) ;;
    *) echo "unexpected import library: $lib"; status=1 ;;
  esac
done
echo "other import libraries: $others"

for obj in "$@"; do
  if "$objdump" -h "$obj" | grep -q '\.CRT\$XC'; then
    echo "dynamic initialiser in $obj"
    status=1
  fi
done
exit $status
