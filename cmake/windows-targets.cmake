# The targets of the Windows build: the portable core, the headless port and the unit
# tests of the core, cross-built with mingw-w64 against the static libraries in deps/
# (scripts/windows-libs). Tests run under Wine (scripts/test).
find_package(JPEG REQUIRED)
find_package(GIF REQUIRED)
find_package(PNG REQUIRED)
find_package(Threads REQUIRED)

file(GLOB_RECURSE CORE_SOURCES CONFIGURE_DEPENDS
  src/base/*.cpp src/host/*.cpp src/scenefile/*.cpp src/images/*.cpp
  src/engine/*.cpp)
add_library(vistrelle_core STATIC ${CORE_SOURCES})
target_include_directories(vistrelle_core PUBLIC src)
# The file calls behind base/file_access.h.
target_sources(vistrelle_core PRIVATE src/platform/win32/win32_files.cpp)
target_link_libraries(vistrelle_core PUBLIC JPEG::JPEG GIF::GIF PNG::PNG Threads::Threads)

# The headless port (the headless commands and tests); no FFmpeg here, so no video files.
file(GLOB HEADLESS_SOURCES CONFIGURE_DEPENDS src/platform/headless/*.cpp)
list(REMOVE_ITEM HEADLESS_SOURCES ${CMAKE_SOURCE_DIR}/src/platform/headless/video_encoder.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/headless/video_support_ffmpeg.cpp)
add_library(vistrelle_headless STATIC ${HEADLESS_SOURCES})
target_link_libraries(vistrelle_headless PUBLIC vistrelle_core)

# The tool, a console program: the headless commands, with the Windows port's part.
file(GLOB TOOL_SOURCES CONFIGURE_DEPENDS src/tool/*.cpp)
foreach(linux_only cmd_play cmd_config tool_port_linux)
  list(REMOVE_ITEM TOOL_SOURCES ${CMAKE_SOURCE_DIR}/src/tool/${linux_only}.cpp)
endforeach()
add_executable(vistrelle ${TOOL_SOURCES})
target_link_libraries(vistrelle PRIVATE vistrelle_headless vistrelle_win32)
target_compile_definitions(vistrelle PRIVATE VISTRELLE_VERSION="${PROJECT_VERSION}")

# GoogleTest from the sources that Debian's libgtest-dev ships.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# The unit tests of the core, run under Wine. Left out, as they test the Linux port:
# the settings file (ini_settings_store), the private temporary folder (temp_files), clips
# through FFmpeg (avi_image), SDL_mixer (sdl_mixer_device), xdg-open (dialog_address), the
# FreeType text rasteriser (text_render). Tests of Linux-only parts inside other files are
# left out where they stand.
file(GLOB_RECURSE WINDOWS_TEST_SOURCES CONFIGURE_DEPENDS
  tests/base/*.cpp tests/scenefile/*.cpp tests/images/*.cpp tests/engine/*.cpp
  tests/motion/*.cpp tests/host/*.cpp tests/support/*.cpp)
foreach(linux_only host/ini_settings_store_test host/temp_files_test images/avi_image_test
        motion/sdl_mixer_device_test host/dialog_address_test engine/text_render_test)
  list(REMOVE_ITEM WINDOWS_TEST_SOURCES ${CMAKE_SOURCE_DIR}/tests/${linux_only}.cpp)
endforeach()
# The test code itself needs no optimising (the core it tests is built as shipped): -Og
# compiles it in two thirds of the time.
set_source_files_properties(${WINDOWS_TEST_SOURCES} PROPERTIES COMPILE_OPTIONS -Og)
add_executable(vistrelle_tests ${WINDOWS_TEST_SOURCES})
target_include_directories(vistrelle_tests PRIVATE tests)
target_link_libraries(vistrelle_tests PRIVATE vistrelle_headless gtest gtest_main gmock)
target_compile_definitions(vistrelle_tests PRIVATE TEST_OUTPUT_DIR="${CMAKE_BINARY_DIR}/test-output")

# The saver runtime and its tests.
include(cmake/windows-runtime.cmake)
