# 32-bit ARM (older phones and tablets: a 32-bit size_t and long), with
# Debian's cross compiler and its armhf packages: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/armhf.cmake
set(CMAKE_SYSTEM_PROCESSOR armv7l)
set(MORVANE_CROSS_TRIPLET arm-linux-gnueabihf)
set(MORVANE_CROSS_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
