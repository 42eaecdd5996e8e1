#!/usr/bin/env bash
# The house checks that run before the tests (.ci/run):
#   - no engine file (src/engine/**) includes a header of a layer above the engine; the engine is
#     built and tested on its own and must stay usable by another game;
#   - no file outside an engine module includes that module's detail/ (backend) headers;
#   - every C++ file under src tests bench tools fuzz matches .clang-format (clang-format 14).
#
#   tools/check-style.sh            the include check and the format check
# The tree was formatted once by tools/format.sh; format_enforced=0 would make the format check
# run only with --format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
format_enforced=1
check_format=$format_enforced
case "${1:-}" in
  --format) check_format=1 ;;
  "") ;;
  *) echo "usage: tools/check-style.sh [--format]" >&2; exit 2 ;;
esac

# The C++ sources of the tree: those git tracks (and new ones not yet added), build folders never.
cxx_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "$@"
  else
    find "$@" -type f
  fi | grep -E '\.(cpp|cc|c|h|hpp)$' | grep -v -E '(^|/)build/' || true
}

failed=0

# Layers above the engine, named from src/, or reached by a relative path out of src/engine.
upward='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](game|meta|content|deposit|net|paycenter|sandbox|app)/'
relative='^[[:space:]]*#[[:space:]]*include[[:space:]]*"(\.\./[^"]*)"'
report() {
  echo "$1:$2: the engine includes a header above it: $3" >&2
  failed=1
}
while IFS= read -r file; do
  line=0
  while IFS= read -r text; do
    line=$((line + 1))
    if [[ $text =~ $upward ]]; then
      report "$file" "$line" "$text"
    elif [[ $text =~ $relative ]]; then
      target=$(realpath -m "$(dirname "$file")/${BASH_REMATCH[1]}")
      [[ $target == "$root/src/engine/"* ]] || report "$file" "$line" "$text"
    fi
  done <"$file"
done < <(cxx_files src/engine)

# A module's detail/ headers (its backend: GL, Bullet, libcurl, FriBidi) are its own: no other
# module includes them (the module's white-box tests under tests/engine may).
detail='^[[:space:]]*#[[:space:]]*include[[:space:]]*"engine/([a-z]+)/detail/'
while IFS= read -r file; do
  line=0
  while IFS= read -r text; do
    line=$((line + 1))
    if [[ $text =~ $detail && $file != "src/engine/${BASH_REMATCH[1]}/"* ]]; then
      echo "$file:$line: a backend header of engine/${BASH_REMATCH[1]} included outside it: $text" >&2
      failed=1
    fi
  done <"$file"
done < <(cxx_files src bench fuzz)

if (( check_format )); then
  command -v clang-format >/dev/null || { echo "clang-format is missing (tools/deps.txt)" >&2; exit 1; }
  mapfile -t files < <(cxx_files src tests bench tools fuzz)
  # One line per file that does not match; the full diff is `clang-format FILE | diff FILE -`.
  if ! out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --dry-run --Werror 2>&1); then
    grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$out" |
      cut -d: -f1 | sort -u | sed 's/$/: does not match .clang-format (tools\/format.sh fixes it)/' >&2
    failed=1
  fi
fi

if (( failed )); then
  echo "style check failed" >&2
  exit 1
fi
