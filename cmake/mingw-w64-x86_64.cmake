# Cross-building for 64-bit Windows with Debian's MinGW-w64. The posix-thread compilers: the
# win32-thread ones have no std::thread and friends, which GoogleTest needs. The runtime is linked
# statically, so the programs need no libgcc_s_seh-1.dll or libstdc++-6.dll beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# VELTRA_WINDOWS_QT: the static Qt for Windows (scripts/build_windows_qt.sh), searched like MinGW's own.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${VELTRA_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Linked with lld where it is installed (see mingw-lld/collect2): the test programs each carry
# the whole static Qt, and GNU ld spends most of the Windows build linking them.
find_program(VELTRA_LLD ld.lld)
if(VELTRA_LLD)
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -B${CMAKE_CURRENT_LIST_DIR}/mingw-lld/")
endif()

# Tests run under Debian's 64-bit Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../tests/windows/run_test.sh)
