#!/usr/bin/env bash
# Runs one Windows program under Wine in the build tree's own prefix.
#   usage: wine-run.sh PREFIX PROGRAM [ARGS...]
# The prefix is made on first use (under a lock, so parallel tests wait for it;
# nothing started under the lock may inherit it),
# and a detached wineserver is kept alive for a minute so that ctest does not wait
# on a server that inherited its output pipe.
set -u
prefix=$1; shift
mkdir -p "$prefix"
export WINEPREFIX=$prefix
export WINEDEBUG=${WINEDEBUG--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES-"mscoree,mshtml="}
export WINEARCH=win32
{
  flock 9
  if [ ! -f "$prefix/.qv-ready" ]; then
    wineboot -i </dev/null >/dev/null 2>&1 9>&-
    # No window manager under Xvfb: let Wine draw the caption itself.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1 9>&-
    touch "$prefix/.qv-ready"
  fi
  # A fresh server: start Wine's own services now, with no output to hold open,
  # so that they do not inherit (and keep open) the output pipe of the first test.
  if wineserver -p60 </dev/null >/dev/null 2>&1 9>&-; then
    wine cmd /c exit </dev/null >/dev/null 2>&1 9>&-
  fi
} 9>"$prefix.lock"
exec wine "$@"
