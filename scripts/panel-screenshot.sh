#!/usr/bin/env bash
# Regenerates docs/qvcontrol.png: the control panel's window, run under Wine on a
# fresh Xvfb display in a small sample simulator folder. Installs what is missing
# (scripts/setup.sh) and builds qvcontrol.exe first.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
prefix=$repo/build/wineprefix-win32

# A Wine session keeps the display it started with: end the prefix's session
# before and after the run on our own display.
end_session() {
  [ -d "$prefix" ] || return 0
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1 || true
  WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1 || true
}

if [ "${1:-}" != "--on-display" ]; then
  scripts/setup.sh
  cmake --preset win32 >/dev/null
  cmake --build --preset win32 --target qvcontrol >/dev/null
  end_session
  xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" --on-display
  end_session
  echo "wrote docs/qvcontrol.png"
  exit 0
fi

# On the Xvfb display: a simulator folder with settings and three planets.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/qvcontrol" "$work/dravost"
printf 'ugvspd = 0.5\r\ncfgdir = dravost\\\r\nacceps = 0.01\r\naltlimit = 50000\r\nspherelock = 1\r\ncheckLimit = 1\r\nimplement = 0\r\n' \
  >"$work/dravost/quarvel.cfg"
for planet in earth moon vesta; do
  mkdir -p "$work/dravost/$planet"
  for surface in launchpad hangar-roof crater-rim landing-strip tower-top; do
    : >"$work/dravost/$planet/$surface.cfg"
  done
  printf 'launchpad\r\nhangar-roof\r\n' >"$work/dravost/$planet/manifest.qvres"
done
cp build/win32/dist/qvcontrol/qvcontrol.exe "$work/qvcontrol/"

(cd "$work/qvcontrol" && exec "$repo/cmake/wine-run.sh" "$prefix" qvcontrol.exe) &
panel=$!
for _ in $(seq 200); do
  xwininfo -name "Quarel Control" >/dev/null 2>&1 && break
  sleep 0.1
done
sleep 1  # let it paint
info=$(xwininfo -name "Quarel Control")
x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
w=$(awk '/Width:/ {print $NF}' <<<"$info")
h=$(awk '/Height:/ {print $NF}' <<<"$info")
/usr/bin/import -window root -crop "${w}x${h}+${x}+${y}" +repage "$repo/docs/qvcontrol.png"
kill "$panel" 2>/dev/null || true
wait "$panel" 2>/dev/null || true
