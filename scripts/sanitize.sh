#!/usr/bin/env bash
# Builds the core library, its tests and the corpus replays with
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/ and runs
# them there. Tests that need the window kit or the program stay in the
# ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=(tst_engine tst_numbertext tst_fieldtext tst_helpers tst_calculators tst_catalogue tst_catalogue_tool tst_layout
       tst_settings tst_placement tst_aboutmotion tst_exceptionlog tst_guardplace tst_storeplaces tst_filesafety tst_unitlookup
       tst_search tst_rtfreader)
replays=(settings numbertext format richtext cliline)
targets=("${tests[@]}")
for r in "${replays[@]}"; do targets+=("replay_$r"); done
cmake -S . -B build-asan -DKOVR_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build-asan -j"$(nproc)" --target "${targets[@]}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
names=$(printf '%s|' "${tests[@]}" | sed 's/|$//')
corpora=$(printf '%s|' "${replays[@]}" | sed 's/|$//')
ctest --test-dir build-asan --output-on-failure -j"$(nproc)" -R "^(${names})\\.|^fuzz_(${corpora})_corpus$"
