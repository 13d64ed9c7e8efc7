# Sourced by the quick-start scripts: a stage prints a line when it starts and one
# with its time when it ends; its output goes to a log file under build/logs, which
# is named (with its last lines) when the stage fails.
qv_logs=build/logs
mkdir -p "$qv_logs"

# stage LOG TITLE COMMAND...: runs COMMAND with its output in build/logs/LOG.log.
stage() {
  local log=$qv_logs/$1.log title=$2
  shift 2
  local start=$SECONDS
  echo "== $title (log: $log)"
  if "$@" >"$log" 2>&1; then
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
