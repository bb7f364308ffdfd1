# 32-bit Windows (i686) with mingw-w64: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-i686.cmake
set(CMAKE_SYSTEM_PROCESSOR i686)
set(MINGW_TRIPLE i686-w64-mingw32)
set(VISTRELLE_WINDOWS_BUILD_DIR build-win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
