# Shared by the two mingw-w64 toolchain files; MINGW_TRIPLE names the target before this
# file is included.
set(CMAKE_SYSTEM_NAME Windows)
# The -posix compilers: the plain names are the win32-threads variant, which has no
# std::mutex or std::thread.
set(CMAKE_C_COMPILER ${MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MINGW_TRIPLE}-windres)

# Libraries come from the mingw-w64 tree and from the cross-built ones in deps/, never
# from the build machine.
set(VISTRELLE_WINDOWS_DEPS ${CMAKE_CURRENT_LIST_DIR}/../${VISTRELLE_WINDOWS_BUILD_DIR}/deps)
cmake_path(NORMAL_PATH VISTRELLE_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLE} ${VISTRELLE_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Static archives only: the programs need no DLL beside them.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# The x87 unit computes in 80 bits and rounds when it spills, so results would depend on
# register allocation; SSE2 rounds every operation to double as x86-64 and the Linux build
# do. Every Windows version we support runs on processors with SSE2.
set(VISTRELLE_WINDOWS_FLAGS "-msse2 -mfpmath=sse")
set(CMAKE_C_FLAGS_INIT "${VISTRELLE_WINDOWS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${VISTRELLE_WINDOWS_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
