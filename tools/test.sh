#!/usr/bin/env bash
# The one test command: installs what is missing, builds everything, runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${DASHVALE_BUILD_DIR:-$root/build/test}"
jobs=$(nproc)
mkdir -p "$build"
log="$build/build.log"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "$jobs"; } >"$log" 2>&1; then
  grep -E -A5 'error|Error' "$log" | head -n 80 >&2 || tail -n 60 "$log" >&2
  echo "build failed; full log: $log" >&2
  exit 1
fi
# No sound card and no display in CI: the dummy and offscreen drivers stand in.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
