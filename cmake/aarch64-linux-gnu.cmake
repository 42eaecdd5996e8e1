# Cross build for arm64 Linux with Debian's cross compiler (g++-aarch64-linux-gnu) against the
# arm64 multiarch packages (libsdl2-dev:arm64, ...). Programs the build runs (test discovery,
# ctest) go through qemu-user, against the multiarch C library (libc6:arm64, its loader in
# /lib). Not with -L /usr/aarch64-linux-gnu: the cross toolchain's own C library there is of
# another build than the multiarch libraries, and a program that starts a thread hangs.
# Used by tools/cross-arm64.sh.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Only the target's libraries and headers are found; build tools are the host's.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
# pkg-config answers for arm64, never with the host's .pc files.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")
