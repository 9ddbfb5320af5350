#!/usr/bin/env bash
# Fails when a source file drifts from .clang-format. The formatter's version
# is pinned (clang-format-14, installed by setup.sh): another version formats
# some constructs differently.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
drifted=()
while IFS= read -r file; do
  clang-format-14 --dry-run --Werror "$file" >/dev/null 2>&1 || drifted+=("$file")
done < <(git ls-files '*.cpp' '*.h' '*.c')
if [ ${#drifted[@]} -gt 0 ]; then
  printf 'not formatted (run clang-format-14 -i on them):\n' >&2
  printf '  %s\n' "${drifted[@]}" >&2
  exit 1
fi
echo "format: every source file follows .clang-format"
