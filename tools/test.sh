#!/usr/bin/env bash
# The one test command: installs what is missing, builds everything, runs every test.
#   tools/test.sh             the normal build (build/test) and every test
#   tools/test.sh --sanitize  an AddressSanitizer + UndefinedBehaviorSanitizer build of its own
#                             (build/sanitize) and every test that does not draw through the GL
#                             driver (those skip themselves: DASHVALE_TEST_NO_GL)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sanitize=0
case "${1:-}" in
  --sanitize) sanitize=1 ;;
  "") ;;
  *) echo "usage: tools/test.sh [--sanitize]" >&2; exit 2 ;;
esac
"$root/tools/install-deps.sh"
jobs="${DASHVALE_JOBS:-$(nproc)}"  # helpers sharing a machine set fewer
if (( sanitize )); then
  build="${DASHVALE_SANITIZE_BUILD_DIR:-$root/build/sanitize}"
  # -O0 with line tables only: the instrumented build compiles in about half the time of the
  # normal one (the CI budget is mostly compiling) and its reports still name file and line.
  # Warnings are the normal build's business (the instrumentation makes GCC guess at more).
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DDASHVALE_SANITIZE=ON -DDASHVALE_WERROR=OFF
          "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O0 -g1 -DNDEBUG")
else
  build="${DASHVALE_BUILD_DIR:-$root/build/test}"
  config=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
mkdir -p "$build"
log="$build/build.log"
if ! { cmake -S "$root" -B "$build" "${config[@]}" &&
       cmake --build "$build" -j "$jobs"; } >"$log" 2>&1; then
  grep -E -A5 'error|Error' "$log" | head -n 80 >&2 || tail -n 60 "$log" >&2
  echo "build failed; full log: $log" >&2
  exit 1
fi
# No sound card and no display in CI: the dummy and offscreen drivers stand in.
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
if (( sanitize )); then
  export DASHVALE_TEST_NO_GL=1
  export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
