# What the ARM toolchain files share: Debian's cross compiler for
# MORVANE_CROSS_TRIPLET, the libraries from that triplet's multiarch folders,
# and qemu's user-mode emulator to run what the build makes (the test
# discovery, ctest's tests, and every test that starts the game as a process).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${MORVANE_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${MORVANE_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${MORVANE_CROSS_TRIPLET})
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${MORVANE_CROSS_TRIPLET}/pkgconfig:/usr/share/pkgconfig)
# Debian puts the target's dynamic loader at its usual place in /, beside this machine's.
set(CMAKE_CROSSCOMPILING_EMULATOR ${MORVANE_CROSS_QEMU} -L /)
