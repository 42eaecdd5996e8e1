#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each for a number of seconds.
#   tools/fuzz.sh [seconds] [target...]     seconds defaults to 60; targets default to all:
#   fuzz_zip_decompress fuzz_aes_decrypt fuzz_base64_string fuzz_json_parse
# Findings (crash-*, leak-*, timeout-*) land in $build/findings/<target>/; the growing corpus in
# $build/corpus/<target>/, seeded from fuzz/corpus/. Exits non-zero when any target found something.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds="${1:-60}"
shift || true
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(fuzz_zip_decompress fuzz_aes_decrypt fuzz_base64_string fuzz_json_parse)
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

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DDASHVALE_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

status=0
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  findings="$build/findings/$t"
  mkdir -p "$corpus" "$findings"
  dirs=("$corpus")
  seeds="$root/fuzz/corpus/${t#fuzz_}"
  [[ -d "$seeds" ]] && dirs+=("$seeds")
  echo "== $t for ${seconds}s"
  # -rss_limit_mb: the decompressor's output cap is 64 MiB, so 2 GB means a real leak or blow-up.
  if ! "$build/fuzz/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/" "${dirs[@]}" >"$build/$t.log" 2>&1; then
    status=1
    echo "!! $t found a problem: see $build/$t.log and $findings/"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$t.log" || tail -n 5 "$build/$t.log"
done
exit $status
