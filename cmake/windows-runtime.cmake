# The saver runtime: the GUI image in front of every Windows saver file, and what its
# tests under Wine need (scripts/test-windows-runtime). Included by the Windows build's
# target list after the core and GoogleTest.
file(GLOB WIN32_PORT_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp)
list(FILTER WIN32_PORT_SOURCES EXCLUDE REGEX "/runtime_main\\.cpp$")
add_library(vistrelle_win32 STATIC ${WIN32_PORT_SOURCES})
target_link_libraries(vistrelle_win32 PUBLIC vistrelle_core winmm gdi32 user32 shell32 advapi32)

# The runtime's icon, drawn by a program of ours that runs on the build machine.
enable_language(RC)
find_program(VISTRELLE_HOST_CXX NAMES c++ g++ REQUIRED)
set(RUNTIME_ICON_DIR ${CMAKE_BINARY_DIR}/runtime-icon)
add_custom_command(
  OUTPUT ${RUNTIME_ICON_DIR}/vistrelle.ico
  COMMAND ${CMAKE_COMMAND} -E make_directory ${RUNTIME_ICON_DIR}
  COMMAND ${VISTRELLE_HOST_CXX} -std=c++20 -O2 -Wall -Wextra -o ${RUNTIME_ICON_DIR}/make_runtime_icon
          ${CMAKE_SOURCE_DIR}/tools/make_runtime_icon.cpp
  COMMAND ${RUNTIME_ICON_DIR}/make_runtime_icon ${RUNTIME_ICON_DIR}/vistrelle.ico
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/make_runtime_icon.cpp
  VERBATIM)
set_source_files_properties(src/platform/win32/runtime.rc PROPERTIES
  OBJECT_DEPENDS ${RUNTIME_ICON_DIR}/vistrelle.ico)

# Every saver file carries this image: no symbols, unused sections dropped.
add_executable(vistrelle-runtime WIN32 src/platform/win32/runtime_main.cpp
  src/platform/win32/runtime.rc)
target_include_directories(vistrelle-runtime PRIVATE ${RUNTIME_ICON_DIR}) # for the .rc
target_link_libraries(vistrelle-runtime PRIVATE vistrelle_win32)
target_link_options(vistrelle-runtime PRIVATE -s -Wl,--gc-sections)

# A window for the preview test to hand to "/p".
add_executable(preview_host tests/win32/preview_host.cpp)
target_link_libraries(preview_host PRIVATE gdi32)

if(NOT TARGET gtest) # GoogleTest from the sources that Debian's libgtest-dev ships
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
add_executable(vistrelle_win32_tests tests/win32/win32_port_test.cpp)
target_link_libraries(vistrelle_win32_tests PRIVATE vistrelle_win32 gtest gtest_main)
