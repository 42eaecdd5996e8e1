#!/usr/bin/env bash
# Builds the game and its tests for arm64 Linux with Debian's cross compiler and the arm64
# multiarch packages, then runs the tests that need no GL driver under qemu-user. It catches
# what an ARM phone hits and x86 hides: unsigned char, stricter alignment, undefined behaviour
# that happens to work on x86.
#   tools/cross-arm64.sh            install what is missing, build build/arm64, run the tests
#   tools/cross-arm64.sh --build    build only
# Extra arguments after -- go to ctest (e.g. -- -R Assets). Not part of .ci/run: on a 2-core
# machine the build and the emulated run take far longer than CI's budget (README).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
run_tests=1
ctest_args=()
while (( $# )); do
  case "$1" in
    --build) run_tests=0 ;;
    --) shift; ctest_args=("$@"); break ;;
    *) echo "usage: tools/cross-arm64.sh [--build] [-- ctest arguments]" >&2; exit 2 ;;
  esac
  shift
done
jobs="${DASHVALE_JOBS:-$(nproc)}"
build="${DASHVALE_ARM64_BUILD_DIR:-$root/build/arm64}"

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install the cross packages" >&2; exit 1; }
  as_root=(sudo)
fi

# The host's tools, and every -dev package of tools/deps.txt for arm64 (architecture-independent
# ones, headers only, as they are).
wanted=(g++-aarch64-linux-gnu qemu-user libc6:arm64)
while read -r p; do
  [[ -z "$p" || "$p" == \#* || "$p" != *-dev ]] && continue
  arch=$(apt-cache show "$p" 2>/dev/null | sed -n 's/^Architecture: //p' | head -n1)
  if [[ "$arch" == all ]]; then wanted+=("$p"); else wanted+=("$p:arm64"); fi
done <"$root/tools/deps.txt"
missing=()
for p in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
if (( ${#missing[@]} )); then
  echo "Installing for the arm64 build: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    "${as_root[@]}" dpkg --add-architecture arm64
  fi
  "${as_root[@]}" apt-get update -qq
  # --no-remove: a package set that would take anything of the host away is refused, not done.
  "${as_root[@]}" apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}" >/dev/null
fi

started=$(date +%s)
mkdir -p "$build"
log="$build/build.log"
if ! { cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" -DDASHVALE_BENCHMARKS=OFF &&
       cmake --build "$build" -j "$jobs"; } >"$log" 2>&1; then
  grep -E -A5 'error|Error' "$log" | head -n 80 >&2 || tail -n 60 "$log" >&2
  echo "arm64 build failed; full log: $log" >&2
  exit 1
fi
built=$(date +%s)
echo "arm64 build: $(( built - started )) s ($build)"
(( run_tests )) || exit 0

# qemu-user has no binfmt hook here: tests that start the game's own programs put the
# emulator in front of them (tests/support/ProgramLauncher.h).
export DASHVALE_TEST_LAUNCHER="qemu-aarch64"
unset QEMU_LD_PREFIX
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen
# No GL driver is emulated: the tests that draw skip themselves, as under the sanitizers.
export DASHVALE_TEST_NO_GL=1
cd "$build"
status=0
# Emulation is several times slower than the machine: each test gets a longer limit.
ctest --output-on-failure -j "$jobs" --timeout 1800 "${ctest_args[@]}" || status=$?
echo "arm64 tests: $(( $(date +%s) - built )) s under qemu-user"
exit $status
