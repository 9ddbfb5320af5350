#!/usr/bin/env bash
# kovrantel-convert beside its yardsticks, each pair run in turn (A B A B ...)
# and the pairwise ratio's median quoted, with the spread (min-max):
#  1. one conversion per process against GNU units (Debian package units);
#  2. the same conversion against qtcore_floor, an empty program that only
#     loads Qt Core: the floor of any Qt Core program (budget: at most 1.25);
#  3. 10 000 conversions read from standard input in one run against GNU
#     units converting the same 10 000 pairs from its standard input
#     ("units -t" reading alternate lines) (budget: below 1).
#   bash bench/convert_vs_units.sh [BUILD_DIR] [RUNS]
# Times are wall times taken around each process by the shell; the ratio,
# which pairs neighbouring runs, is the figure to quote.
set -euo pipefail
build=${1:-build}
runs=${2:-41}
convert=$build/src/cli/kovrantel-convert
floor=$build/bench/qtcore_floor
command -v units >/dev/null || { echo "GNU units is not installed (Debian package units)"; exit 2; }
[ -x "$convert" ] || { echo "build $convert first"; exit 2; }
[ -x "$floor" ] || { echo "build $floor first (target qtcore_floor)"; exit 2; }

us() { # runs a command once, prints its wall time in microseconds
  local t0=${EPOCHREALTIME/[.,]/} t1
  "$@" >/dev/null 2>&1
  t1=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0))
}
us_in() { # the same, with a file on standard input
  local file=$1 t0 t1
  shift
  t0=${EPOCHREALTIME/[.,]/}
  "$@" <"$file" >/dev/null 2>&1
  t1=${EPOCHREALTIME/[.,]/}
  echo $((t1 - t0))
}
stats() { # median min max of the numbers on standard input
  sort -g | awk '{v[NR]=$1} END {printf "%s %s %s", v[int((NR + 1) / 2)], v[1], v[NR]}'
}
ratio() { awk -v x="$1" -v y="$2" 'BEGIN {printf "%.4f", x / y}'; }
ms() { awk -v v="$1" 'BEGIN {printf "%.2f", v / 1000}'; }
report() { # label, then the times of A, of B and the ratios, one per line each
  local label=$1 a b r
  read -r a; read -r b; read -r r
  set -- $a; local am=$1 al=$2 ah=$3
  set -- $b; local bm=$1 bl=$2 bh=$3
  set -- $r
  printf '%s\n  A median %s ms (%s-%s)   B median %s ms (%s-%s)\n  A/B median %s (%s-%s)\n' "$label" \
    "$(ms "$am")" "$(ms "$al")" "$(ms "$ah")" "$(ms "$bm")" "$(ms "$bl")" "$(ms "$bh")" "$1" "$2" "$3"
}

a=("$convert" 3 верста м)
b=(units 3verst m)
l=("$convert" 3 verst m)
echo "A: ${a[*]}  ->  $("${a[@]}")"
echo "L: ${l[*]}  ->  $("${l[@]}")"
echo "B: ${b[*]}  ->  $("${b[@]}" | tr -s ' \t\n' ' ')"

# 10 000 pairs that both programs know, the value changing from line to line.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pairs=(verst:m arshin:cm sazhen:m inch:cm ft:m mile:km nmi:km lb:kg oz:g gal:l
  km:m mm:cm kg:g mph:knot acre:hectare hour:minute day:hour week:day pud=pood:kg funt:kg)
for ((i = 0; i < 10000; i++)); do
  p=${pairs[i % ${#pairs[@]}]}
  from=${p%%:*} to=${p#*:} v=$(((i * 37) % 1000 + 1))
  ours=${from%%=*} theirs=${from#*=}
  printf '%s %s %s\n' "$v" "$ours" "$to" >>"$work/convert.txt"
  printf '%s %s\n%s\n' "$v" "$theirs" "$to" >>"$work/units.txt"
done
"$convert" <"$work/convert.txt" >"$work/convert.out"
units -t <"$work/units.txt" >"$work/units.out"
echo "10 000 lines: $(grep -c . "$work/convert.out") answers from kovrantel-convert, $(grep -c . "$work/units.out") from units;" \
  "first: $(head -1 "$work/convert.out") and $(head -1 "$work/units.out")"

for _ in 1 2 3; do us "${a[@]}" >/dev/null; us "${b[@]}" >/dev/null; us "$floor" >/dev/null; done # warm-up
ta=() tb=() tl=() tf=() rab=() raf=() rlf=()
for ((i = 0; i < runs; i++)); do
  x=$(us "${a[@]}") y=$(us "${b[@]}") f=$(us "$floor") z=$(us "${l[@]}") g=$(us "$floor")
  ta+=("$x") tb+=("$y") tl+=("$z") tf+=("$f" "$g")
  rab+=("$(ratio "$x" "$y")") raf+=("$(ratio "$x" "$f")") rlf+=("$(ratio "$z" "$g")")
done
streams=$(((runs + 3) / 4))
ts=() tu=() rsu=()
for ((i = 0; i < streams; i++)); do
  x=$(us_in "$work/convert.txt" "$convert") y=$(us_in "$work/units.txt" units -t)
  ts+=("$x") tu+=("$y") rsu+=("$(ratio "$x" "$y")")
done

printf 'runs %d (standard input: %d), wall times\n' "$runs" "$streams"
report "1. one conversion: A kovrantel-convert 3 верста м, B units 3verst m" <<EOF2
$(printf '%s\n' "${ta[@]}" | stats)
$(printf '%s\n' "${tb[@]}" | stats)
$(printf '%s\n' "${rab[@]}" | stats)
EOF2
report "2a. start-up: A kovrantel-convert 3 верста м, B qtcore_floor (budget: A/B at most 1.25)" <<EOF2
$(printf '%s\n' "${ta[@]}" | stats)
$(printf '%s\n' "${tf[@]}" | stats)
$(printf '%s\n' "${raf[@]}" | stats)
EOF2
report "2b. start-up, Latin names: A kovrantel-convert 3 verst m, B qtcore_floor (budget: A/B at most 1.25)" <<EOF2
$(printf '%s\n' "${tl[@]}" | stats)
$(printf '%s\n' "${tf[@]}" | stats)
$(printf '%s\n' "${rlf[@]}" | stats)
EOF2
report "3. 10 000 lines from standard input: A kovrantel-convert, B units -t (budget: A/B below 1)" <<EOF2
$(printf '%s\n' "${ts[@]}" | stats)
$(printf '%s\n' "${tu[@]}" | stats)
$(printf '%s\n' "${rsu[@]}" | stats)
EOF2
