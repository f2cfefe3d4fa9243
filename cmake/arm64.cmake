# 64-bit ARM (what phones of the last years run), with Debian's cross
# compiler and its arm64 packages: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/arm64.cmake
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(MORVANE_CROSS_TRIPLET aarch64-linux-gnu)
set(MORVANE_CROSS_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
