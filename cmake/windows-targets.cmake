# The targets of the Windows build: the portable core, the headless port and the unit
# tests of the core, cross-built with mingw-w64 against the static libraries in deps/
# (scripts/windows-libs). Tests run under Wine (scripts/test).
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(PNG REQUIRED)
find_package(Threads REQUIRED)

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS
  src/base/*.cpp src/host/*.cpp src/scenefile/*.cpp src/images/*.cpp
  src/engine/*.cpp src/motion/*.cpp)
add_library(vistrelle_core STATIC ${CORE_SOURCES})
target_include_directories(vistrelle_core PUBLIC src)
target_link_libraries(vistrelle_core PUBLIC JPEG::JPEG GIF::GIF PNG::PNG Threads::Threads)

# The headless port (the headless commands and tests); no FFmpeg here, so no video files.
file(GLOB HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/headless/*.cpp)
list(REMOVE_ITEM HEADLESS_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/headless/video_encoder.cpp)
add_library(vistrelle_headless STATIC ${HEADLESS_SOURCES})
target_link_libraries(vistrelle_headless PUBLIC vistrelle_core)
