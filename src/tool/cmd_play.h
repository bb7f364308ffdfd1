#pragma once
#include <CLI/CLI.hpp>

#include <string>
#include <vector>

namespace vis::tool {
void AddPlayCommand(CLI::App &app, int &exitCode);

// XScreenSaver's hack lines use the one-dash forms (-root, -window-id ID, -window);
// they become the play command's options. `arguments` follow the program name.
void NormalizeHackArguments(std::vector<std::string> &arguments);
} // namespace vis::tool
