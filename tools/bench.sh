#!/usr/bin/env bash
# Builds and runs every benchmark (bench/*.cpp) and prints one table: figure, value, goal (from
# bench/goals.txt), whether it is met, and the value of the last record on this machine.
#   tools/bench.sh [--record] [--machine NAME]
# --record also writes the table as CSV to bench/results/<machine>/<UTC time>.csv (machine: the
# host name unless --machine is given), for comparing a change with the last record.
# Benchmarks named bench_render_* need a display: they run under xvfb-run when it exists and are
# skipped otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${DASHVALE_BUILD_DIR:-$root/build/test}"
record=0
machine=$(hostname)
while [ $# -gt 0 ]; do
  case "$1" in
    --record) record=1 ;;
    --machine) shift; machine="${1:?--machine needs a name}" ;;
    -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
case "$machine" in
  ''|*/*|.*) echo "bench.sh: the machine name must be a plain file name" >&2; exit 2 ;;
esac

targets=()
for src in "$root"/bench/*.cpp; do targets+=("bench_$(basename "$src" .cpp)"); done
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >"$build/bench-build.log" 2>&1 ||
  { tail -n 40 "$build/bench-build.log" >&2; echo "bench.sh: build failed" >&2; exit 1; }

export DASHVALE_ASSETS="${DASHVALE_ASSETS:-$root/assets}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for target in "${targets[@]}"; do
  name=${target#bench_}
  if [[ $name == render_* ]]; then
    if ! command -v xvfb-run >/dev/null; then
      echo "bench.sh: $target skipped (no xvfb-run)" >&2
      continue
    fi
    xvfb-run -a -s "-screen 0 540x960x24" "$build/$target" --benchmark_format=json >"$out/$name.json" 2>"$out/$name.err" ||
      { echo "bench.sh: $target failed; see below" >&2; tail -n 20 "$out/$name.err" >&2; }
  else
    SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$build/$target" --benchmark_format=json \
      >"$out/$name.json" 2>"$out/$name.err" ||
      { echo "bench.sh: $target failed; see below" >&2; tail -n 20 "$out/$name.err" >&2; }
  fi
done

results="$root/bench/results/$machine"
last=$(ls "$results"/*.csv 2>/dev/null | sort | tail -n 1 || true)
csv=""
if [ "$record" = 1 ]; then
  mkdir -p "$results"
  csv="$results/$(date -u +%Y%m%dT%H%M%SZ).csv"
fi
python3 "$root/tools/bench_table.py" "$out" "$root/bench/goals.txt" "${last:-}" "$csv"
[ -n "$csv" ] && echo "recorded: ${csv#$root/}"
exit 0
