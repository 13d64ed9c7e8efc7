#!/usr/bin/env bash
# Long fuzzing runs: builds the fuzz preset and runs each fuzz target in turn, one
# process on one core, until it has made RUNS executions or spent SECONDS, whichever
# comes first. Each target starts from its seed corpus (fuzz/corpus/<target>, read
# only) and the inputs it has found before (build/fuzz/long/corpus/<target>).
#   usage: bash scripts/fuzz.sh [SECONDS [RUNS [TARGET...]]]   (defaults 3600, 10000000, all)
# Prints one line per target: executions, seconds, coverage (edges, features), corpus
# size, peak memory and findings; exits 1 when any target found a crash, a leak, a
# timeout, an allocation beyond the limits or a broken invariant. Findings are written
# to build/fuzz/findings/.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3600}
runs=${2:-10000000}
shift $(($# < 2 ? $# : 2))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(settings_text mesh_reader planet_folder exchange_records vessel_queries panel_files base_file table_cache)

scripts/setup.sh || exit 1
cmake --preset fuzz >/dev/null && cmake --build --preset fuzz >/dev/null || { echo "fuzz: build failed"; exit 1; }

root=$PWD
out=$root/build/fuzz/long
mkdir -p "$out" "$root/build/fuzz/findings"
found=0
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  log=$out/$t.log
  start=$(date +%s)
  "$root/build/fuzz/fuzz/${t}_fuzz" "$out/corpus/$t" "$root/fuzz/corpus/$t" \
    -dict="$root/fuzz/quarvel.dict" -runs="$runs" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 -print_final_stats=1 \
    -artifact_prefix="$root/build/fuzz/findings/$t-" >"$log" 2>&1
  rc=$?
  took=$(($(date +%s) - start))
  execs=$(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}')
  peak=$(grep -E '^stat::peak_rss_mb' "$log" | awk '{print $2}')
  last=$(grep -E '^#[0-9]+' "$log" | tail -1)
  cov=$(sed -nE 's/.* cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 edges, \2 features, corpus \3/p' <<<"$last")
  if [ $rc -ne 0 ]; then
    found=1
    echo "$t: FINDING after ${took}s (exit $rc), see $log"
  else
    echo "$t: ${execs:-?} executions in ${took}s; coverage ${cov:-?}; peak ${peak:-?} MB; no findings"
  fi
done
exit $found
