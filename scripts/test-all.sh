#!/usr/bin/env bash
# Builds and runs every test of every preset: native, native under AddressSanitizer
# and UndefinedBehaviorSanitizer, 32-bit Windows (mingw) under Wine, the build for
# the simulator itself (Microsoft's C++ interface) with its test host under Wine,
# the same two for 64-bit Windows under 64-bit Wine, and each fuzz target for a
# short while (the fuzz preset; a finding fails it).
# Each build is a stage with its log in build/logs; ends with each test run's
# summary, why their counts differ, and the total.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1
. scripts/stages.sh

presets=(native native-asan win32 win32-msvc win64 win64-msvc fuzz)
summaries=()
passed=0 failed=0 broken=0
for preset in "${presets[@]}"; do
  if ! build_preset "$preset"; then
    summaries+=("$preset: build failed (see $qv_logs/build-$preset.log)")
    broken=1
    continue
  fi
  log=$qv_logs/test-$preset.log
  echo "== testing preset $preset (log: $log)"
  start=$SECONDS
  if [ "$preset" = fuzz ]; then
    # A few long runs: each one is shown as it starts and ends.
    ctest --preset "$preset" 2>&1 | tee "$log" | grep --line-buffered -vE '^ *$' || true
  else
    # Many short tests: progress every 20 s, then all but the line of each test.
    with_heartbeat "$log" ctest --preset "$preset" || true
    grep -vE '^ *(Start|[0-9]+/[0-9]+ Test) ' "$log" || true
  fi
  echo "   done in $((SECONDS - start)) s"
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then
    summaries+=("$preset: no test summary (see $log)")
    broken=1
  else
    summaries+=("$preset: $line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
done
for prefix in build/wineprefix-win32 build/wineprefix-win64; do
  [ -d "$prefix" ] && WINEPREFIX="$PWD/$prefix" wineserver -k 2>/dev/null
done

echo
printf '%s\n' "${summaries[@]}"
cat <<'TEXT'
(native and native-asan run the same tests. win32 and win64 run them too, under
 32-bit and 64-bit Wine, but for one that needs Linux (a real full file system
 needs a mount: ReplaceFailures.FullFileSystemKeepsBothFiles), and with three that
 exist only on Windows: the control panel's read-only and unreadable files and its
 real window under Xvfb. win32 runs one test fewer than win64 and native: the
 engine's binding test of two vessels whose handles are equal in their low 32 bits
 (FixtureBinding.HandlesEqualInTheirLow32BitsAreTwoVessels) exists only where a
 handle has 64 bits. win32-msvc and win64-msvc build only the plug-in for the
 simulator's x86 and x64 builds, so they run only their own checks: the test host
 under Wine (on both a rider on a carrier's deck, on x64 also two vessels whose
 handles share their low 32 bits), the plug-in's imports and exports, and the
 release archive; fuzz runs each of its eight fuzz targets for a short while and
 fails on any finding. Every preset with tests loads a terrain of 4 million
 triangles, the 32-bit one within the 2 GiB of the x86 simulator.)
TEXT
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$broken" -eq 0 ]
