#!/usr/bin/env bash
# Formats every C++ file under src tests bench tools fuzz in place to .clang-format, the same set
# tools/check-style.sh checks. With file arguments, formats only those.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format is missing (tools/deps.txt)" >&2; exit 1; }
if (( $# )); then
  clang-format -i -- "$@"
  exit 0
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files --cached --others --exclude-standard -- src tests bench tools fuzz
else
  find src tests bench tools fuzz -type f
fi | grep -E '\.(cpp|cc|c|h|hpp)$' | grep -v -E '(^|/)build/' |
  xargs -r -n 50 -P "${DASHVALE_JOBS:-3}" clang-format -i
