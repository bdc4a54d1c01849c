# Cross-building the Windows programs on Debian with mingw-w64 (posix thread model), the
# `windows` preset's toolchain:
#   cmake --preset windows && cmake --build --preset windows
# The executables are linked fully statically, so they need no DLL beyond the system's, and
# the tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(PIP_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${PIP_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${PIP_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${PIP_MINGW_PREFIX}-windres)
set(CMAKE_OBJDUMP ${PIP_MINGW_PREFIX}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${PIP_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No libgcc, libstdc++ or winpthread DLL beside the programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The tests run under Wine: 64-bit Wine directly where Debian keeps it, else the wine wrapper.
find_program(PIP_WINE NAMES wine64 wine PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(PIP_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PIP_WINE})
endif()
