#!/usr/bin/env bash
# Runs one Windows program under Wine in the given prefix (one per architecture,
# shared by the build trees of that architecture: build/wineprefix-win32 and
# build/wineprefix-win64).
#   usage: wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is made on first use (under a lock, so parallel tests and build trees
# wait for it; nothing started under the lock may inherit it), 32-bit for a 32-bit
# program and 64-bit for a 64-bit one (each prefix serves one architecture),
# and a detached wineserver is kept alive for a minute so that ctest does not wait
# on a server that inherited its output pipe.
set -u
prefix=$1; shift
mkdir -p "$prefix"
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES-"mscoree,mshtml="}

# win64 for an x86-64 program (PE machine 0x8664), win32 otherwise.
program_arch() {
  local pe machine
  pe=$(od -An -tu4 -j60 -N4 "$1" 2>/dev/null | tr -d ' ')
  machine=$( [ -n "$pe" ] && od -An -tx2 -j$((pe + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
  [ "$machine" = 8664 ] && echo win64 || echo win32
}
arch=$(program_arch "$1")
{
  flock 9
  if [ ! -f "$prefix/.qv-ready" ]; then
    WINEARCH=$arch wineboot -i </dev/null >/dev/null 2>&1 9>&-
    # No window manager under Xvfb: let Wine draw the caption itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&-
    echo "$arch" >"$prefix/.qv-ready"
  fi
  # A 32-bit prefix cannot run a 64-bit program (a 64-bit one runs both).
  made=$(cat "$prefix/.qv-ready")
  if [ "$arch" = win64 ] && [ "$made" != win64 ]; then
    echo "wine-run.sh: $1 is a 64-bit program but $prefix is a 32-bit prefix; remove it" >&2
    exit 1
  fi
  # A fresh server: start Wine's own services now, with no output to hold open,
  # so that they do not inherit (and keep open) the output pipe of the first test.
  if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
} 9>"$prefix.lock"
exec wine "$@"
