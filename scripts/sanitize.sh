#!/usr/bin/env bash
# Builds the core library, its tests and the corpus replays with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# them there. Tests that need the window kit or the program stay in the
# ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(tst_engine tst_numbertext tst_fieldtext tst_helpers tst_catalogue tst_catalogue_tool tst_layout tst_settings
       tst_placement tst_exceptionlog tst_guardplace tst_filesafety replay_settings replay_numbertext replay_format)
cmake -S . -B build-asan -DKOVR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$(nproc)" --target "${tests[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
names=$(printf '%s|' "${tests[@]}" | sed 's/|$//')
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -R "^(${names})\\.|^fuzz_.*_corpus$"
