#!/usr/bin/env bash
# One whole-process conversion: kovrantel-convert against GNU units (Debian
# package units), run in turn, A B A B ..., and the median wall time of each.
#   bash bench/convert_vs_units.sh [BUILD_DIR] [RUNS]
# Also times "kovrantel-convert --help": starting the process with Qt Core
# loaded and nothing looked up, the floor under every conversion. Times
# include the shell starting each process; quote the ratio, which pairs runs.
set -euo pipefail
build=${1:-build}
runs=${2:-41}
convert=$build/src/cli/kovrantel-convert
command -v units >/dev/null || { echo "GNU units is not installed (Debian package units)"; exit 2; }
[ -x "$convert" ] || { echo "build $convert first"; exit 2; }

a=("$convert" 3 верста м)
b=(units 3verst m)
f=("$convert" --help)
echo "A: ${a[*]}  ->  $("${a[@]}")"
echo "B: ${b[*]}  ->  $("${b[@]}" | tr -s ' \t\n' ' ')"

us() { # runs a command once, prints its wall time in microseconds (no fork timed but its own)
  local t0=${EPOCHREALTIME/[.,]/} t1
  "$@" >/dev/null 2>&1
  t1=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0))
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR + 1) / 2)]}'; }

ta=() tb=() tf=() ratio=()
for _ in 1 2 3; do us "${a[@]}" >/dev/null; us "${b[@]}" >/dev/null; done # warm-up
for ((i = 0; i < runs; i++)); do
  x=$(us "${a[@]}") y=$(us "${b[@]}") z=$(us "${f[@]}")
  ta+=("$x") tb+=("$y") tf+=("$z")
  ratio+=("$(awk -v x="$x" -v y="$y" 'BEGIN {printf "%.4f", x / y}')")
done
ma=$(printf '%s\n' "${ta[@]}" | median)
mb=$(printf '%s\n' "${tb[@]}" | median)
mf=$(printf '%s\n' "${tf[@]}" | median)
mr=$(printf '%s\n' "${ratio[@]}" | median)
printf 'runs %d, median wall time\n' "$runs"
printf '  kovrantel-convert 3 верста м   %6.2f ms\n' "$(awk -v v="$ma" 'BEGIN {print v / 1000}')"
printf '  units 3verst m                 %6.2f ms\n' "$(awk -v v="$mb" 'BEGIN {print v / 1000}')"
printf '  kovrantel-convert --help       %6.2f ms   (process start with Qt Core, no lookup)\n' \
  "$(awk -v v="$mf" 'BEGIN {print v / 1000}')"
printf '  median of the pairwise ratio A/B: %s (budget: at most 1)\n' "$mr"
