# 64-bit Windows (x86-64) with mingw-w64: cmake -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-x86_64.cmake
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLE x86_64-w64-mingw32)
set(VISTRELLE_WINDOWS_BUILD_DIR build-win64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
