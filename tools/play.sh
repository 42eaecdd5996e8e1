#!/usr/bin/env bash
# The play command: installs what is missing, builds a Release build and starts the game —
# in a window when there is a display, otherwise a short headless run that prints a summary.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh"
build="${DASHVALE_BUILD_DIR:-$root/build/release}"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target dashvale >/dev/null
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-}"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  exec "$build/dashvale" "$@"
else
  exec "$build/dashvale" --headless --frames 600 "$@"
fi
