#!/usr/bin/env bash
# Stores the current hash of the seeded two-minute run (tests/content/determinism), after a rule
# of the run was changed on purpose. Say in the commit which rule changed and why.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${DASHVALE_BUILD_DIR:-$root/build/test}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${DASHVALE_JOBS:-$(nproc)}" --target test_content >/dev/null
cd "$build"
log="$build/update-determinism-hash.log"
if ! SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen DASHVALE_SOURCE_DIR="$root" DASHVALE_UPDATE_DETERMINISM_HASH=1 \
     ./test_content --gtest_filter='RunDeterminism.*' >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "the seeded run did not finish; nothing stored (full log: $log)" >&2
  exit 1
fi
grep 'determinism hash written' "$log"
git -C "$root" diff --stat -- tests/content/determinism/two-minute-run.hash
