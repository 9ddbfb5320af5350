#!/usr/bin/env bash
# Start-up time under Xvfb, from launching the process to its main window
# mapped and to that window's final image (its last paint before it stays
# unchanged for 300 ms), for this program and, side by side in the same run,
# two floors (a minimal Qt window with a 438-row list; the same after a
# splash window) and the GUI converter ConvertAll (Debian package convertall)
# when it is installed. Prints the median and range of RUNS launches of each.
#   bash bench/startup.sh [RUNS]   (needs xvfb, libx11-dev and libxdamage-dev; run after building)
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-9}"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x800x24' bash "$0" "$RUNS"
fi
program="${KOVR_PROGRAM:-$PWD/build/src/app/kovrantel}"
# A runtime folder of its own, so that a copy already running elsewhere
# (whose instance guard would answer "already running") does not count.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

watch="$PWD/build/bench/mapwatch"
cc -O2 -o "$watch" bench/mapwatch.c -lX11 -lXdamage

# "map final" in milliseconds from launch for a window whose title begins
# with $1; "timeout" when none shows within 20 s (the start is then ended).
measure() {
  local title="$1"; shift
  local map final
  map=$(MAPWATCH_TIMEOUT=20 "$watch" "$title" "$@" 2>/dev/null || true)
  final=$(MAPWATCH_TIMEOUT=20 MAPWATCH_SETTLE_MS=300 "$watch" "$title" "$@" 2>/dev/null || true)
  echo "$map $final"
}

# Median and range of one column of the figures; timed-out starts are counted apart.
stats() {
  local column="$1"; shift
  printf '%s\n' "$@" | awk -v c="$column" '{print $c}' | grep -E '^[0-9]+$' | sort -n |
    awk '{a[NR]=$1} END {if (NR) printf "median %d ms (%d-%d)", a[int((NR+1)/2)], a[1], a[NR]; else printf "none"}'
}
median() { stats "$@" | awk '{print $2}'; }
timeouts() { printf '%s\n' "$@" | grep -c timeout || true; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf (b > 0 ? "%.2f" : "-"), a / b}'; }

plain="$PWD/build/bench/minimal_window"
splashed="$PWD/build/bench/minimal_splash"
ours=(); theirs=(); floor=(); splash_floor=()
# Interleaved, so that a busy moment of the machine weighs on all alike.
for _ in $(seq "$RUNS"); do
  floor+=("$(measure MinimalQt "$plain")")
  splash_floor+=("$(MAPWATCH_MIN_HEIGHT=200 measure MinimalSplash "$splashed")")
  # The splash window carries the program's title too; the main window is the taller one.
  ours+=("$(MAPWATCH_MIN_HEIGHT=200 measure Kovrantel "$program")")
  if command -v convertall >/dev/null; then
    theirs+=("$(measure ConvertAll convertall)")
  fi
done

report() {
  local name="$1"; shift
  echo "$name: mapped $(stats 1 "$@"), final image $(stats 2 "$@") over $RUNS runs ($(timeouts "$@") timed out)"
}
report "Kovrantel, start to main window" "${ours[@]}"
report "Minimal Qt window with a 438-row list" "${floor[@]}"
report "Minimal splash, then the list" "${splash_floor[@]}"
for column in 1 2; do
  what=$([ "$column" = 1 ] && echo mapped || echo "final image")
  echo "Ratio, $what: $(ratio "$(median "$column" "${ours[@]}")" "$(median "$column" "${floor[@]}")") to the plain floor," \
    "$(ratio "$(median "$column" "${ours[@]}")" "$(median "$column" "${splash_floor[@]}")") to the splash floor"
done
if [ ${#theirs[@]} -gt 0 ]; then
  report "ConvertAll, start to main window" "${theirs[@]}"
fi
