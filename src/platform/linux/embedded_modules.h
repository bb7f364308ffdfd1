#pragma once
#include <cstdint>
#include <span>

namespace vis {

// The images of the modules, built into the program (embedded_modules.cpp), so that a
// saver, which is this program with a scene behind it, stays one file.
std::span<const uint8_t> DesktopModuleImage();
std::span<const uint8_t> MediaModuleImage();

} // namespace vis
