#!/usr/bin/env bash
# Start-up time under Xvfb: from launching the process to its main window
# being mapped and visible, for this program and, side by side in the same
# run, for the GUI converter ConvertAll (Debian package convertall) when it
# is installed. Prints the median of RUNS launches of each.
#   bash bench/startup.sh [RUNS]   (needs xvfb and libx11-dev; run after building)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-9}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" "$RUNS"
fi
program="$PWD/build/src/app/kovrantel"

watch="$PWD/build/bench/mapwatch"
cc -O2 -o "$watch" bench/mapwatch.c -lX11

# Milliseconds from launch until a window whose title begins with $1 is
# mapped; "timeout" when none is within 20 s (the start is then ended).
measure() {
  local title="$1"; shift
  MAPWATCH_TIMEOUT=20 "$watch" "$title" "$@" 2>/dev/null || true
}

# The median of the figures; starts that timed out are counted apart.
median() { grep -E '^[0-9]+$' | sort -n | awk '{a[NR]=$1} END {print (NR ? a[int((NR+1)/2)] : "none")}'; }
timeouts() { printf '%s\n' "$@" | grep -c timeout || true; }

minimal="$PWD/build/bench/minimal_window"
ours=(); theirs=(); floor=()
# Interleaved, so that a busy moment of the machine weighs on all alike.
for _ in $(seq "$RUNS"); do
  floor+=("$(measure MinimalQt "$minimal")")
  # The splash window carries the program's title too; the main window is the taller one.
  ours+=("$(MAPWATCH_MIN_HEIGHT=200 measure Kovrantel "$program")")
  if command -v convertall >/dev/null; then
    theirs+=("$(measure ConvertAll convertall)")
  fi
done
ours_median=$(printf '%s\n' "${ours[@]}" | median)
floor_median=$(printf '%s\n' "${floor[@]}" | median)
echo "Kovrantel start to main window shown: median $ours_median ms over $RUNS runs ($(timeouts "${ours[@]}") timed out)"
echo "Minimal Qt window with a 438-row list: median $floor_median ms ($(timeouts "${floor[@]}") timed out); ratio $(awk -v a="$ours_median" -v b="$floor_median" 'BEGIN {printf "%.2f", a / b}')"
if [ ${#theirs[@]} -gt 0 ]; then
  echo "ConvertAll start to main window shown: median $(printf '%s\n' "${theirs[@]}" | median) ms over $RUNS runs"
fi
