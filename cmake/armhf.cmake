# 32-bit ARM (older phones and tablets: a 32-bit size_t and long), with
# Debian's cross compiler and its armhf packages: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(MORVANE_CROSS_TRIPLET arm-linux-gnueabihf)
set(MORVANE_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
# GCC notes that its calling convention for some types changed in GCC 7.1:
# everything here is built by one compiler, so it says nothing to us.
set(CMAKE_CXX_FLAGS_INIT -Wno-psabi)
