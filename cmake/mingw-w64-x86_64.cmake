# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, posix thread model (Qt needs
# std::thread and its friends). Used for the dependencies and the program alike.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZORVANTA_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${ZORVANTA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZORVANTA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ZORVANTA_MINGW_TRIPLET}-windres)

# Headers and libraries come from the MinGW tree and the Windows prefixes on CMAKE_PREFIX_PATH,
# never from the build machine; programs run at build time are the build machine's own. CMake
# packages are looked for on CMAKE_PREFIX_PATH first, and Qt finds its host tools (moc, rcc,
# uic) through QT_HOST_PATH.
set(CMAKE_FIND_ROOT_PATH /usr/${ZORVANTA_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# Test programs run under Wine.
find_program(ZORVANTA_WINE wine)
if(ZORVANTA_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZORVANTA_WINE})
endif()
