#!/usr/bin/env bash
# Builds and runs every test of both targets: native, native under AddressSanitizer
# and UndefinedBehaviorSanitizer, and 32-bit Windows under Wine; then each fuzz target
# for a short while (the fuzz preset; a finding fails it). Ends with each test run's
# summary and the total.
set -uo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh || exit 1

presets=(native native-asan win32 fuzz)
summaries=()
passed=0 failed=0 broken=0
for preset in "${presets[@]}"; do
  echo "== $preset: configure and build"
  if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset"; then
    summaries+=("$preset: build failed")
    broken=1
    continue
  fi
  echo "== $preset: tests"
  log=$(mktemp)
  ctest --preset "$preset" 2>&1 | tee "$log" | grep -vE '^ *(Start|[0-9]+/[0-9]+ Test) ' || true
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then
    summaries+=("$preset: no test summary")
    broken=1
  else
    summaries+=("$preset: $line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
    bad=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
  fi
  rm -f "$log"
done
[ -d build/win32/wineprefix ] && WINEPREFIX="$PWD/build/win32/wineprefix" wineserver -k 2>/dev/null

echo
printf '%s\n' "${summaries[@]}"
echo "total: $passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$broken" -eq 0 ]
