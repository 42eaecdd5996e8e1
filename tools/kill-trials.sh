#!/usr/bin/env bash
# tools/kill-trials.sh [N]: N trials (default 100) of saving progress and being killed.
# Each trial starts dashvale-store-trial saving progress into one store (the coin and key
# counts the game guards, and a plain launch count), kills it with SIGKILL at a random moment
# within its first 150 ms (while it starts and opens the store, mid-save, between saves), then
# launches the check, which opens the store as the next game would: the store must open without
# a damage report, and no value may be below the last one the writer reported as saved.
# Prints "trials: N, saves reported: S, lost values: L, damaged stores: D"; exit 1 when L or D
# is above 0, 2 on bad usage.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
n="${1:-100}"
if ! [[ "$n" =~ ^[0-9]+$ ]] || (( n < 1 || n > 100000 )); then
  echo "usage: tools/kill-trials.sh [N]   (N from 1 to 100000 trials)" >&2
  exit 2
fi
build="${DASHVALE_BUILD_DIR:-$root/build/test}"
helper="$build/dashvale-store-trial"
if [[ ! -x "$helper" || "$root/src/app/store_trial.cpp" -nt "$helper" ]]; then
  "$root/tools/install-deps.sh"
  mkdir -p "$build"
  if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
         cmake --build "$build" -j "$(nproc)" --target dashvale-store-trial; } >"$build/kill-trials-build.log" 2>&1; then
    echo "building dashvale-store-trial failed; see $build/kill-trials-build.log" >&2
    exit 1
  fi
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/prefs.sqlite"
reported=0 lost=0 damaged=0
for (( i = 1; i <= n; i++ )); do
  "$helper" write "$store" >"$work/out" 2>>"$work/writer-errors" &
  writer=$!
  sleep "$(printf '0.%03d' $(( RANDOM % 150 )))"
  kill -KILL "$writer" 2>/dev/null || true
  wait "$writer" 2>/dev/null || true
  # The last whole line is the last save the writer saw returned; values only grow.
  last=$(grep -E '^[0-9]+$' "$work/out" | tail -n 1 || true)
  if [[ -n "$last" ]]; then reported=$last; fi
  status=0
  "$helper" check "$store" "$reported" >"$work/check" 2>"$work/check-errors" || status=$?
  case $status in
    0) ;;
    1) lost=$(( lost + 1 ))
       echo "trial $i: a value went backwards (reported $reported): $(cat "$work/check")" >&2 ;;
    2) damaged=$(( damaged + 1 ))
       echo "trial $i: the store was damaged: $(cat "$work/check-errors")" >&2
       rm -f "$store"* ;;
    *) echo "trial $i: the check could not run (exit $status): $(cat "$work/check-errors")" >&2
       exit 1 ;;
  esac
done
echo "trials: $n, saves reported: $reported, lost values: $lost, damaged stores: $damaged"
(( lost == 0 && damaged == 0 ))
