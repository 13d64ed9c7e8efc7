#!/usr/bin/env bash
# The long run: qvsim with 2000 vessels of 50 classes on three planets (a scenario and
# planet folders made by tests/longrun/make_world.awk), run twice from a copy of the
# preset's dist/ folder. Reports the steps per second, the resident memory after the
# planets are loaded and at the end (sampled every second from /proc), the peak, and
# whether both runs printed the same final table, the system's load and how often
# qvsim had to give up the processor; with heaptrack installed (and a
# build without sanitizers), also the allocation calls per step (two short runs of
# different length, compared).
# qvsim's last line, the plug-in's wall time per step, differs from run to run and
# is left out of the comparison.
#   usage: bash scripts/longrun.sh [STEPS [PRESET]]   (defaults 20000, native)
# Exits 1 when a run fails or the two runs differ.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-20000}
preset=${2:-native}
root=$PWD
scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" >/dev/null

dir=$root/build/$preset/longrun
rm -rf "$dir"
cp -r "build/$preset/dist" "$dir"
make_world() {  # $1 steps
  (cd "$dir" && mkdir -p dravost/Moon dravost/Vesta dravost/Ceres meshes scenarios &&
   awk -v VESSELS=2000 -v CLASSES=50 -v STEPS="$1" -f "$root/tests/longrun/make_world.awk")
}

# One run; its output in $1, a line per second "seconds rss_kB peak_kB switches load"
# in $1.rss: switches counts the times qvsim was made to give up the processor to
# other work so far, load is the system's load average of the last minute.
run() {
  local out=$1 t0 pid now
  head -1 /proc/stat >"$out.stat"
  t0=$(date +%s.%N)
  (cd "$dir" && exec ./qvsim scenarios/longrun.scn) >"$out" 2>"$out.err" &
  pid=$!
  : >"$out.rss"
  while kill -0 "$pid" 2>/dev/null; do
    now=$(date +%s.%N)
    awk -v t="$(awk -v a="$now" -v b="$t0" 'BEGIN {print a - b}')" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
      '/^VmRSS/{r=$2} /^VmHWM/{h=$2} /^nonvoluntary_ctxt_switches/{s=$2} END{if (r) print t, r, h, s, load}' \
      "/proc/$pid/status" >>"$out.rss" 2>/dev/null || true
    sleep 1
  done
  wait "$pid" || { echo "longrun: qvsim failed, see $out.err"; return 1; }
  head -1 /proc/stat >>"$out.stat"
  awk -v a="$(date +%s.%N)" -v b="$t0" 'BEGIN {print a - b}' >"$out.seconds"
}

make_world "$steps"
echo "longrun: $preset, 2000 vessels of 50 classes on 3 planets, $steps steps, two runs"
for n in 1 2; do
  run "$dir/run$n.txt"
  secs=$(cat "$dir/run$n.txt.seconds")
  # Resident memory a tenth of the way in (the planets load in the first step) and last.
  read -r early last peak < <(awk 'NR == 1 {n = 0} {t[++n] = $2; h = $3} END {print t[int(n / 10) + 1], t[n], h}' \
    "$dir/run$n.txt.rss")
  printf 'run %d: %.1f s, %.0f steps/s; resident %s kB at 10%% of the run, %s kB at its end, peak %s kB\n' \
    "$n" "$secs" "$(awk -v a="$steps" -v b="$secs" 'BEGIN {print a / b}')" "$early" "$last" "$peak"
  # The plug-in allocates nothing and waits on nothing in a step: a worst step many
  # times the mean is one in which qvsim did not have the processor (other work had
  # it, or the host of a virtual machine), which these figures make visible.
  read -r switches load < <(awk '{s = $4; l += $5} END {printf "%d %.1f\n", s, NR ? l / NR : 0}' "$dir/run$n.txt.rss")
  # /proc/stat's first line: the processors' time by kind; the eighth is the time a
  # virtual machine's host took them for other work (steal).
  stolen=$(awk '{t = 0; for (i = 2; i <= NF; i++) t += $i; d = t - p; s = $9 - q; p = t; q = $9}
                END {printf "%.0f", (d > 0 ? 100 * s / d : 0)}' "$dir/run$n.txt.stat")
  printf '       the system'"'"'s load average %s on %s processors, %s%% of their time taken by the host;\n' \
    "$load" "$(nproc)" "$stolen"
  printf '       qvsim made to give up the processor %s times\n' "$switches"
done
# Everything but the line of wall-clock times must be the same.
timeless() { grep -v "^The plug-in's work per step" "$1"; }
if cmp -s <(timeless "$dir/run1.txt") <(timeless "$dir/run2.txt"); then
  echo "both runs printed the same output ($(wc -l <"$dir/run1.txt") lines, the times of the plug-in's work aside)"
  tail -1 "$dir/run1.txt"
else
  echo "longrun: the two runs differ"; exit 1
fi

if [ "$preset" != native-asan ] && command -v heaptrack >/dev/null && command -v heaptrack_print >/dev/null; then
  calls() {  # allocation calls of a run of $1 steps
    make_world "$1"
    (cd "$dir" && heaptrack -o "$dir/heap$1" ./qvsim scenarios/longrun.scn >/dev/null 2>&1)
    heaptrack_print -f "$dir/heap$1".* 2>/dev/null | sed -nE 's/^calls to allocation functions: ([0-9]+).*/\1/p'
  }
  a=$(calls 200)
  b=$(calls 400)
  echo "allocation calls: $a for 200 steps, $b for 400 steps: $(((b - a) / 200)) per step (qvsim, plug-in and engine)"
fi
