#!/usr/bin/env bash
# Builds every libFuzzer target with Debian's clang into build-fuzz/ and runs
# each for a few seconds from its checked-in corpus: a target that no longer
# builds, or crashes at once, fails.
#   bash scripts/fuzz-smoke.sh [seconds per target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-5}"
targets=(settings numbertext format richtext cliline)
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DKOVR_LIBFUZZER=ON -DBUILD_TESTING=OFF \
  -DKOVR_BUILD_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for t in "${targets[@]}"; do
  mkdir -p "$work/$t"
  # New findings go to the scratch folder; the checked-in corpus is only read.
  "./build-fuzz/fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/" \
    "$work/$t" "fuzz/corpus/$t" 2>"$work/$t.log" || {
    tail -n 40 "$work/$t.log"
    echo "fuzz_$t failed" >&2
    exit 1
  }
  echo "fuzz_$t: $(grep -E '^stat::number_of_executed_units' "$work/$t.log" | awk '{print $2}') runs"
done
