#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
// "config FILE": the saver's configuration dialog on the desktop, with its settings.
void AddConfigCommand(CLI::App &app, int &exitCode);
} // namespace vis::tool
