# Cross build for 64-bit ARM Linux with Debian's cross compiler and the arm64 packages
# (multiarch); the programs run under user-mode emulation. Used by scripts/cross-test.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# The arm64 programs run with the arm64 packages' own loader and C library (multiarch, under
# /): the cross toolchain's copy in /usr/aarch64-linux-gnu is another build of glibc, and a
# program that mixes its loader with the packages' libc hangs at its first thread.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /)
# pkg-config must see the arm64 packages only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
