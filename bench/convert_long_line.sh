#!/usr/bin/env bash
# kovrantel-convert given one line of MEGABYTES (default 200) on standard
# input, beside the time it takes only to read the same file (cat): wall
# time, peak memory, exit status and the size of the message. The line is
# refused; the figures show what refusing it costs.
#   bash bench/convert_long_line.sh [BUILD_DIR] [MEGABYTES]
set -euo pipefail
build=${1:-build}
mb=${2:-200}
convert=$build/src/cli/kovrantel-convert
[ -x "$convert" ] || { echo "build $convert first"; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (Debian package time)"; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
{ head -c $((mb * 1024 * 1024)) /dev/zero | tr '\0' 'x'; printf '\n1 km m\n'; } >"$work/line.txt"
cat "$work/line.txt" >/dev/null # into the page cache for both runs
/usr/bin/time -f '%e %M' -o "$work/cat.time" cat "$work/line.txt" >/dev/null
set +e
/usr/bin/time -f '%e %M' -o "$work/convert.time" "$convert" <"$work/line.txt" >"$work/out" 2>"$work/err"
status=$?
set -e
read -r cs ck < <(tail -n 1 "$work/cat.time")
read -r vs vk < <(tail -n 1 "$work/convert.time") # after a line on a failed status
printf 'one line of %s MB, then "1 km m"\n' "$mb"
printf '  cat:               %6.2f s  %8.1f MB peak\n' "$cs" "$(awk -v k="$ck" 'BEGIN {print k / 1024}')"
printf '  kovrantel-convert: %6.2f s  %8.1f MB peak  exit %s  stdout %s bytes  stderr %s bytes\n' "$vs" \
  "$(awk -v k="$vk" 'BEGIN {print k / 1024}')" "$status" "$(wc -c <"$work/out")" "$(wc -c <"$work/err")"
printf '  answers: %s\n' "$(tr '\n' '|' <"$work/out")"
