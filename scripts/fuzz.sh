#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ (the core library
# instrumented too) and runs one for a while:
#   bash scripts/fuzz.sh [settings|numbertext|format|richtext|cliline] [seconds]
# New findings land in build-fuzz/corpus/<target>.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:-settings}"
seconds="${2:-60}"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DKOVR_LIBFUZZER=ON -DBUILD_TESTING=OFF -DKOVR_BUILD_BENCHMARKS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-fuzz --target "fuzz_$target" -j2
mkdir -p "build-fuzz/corpus/$target"
cp -n "fuzz/corpus/$target"/* "build-fuzz/corpus/$target/"
max_len=400
[ "$target" = numbertext ] && max_len=256
[ "$target" = format ] && max_len=11
[ "$target" = richtext ] && max_len=4096
[ "$target" = cliline ] && max_len=600
"./build-fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -print_final_stats=1 \
  "build-fuzz/corpus/$target"
