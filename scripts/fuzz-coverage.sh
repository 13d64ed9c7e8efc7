#!/usr/bin/env bash
# Source coverage the fuzz corpora reach: builds the fuzz targets once more with
# clang's coverage instrumentation (build/fuzz-coverage), runs each target over its
# seed corpus and the corpus its long runs found (build/fuzz/long/corpus), without
# fuzzing, and prints llvm-cov's line and branch coverage of the engine's and the
# panel's sources.
#   usage: bash scripts/fuzz-coverage.sh
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/setup.sh
out=$root/build/fuzz-coverage
cmake -S . -B "$out" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang-14 \
  -DCMAKE_CXX_COMPILER=clang++-14 -DQV_FUZZ=ON -DQV_BUILD_TESTS=OFF \
  -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
  -DCMAKE_EXE_LINKER_FLAGS="-fprofile-instr-generate" >/dev/null
cmake --build "$out" -j2 --target fuzz_targets >/dev/null
targets=(settings_text mesh_reader planet_folder exchange_records vessel_queries panel_files base_file)
profiles=()
for t in "${targets[@]}"; do
  mkdir -p "$root/build/fuzz/long/corpus/$t"
  LLVM_PROFILE_FILE="$out/$t.profraw" "$out/fuzz/${t}_fuzz" -runs=0 \
    "$root/fuzz/corpus/$t" "$root/build/fuzz/long/corpus/$t" >/dev/null 2>&1
  profiles+=("$out/$t.profraw")
done
llvm-profdata-14 merge -o "$out/all.profdata" "${profiles[@]}"
objects=("$out/fuzz/${targets[0]}_fuzz")
for t in "${targets[@]:1}"; do objects+=(-object "$out/fuzz/${t}_fuzz"); done
llvm-cov-14 report -instr-profile="$out/all.profdata" "${objects[@]}" \
  "$root/engine" "$root/panel" "$root/qvbase" "$root/platform"
