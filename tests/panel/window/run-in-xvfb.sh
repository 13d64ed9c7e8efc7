#!/usr/bin/env bash
# Runs a Windows program that opens windows under a fresh Xvfb display, in the
# build tree's Wine prefix. A Wine session keeps the display it started with, so
# the prefix's session is ended before (it may belong to an earlier display) and
# after (its display is gone then).
#   usage: run-in-xvfb.sh WINE-RUN-SCRIPT PREFIX PROGRAM [ARGS...]
set -u
winerun=$1 prefix=$2; shift 2
end_session() {
  [ -d "$prefix" ] || return 0
  WINEPREFIX=$prefix wineserver -k >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver -w >/dev/null 2>&1
  return 0
}
end_session
xvfb-run -a -s "-screen 0 1024x768x24" "$winerun" "$prefix" "$@"
rc=$?
end_session
exit $rc
