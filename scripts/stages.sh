# Sourced by the quick-start scripts: a stage prints a line when it starts, a line
# with the time so far and its progress every 20 s while it runs, and one with its
# time when it ends; its output goes to a log file under build/logs, which is named
# (with its last lines) when the stage fails.
qv_logs=build/logs
mkdir -p "$qv_logs"

# progress LOG: how far the output in LOG has got: a build's last percentage
# ("[ 42%]"), or the tests ctest has finished ("12/246 Test ..."); empty if neither.
progress() {
  local last
  last=$(grep -oE '^\[ *[0-9]+%\]|^ *[0-9]+/[0-9]+ Test' "$1" 2>/dev/null | tail -n 1) || true
  case $last in
    \[*) echo ", build at $(tr -dc 0-9 <<<"$last") %" ;;
    *Test) echo ", $(tr -d ' ' <<<"${last% Test}" | sed 's|/| of |') tests run" ;;
  esac
}

# with_heartbeat LOG COMMAND...: runs COMMAND with its output in LOG and, while it
# runs, prints every 20 s the time since it started and its progress; returns
# COMMAND's status.
with_heartbeat() {
  local log=$1 start=$SECONDS
  shift
  "$@" >"$log" 2>&1 &
  local pid=$! next=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null; do
    sleep 1
    if [ "$SECONDS" -ge "$next" ]; then
      echo "   ... $((SECONDS - start)) s$(progress "$log")"
      next=$((next + 20))
    fi
  done
  wait "$pid"
}

# stage LOG TITLE COMMAND...: runs COMMAND with its output in build/logs/LOG.log.
stage() {
  local log=$qv_logs/$1.log title=$2
  shift 2
  local start=$SECONDS
  echo "== $title (log: $log)"
  if with_heartbeat "$log" "$@"; then
    echo "   done in $((SECONDS - start)) s"
  else
    echo "   FAILED after $((SECONDS - start)) s; the whole output is in $log; its end:"
    tail -n 25 "$log" | sed 's/^/   | /'
    return 1
  fi
}

# build_preset PRESET: configures and builds one preset as a stage.
build_preset() {
  stage "build-$1" "building preset $1" sh -c "cmake --preset '$1' && cmake --build --preset '$1'"
}
