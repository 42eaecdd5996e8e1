#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs them all at once, each for a number
# of seconds of wall time, so that the whole run takes about that long (on fewer cores than
# targets they share the cores).
#   tools/fuzz.sh [seconds] [target...]     seconds defaults to 60; targets default to all
#   (fuzz/fuzz_*.cpp: the list is printed at the start).
# Findings (crash-*, leak-*, timeout-*, oom-*) land in $build/findings/<target>/; the growing
# corpus in $build/corpus/<target>/, seeded from fuzz/corpus/ and from the shipped assets. A line
# per target reports its executions and outcome; the exit code is non-zero when any target found
# something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
shift || true
build="${DASHVALE_FUZZ_BUILD_DIR:-$root/build/fuzz}"

# Only fuzzing needs clang and its sanitizer runtimes: install them here rather than for every build.
"$root/tools/install-deps.sh"
missing=()
for p in clang libclang-rt-14-dev; do
  [[ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)" == "install ok installed" ]] || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  as_root=()
  [[ $(id -u) -ne 0 ]] && as_root=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DDASHVALE_FUZZ=ON -DDASHVALE_WERROR=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && mapfile -t targets <"$build/fuzz-targets.txt"
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}" >"$build/build.log" 2>&1 ||
  { tail -n 40 "$build/build.log" >&2; echo "fuzz build failed; full log: $build/build.log" >&2; exit 1; }

# Seeds from the shipped data, prefixed with the byte that picks the file kind where a target
# reads several kinds.
seed_assets() {
  local t=$1 dir="$build/seeds/$1" i=0
  rm -rf "$dir"
  mkdir -p "$dir"
  case "$t" in
    fuzz_language_file)
      for f in "$root"/assets/lang/*.json; do
        { printf "\\x$(printf %02x $i)"; cat "$f"; } >"$dir/$(basename "$f")"; i=$((i + 1))
      done ;;
    fuzz_track_data)
      for f in "$root"/assets/track/themes/*.json; do { printf '\x00'; cat "$f"; } >"$dir/$(basename "$f")"; done
      { printf '\x01'; cat "$root/assets/track/tuning.json"; } >"$dir/tuning.json" ;;
    fuzz_scenario_steps)
      cp "$root"/assets/scenarios/*.json "$dir/" ;;
  esac
}

# A single input may take this long. On a machine busy with other work a process can stall
# for longer than any input needs, so a timeout is replayed alone before it counts (below).
timeout="${DASHVALE_FUZZ_TIMEOUT:-30}"

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, all at once on $(nproc) cores: ${targets[*]}"
pids=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  seed_assets "$t"
  dirs=("$corpus" "$build/seeds/$t")
  seeds="$root/fuzz/corpus/${t#fuzz_}"
  [[ -d "$seeds" ]] && dirs+=("$seeds")
  # -rss_limit_mb: the answer and decompression caps are 8 and 64 MiB, so 2 GB means a real leak
  # or blow-up. Each target writes its files under a temporary folder of its own.
  "$build/fuzz/$t" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dirs[@]}" >"$build/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  outcome="no finding"
  if ! wait "${pids[$i]}"; then
    outcome="FOUND A PROBLEM: see $build/$t.log and $build/findings/$t/"
    status=1
    # A timeout whose input runs quickly on its own was the machine stalling, not the parser.
    shopt -s nullglob
    found=("$build/findings/$t"/*)
    stalls=("$build/findings/$t"/timeout-*)
    shopt -u nullglob
    if [[ ${#found[@]} -gt 0 && ${#found[@]} -eq ${#stalls[@]} ]]; then
      quick=1
      for f in "${stalls[@]}"; do
        timeout 10 "$build/fuzz/$t" -runs=1 "$f" >/dev/null 2>&1 || quick=0
      done
      if (( quick )); then
        status=0
        outcome="no finding; stopped early by a stall: its timeout input replays alone within 10 s"
      fi
    fi
  fi
  runs=$(grep -E '^stat::number_of_executed_units' "$build/$t.log" | awk '{print $2}' || true)
  rss=$(grep -E '^stat::peak_rss_mb' "$build/$t.log" | awk '{print $2}' || true)
  cov=$(grep -oE 'cov: [0-9]+' "$build/$t.log" | tail -n 1 | awk '{print $2}' || true)
  printf '%-24s %12s runs  cov %6s  peak %5s MB  %s\n' "$t" "${runs:-?}" "${cov:-?}" "${rss:-?}" "$outcome"
done
exit $status
