#pragma once
#include "tool/scene_json_reader.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <vector>

namespace vis::tool {
void AddBuildCommand(CLI::App &app, int &exitCode);

// The container that build writes for the description, in its format version and
// compression (a compressed one before format 8 is written plain), read back as the
// runtime reads it, so that a scene the runtime would refuse is never written. Warnings
// about what the format drops go to standard error. Throws UsageError or SceneError.
std::vector<uint8_t> BuildContainer(SceneDescription &d);
} // namespace vis::tool
