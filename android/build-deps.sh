#!/usr/bin/env bash
# Builds the libraries the game links besides SDL, for one Android ABI, with the NDK, into
# android/deps/<ABI>/ (what android/app/jni/CMakeLists.txt reads). The release sources are
# unpacked by hand into android/deps/src/ first, under the names below (docs/ANDROID.md lists
# the releases and where they come from):
#   openssl  curl  sqlite (the amalgamation)  bullet3  fribidi  pugixml  glm  json  stb
# Needs: ANDROID_NDK_HOME (NDK r26), cmake 3.22 or later, ninja or make, perl (OpenSSL),
# meson and ninja (FriBidi), pkg-config.
#   ANDROID_NDK_HOME=~/Android/Sdk/ndk/26.1.10909125 android/build-deps.sh [ABI]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
abi="${1:-arm64-v8a}"
api=26
ndk="${ANDROID_NDK_HOME:?set ANDROID_NDK_HOME to the NDK (r26)}"
src="$here/deps/src"
prefix="$here/deps/$abi"
work="$here/deps/build-$abi"
jobs="${DASHVALE_JOBS:-$(nproc)}"
toolchain="$ndk/build/cmake/android.toolchain.cmake"
llvm="$ndk/toolchains/llvm/prebuilt/linux-x86_64/bin"
case "$abi" in
  arm64-v8a) triple=aarch64-linux-android; ossl=android-arm64; cpu=aarch64 ;;
  x86_64) triple=x86_64-linux-android; ossl=android-x86_64; cpu=x86_64 ;;
  *) echo "build-deps: ABI $abi is not one the game ships" >&2; exit 2 ;;
esac
for dir in openssl curl sqlite bullet3 fribidi pugixml glm json stb; do
  [[ -d "$src/$dir" ]] || { echo "build-deps: unpack the $dir release into $src/$dir (docs/ANDROID.md)" >&2; exit 2; }
done
mkdir -p "$prefix" "$work"

cmake_build() {  # name, extra CMake arguments...
  local name=$1; shift
  cmake -S "$src/$name" -B "$work/$name" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DANDROID_ABI="$abi" \
    -DANDROID_PLATFORM="android-$api" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON "$@"
  cmake --build "$work/$name" -j "$jobs"
  cmake --install "$work/$name"
}

# OpenSSL: static libcrypto and libssl for curl and the game's own AES and digests.
(
  cd "$src/openssl"
  export ANDROID_NDK_ROOT="$ndk" PATH="$llvm:$PATH"
  ./Configure "$ossl" -D__ANDROID_API__="$api" no-shared no-tests no-apps --prefix="$prefix" --libdir=lib
  make -j "$jobs" build_libs
  make install_dev
  make clean
)

# curl over that OpenSSL. Android keeps its certificate authorities in a hashed folder, which
# is OpenSSL's CApath form: peers are checked against the phone's own store.
cmake_build curl -DCURL_USE_OPENSSL=ON -DOPENSSL_ROOT_DIR="$prefix" -DOPENSSL_USE_STATIC_LIBS=ON \
  -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DCURL_USE_LIBPSL=OFF -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF \
  -DCURL_ZLIB=ON -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=/system/etc/security/cacerts -DHTTP_ONLY=ON

# SQLite from the amalgamation (it has no build of its own for Android).
(
  mkdir -p "$work/sqlite" "$prefix/lib" "$prefix/include"
  "$llvm/clang" --target="$triple$api" -O2 -fPIC -DSQLITE_THREADSAFE=1 -DSQLITE_OMIT_LOAD_EXTENSION \
    -c "$src/sqlite/sqlite3.c" -o "$work/sqlite/sqlite3.o"
  "$llvm/llvm-ar" rcs "$prefix/lib/libsqlite3.a" "$work/sqlite/sqlite3.o"
  cp "$src/sqlite/sqlite3.h" "$prefix/include/"
)

# Bullet in single precision, as Debian's libbullet-dev (the physics was tuned with it).
cmake_build bullet3 -DUSE_DOUBLE_PRECISION=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF \
  -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF \
  -DINSTALL_LIBS=ON -DBUILD_BULLET3=OFF

# stb: headers only (image decoding and PNG writing).
mkdir -p "$prefix/include/stb"
cp "$src/stb"/stb_image.h "$src/stb"/stb_image_write.h "$prefix/include/stb/"

cmake_build pugixml -DPUGIXML_BUILD_TESTS=OFF
cmake_build glm -DGLM_BUILD_TESTS=OFF -DGLM_BUILD_LIBRARY=OFF
cmake_build json -DJSON_BuildTests=OFF -DJSON_Install=ON

# FriBidi with meson: a cross file for the NDK's clang.
cat >"$work/android-cross.txt" <<EOF
[binaries]
c = '$llvm/clang'
ar = '$llvm/llvm-ar'
strip = '$llvm/llvm-strip'
pkg-config = 'pkg-config'
[built-in options]
c_args = ['--target=$triple$api', '-fPIC']
c_link_args = ['--target=$triple$api']
[host_machine]
system = 'android'
cpu_family = '$cpu'
cpu = '$cpu'
endian = 'little'
EOF
meson setup --reconfigure "$work/fribidi" "$src/fribidi" --cross-file "$work/android-cross.txt" \
  --prefix "$prefix" --libdir lib --default-library static -Ddocs=false -Dtests=false -Dbin=false
meson compile -C "$work/fribidi" -j "$jobs"
meson install -C "$work/fribidi"

echo "build-deps: $abi libraries in $prefix"
