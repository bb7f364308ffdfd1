#pragma once
#include <CLI/CLI.hpp>

namespace vis::tool {
void AddPlayCommand(CLI::App &app, int &exitCode);
}
